// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// What a live machine shows over the game's picture, drawn into a 320 x 200
// indexed picture of its own with the game's font and the screen's palette,
// never into the game's screen: the picture dimmed while the game is held
// or paused, a label in its middle ("Paused"), a short note in a corner
// (the volume, a screenshot saved or why not), and the player's menu. The
// host shows that picture as it shows the game's, as sharp at 4:3.
//
// Indexed pictures cannot be dimmed by halving their pixels: each colour
// index takes the index whose colour is nearest half its own, found once
// for each palette. The menu's colours are the registers nearest the
// game's own fixed greys, white and blue.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "hosts/common/menu/player_menu.hpp"
#include "platform/services/machine.hpp"

namespace beluna {

struct Overlay {
  bool dimmed = false;        // the game is held or paused
  std::string_view label;     // in the middle, large ("" for none)
  std::string_view subLabel;  // under it
  std::string note;           // top left ("" for none); '\n' ends a line
  std::string banner;         // under the end panel: a new best ("" for none)
  const PlayerMenu* menu = nullptr;
  bool Shown() const {
    return dimmed || !label.empty() || !note.empty() || !banner.empty() || menu != nullptr;
  }
};

class OverlayPicture {
 public:
  // `font`: the 2048 bytes of the font the game loads (8 a glyph, bit 0
  // the leftmost pixel); while it is blank, before the game has loaded it,
  // the built-in character set's glyphs stand in.
  explicit OverlayPicture(std::span<const std::uint8_t> font = {});

  // The game's picture with `overlay` over it.
  const Screen& Compose(const Screen& game, const Overlay& overlay);

 private:
  // The menu's colours, as registers of the palette now shown.
  struct Inks {
    std::uint8_t text, quiet, accent, bar, box;
    std::array<std::uint8_t, 4> bevel;  // from the outer ring in
  };
  void Prepare(const Screen& game);
  void Dim(const Screen& game);
  void Fill(int x, int y, int w, int h, std::uint8_t colour);
  void Box(int x, int y, int w, int h, int rings);
  // Draws `text` from (x, y), each pixel `scale` wide and tall, cut at
  // `right`; returns the column after it.
  int Text(int x, int y, std::string_view text, std::uint8_t colour, int scale = 1,
           int right = kScreenWidth);
  void Triangle(int x, int y, bool up, std::uint8_t colour);
  void Label(std::string_view label, std::string_view subLabel);
  void Note(std::string_view note);
  void Banner(std::string_view banner);
  void Menu(const PlayerMenu& menu);

  std::span<const std::uint8_t> font_;
  const std::uint8_t* glyphs_ = nullptr;  // the font's or the built-in glyphs
  Screen picture_;
  std::array<std::array<std::uint8_t, 3>, 256> palette_{};  // the one the tables are for
  bool prepared_ = false;
  std::array<std::uint8_t, 256> shade_{};
  Inks inks_{};
};

}  // namespace beluna
