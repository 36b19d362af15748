// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The in-process world of the actor, play-loop and panel tests: a headless
// machine, fresh globals, small hand-made pictures in the banks, sound cues
// that each queue one note of their own so the tests can tell which cues
// played, and control of the random draws.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/globals.hpp"
#include "game/play_loop.hpp"
#include "gfx/image_block.hpp"
#include "gfx/sprite_bank.hpp"
#include "platform/services/services.hpp"
#include "platform/sound/music.hpp"
#include "platform/sound/speaker_player.hpp"
#include "support/game_state.hpp"

namespace beluna::testing {

// Picture sizes of the world (small, and different from each other so that
// a wrong width shows).
inline constexpr int kHeroWidth = 20;
inline constexpr int kHeroHeight = 30;
inline constexpr int kWalkWidth = 22;
inline constexpr int kWalkHeight = 28;
inline constexpr int kFireballWidth = 12;
inline constexpr int kFireballHeight = 8;
inline constexpr int kTeleportWidth = 24;
inline constexpr int kTeleportHeight = 34;
inline constexpr int kBonusWidth = 9;
inline constexpr int kBonusHeight = 7;
inline constexpr int kHeartWidth = 15;
inline constexpr int kManaWidth = 10;
inline constexpr int kMonsterWidth[6] = {0, 30, 26, 40, 60, 34};
inline constexpr int kMonsterHeight = 18;

// Colours of the pictures: the first column of every picture has its own
// colour so that a mirrored draw can be told from a plain one.
inline constexpr std::uint8_t kEdge = 40;
inline constexpr std::uint8_t kHeroColour = 41;
inline constexpr std::uint8_t kWalkColour = 42;
inline constexpr std::uint8_t kFireballColour = 43;
inline constexpr std::uint8_t kTeleportColour = 44;
inline constexpr std::uint8_t kBonusColour = 45;
inline constexpr std::uint8_t kBonusGreyColour = 46;
inline constexpr std::uint8_t kHeartColour = 47;
inline constexpr std::uint8_t kHeartGreyColour = 48;
inline constexpr std::uint8_t kManaColour = 49;
inline constexpr std::uint8_t kManaGreyColour = 50;
inline constexpr std::uint8_t kWinColour = 51;
inline constexpr std::uint8_t kMonsterColour[6] = {0, 61, 62, 63, 64, 65};

class PlayWorld : public GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    ResetBank(SpriteBank);
    ResetBank(MonsterBank);
    AddImage(HeroWaitImage, kHeroWidth, kHeroHeight, kHeroColour);
    AddStrip(HeroWalkStrip, kWalkWidth, kWalkHeight, 11, 9, kWalkColour);
    AddStrip(FireballStrip, kFireballWidth, kFireballHeight, 5, 9, kFireballColour);
    AddStrip(TeleportStrip, kTeleportWidth, kTeleportHeight, 9, 18, kTeleportColour);
    AddImage(BonusImage, kBonusWidth, kBonusHeight, kBonusColour);
    AddImage(BonusGreyImage, kBonusWidth, kBonusHeight, kBonusGreyColour);
    AddImage(HeartImage, kHeartWidth, 12, kHeartColour);
    AddImage(HeartGreyImage, kHeartWidth, 12, kHeartGreyColour);
    AddImage(ManaImage, kManaWidth, 14, kManaColour);
    AddImage(ManaGreyImage, kManaWidth, 14, kManaGreyColour);
    AddImage(WinImage, 50, 60, kWinColour);
    for (int kind = 1; kind <= 5; ++kind) {
      AddStrip(MonsterStrip[kind], kMonsterWidth[kind], kMonsterHeight, 4, 9, kMonsterColour[kind],
               MonsterBank);
    }
    // Cue i plays a C in octave i: one note whose divisor names the cue.
    for (int cue = 1; cue <= 5; ++cue) {
      SoundCue[cue] = "MBO" + std::to_string(cue) + "C";
      PlayMusic(SoundCue[cue]);
      cueDivisor_[cue] = PendingDivisors().at(0);
    }
    StartValues();
  }
  // The start values of a game, as the play loop sets them.
  static void StartValues() { StartGameState(); }

  // The cues played since the last call, in order.
  std::vector<int> CuesPlayed() {
    std::vector<int> cues;
    for (std::uint16_t divisor : PendingDivisors()) {
      int cue = 0;
      for (int i = 1; i <= 5; ++i) {
        if (cueDivisor_[i] == divisor) cue = i;
      }
      cues.push_back(cue);
    }
    return cues;
  }

  // A w x h picture of `colour` whose first column is kEdge.
  static std::vector<std::uint8_t> Picture(int width, int height, std::uint8_t colour) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height), colour);
    for (int y = 0; y < height; ++y) pixels[static_cast<std::size_t>(y * width)] = kEdge;
    return pixels;
  }

  static void AddImage(ImageRecord& image, int width, int height, std::uint8_t colour) {
    const int element = Append(SpriteBank, Picture(width, height, colour), width, height);
    image = {static_cast<std::int16_t>(width), static_cast<std::int16_t>(height), element};
  }

  // A strip of equal frames, each the same picture.
  static void AddStrip(SpriteRecord& strip, int width, int height, int frames, int rate,
                       std::uint8_t colour, Bank bank = SpriteBank) {
    const std::vector<std::uint8_t> frame = Picture(width, height, colour);
    strip = SpriteRecord{};
    strip.frameWidth = static_cast<std::int16_t>(width);
    strip.height = static_cast<std::int16_t>(height);
    strip.frameCount = static_cast<std::int16_t>(frames);
    strip.rate = static_cast<std::int16_t>(rate);
    strip.elementsPerFrame = static_cast<std::int16_t>(width * height / 2 + 3);
    for (int f = 0; f < frames; ++f) {
      const int element = Append(bank, frame, width, height);
      if (f == 0) strip.firstElement = element;
    }
  }

  // A 320 x 180 play field of colour 0.
  static void ClearField() { CreateBlock(ComposeBuffer, kFieldWidth, kFieldHeight, 0); }
  static std::uint8_t FieldAt(int x, int y) {
    return Pixels(Block(ComposeBuffer))[y * kFieldWidth + x];
  }
  static std::uint8_t StripAt(int x, int y) {
    return Pixels(Block(PanelBuffer))[y * kFieldWidth + x];
  }

  // Sets the random seed to k x 256 (k < 65536).
  static void UseSeed(std::uint32_t k) {
    ResetServices();
    SeedRandom(Double::FromBits(static_cast<std::uint64_t>(k) << 48));
  }
  // The first random values that seed k x 256 gives.
  static std::vector<Single> ValuesOfSeed(std::uint32_t k, int n) {
    std::vector<Single> values;
    std::uint32_t seed = k << 8;
    for (int i = 0; i < n; ++i) {
      seed = (seed * 16598013u + 12820163u) & 0xFFFFFF;
      values.push_back(Single::Quotient(seed, 16777216));
    }
    return values;
  }
  // A draw of n from the value r.
  static int DrawOf(Single r, int n) { return static_cast<int>((r * Single::FromInt(n)).Floor()); }
  // The first k whose first draws of the sizes given equal `draws`.
  static std::uint32_t SeedGiving(const std::vector<int>& sizes, const std::vector<int>& draws) {
    for (std::uint32_t k = 0; k < 65536; ++k) {
      const std::vector<Single> values = ValuesOfSeed(k, static_cast<int>(sizes.size()));
      bool match = true;
      for (std::size_t i = 0; i < sizes.size() && match; ++i) {
        match = DrawOf(values[i], sizes[i]) == draws[i];
      }
      if (match) return k;
    }
    ADD_FAILURE() << "no seed gives these draws";
    return 0;
  }

 private:
  static int Append(Bank bank, const std::vector<std::uint8_t>& pixels, int width, int height) {
    const int element = bank[0] * 256 + bank[1];
    Block block = bank.subspan(static_cast<std::size_t>(element));
    CreateBlock(block, width, height, 0);
    std::copy(pixels.begin(), pixels.end(), Pixels(block));
    const int next = element + width * height / 2 + 3;
    bank[0] = static_cast<std::uint16_t>(next / 256);
    bank[1] = static_cast<std::uint16_t>(next % 256);
    return element;
  }

  static std::vector<std::uint16_t> PendingDivisors() {
    std::vector<std::uint16_t> divisors;
    NoteEntry entry;
    while (ThePlayer().Queue().Pop(entry)) {
      if (entry.kind == kNoteKind) divisors.push_back(entry.divisor);
    }
    return divisors;
  }

  std::array<std::uint16_t, 6> cueDivisor_{};
};

}  // namespace beluna::testing
