// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// What the menu, story-page and full-run replays share: running a script
// whose shots go to a scratch directory, the tick at which the menu's first
// frame shows, picture sizes read from the compiled data, and probes that
// look at rectangles of a shot.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/replay_support.hpp"

namespace beluna::testing {

// A key at tick 1 leaves the intro during its first fade step, so the
// menu's first frame is drawn in tick 1; one frame is drawn per tick, and a
// shot at tick T shows the frame drawn in tick T - 1.
inline constexpr int kSkipIntroTick = 1;
inline constexpr int kMenuFirstTick = 1;
// The shot that shows menu frame n (n = 1 is the first frame).
constexpr int FrameShot(int n) { return kMenuFirstTick + n; }
// A key entered at tick T acts in the frame drawn in tick T and shows in
// the next frame, so a shot two ticks later shows its effect.
constexpr int AfterKey(int tick) { return tick + 2; }

// Screen rows of the menu buffer's rows (it is put at row 40).
constexpr int MenuRow(int row) { return 40 + row; }
inline constexpr int kMenuY[5] = {0, 12, 27, 42, 57};

// A run whose shots go to its scratch directory (--shots), where its
// arguments name other files as {dir}/NAME.
class Replay {
 public:
  explicit Replay(std::string script, std::vector<std::string> args = {"--start", "12:00:00"})
      : script_(std::move(script)), args_(std::move(args)) {}

  // Runs "beluna" or "beluna-emu".
  RunResult Run(const std::string& program = "beluna") {
    std::vector<std::string> args = {"--shots", dir_.path().string()};
    for (const std::string& arg : args_) args.push_back(InDir(arg));
    return RunHeadless(program, script_, args);
  }
  Shot ShotNamed(const std::string& name) const { return ReadShot(dir_ / name); }
  bool HasShot(const std::string& name) const { return std::filesystem::exists(dir_ / name); }
  std::filesystem::path Path(const std::string& name) const { return dir_ / name; }

 private:
  std::string InDir(std::string text) const {
    for (std::size_t at = text.find("{dir}"); at != std::string::npos;
         at = text.find("{dir}", at)) {
      text.replace(at, 5, dir_.path().string());
    }
    return text;
  }
  TempDir dir_;
  std::string script_;
  std::vector<std::string> args_;
};

struct Size {
  int width = 0;
  int height = 0;
};

// A picture's size from its PCX header; a strip's frames split the width.
inline Size PictureSize(const std::string& file, int frames = 1) {
  std::ifstream in(DataDir() / file, std::ios::binary);
  std::uint8_t header[12] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  EXPECT_TRUE(in) << "cannot read the header of " << file;
  auto word = [&](int at) { return header[at] | header[at + 1] << 8; };
  return {(word(8) - word(4) + 1) / frames, word(10) - word(6) + 1};
}

// Pixels of the rectangle [x1, x2] x [y1, y2] of a shot, clipped to it.
template <typename Test>
int CountPixels(const Shot& shot, int x1, int y1, int x2, int y2, Test test) {
  int n = 0;
  for (int y = std::max(y1, 0); y <= std::min(y2, shot.height - 1); ++y) {
    for (int x = std::max(x1, 0); x <= std::min(x2, shot.width - 1); ++x) n += test(shot.At(x, y));
  }
  return n;
}
inline int CountNot(const Shot& shot, int x1, int y1, int x2, int y2, std::uint8_t colour) {
  return CountPixels(shot, x1, y1, x2, y2, [colour](std::uint8_t v) { return v != colour; });
}
inline int CountOf(const Shot& shot, int x1, int y1, int x2, int y2, std::uint8_t colour) {
  return CountPixels(shot, x1, y1, x2, y2, [colour](std::uint8_t v) { return v == colour; });
}

// The menu item whose cursor shows, or 0 when no single cursor does. The
// cursor's topmost drawn row lies in its item's 15 rows (its picture may
// start with a few blank rows and reach into the next item), and nothing
// else draws in the cursor's columns of the box.
inline int CursorItem(const Shot& shot) {
  const Size selector = PictureSize("selector.pcx");
  const int x1 = 105, x2 = 105 + selector.width - 1;
  int top = -1;
  for (int y = MenuRow(9); y <= MenuRow(81) && top < 0; ++y) {
    if (CountNot(shot, x1, y, x2, y, 10) > 0) top = y;
  }
  int item = 0;
  for (int i = 1; i <= 4; ++i) {
    if (top >= MenuRow(kMenuY[i])) item = i;
  }
  if (item == 0 || top >= MenuRow(kMenuY[item]) + 15) return 0;
  const int y1 = MenuRow(kMenuY[item]), y2 = y1 + selector.height - 1;
  if (CountNot(shot, x1, y2 + 1, x2, MenuRow(81), 10) > 0) return 0;
  if (CountNot(shot, x1, MenuRow(9), x2, y1 - 1, 10) > 0) return 0;
  return item;
}

// The screen rows in which only the walking scene draws: below the box and
// above the cave ground.
inline int WalkTop() { return MenuRow(89); }
inline int WalkBottom() {
  return MenuRow(std::min(148, 158 - PictureSize("gnd_cave.pcx").height - 1));
}
// Walking-scene pixels in screen columns [x1, x2].
inline int WalkPixels(const Shot& shot, int x1, int x2) {
  return CountNot(shot, x1, WalkTop(), x2, WalkBottom(), 0);
}

// Line n (from 1) of the compiled text table.
inline std::string TextLine(int n) {
  std::ifstream in(DataDir() / "texts.dat", std::ios::binary);
  std::string line;
  for (int i = 0; i < n && std::getline(in, line); ++i) {
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// Mismatches between a shot and `text` drawn at (x, y) in the game's font
// over a plain background: glyph bits in `colour`, the rest `background`.
inline int TextMismatches(const Shot& shot, int x, int y, const std::string& text, int colour,
                          int background) {
  const std::string font = ReadFile(DataDir() / "font.8x8");
  EXPECT_EQ(font.size(), 2048u);
  if (font.size() != 2048) return -1;
  int wrong = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int code = static_cast<std::uint8_t>(text[i]);
    for (int row = 0; row < 8; ++row) {
      const int bits = static_cast<std::uint8_t>(font[8 * code + row]);
      for (int b = 0; b < 8; ++b) {
        const int px = x + 8 * static_cast<int>(i) + b;
        if (px >= shot.width) continue;
        wrong += shot.At(px, y + row) != ((bits >> b & 1) ? colour : background);
      }
    }
  }
  return wrong;
}

inline bool SameScreen(const Shot& a, const Shot& b) {
  return !a.pixels.empty() && a.pixels == b.pixels && a.palette == b.palette;
}

}  // namespace beluna::testing
