// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Encodes pictures as PCX files.
#include "tools/assetc/pcx_writer.hpp"

#include <stdexcept>
#include <unordered_map>

namespace beluna::assetc {
namespace {

void Put16(std::vector<std::uint8_t>& out, std::size_t at, int value) {
  out[at] = static_cast<std::uint8_t>(value & 0xFF);
  out[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

}  // namespace

std::vector<Colour> PictureColours(const Picture& picture) {
  std::vector<Colour> colours;
  std::unordered_map<std::uint32_t, int> seen;
  for (const Colour& c : picture.pixels) {
    if (seen.emplace(Packed(c), static_cast<int>(colours.size())).second) colours.push_back(c);
  }
  if (colours.size() > 256) throw std::length_error("more than 256 colours");
  return colours;
}

std::vector<std::uint8_t> EncodePcx(const Picture& picture) {
  const std::vector<Colour> colours = PictureColours(picture);
  std::unordered_map<std::uint32_t, std::uint8_t> index;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    index[Packed(colours[i])] = static_cast<std::uint8_t>(i);
  }
  // Every picture has an even width (the compiler checks it), so a row's
  // bytes per line equal its width and no reader meets padding.
  const int bytesPerLine = picture.width;
  std::vector<std::uint8_t> out(128, 0);
  out[0] = 10;  // manufacturer
  out[1] = 5;   // version: 256-colour palette at the end
  out[2] = 1;   // run-length encoding
  out[3] = 8;   // bits per pixel
  Put16(out, 8, picture.width - 1);
  Put16(out, 10, picture.height - 1);
  Put16(out, 12, 320);
  Put16(out, 14, 200);
  out[65] = 1;  // planes
  Put16(out, 66, bytesPerLine);
  Put16(out, 68, 1);  // colour palette
  for (int y = 0; y < picture.height; ++y) {
    std::vector<std::uint8_t> row(static_cast<std::size_t>(bytesPerLine));
    for (int x = 0; x < bytesPerLine; ++x)
      row[static_cast<std::size_t>(x)] = index[Packed(picture.At(x, y))];
    std::size_t x = 0;
    while (x < row.size()) {
      std::size_t run = 1;
      while (x + run < row.size() && run < 63 && row[x + run] == row[x]) ++run;
      if (run > 1 || row[x] >= 0xC0) out.push_back(static_cast<std::uint8_t>(0xC0 | run));
      out.push_back(row[x]);
      x += run;
    }
  }
  out.push_back(0x0C);
  for (int i = 0; i < 256; ++i) {
    const Colour c =
        i < static_cast<int>(colours.size()) ? colours[static_cast<std::size_t>(i)] : Colour{};
    out.push_back(ToByte(c.red));
    out.push_back(ToByte(c.green));
    out.push_back(ToByte(c.blue));
  }
  return out;
}

}  // namespace beluna::assetc
