// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Lays the pictures out in rows, the transparent key as a dark checker.
// The game's screen shows its pixels 1.2 times as tall as wide (320 x 200
// at 4:3), so the sheet does too: each pixel is 3 columns wide and, by
// nearest rows, 3.6 rows tall.
#include "tools/assetc/contact_sheet.hpp"

#include <algorithm>
#include <stdexcept>

#include "tools/assetc/pcx_writer.hpp"
#include "tools/assetc/picture_rules.hpp"
#include "tools/assetc/png_writer.hpp"

namespace beluna::assetc {
namespace {

constexpr int kScale = 3;
// Sheet rows per 5 picture rows: 5 x 3 x 1.2.
constexpr int kRowsPerFive = 18;
constexpr int kGap = 12;
constexpr int kSheetWidth = 1400;

struct Tile {
  const Picture* picture;
  int x0, width;  // the frame's columns in the picture
  bool transparent;
  bool grey;
};

int SheetRows(int pictureRows) { return (pictureRows * kRowsPerFive + 4) / 5; }

}  // namespace

void WriteContactSheet(const Content& content, const std::string& path) {
  std::vector<std::vector<Tile>> rows(1);
  int rowWidth = 0;
  for (const PictureRule& rule : PictureRules()) {
    const Picture& p = content.pictures.at(std::string(rule.name));
    const int fw = p.width / p.frames;
    for (int copy = 0; copy <= rule.greyCopies; ++copy) {
      for (int f = 0; f < p.frames; ++f) {
        const int w = fw * kScale + kGap;
        if (rowWidth + w > kSheetWidth && rowWidth > 0) {
          rows.emplace_back();
          rowWidth = 0;
        }
        rows.back().push_back({&p, f * fw, fw, rule.loading == Loading::Transparent, copy > 0});
        rowWidth += w;
      }
    }
    rows.emplace_back();
    rowWidth = 0;
  }
  int height = kGap;
  for (const auto& row : rows) {
    int h = 0;
    for (const Tile& t : row) h = std::max(h, SheetRows(t.picture->height));
    if (h > 0) height += h + kGap;
  }
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(kSheetWidth) * height * 3, 96);
  int top = kGap;
  for (const auto& row : rows) {
    int left = kGap, h = 0;
    for (const Tile& t : row) {
      const Picture& p = *t.picture;
      const Colour key = p.At(0, 0);
      for (int y = 0; y < SheetRows(p.height); ++y) {
        for (int x = 0; x < t.width * kScale; ++x) {
          Colour c = p.At(t.x0 + x / kScale, y * 5 / kRowsPerFive);
          std::uint8_t out[3];
          if (t.transparent && c == key) {
            const std::uint8_t v = ((x / 6 + y / 6) % 2) ? 40 : 56;
            out[0] = out[1] = out[2] = v;
          } else {
            if (t.grey) {
              const auto g = static_cast<std::uint8_t>((c.red + c.green + c.blue) / 3);
              c = {g, g, g};
            }
            out[0] = ToByte(c.red);
            out[1] = ToByte(c.green);
            out[2] = ToByte(c.blue);
          }
          const std::size_t at = (static_cast<std::size_t>(top + y) * kSheetWidth + left + x) * 3;
          std::copy(out, out + 3, rgb.begin() + static_cast<std::ptrdiff_t>(at));
        }
      }
      left += t.width * kScale + kGap;
      h = std::max(h, SheetRows(p.height));
    }
    if (h > 0) top += h + kGap;
  }
  if (!WritePng(path, kSheetWidth, height, rgb)) throw std::runtime_error("cannot write " + path);
}

}  // namespace beluna::assetc
