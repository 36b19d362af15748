// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The parts of a shot's name as each system's rules split and check them,
// and the name a record gives a screenshot, which replays on every system.
#include "hosts/common/replay/shot_name.hpp"

#include <gtest/gtest.h>

namespace beluna {
namespace {

constexpr NameRules kPosix{"/", false};
constexpr NameRules kWindows{"/\\", true};

TEST(ShotName, APartIsCheckedByTheRulesOfTheSystemThatWritesIt) {
  const struct {
    const char* part;
    const char* posix;    // what ShotPartProblem says by POSIX rules
    const char* windows;  // and by Windows' rules
  } cases[] = {
      {"title.png", "", ""},
      {"shots", "", ""},
      {".", "", ""},
      {"..", "'..' climbs out of the folder", "'..' climbs out of the folder"},
      {"C:", "", "'C:' is not a relative name"},
      {"C:shot.png", "", "'C:shot.png' is not a relative name"},
      {"x.png:stream", "", "'x.png:stream' is not a valid file name on Windows"},
      {"CON.png", "", "'CON.png' is not a valid file name on Windows"},
      {"nul.png", "", "'nul.png' is not a valid file name on Windows"},
      {"COM1 .png", "", "'COM1 .png' is not a valid file name on Windows"},
      {"CONIN$.png", "", "'CONIN$.png' is not a valid file name on Windows"},
      {"LPT\u00b2.png", "", "'LPT\u00b2.png' is not a valid file name on Windows"},
      {"what?.png", "", "'what?.png' is not a valid file name on Windows"},
      {"dot.png.", "", "'dot.png.' is not a valid file name on Windows"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShotPartProblem(c.part, kPosix), c.posix) << c.part;
    EXPECT_EQ(ShotPartProblem(c.part, kWindows), c.windows) << c.part;
  }
}

TEST(ShotName, ARecordNamesAScreenshotByItsFileNameAlone) {
  EXPECT_EQ(RecordedShotName("/home/ann/Pictures/beluna-2026-01-02-030405.png", kPosix),
            "beluna-2026-01-02-030405.png");
  EXPECT_EQ(RecordedShotName("C:\\users\\Ann Lee\\Pictures\\beluna-1.png", kWindows),
            "beluna-1.png");
  EXPECT_EQ(RecordedShotName("Z:\\home/ann\\Pictures/beluna-2.png", kWindows), "beluna-2.png");
  EXPECT_EQ(RecordedShotName("beluna-3.png", kWindows), "beluna-3.png");
  // A name of the record replays as a shot by every system's rules.
  for (const char* path : {"/home/ann/Pictures/beluna-4.png", "C:\\Pictures\\beluna-4.png"}) {
    const std::string_view name = RecordedShotName(path, kWindows);
    EXPECT_EQ(ShotNameProblem(name), "") << path;
    EXPECT_EQ(ShotPartProblem(name, kWindows), "") << path;
  }
}

}  // namespace
}  // namespace beluna
