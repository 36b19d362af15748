// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The compiled text files and font: every text fits where the game draws
// it, story lines stay inside their page, the cues and options are what the
// readers expect.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/display/builtin_charset.hpp"
#include "support/content_support.hpp"
#include "support/pcx_files.hpp"
#include "support/replay_support.hpp"

namespace beluna::testing {
namespace {

constexpr int kCell = 8;  // pixels per character

std::vector<std::string> DataLines(const std::string& name) {
  std::string error;
  auto lines = ReadCrLfLines(DataDir() / name, error);
  EXPECT_EQ(error, "") << name;
  return lines;
}

TEST(ContentTexts, EveryTextFitsWhereItIsDrawn) {
  const auto t = DataLines("texts.dat");
  ASSERT_GE(t.size(), 12u);
  auto right = [](int x, std::size_t chars) { return x + static_cast<int>(chars) * kCell - 1; };
  // Loading caption with " 97%" inside the loading box (interior to x 293).
  EXPECT_LE(right(100, t[0].size() + 4), 293);
  // The intro prompt: lines 2 and 3 joined by a blank from x 180.
  EXPECT_LE(right(180, t[1].size() + 1 + t[2].size()), 319);
  // The end panel: title and prompt rows from x 155 inside the box (to 243).
  for (int i : {1, 2, 3, 4, 5})
    EXPECT_LE(right(155, t[static_cast<std::size_t>(i)].size()), 243)
        << t[static_cast<std::size_t>(i)];
  // The story caption with " n / 5" from x 100, the help line from x 30,
  // inside the page box (interior to x 303).
  EXPECT_LE(right(100, t[6].size() + std::string("  5 / 5").size()), 303);
  EXPECT_LE(right(30, t[7].size()), 303);
  // Menu items from x 140 inside the menu box (interior to x 253).
  for (int i = 8; i < 12; ++i)
    EXPECT_LE(right(140, t[static_cast<std::size_t>(i)].size()), 253)
        << t[static_cast<std::size_t>(i)];
  for (int i = 0; i < 12; ++i)
    EXPECT_FALSE(t[static_cast<std::size_t>(i)].empty()) << "line " << i + 1;
}

struct Rect {
  int x0, y0, x1, y1;
  bool Meets(const Rect& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
};

// The place of a picture's first frame drawn at (x, y).
Rect PictureAt(const std::string& name, int x, int y) {
  std::string error;
  const PcxPicture p = ReadPcx(DataDir() / (name + ".pcx"), error);
  EXPECT_EQ(error, "") << name;
  return {x, y, x + p.width / FramesOf(name) - 1, y + p.height - 1};
}

int PictureHeight(const std::string& name) { return PictureAt(name, 0, 0).y1 + 1; }

std::vector<Rect> PagePictures(int page) {
  std::vector<Rect> r;
  if (page == 1) r.push_back(PictureAt("bln_wait", 30, 60));
  if (page == 2) r.push_back(PictureAt("star", 245, 50));
  if (page == 3) {
    for (auto [x, y] : {std::pair{265, 45}, {276, 53}, {286, 45}})
      r.push_back(PictureAt("bonus", x, y));
    const std::pair<const char*, int> monsters[] = {
        {"m_3", 40}, {"m_2", 90}, {"m_1", 140}, {"m_4", 190}, {"m_5", 240}};
    for (auto [name, x] : monsters) r.push_back(PictureAt(name, x, 127 - PictureHeight(name)));
    for (int x : {130, 150, 170}) r.push_back(PictureAt("heart", x, 147));
  }
  if (page == 4) {
    const int w = PictureAt("mana", 0, 0).x1 + 1;
    for (int k = 0; k < 8; ++k) r.push_back(PictureAt("mana", 100 + k * (w + 2), 147));
  }
  return r;
}

TEST(ContentScenes, EveryLineLiesInsideItsPageAndClearOfItsPictures) {
  for (int page = 1; page <= 5; ++page) {
    SCOPED_TRACE("scene" + std::to_string(page));
    const auto lines = DataLines("scene" + std::to_string(page) + ".txt");
    ASSERT_FALSE(lines.empty());
    const int count = std::stoi(lines[0]);
    ASSERT_GE(count, 0);
    ASSERT_LE(count, 16);
    ASSERT_GE(lines.size(), static_cast<std::size_t>(1 + 2 * count));
    const std::vector<Rect> pictures = PagePictures(page);
    std::vector<Rect> placed;
    for (int i = 0; i < count; ++i) {
      const std::string& text = lines[static_cast<std::size_t>(1 + 2 * i)];
      const std::string& pos = lines[static_cast<std::size_t>(2 + 2 * i)];
      SCOPED_TRACE(text);
      EXPECT_LE(text.size(), 40u) << "the game keeps 40 characters";
      const auto comma = pos.find(',');
      ASSERT_NE(comma, std::string::npos);
      const int x = std::stoi(pos.substr(0, comma)), y = std::stoi(pos.substr(comma + 1));
      const auto first = text.find_first_not_of(' ');
      if (first == std::string::npos) continue;
      const auto last = text.find_last_not_of(' ');
      const Rect r{x + kCell * static_cast<int>(first), y,
                   x + kCell * static_cast<int>(last + 1) - 1, y + kCell - 1};
      // Between the rules on rows 32 and 167, inside columns 20 .. 300.
      EXPECT_GE(r.x0, 20);
      EXPECT_LE(r.x1, 300);
      EXPECT_GT(r.y0, 32);
      EXPECT_LT(r.y1, 167);
      for (const Rect& p : pictures)
        EXPECT_FALSE(r.Meets(p)) << "covers a picture at " << p.x0 << "," << p.y0;
      for (const Rect& p : placed) EXPECT_FALSE(r.Meets(p)) << "overlaps an earlier line";
      placed.push_back(r);
    }
  }
}

TEST(ContentSounds, FiveCuesThatSetTheirOwnMusicState) {
  const auto lines = DataLines("sounds");
  ASSERT_GE(lines.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(lines[i]);
    const auto comma = lines[i].find(',');
    ASSERT_NE(comma, std::string::npos) << "a name field, then the tune";
    std::string tune = lines[i].substr(comma + 1);
    EXPECT_EQ(tune.find_first_of(",\""), std::string::npos) << "the tune is one plain field";
    std::transform(tune.begin(), tune.end(), tune.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    // The music state carries over between cues, so each sets its own.
    for (const char* command : {"T", "O", "L"})
      EXPECT_NE(tune.find(command), std::string::npos) << command;
    EXPECT_TRUE(tune.find("MN") != std::string::npos || tune.find("ML") != std::string::npos ||
                tune.find("MS") != std::string::npos);
    EXPECT_EQ(tune.find("MF"), std::string::npos) << "a cue must not stop the game";
  }
}

TEST(ContentOptions, TheOptionsFileSwitchesNothingOn) {
  std::ifstream in(DataDir() / "options", std::ios::binary);
  ASSERT_TRUE(in);
  const std::string all(std::istreambuf_iterator<char>(in), {});
  EXPECT_EQ(all.find("show_log"), std::string::npos);
  EXPECT_EQ(all.find("show_fps"), std::string::npos);
}

TEST(ContentFont, TheFontIsTheBuiltInCharacterSetWithEveryPrintableGlyphDrawn) {
  std::ifstream in(DataDir() / "font.8x8", std::ios::binary);
  const std::vector<std::uint8_t> font((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(font.size(), 2048u);
  EXPECT_TRUE(std::equal(font.begin(), font.end(), kBuiltinCharset.begin()));
  auto glyph = [&](int g) {
    return std::vector<std::uint8_t>(font.begin() + g * 8, font.begin() + g * 8 + 8);
  };
  EXPECT_EQ(glyph(' '), std::vector<std::uint8_t>(8, 0)) << "blank cells pad every story line";
  std::set<std::vector<std::uint8_t>> seen;
  for (int g = 33; g < 127; ++g) {
    const auto rows = glyph(g);
    EXPECT_NE(rows, std::vector<std::uint8_t>(8, 0)) << "glyph " << g << " is blank";
    EXPECT_TRUE(seen.insert(rows).second) << "glyph " << g << " repeats another";
  }
  // Letters and digits leave the rightmost column clear, so words read apart.
  for (int g : {'0', '9', 'A', 'Z', 'a', 'z'}) {
    for (int r = 0; r < 8; ++r)
      EXPECT_EQ(font[static_cast<std::size_t>(g * 8 + r)] & 0x80, 0) << "glyph " << g;
  }
}

}  // namespace
}  // namespace beluna::testing
