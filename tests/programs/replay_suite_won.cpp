// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Plans a won game with the play tests' simulator and writes it out as a
// readable replay script: every key with what it does, every bonus taken
// and every monster felled, in frames and ticks.
#include "programs/replay_suite_won.hpp"

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/play_shots.hpp"

namespace beluna::testing {
namespace {

// Turns a start time into the text of a session by playing the same game twice. A first
// StartedGame goes to WinPlanner, which returns one key per frame; a second, begun from the same
// start, replays those keys while PlanWonScript writes the script line by line. The helpers that
// word the comments read the game's global state (hero, actor tables, counts), so they hold only
// while a StartedGame is alive and must be called before the frame that changes that state.
std::string Line(int tick, const std::string& command) {
  return std::to_string(tick) + " " + command + "\n";
}

// Matches exactly, so a height between two lanes gives 0.
int LaneOf(int y) {
  for (int lane = 1; lane <= 3; ++lane) {
    if (LaneY[lane] == y) return lane;
  }
  return 0;
}

// The nearest actor of `table` on lane y, on the side `side` (-1 left,
// 1 right, 0 either) of x; -1 when there is none.
int Nearest(const std::array<ActorRecord, 32>& table, int count, int x, int y, int side) {
  int best = -1;
  for (int i = 0; i < count; ++i) {
    const ActorRecord& a = table[static_cast<std::size_t>(i)];
    // The product is positive only on the wanted side: with x 100 and side -1, an actor at 80
    // gives 20 and stays, one at 120 gives -20 and is skipped. An actor exactly at x counts only
    // when side is 0.
    if (a.y != y || (side != 0 && (a.x - x) * side <= 0)) continue;
    // Strictly nearer, so of two actors equally far the one earlier in the table is kept.
    if (best < 0 || std::abs(a.x - x) < std::abs(table[static_cast<std::size_t>(best)].x - x))
      best = i;
  }
  return best;
}

// What a key does, said from the state before the frame that reads it.
std::string Doing(const std::string& key) {
  const auto bonusAt = [](int i) { return "the bonus at x " + std::to_string(BonusTable[i].x); };
  const auto monsterAt = [](int i) {
    return "the monster at x " + std::to_string(MonsterTable[i].x);
  };
  if (key == kKeyLeft || key == kKeyRight) {
    const int side = key == kKeyLeft ? -1 : 1;
    const std::string walk = side < 0 ? "walk left" : "walk right";
    const int bonus = Nearest(BonusTable, BonusCount, HeroX, HeroY, side);
    if (bonus >= 0) return walk + " towards " + bonusAt(bonus);
    // The side is negated because the monster she walks away from is behind her.
    const int monster = Nearest(MonsterTable, MonsterCount, HeroX, HeroY, -side);
    if (monster >= 0) return walk + ", away from " + monsterAt(monster);
    return walk;
  }
  if (key == kKeyUp) return "stop";
  if (key == kKeySpace) {
    const int monster = Nearest(MonsterTable, MonsterCount, HeroX, HeroY, HeroFacing);
    const std::string facing = HeroFacing == 1 ? "right" : "left";
    return "throw a fireball to the " + facing + (monster >= 0 ? " at " + monsterAt(monster) : "");
  }
  // Whatever was not handled above must be a lane digit, "1" to "3", as it indexes LaneY; the
  // caller skips empty keys.
  const int lane = key[0] - '0';
  const int bonus = Nearest(BonusTable, BonusCount, HeroX, LaneY[lane], 0);
  if (bonus >= 0)
    return "hop from lane " + std::to_string(LaneOf(HeroY)) + " to lane " + key + ", to " +
           bonusAt(bonus);
  return "hop from lane " + std::to_string(LaneOf(HeroY)) + " to lane " + key +
         ", out of the monsters' way";
}

// The game simulated on the random numbers of a run started at `start`.
class StartedGame {
 public:
  // The time is cut at fixed positions, so it needs two digits per part: "12:00:11" gives 43211
  // seconds. The machine is installed before the simulator starts.
  explicit StartedGame(const std::string& start) {
    InstallMachine(&machine_);
    UseRealPictureSizes();
    const int seconds = std::stoi(start.substr(0, 2)) * 3600 + std::stoi(start.substr(3, 2)) * 60 +
                        std::stoi(start.substr(6, 2));
    sim.Start(ClockValueAt(TicksAtTime(seconds * 1000LL)), 1);
  }
  // Runs before the members are destroyed, so the machine is uninstalled while it still exists.
  ~StartedGame() { InstallMachine(nullptr); }
  StartedGame(const StartedGame&) = delete;
  StartedGame& operator=(const StartedGame&) = delete;
  PlaySimulator sim;

