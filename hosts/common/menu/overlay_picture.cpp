// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The overlay's picture: the dimming table and the menu's colours for each
// palette, boxes in the game's bevelled style, text in the game's font.
#include "hosts/common/menu/overlay_picture.hpp"

#include <algorithm>
#include <limits>

#include "platform/display/builtin_charset.hpp"

namespace beluna {
namespace {

constexpr std::size_t kFontBytes = 2048;
// How far a note runs before it wraps, and its most lines.
constexpr std::size_t kNoteColumns = 36;
constexpr int kNoteLines = 3;

using Rgb = std::array<std::uint8_t, 3>;

// The register of `palette` nearest `colour`, by the squared distance of
// the components, the lowest register on a tie.
std::uint8_t Nearest(const std::array<Rgb, 256>& palette, int red, int green, int blue) {
  int best = 0;
  long bestDistance = std::numeric_limits<long>::max();
  for (int i = 0; i < 256; ++i) {
    const Rgb& c = palette[static_cast<std::size_t>(i)];
    const long dr = c[0] - red, dg = c[1] - green, db = c[2] - blue;
    const long distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return static_cast<std::uint8_t>(best);
}

std::uint8_t Grey(const std::array<Rgb, 256>& palette, int level) {
  return Nearest(palette, level, level, level);
}

}  // namespace

OverlayPicture::OverlayPicture(std::span<const std::uint8_t> font) : font_(font) {}

void OverlayPicture::Prepare(const Screen& game) {
  if (prepared_ && game.palette == palette_) return;
  prepared_ = true;
  palette_ = game.palette;
  for (std::size_t i = 0; i < shade_.size(); ++i) {
    const Rgb& c = palette_[i];
    shade_[i] = Nearest(palette_, c[0] / 2, c[1] / 2, c[2] / 2);
  }
  // The game's own: white text, lighter grey, the pale blue of its
  // registers 1 to 8, and the greys 20 to 50 of its bevelled boxes.
  inks_.text = Grey(palette_, 63);
  inks_.quiet = Grey(palette_, 45);
  inks_.accent = Nearest(palette_, 40, 50, 63);
  inks_.bar = Nearest(palette_, 16, 24, 52);
  inks_.box = Grey(palette_, 20);
  for (std::size_t i = 0; i < inks_.bevel.size(); ++i) {
    inks_.bevel[i] = Grey(palette_, 20 + 10 * static_cast<int>(i));
  }
}

const Screen& OverlayPicture::Compose(const Screen& game, const Overlay& overlay) {
  Prepare(game);
  // The game's font once it is loaded, the built-in characters before.
  const bool loaded =
      font_.size() >= kFontBytes &&
      std::any_of(font_.begin(), font_.begin() + kFontBytes, [](std::uint8_t b) { return b != 0; });
  glyphs_ = loaded ? font_.data() : kBuiltinCharset.data();
  picture_.palette = game.palette;
  if (overlay.dimmed) {
    Dim(game);
  } else {
    picture_.pixels = game.pixels;
  }
  if (!overlay.banner.empty()) Banner(overlay.banner);
  if (overlay.menu != nullptr && overlay.menu->IsOpen()) {
    Menu(*overlay.menu);
  } else if (!overlay.label.empty()) {
    Label(overlay.label, overlay.subLabel);
  }
  if (!overlay.note.empty()) Note(overlay.note);
  picture_.changed = true;
  return picture_;
}

void OverlayPicture::Dim(const Screen& game) {
  for (std::size_t i = 0; i < game.pixels.size(); ++i) picture_.pixels[i] = shade_[game.pixels[i]];
}

void OverlayPicture::Fill(int x, int y, int w, int h, std::uint8_t colour) {
  const int x0 = std::max(x, 0), x1 = std::min(x + w, kScreenWidth);
  const int y0 = std::max(y, 0), y1 = std::min(y + h, kScreenHeight);
  if (x0 >= x1) return;
  for (int row = y0; row < y1; ++row) {
    std::uint8_t* line = picture_.pixels.data() + static_cast<std::ptrdiff_t>(row) * kScreenWidth;
    std::fill(line + x0, line + x1, colour);
  }
}

// Rings rising from grey 20 to grey 50 and back, as the game's own boxes
// have them, around a grey 20 inside.
void OverlayPicture::Box(int x, int y, int w, int h, int rings) {
  Fill(x, y, w, h, inks_.box);
  const int half = std::max(1, (rings - 1) / 2);
  for (int i = 0; i < rings; ++i) {
    const int level = std::min(i, rings - 1 - i) * 3 / half;
    const std::uint8_t colour = inks_.bevel[static_cast<std::size_t>(std::min(level, 3))];
    Fill(x + i, y + i, w - 2 * i, 1, colour);
    Fill(x + i, y + h - 1 - i, w - 2 * i, 1, colour);
    Fill(x + i, y + i, 1, h - 2 * i, colour);
    Fill(x + w - 1 - i, y + i, 1, h - 2 * i, colour);
  }
}

int OverlayPicture::Text(int x, int y, std::string_view text, std::uint8_t colour, int scale,
                         int right) {
  const int step = 8 * scale;
  for (const char c : text) {
    if (x + step > right) break;
    const std::uint8_t* rows = glyphs_ + 8 * static_cast<unsigned char>(c);
    for (int r = 0; r < 8; ++r) {
      for (int b = 0; b < 8; ++b) {
        if ((rows[r] & (1 << b)) != 0) Fill(x + b * scale, y + r * scale, scale, scale, colour);
      }
    }
    x += step;
  }
  return x;
}

// A small triangle pointing up or down, 7 pixels wide, its tip at (x, y).
void OverlayPicture::Triangle(int x, int y, bool up, std::uint8_t colour) {
  for (int i = 0; i < 4; ++i) Fill(x - i, up ? y + i : y - i, 2 * i + 1, 1, colour);
}

void OverlayPicture::Label(std::string_view label, std::string_view subLabel) {
  const int labelW = static_cast<int>(label.size()) * 16;
  const int subW = static_cast<int>(subLabel.size()) * 8;
  const int w = std::max(labelW, subW) + 24;
  const int h = subLabel.empty() ? 32 : 44;
  const int x = (kScreenWidth - w) / 2, y = (kScreenHeight - h) / 2;
  Box(x, y, w, h, 3);
  Text((kScreenWidth - labelW) / 2, y + 8, label, inks_.text, 2);
  if (!subLabel.empty()) Text((kScreenWidth - subW) / 2, y + 28, subLabel, inks_.quiet);
}

void OverlayPicture::Note(std::string_view note) {
  // Its lines, each wrapped at blanks, a few of them.
  std::array<std::string_view, kNoteLines> lines{};
  int count = 0;
  while (!note.empty() && count < kNoteLines) {
    std::size_t cut = std::min(note.find('\n'), note.size());
    if (cut > kNoteColumns) {
      cut = note.rfind(' ', kNoteColumns);
      if (cut == std::string_view::npos || cut == 0) cut = kNoteColumns;
    }
    lines[static_cast<std::size_t>(count++)] = note.substr(0, cut);
    note.remove_prefix(cut);
    while (!note.empty() && (note.front() == ' ' || note.front() == '\n')) note.remove_prefix(1);
  }
  std::size_t widest = 0;
  for (int i = 0; i < count; ++i)
    widest = std::max(widest, lines[static_cast<std::size_t>(i)].size());
  Box(4, 4, static_cast<int>(widest) * 8 + 14, count * 10 + 10, 3);
  for (int i = 0; i < count; ++i)
    Text(11, 10 + 10 * i, lines[static_cast<std::size_t>(i)], inks_.text);
}

// Under the end panel, as wide as its box (x 70 to 250, ending at screen
// row 150) unless the text needs more, over the field's lowest lane.
void OverlayPicture::Banner(std::string_view banner) {
  constexpr int kTop = 156, kHeight = 22, kPanelWidth = 180;
  const int textW = static_cast<int>(banner.size()) * 8;
  const int w = std::max(textW + 20, kPanelWidth);
  Box((kScreenWidth - w) / 2, kTop, w, kHeight, 3);
  Text((kScreenWidth - textW) / 2, kTop + 7, banner, inks_.accent);
}

void OverlayPicture::Menu(const PlayerMenu& menu) {
  const MenuGeometry g = menu.Geometry();
  Box(g.x, g.y, g.w, g.h, 7);
  const bool main = menu.Page() == MenuPage::Main;
  const std::string& title = menu.Title();
  const int scale = main ? 2 : 1;
  const int titleW = static_cast<int>(title.size()) * 8 * scale;
  Text((kScreenWidth - titleW) / 2, main ? g.titleY - 5 : g.titleY, title, inks_.text, scale);
  Fill(g.x + 14, g.firstRowY - 9, g.w - 28, 1, inks_.quiet);

  const std::span<const MenuRow> rows = menu.Rows();
  const int inner = g.x + g.w - 7;  // where the bevel begins on the right
  const std::size_t last = std::min(rows.size(), menu.First() + g.visible);
  for (std::size_t i = menu.First(); i < last; ++i) {
    const MenuRow& row = rows[i];
    const int y = g.firstRowY + static_cast<int>(i - menu.First()) * kMenuRowPitch;
    const bool selected = i == menu.Cursor() && row.Choosable();
    if (selected) {
      // Inside the bevel, or, in the narrower main box, a little further in.
      const int in = main ? 10 : 7;
      Fill(g.x + in, y - 2, g.w - 2 * in, kMenuRowPitch, inks_.bar);
    }
    const bool heading = row.kind == MenuRow::Kind::Heading;
    if (main) {
      Text(g.columns[0], y, row.cells[0], inks_.text);
      const std::string& value = row.cells[1];
      const int valueX = g.valueRight - static_cast<int>(value.size()) * 8;
      Text(valueX, y, value, selected ? inks_.text : inks_.accent);
      if (selected && row.kind == MenuRow::Kind::Setting) {
        Text(valueX - 12, y, "<", inks_.accent);
        Text(g.valueRight + 4, y, ">", inks_.accent);
      }
      continue;
    }
    const bool aside = row.kind == MenuRow::Kind::Aside;
    const std::uint8_t inks[3] = {heading ? inks_.accent
                                  : aside ? inks_.quiet
                                          : inks_.text,
                                  heading || selected ? inks_.accent : inks_.quiet, inks_.accent};
    for (std::size_t c = 0; c < row.cells.size(); ++c) {
      if (row.cells[c].empty() || (c > 0 && g.columns[c] == 0)) continue;
      // A cell runs to the next column, or, the last one, to the box's edge.
      const int next =
          c + 1 < row.cells.size() && g.columns[c + 1] != 0 ? g.columns[c + 1] - 4 : inner;
      const bool spans = c == 0 && row.cells[1].empty() && row.cells[2].empty();
      Text(g.columns[c], y, row.cells[c], selected ? inks_.text : inks[c], 1, spans ? inner : next);
    }
  }
  // More rows above or below the ones shown.
  if (menu.First() > 0) Triangle(inner - 4, g.firstRowY - 7, true, inks_.accent);
  if (last < rows.size()) Triangle(inner - 4, g.hintY - 8, false, inks_.accent);
  const std::string_view hint = menu.Hint();
  Fill(g.x + 14, g.hintY - 6, g.w - 28, 1, inks_.quiet);
  Text((kScreenWidth - static_cast<int>(hint.size()) * 8) / 2, g.hintY, hint, inks_.quiet);
}

}  // namespace beluna
