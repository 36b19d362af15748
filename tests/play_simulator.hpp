// A game's logic without its pictures, frame by frame, for planning replays:
// the play loop's steps after the draws, built on the real actor code, with
// the whole state saved and restored so a search can try other keys. The
// pacing and F10 are left out: every frame reads one key string.
//
// Before use the picture records that the logic measures (the heroine's,
// the fireball's, the bonus's and the monsters' widths, the teleport strip's
// frames and rate) must be set, and a machine installed.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "game/actors.hpp"
#include "game/globals.hpp"
#include "platform/services.hpp"

namespace beluna::testing {

inline const std::string kKeyLeft("\0K", 2);
inline const std::string kKeyRight("\0M", 2);
inline const std::string kKeyUp("\0H", 2);

// The key names of a replay script for the key strings the planner uses.
inline std::string KeyName(const std::string& key) {
  if (key == kKeyLeft) return "left";
  if (key == kKeyRight) return "right";
  if (key == kKeyUp) return "up";
  if (key == " ") return "space";
  return key;
}

class PlaySimulator {
 public:
  struct Snapshot {
    std::array<std::int16_t, 24> scalars{};
    std::array<ActorRecord, 32> monsters{};
    std::array<ActorRecord, 32> bonuses{};
    std::array<SpriteRecord, 8> strips{};
    std::uint32_t seed = 0;
    int frames = 0;
  };

  // The set-up of a game, the random numbers seeded as the program seeds
  // them at its start with `clock`.
  void Start(Single clock, int playMode) {
    clock_ = clock;
    ResetServices();
    SeedRandom(clock.ToDouble());
    for (int cue = 1; cue <= 5; ++cue) SoundCue[cue].clear();
    PlayMode = static_cast<std::int16_t>(playMode);
    HeroX = 160;
    HeroY = LaneY[2];
    HeroDX = 0;
    HeroFacing = 1;
    Lives = 3;
    Mana = 8;
    BonusesTaken = 0;
    BonusesLeft = 15;
    InvulnFrames = FireballOn = TeleportOn = GameEnding = EndDelay = Outcome = 0;
    ManaTimer = 72;
    MonsterTimer = 48;
    BonusTimer = 64;
    MonsterCount = BonusCount = 0;
    frames_ = 0;
  }

  // One frame with `key` read at its key step; false when the loop ends.
  bool Frame(std::string_view key) {
    ++frames_;
    AnimateActors();
    if (TeleportOn == 1) StepTeleport();
    if (FireballOn == 1) MoveFireball();
    if (InvulnFrames > 0) --InvulnFrames;
    UpdateMonsters();
    if (GameEnding == 0) CollectBonuses();
    CompactTable(MonsterTable, MonsterCount);
    CompactTable(BonusTable, BonusCount);
    if (--ManaTimer == 0) {
      ManaTimer = static_cast<std::int16_t>(PlayMode == 1 ? 48 : 72);
      if (Mana < 8) ++Mana;
    }
    if (--MonsterTimer == 0) {
      MonsterTimer = 48;
      if (MonsterCount < 15) SpawnMonster(MonsterTable[MonsterCount++]);
    }
    if (--BonusTimer == 0) {
      BonusTimer = 64;
      if (BonusesLeft > 0) {
        SpawnBonus(BonusTable[BonusCount++]);
        --BonusesLeft;
      }
    }
    if (GameEnding == 0) {
      if (key == "\x1b") {
        Outcome = 2;
        return false;
      }
      Act(key);
      if (HeroX < 11 && HeroDX < 0) HeroDX = 0;
      if (HeroX >= 310 - HeroWaitImage.width && HeroDX > 0) HeroDX = 0;
      HeroX = static_cast<std::int16_t>(HeroX + HeroDX);
    }
    if (EndDelay > 0 && --EndDelay == 0) return false;
    return true;
  }

  int Frames() const { return frames_; }

  Snapshot Save() const {
    Snapshot s;
    std::size_t i = 0;
    for (const std::int16_t* v : Scalars()) s.scalars[i++] = *v;
    s.monsters = MonsterTable;
    s.bonuses = BonusTable;
    s.strips = {MonsterStrip[1], MonsterStrip[2], MonsterStrip[3], MonsterStrip[4],
                MonsterStrip[5], FireballStrip,   HeroWalkStrip,   TeleportStrip};
    s.seed = RandomSeed();
    s.frames = frames_;
    return s;
  }

  void Restore(const Snapshot& s) {
    std::size_t i = 0;
    for (std::int16_t* v : Scalars()) *v = s.scalars[i++];
    MonsterTable = s.monsters;
    BonusTable = s.bonuses;
    for (int kind = 1; kind <= 5; ++kind) MonsterStrip[kind] = s.strips[kind - 1];
    FireballStrip = s.strips[5];
    HeroWalkStrip = s.strips[6];
    TeleportStrip = s.strips[7];
    // The random state is reached again by drawing from the start.
    ResetServices();
    SeedRandom(clock_.ToDouble());
    for (int n = 0; RandomSeed() != s.seed && n < 100000; ++n) NextRandom();
    frames_ = s.frames;
  }

