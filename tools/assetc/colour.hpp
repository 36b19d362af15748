// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Colours as the game holds them: 6-bit red, green and blue.
#pragma once

#include <cstdint>
#include <vector>

namespace beluna::assetc {

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
};

// A 6-bit component as the 8-bit value a PCX palette holds; the game's
// divide by 4 gives the component back exactly.
inline std::uint8_t ToByte(std::uint8_t component) {
  return static_cast<std::uint8_t>((component << 2) | (component >> 4));
}

inline std::uint32_t Packed(const Colour& c) { return c.red + 256u * c.green + 65536u * c.blue; }

// A picture as colours, row by row; frames lie side by side.
struct Picture {
  int width = 0;
  int height = 0;
  int frames = 1;
  std::vector<Colour> pixels;
  int sourceLine = 0;  // where a grid's first frame starts, for messages
  Colour& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
  const Colour& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

inline Picture MakePicture(int width, int height, Colour fill) {
  return Picture{width, height, 1,
                 std::vector<Colour>(static_cast<std::size_t>(width * height), fill), 0};
}

}  // namespace beluna::assetc
