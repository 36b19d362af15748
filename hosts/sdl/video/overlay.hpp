// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// What the presentation draws over the game's picture, in output pixels and
// never into the game's own screen: the dimming and the label of a held
// game ("Paused"), and short notes such as the volume.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace beluna {

// What lies over the picture: a held game, dimmed under "Paused", and a
// short note in a corner ("" for none), such as the volume.
struct Overlay {
  bool paused = false;
  std::string note;

  bool Shown() const { return paused || !note.empty(); }
  // Draws the labels (not the dimming, which is the presenter's) into a
  // w x h area of 32-bit pixels, `pitch` pixels a row.
  void DrawLabels(std::uint32_t* pixels, int pitch, int w, int h) const;
};

// Halves the brightness of a w x h area of 32-bit pixels, `pitch` pixels a
// row; the bits of `alpha` stay as they are.
void DimPixels(std::uint32_t* pixels, int pitch, int w, int h, std::uint32_t alpha);

// The size of `text` in the built-in 8 x 8 characters at `scale`, with a
// margin of half a character all round.
int LabelWidth(std::string_view text, int scale);
int LabelHeight(int scale);

// Draws `text` as a label (light grey characters on a dark grey box, alike
// in any byte order, the top byte opaque as an ARGB alpha) with its
// top-left corner at (x, y) into a w x h area of 32-bit pixels; what falls
// outside is clipped.
void DrawLabel(std::uint32_t* pixels, int pitch, int w, int h, int x, int y, int scale,
               std::string_view text);

}  // namespace beluna