 private:
  static void Act(std::string_view key) {
    if (key == "1") HopToLane(LaneY[1]);
    if (key == "2") HopToLane(LaneY[2]);
    if (key == "3") HopToLane(LaneY[3]);
    if (key == kKeyLeft) HeroDX = -2, HeroFacing = -1;
    if (key == kKeyRight) HeroDX = 2, HeroFacing = 1;
    if (key == " ") ThrowFireball(HeroFacing);
    if (key == kKeyUp) HeroDX = 0;
  }

  static std::array<std::int16_t*, 24> Scalars() {
    return {&HeroX,        &HeroY,        &HeroDX,       &HeroFacing,   &Lives,      &Mana,
            &BonusesTaken, &BonusesLeft,  &InvulnFrames, &FireballOn,   &FireballX,  &FireballY,
            &FireballDX,   &TeleportOn,   &HopTargetY,   &GameEnding,   &EndDelay,   &Outcome,
            &ManaTimer,    &MonsterTimer, &BonusTimer,   &MonsterCount, &BonusCount, &PlayMode};
  }

  Single clock_;
  int frames_ = 0;
};

// Keys that win a game, found by a greedy player that backs up and tries
// other keys whenever a monster hits her: keys[n - 1] is read in frame n
// ("" for none). Empty when no win was found within the frame budget.
class WinPlanner {
 public:
  explicit WinPlanner(PlaySimulator& sim) : sim_(sim) {}

  std::vector<std::string> Plan(int frameBudget = 200000) {
    std::vector<std::string> keys;
    std::vector<PlaySimulator::Snapshot> checkpoints{sim_.Save()};
    std::vector<int> retries(1, 0);
    int spent = 0;
    double noise = 0.0;
    while (spent++ < frameBudget) {
      const int n = sim_.Frames();
      if (n % kCheckpointFrames == 0 && static_cast<std::size_t>(n / kCheckpointFrames) >= checkpoints.size()) {
        checkpoints.push_back(sim_.Save());
        retries.push_back(0);
      }
      // No key in the first frame: the menu may still hold the key that
      // started the game.
      const std::string key = n == 0 ? std::string() : Choose(noise);
      const int lives = Lives;
      const bool goesOn = sim_.Frame(key);
      keys.push_back(key);
      if (Lives < lives) {
        // Back up: the more often a checkpoint failed, the further back.
        std::size_t c = checkpoints.size() - 1;
        ++retries[c];
        const std::size_t back = static_cast<std::size_t>(1 + retries[c] / 6);
        c = c >= back ? c - back : 0;
        checkpoints.resize(c + 1);
        retries.resize(c + 1);
        sim_.Restore(checkpoints[c]);
        keys.resize(static_cast<std::size_t>(sim_.Frames()));
        noise = std::min(0.5, 0.05 + 0.02 * retries[c]);
        continue;
      }
      if (!goesOn) return Outcome == 1 ? keys : std::vector<std::string>{};
      noise = std::max(0.0, noise - 0.002);
    }
    return {};
  }

 private:
  static constexpr int kCheckpointFrames = 12;

  std::string Choose(double noise) {
    static const std::string kChoices[] = {"", kKeyLeft, kKeyRight, kKeyUp, "1", "2", "3", " "};
    if (std::uniform_real_distribution<double>(0, 1)(rng_) < noise) {
      return kChoices[std::uniform_int_distribution<int>(0, 7)(rng_)];
    }
    if (TeleportOn == 1 || GameEnding == 1) return "";
    const int heroW = HeroWaitImage.width;
    // A monster coming at her on her lane: face it and throw.
    for (int i = 0; i < MonsterCount; ++i) {
      const ActorRecord& m = MonsterTable[i];
      if (m.y != HeroY) continue;
      const int mw = MonsterStrip[m.kind].frameWidth;
      const bool right = m.x > HeroX;
      const int gap = right ? m.x - (HeroX + heroW) : HeroX - (m.x + mw);
      const bool coming = right ? m.step < 0 : m.step > 0;
      if (coming && gap < 70 && Mana >= 3 && InvulnFrames == 0) {
        if ((HeroFacing == 1) == right) return " ";
        return right ? kKeyRight : kKeyLeft;
      }
    }
    // The nearest bonus, counting a hop as a long walk.
    int best = -1;
    int bestCost = 1 << 30;
    for (int i = 0; i < BonusCount; ++i) {
      const ActorRecord& b = BonusTable[i];
      int cost = std::abs(b.x - HeroX);
      if (b.y != HeroY) cost += std::abs(b.y - HeroY) == LaneY[3] - LaneY[1] ? 240 : 120;
      if (cost < bestCost) bestCost = cost, best = i;
    }
    if (best < 0) return HeroDX == 0 ? "" : kKeyUp;
    const ActorRecord& b = BonusTable[best];
    if (b.y != HeroY) {
      const int lane = b.y == LaneY[1] ? 1 : b.y == LaneY[2] ? 2 : 3;
      const int cost = std::abs(b.y - HeroY) == LaneY[3] - LaneY[1] ? 2 : 1;
      if (Mana >= cost) return std::to_string(lane);
      return HeroDX == 0 ? "" : kKeyUp;
    }
    if (b.x + BonusImage.width < HeroX) return HeroDX < 0 ? "" : kKeyLeft;
    if (b.x > HeroX + heroW) return HeroDX > 0 ? "" : kKeyRight;
    return HeroDX == 0 ? "" : kKeyUp;
  }

  PlaySimulator& sim_;
  std::mt19937 rng_{20261223};
};

}  // namespace beluna::testing
