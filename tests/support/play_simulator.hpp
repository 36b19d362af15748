// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A game's logic without its pictures, frame by frame, for planning replays:
// the play loop's own frame step (StepPlayFrame) without the compose, with
// the whole state saved and restored so a search can try other keys. The
// pacing and the F10 pause are the loop's, not the step's: every frame
// reads one key string.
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
#include <utility>
#include <vector>

#include "game/globals.hpp"
#include "game/key_strings.hpp"
#include "game/play_loop.hpp"
#include "platform/services/services.hpp"

namespace beluna::testing {

// The key strings the planner plays, as the game's screens spell them.
inline const std::string kKeyLeft(keys::kLeft);
inline const std::string kKeyRight(keys::kRight);
inline const std::string kKeyUp(keys::kUp);
inline const std::string kKeySpace(keys::kSpace);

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
    StartGameState();
    frames_ = 0;
  }

  // One frame's step of the game itself with `key` read for it (and no
  // other key waiting); false when the loop ends.
  bool Frame(std::string_view key) {
    ++frames_;
    frameKey_ = key;
    return StepPlayFrame([] { return std::exchange(frameKey_, std::string()); });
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
  static std::array<std::int16_t*, 24> Scalars() {
    return {&HeroX,        &HeroY,        &HeroDX,       &HeroFacing,   &Lives,      &Mana,
            &BonusesTaken, &BonusesLeft,  &InvulnFrames, &FireballOn,   &FireballX,  &FireballY,
            &FireballDX,   &TeleportOn,   &HopTargetY,   &GameEnding,   &EndDelay,   &Outcome,
            &ManaTimer,    &MonsterTimer, &BonusTimer,   &MonsterCount, &BonusCount, &PlayMode};
  }

  // The key the step reads first; it reads "" after it.
  static inline std::string frameKey_;
  Single clock_;
  int frames_ = 0;
};

// Keys that win a game: keys[n - 1] is read in frame n ("" for none).
// In every frame the planner tries each key, plays each try on for a while
// with a simple greedy player, and keeps the key whose future looks best
// (no hit, more bonuses, mana kept); when a hit comes all the same it backs
// up a little and chooses with some chance among the other safe keys.
// Empty when no win was found within the frame budget.
class WinPlanner {
 public:
  explicit WinPlanner(PlaySimulator& sim) : sim_(sim) {}

  std::vector<std::string> Plan(int frameBudget = 20000) {
    std::vector<std::string> keys;
    std::vector<PlaySimulator::Snapshot> checkpoints{sim_.Save()};
    int retries = 0;
    int sinceKept = 0;
    int steps = 0;
    while (steps++ < frameBudget) {
      const int n = sim_.Frames();
      if (n % kCheckpointFrames == 0 &&
          static_cast<std::size_t>(n / kCheckpointFrames) >= checkpoints.size()) {
        checkpoints.push_back(sim_.Save());
      }
      // No key in the first frame: the menu may still hold the key that
      // started the game.
      const std::string key = n == 0 ? std::string() : BestKey(retries > 0 ? 0.3 : 0.0);
      const int lives = Lives;
      const bool goesOn = sim_.Frame(key);
      keys.push_back(key);
      // A hit is taken back, unless backing up has failed often since the
      // last hit that was kept and she has a life to spare.
      const bool spare = Lives > 0 && sinceKept >= kRetriesBeforeHit;
      if (Lives < lives && spare) sinceKept = 0;
      if (Lives < lives && !spare && retries < kMostRetries) {
        ++retries;
        ++sinceKept;
        const std::size_t back = std::min<std::size_t>(checkpoints.size() - 1, 1 + retries / 4);
        checkpoints.resize(checkpoints.size() - back);
        sim_.Restore(checkpoints.back());
        keys.resize(static_cast<std::size_t>(sim_.Frames()));
        continue;
      }
      if (!goesOn) return Outcome == 1 ? keys : std::vector<std::string>{};
    }
    return {};
  }