 private:
  HeadlessMachine machine_{HeadlessOptions{}};
};

}  // namespace

std::string PlanWonScript(const std::string& start) {
  std::vector<std::string> keys;
  {
    // The block ends the planning game before the replay begins; destroyed later, it would
    // uninstall the replay's machine.
    StartedGame planning(start);
    keys = WinPlanner(planning.sim).Plan();
  }
  if (keys.empty()) return {};

  std::string script =
      "# A won game. Written by the replay suite's planner (BELUNA_UPDATE_EXPECTED=1,\n";
  script += "# see docs/replays.md), which plays the game's own logic at --start " + start + "\n";
  script += "# and picks each key by the frames it leads to, backing up after a hit.\n#\n";
  script += "# Space leaves the intro in tick 1 and the menu's first frame is drawn\n";
  script += "# then; Enter on item 1 starts the game, whose frame n is drawn in tick\n";
  script += "# n + " + std::to_string(kEnterTick - 1) +
            ". A key at tick T is read by the frame drawn in tick T.\n";
  script += Line(1, "key space") + Line(kEnterTick, "key enter");
  StartedGame game(start);
  bool playShot = false;
  const int last = static_cast<int>(keys.size());
  for (int n = 1; n <= last; ++n) {
    // Frames count from 1 and the list from 0; an empty key is a frame without a key press.
    const std::string& key = keys[static_cast<std::size_t>(n - 1)];
    if (!key.empty()) {
      script += "# frame " + std::to_string(n) + ": " + Doing(key) + "\n" +
                Line(FrameTick(n), "key " + KeyName(key));
    }
    // Taken before the frame runs, so that the comparisons below show what this frame changed.
    const int taken = BonusesTaken, monsters = MonsterCount, ending = GameEnding;
    game.sim.Frame(key);
    if (BonusesTaken > taken) {
      script += "# frame " + std::to_string(n) + ": bonus " + std::to_string(BonusesTaken) +
                " of 15 taken\n";
    }
    // Compares totals only: two monsters gone in one frame still give one line.
    if (MonsterCount < monsters) script += "# frame " + std::to_string(n) + ": a monster is gone\n";
    if (GameEnding > ending) {
      script += "# frame " + std::to_string(n) +
                ": the game is won; the teleport takes her and the loop runs on a while\n";
    }
    // The count stays at eight for many frames, so the flag keeps the shot to one.
    if (!playShot && BonusesTaken == 8) {
      playShot = true;
      script += "# A play frame half way: eight bonuses in the strip.\n" +
                Line(ShotTick(n + 1), "shot play.png");
    }
  }
  script += "# The loop ends in frame " + std::to_string(last) +
            "; the won panel shows in the next tick and waits for Space.\n" +
            Line(ShotTick(last), "shot panel.png") + Line(ShotTick(last) + 1, "key space") +
            "# A fresh menu; Esc ends the program.\n" + Line(ShotTick(last) + 3, "shot menu.png") +
            Line(ShotTick(last) + 4, "key esc");
  return script;
}

}  // namespace beluna::testing
