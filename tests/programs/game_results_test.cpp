// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// --results: the replay suite's games, each told in one line as its end
// panel appears, with the length its script's own comments give (the
// game's frame n is drawn in tick n + 4, so a loop that ends in frame n
// lasts n - 1 ticks from its first frame).
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "support/menu_replay_support.hpp"

namespace beluna::testing {
namespace {

const std::filesystem::path kReplays =
    std::filesystem::path(BELUNA_SOURCE_DIR) / "tests" / "replays";

class GameResults : public GameDataTest {};

// The frame the script says its loop ends in.
int LastFrame(const std::string& script) {
  static const std::regex ends(R"(loop ends in frame (\d+))");
  std::smatch match;
  return std::regex_search(script, match, ends) ? std::stoi(match[1]) : 0;
}

TEST_F(GameResults, EachSuiteGameIsOneLine) {
  struct Case {
    const char* session;
    const char* start;
    std::string line;  // with TICKS for the script's own figure
  };
  const Case cases[] = {
      {"won", "12:00:11",
       "game=1 result=won difficulty=easy gems=15 ticks=TICKS time=1:06.5 first-tick=5\n"},
      {"lost", "12:00:00",
       "game=1 result=lost difficulty=easy gems=0 ticks=TICKS time=0:09.0 first-tick=5\n"},
      // Esc in frame 48 (tick 52): the panel follows at once.
      {"quit", "12:00:00",
       "game=1 result=given-up difficulty=easy gems=0 ticks=47 time=0:02.5 first-tick=5\n"},
      {"menu", "12:00:00", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.session);
    const std::string script = ReadFile(kReplays / (std::string(c.session) + ".txt"));
    std::string expected = c.line;
    if (const std::size_t at = expected.find("TICKS"); at != std::string::npos) {
      ASSERT_GT(LastFrame(script), 0) << "the script no longer says where its loop ends";
      expected.replace(at, 5, std::to_string(LastFrame(script) - 1));
    }
    for (const char* program : {"beluna", "beluna-emu"}) {
      Replay run(script, {"--start", c.start, "--results", "--max-ticks", "20000"});
      const RunResult result = run.Run(program);
      ASSERT_EQ(result.status, 0) << result.errors;
      EXPECT_EQ(result.output, expected) << program;
    }
  }
}

// Two games in one run are numbered, each timed from its own first frame.
TEST_F(GameResults, GamesOfOneSessionAreNumbered) {
  // Each Esc at once: the game is given up in its first frame.
  const std::string script =
      "1 key space\n5 key down\n6 key enter\n10 key esc\n12 key space\n"
      "15 key enter\n20 key esc\n22 key space\n25 quit\n";
  Replay run(script, {"--start", "12:00:00", "--results"});
  const RunResult result = run.Run();
  ASSERT_EQ(result.status, 0) << result.errors;
  EXPECT_EQ(result.output,
            "game=1 result=given-up difficulty=hard gems=0 ticks=4 time=0:00.2 first-tick=6\n"
            "game=2 result=given-up difficulty=easy gems=0 ticks=5 time=0:00.2 first-tick=15\n");
}

}  // namespace
}  // namespace beluna::testing
