// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// What the play replays share: the ticks of play frames in a run that starts
// a game right after the intro, the game's pictures decoded from the data
// directory, tests of a shot for a picture drawn exactly at a place, and the
// simulator set up with the real pictures' sizes and the run's seed.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/globals.hpp"
#include "game/picture_table.hpp"
#include "gfx/pcx_decode.hpp"
#include "hosts/common/keys/key_names.hpp"
#include "hosts/headless/headless_machine.hpp"
#include "platform/files/files.hpp"
#include "platform/services/clock.hpp"
#include "platform/services/machine.hpp"
#include "support/content_support.hpp"
#include "support/menu_replay_support.hpp"
#include "support/pcx_files.hpp"
#include "support/play_simulator.hpp"

namespace beluna::testing {

// Space leaves the intro in tick 1; Enter on item 1 in tick kEnterTick
// starts the game, whose frame 1 is drawn in that same tick.
inline constexpr int kEnterTick = 5;
constexpr int FrameTick(int n) { return kEnterTick + n - 1; }
// A shot in the tick after a frame shows it.
constexpr int ShotTick(int n) { return FrameTick(n) + 1; }
// Screen rows of play-field rows (the field is put at row 20).
constexpr int FieldRow(int y) { return y + 20; }

// The start of every play script: leave the intro, start a game.
inline std::string GameStart(const char* item = "enter") {
  return "1 key space\n" + std::to_string(kEnterTick) + " key " + item + "\n";
}

// A picture of the data directory as its PCX file holds it.
struct Picture {
  int width = 0;
  int height = 0;
  int frames = 1;
  std::vector<std::uint8_t> pixels;
  std::array<Rgb, 256> rgb{};  // 6-bit colours widened to 8 bits, as a shot shows them
  int FrameWidth() const { return width / frames; }
  // The top-left pixel's colour is transparent wherever it occurs.
  bool Opaque(int x, int y) const { return pixels[y * width + x] != pixels[0]; }
};

// `name` is the file's name in data/ ("bln_walk.pcx"); a strip's frames are
// the game's picture table's.
inline Picture LoadPicture(const std::string& name) {
  HeadlessMachine machine{HeadlessOptions{}};
  InstallMachine(&machine);
  // The build's data directory, whatever the working directory.
  SetFileRoot(BELUNA_BINARY_DIR);
  const DecodedPicture& decoded = DecodePcx("data\\" + name);
  SetFilePlaces({});
  Picture picture;
  picture.width = decoded.width;
  picture.height = decoded.height;
  picture.frames = FramesOf(name.substr(0, name.size() - 4));
  picture.pixels.assign(decoded.pixels.begin(),
                        decoded.pixels.begin() + decoded.width * decoded.height);
  for (int i = 0; i < 256; ++i) {
    const ColourRecord& c = decoded.colours[i];
    picture.rgb[i] = {WidenComponent(static_cast<std::uint8_t>(c.red)),
                      WidenComponent(static_cast<std::uint8_t>(c.green)),
                      WidenComponent(static_cast<std::uint8_t>(c.blue))};
  }
  InstallMachine(nullptr);
  return picture;
}

// Opaque pixels of frame `frame` drawn with its top-left at screen (x, y)
// that the shot does not show in their colour; pixels off the screen are
// not counted. -1 when no opaque pixel of the frame is on the screen.
inline int Mismatches(const Shot& shot, const Picture& picture, int frame, int x, int y,
                      bool mirrored) {
  const int fw = picture.FrameWidth();
  int wrong = 0;
  int seen = 0;
  for (int row = 0; row < picture.height; ++row) {
    for (int col = 0; col < fw; ++col) {
      if (!picture.Opaque(frame * fw + col, row)) continue;
      const int sx = x + (mirrored ? fw - 1 - col : col), sy = y + row;
      if (sx < 0 || sy < 0 || sx >= shot.width || sy >= shot.height) continue;
      const Rgb want = picture.rgb[picture.pixels[row * picture.width + frame * fw + col]];
      wrong += shot.palette[shot.At(sx, sy)] != want;
      ++seen;
    }
  }
  return seen == 0 ? -1 : wrong;
}

// True when some frame of the picture (one with pixels to show) is drawn
// exactly there.
inline bool Shows(const Shot& shot, const Picture& picture, int x, int y, bool mirrored = false) {
  if (shot.pixels.empty()) return false;
  for (int f = 0; f < picture.frames; ++f) {
    if (Mismatches(shot, picture, f, x, y, mirrored) == 0) return true;
  }
  return false;
}

// The game's pictures.
struct GamePictures {
  Picture heroWait = LoadPicture("bln_wait.pcx");
  Picture heroWalk = LoadPicture("bln_walk.pcx");
  Picture fireball = LoadPicture("fireball.pcx");
  Picture teleport = LoadPicture("teleport.pcx");
  Picture bonus = LoadPicture("bonus.pcx");
  Picture heart = LoadPicture("heart.pcx");
  Picture mana = LoadPicture("mana.pcx");
  Picture win = LoadPicture("win.pcx");
  std::array<Picture, 6> monster = {Picture{},
                                    LoadPicture("m_1.pcx"),
                                    LoadPicture("m_2.pcx"),
                                    LoadPicture("m_3.pcx"),
                                    LoadPicture("m_4.pcx"),
                                    LoadPicture("m_5.pcx")};

