// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A game's line: written and read back, its time, and the lines a reader
// must not take for one.
#include "hosts/common/results/game_row.hpp"

#include <gtest/gtest.h>

namespace beluna {
namespace {

TEST(GameRow, ReadsBackWhatItWrites) {
  GameRow row;
  row.game = 3;
  row.end = GameEnd{GameResult::GivenUp, false, 7, 1234};
  row.firstTick = 98765;
  row.slowest = 70;
  row.date = "2027-01-04T18:30";
  const std::string text = GameRowText(row);
  EXPECT_EQ(text,
            "game=3 result=given-up difficulty=hard gems=7 ticks=1234 time=1:07.7 "
            "first-tick=98765 speed=70 date=2027-01-04T18:30");
  const std::optional<GameRow> back = ReadGameRow(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(GameRowText(*back), text);
  // Fields it does not know are passed over; the order is the writer's own.
  EXPECT_TRUE(
      ReadGameRow("first-tick=5 colour=blue game=1 result=won difficulty=easy gems=15 "
                  "ticks=9"));
}

TEST(GameRow, RefusesWhatIsNotAGame) {
  const char* const kBad[] = {
      "",
      "game=1 result=won difficulty=easy gems=15 ticks=9",               // no first-tick
      "game=0 result=won difficulty=easy gems=15 ticks=9 first-tick=5",  // games count from 1
      "game=1 result=draw difficulty=easy gems=15 ticks=9 first-tick=5",
      "game=1 result=won difficulty=medium gems=15 ticks=9 first-tick=5",
      "game=1 result=won difficulty=easy gems=16 ticks=9 first-tick=5",
      "game=1 result=won difficulty=easy gems=-1 ticks=9 first-tick=5",
      "game=1 result=won difficulty=easy gems=15 ticks=1573040 first-tick=5",  // a day
      "game=1 result=won difficulty=easy gems=15 ticks=9x first-tick=5",
      "game=1 result=won difficulty=easy gems=15 ticks=9 first-tick=5 speed=0",
      "game=1 result=won difficulty=easy gems=15 ticks=9 first-tick=5 speed=101",
      "game=1 result=won difficulty=easy gems=15 ticks=9 first-tick=5 date=2027-1-4T18:30",
      "game=1 result=won difficulty=easy gems=15 ticks= first-tick=5",
  };
  for (const char* line : kBad) EXPECT_FALSE(ReadGameRow(line)) << line;
}

TEST(GameRow, TimeIsMinutesSecondsAndTenthsCut) {
  const std::pair<std::uint32_t, const char*> kCases[] = {
      {0, "0:00.0"},    {1, "0:00.0"},      {2, "0:00.1"},  // a tick is 0.0549 s
      {182, "0:09.9"},  {183, "0:10.0"},    {1092, "0:59.9"},
      {1093, "1:00.0"}, {65543, "59:59.9"}, {65544, "60:00.0"},
  };
  for (const auto& [ticks, text] : kCases) EXPECT_EQ(GameTimeText(ticks), text) << ticks;
}

}  // namespace
}  // namespace beluna