 private:
  static constexpr int kCheckpointFrames = 12;
  static constexpr int kHorizon = 48;
  static constexpr int kMostRetries = 400;
  static constexpr int kRetriesBeforeHit = 12;

  // The key whose tried future scores best; with chance `wander` any key
  // whose future has no hit.
  std::string BestKey(double wander) {
    static constexpr std::string_view kChoices[] = {"",           keys::kLeft,  keys::kRight,
                                                    keys::kUp,    keys::kLane1, keys::kLane2,
                                                    keys::kLane3, keys::kSpace};
    if (TeleportOn == 1 || GameEnding == 1) return "";
    const PlaySimulator::Snapshot now = sim_.Save();
    std::vector<std::pair<double, std::string>> scored;
    for (const std::string_view choice : kChoices) {
      const std::string key(choice);
      scored.emplace_back(Future(key), key);
      sim_.Restore(now);
    }
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    if (std::uniform_real_distribution<double>(0, 1)(rng_) < wander) {
      std::vector<std::string> safe;
      for (const auto& [score, key] : scored) {
        if (score > scored.front().first - kHitCost / 2) safe.push_back(key);
      }
      return safe[std::uniform_int_distribution<std::size_t>(0, safe.size() - 1)(rng_)];
    }
    return scored.front().second;
  }

  static constexpr double kHitCost = 100000;

  double Future(const std::string& first) {
    const int lives = Lives;
    const int taken = BonusesTaken;
    bool goesOn = sim_.Frame(first);
    for (int i = 1; i < kHorizon && goesOn && GameEnding == 0; ++i) goesOn = sim_.Frame(Greedy());
    if (Outcome == 1 && GameEnding == 1) return 1e9;
    double score = -kHitCost * (lives - Lives) + 1000.0 * (BonusesTaken - taken) + 30.0 * Mana;
    score -= NearestBonusCost();
    return score;
  }

  // How far the nearest bonus is, a hop counting as a long walk.
  static int HopCost(int y) {
    return y == HeroY ? 0 : std::abs(y - HeroY) == LaneY[3] - LaneY[1] ? 240 : 120;
  }
  static int NearestBonusCost() {
    int best = 400;
    for (int i = 0; i < BonusCount; ++i) {
      best = std::min(best, std::abs(BonusTable[i].x - HeroX) + HopCost(BonusTable[i].y));
    }
    return best;
  }

  // The greedy player of the tries: throw at a monster coming at her, else
  // go for the nearest bonus.
  static std::string Greedy() {
    if (TeleportOn == 1 || GameEnding == 1) return "";
    const int heroW = HeroWaitImage.width;
    for (int i = 0; i < MonsterCount; ++i) {
      const ActorRecord& m = MonsterTable[i];
      if (m.y != HeroY) continue;
      const int mw = MonsterStrip[m.kind].frameWidth;
      const bool right = m.x > HeroX;
      const int gap = right ? m.x - (HeroX + heroW) : HeroX - (m.x + mw);
      const bool coming = right ? m.step < 0 : m.step > 0;
      if (coming && gap < 50 && Mana >= 3 && InvulnFrames == 0 && (HeroFacing == 1) == right) {
        return kKeySpace;
      }
    }
    int best = -1;
    int bestCost = 1 << 30;
    for (int i = 0; i < BonusCount; ++i) {
      const int cost = std::abs(BonusTable[i].x - HeroX) + HopCost(BonusTable[i].y);
      if (cost < bestCost) bestCost = cost, best = i;
    }
    if (best < 0) return HeroDX == 0 ? "" : kKeyUp;
    const ActorRecord& b = BonusTable[best];
    if (b.y != HeroY) return "";
    if (b.x + BonusImage.width < HeroX) return HeroDX < 0 ? "" : kKeyLeft;
    if (b.x > HeroX + heroW) return HeroDX > 0 ? "" : kKeyRight;
    return HeroDX == 0 ? "" : kKeyUp;
  }

  PlaySimulator& sim_;
  std::mt19937 rng_{20261223};
};

}  // namespace beluna::testing