  // Status strip slots (the strip is the screen's rows 0 to 19).
  int HeartX(int i) const { return 122 + i * (heart.width + 4); }
  int ManaX(int i) const { return 3 + i * (mana.width + 2); }
  int BonusX(int i) const { return (i % 2 == 0 ? 192 : 200) + i / 2 * (bonus.width + 3); }
  int BonusY(int i) const { return i % 2 == 0 ? 1 : 9; }
  int FilledHearts(const Shot& shot) const {
    return Filled(
        shot, heart, 3, [&](int i) { return HeartX(i); }, 3);
  }
  int FilledMana(const Shot& shot) const {
    return Filled(
        shot, mana, 8, [&](int i) { return ManaX(i); }, 3);
  }
  int FilledBonuses(const Shot& shot) const {
    int n = 0;
    for (int i = 0; i < 15; ++i) n += Shows(shot, bonus, BonusX(i), BonusY(i));
    return n;
  }
  // The heroine standing or walking at her place in the field.
  bool ShowsHeroine(const Shot& shot, int heroX, int heroY, bool walking, bool facingRight) const {
    return walking
               ? Shows(shot, heroWalk, heroX, FieldRow(heroY - heroWalk.height + 3), !facingRight)
               : Shows(shot, heroWait, heroX, FieldRow(heroY - heroWait.height), !facingRight);
  }
  bool ShowsMonster(const Shot& shot, const ActorRecord& m) const {
    const Picture& p = monster[m.kind];
    return Shows(shot, p, m.x, FieldRow(m.y - p.height + 1), m.step <= 0);
  }
  bool ShowsBonus(const Shot& shot, const ActorRecord& b) const {
    return Shows(shot, bonus, b.x, FieldRow(b.y - bonus.height));
  }

 private:
  template <typename SlotX>
  static int Filled(const Shot& shot, const Picture& p, int slots, SlotX x, int y) {
    int n = 0;
    for (int i = 0; i < slots; ++i) n += Shows(shot, p, x(i), y);
    return n;
  }
};

// The records the game's logic measures, as the loading fills them: each
// picture's size in the data directory, with the frames and the rate of the
// game's picture table.
inline void UseRealPictureSizes() {
  DimensionGlobals();
  constexpr std::string_view kFolder = "data\\";
  for (const SpritePicture& entry : SpritePictures()) {
    std::string error;
    const PcxPicture p = ReadPcx(DataDir() / entry.file.substr(kFolder.size()), error);
    EXPECT_EQ(error, "") << entry.file;
    if (entry.strip != nullptr) {
      *entry.strip = SpriteRecord{};
      entry.strip->frameWidth = static_cast<std::int16_t>(p.width / entry.frames);
      entry.strip->height = static_cast<std::int16_t>(p.height);
      entry.strip->frameCount = static_cast<std::int16_t>(entry.frames);
      entry.strip->rate = static_cast<std::int16_t>(entry.rate);
    } else {
      entry.image->width = static_cast<std::int16_t>(p.width);
      entry.image->height = static_cast<std::int16_t>(p.height);
    }
  }
}

// The clock value the program seeds its random numbers with at --start
// 12:00:00, the start every play replay uses.
inline Single StartClock() { return ClockValueAt(TicksAtTime(12 * 3600 * 1000LL)); }

// A simulated game of the replay, with a machine for its sound calls.
class SimulatedGame {
 public:
  explicit SimulatedGame(int playMode = 1) {
    InstallMachine(&machine_);
    UseRealPictureSizes();
    sim.Start(StartClock(), playMode);
  }
  ~SimulatedGame() { InstallMachine(nullptr); }
  SimulatedGame(const SimulatedGame&) = delete;
  SimulatedGame& operator=(const SimulatedGame&) = delete;

  // Runs to the end of frame n (keys: what frame k reads, none past the end).
  // False when the loop ended before.
  bool RunTo(int n, const std::vector<std::string>& keys = {}) {
    while (sim.Frames() < n) {
      const std::size_t k = static_cast<std::size_t>(sim.Frames());
      if (!sim.Frame(k < keys.size() ? keys[k] : std::string())) return sim.Frames() == n;
    }
    return true;
  }
  PlaySimulator sim;

 private:
  HeadlessMachine machine_{HeadlessOptions{}};
};

}  // namespace beluna::testing
