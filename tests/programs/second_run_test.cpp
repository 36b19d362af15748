// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The program run more than once in one process: each run starts from the
// state a fresh process starts from, whatever the run before it left.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/program.hpp"
#include "gfx/palette_merge.hpp"
#include "platform/services/machine.hpp"
#include "support/startup_fixtures.hpp"

namespace beluna::testing {
namespace {

// The recording machine that also notes what the screen showed in each tick.
class ScreenLog : public RecordingMachine {
 public:
  using RecordingMachine::RecordingMachine;
  void Idle() override {
    const Screen& screen = TheScreen();
    const std::string_view pixels(reinterpret_cast<const char*>(screen.pixels.data()),
                                  screen.pixels.size());
    const std::string_view palette(reinterpret_cast<const char*>(screen.palette.data()),
                                   sizeof screen.palette);
    shown.push_back(std::hash<std::string_view>{}(pixels) ^
                    (std::hash<std::string_view>{}(palette) << 1));
    RecordingMachine::Idle();
  }
  std::vector<std::size_t> shown;
};

// The intro and, with show_log, the report each wait for a key; the menu
// runs on past its first second (its frame rate on show) until Esc.
std::vector<std::size_t> RunWith(const FileFixture& files, const std::string& options) {
  WriteDataSet(files, options);
  ScreenLog machine({{100, " "}, {150, "a"}, {220, "\x1b"}});
  EXPECT_EQ(RunRecorded(machine, &ProgramEntry), 0) << options;
  return machine.shown;
}

// A run with the loader log and the frame rate on leaves both set; the run
// after it, with only the frame rate, shows what the first run showed and
// loads without the log (whose lines the intro would hide).
TEST(SecondRun, StartsAsTheFirstWhateverTheRunBeforeLeft) {
  const FileFixture files;
  const std::vector<std::size_t> first = RunWith(files, "show_fps\r\n");
  ASSERT_GT(first.size(), 200u);
  const std::vector<std::size_t> logged = RunWith(files, "show_log,show_fps\r\n");
  EXPECT_NE(logged, first);
  EXPECT_EQ(RunWith(files, "show_fps\r\n"), first);
  EXPECT_FALSE(LoaderLogEnabled());
}

}  // namespace
}  // namespace beluna::testing
