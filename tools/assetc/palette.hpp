// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The master palette: every colour the bank pictures may use, each with a
// one-character symbol (for the pixel grids) and a name (for the pictures
// drawn by code). The colour named "key" is the transparent key colour.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/assetc/colour.hpp"

namespace beluna::assetc {

struct PaletteEntry {
  char symbol = 0;
  std::string name;
  Colour colour;
};

class MasterPalette {
 public:
  // Reads "SYMBOL NAME #RRGGBB" lines; blank lines and lines starting with
  // "//" are skipped. Symbols and names must be unique, and so must the
  // colours once reduced to 6 bits.
  static MasterPalette Read(const std::string& path);

  std::optional<Colour> BySymbol(char symbol) const;
  // Fails (std::logic_error) for a name the palette does not hold: the
  // drawing code and the palette must agree.
  Colour Named(std::string_view name) const;
  Colour Key() const { return Named("key"); }
  const std::vector<PaletteEntry>& Entries() const { return entries_; }

 private:
  std::vector<PaletteEntry> entries_;
  std::array<int, 256> bySymbol_{};
};

}  // namespace beluna::assetc
