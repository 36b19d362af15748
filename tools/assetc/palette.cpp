// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Reads and checks the master palette.
#include "tools/assetc/palette.hpp"

#include <sstream>
#include <stdexcept>

#include "tools/assetc/source_error.hpp"
#include "tools/assetc/source_text.hpp"

namespace beluna::assetc {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ParseHexColour(const std::string& text, Colour& colour) {
  if (text.size() != 7 || text[0] != '#') return false;
  int v[6];
  for (int i = 0; i < 6; ++i) {
    v[i] = HexDigit(text[static_cast<std::size_t>(i + 1)]);
    if (v[i] < 0) return false;
  }
  colour = {static_cast<std::uint8_t>((v[0] * 16 + v[1]) / 4),
            static_cast<std::uint8_t>((v[2] * 16 + v[3]) / 4),
            static_cast<std::uint8_t>((v[4] * 16 + v[5]) / 4)};
  return true;
}

}  // namespace

MasterPalette MasterPalette::Read(const std::string& path) {
  const SourceText source = ReadSource(path);
  MasterPalette palette;
  palette.bySymbol_.fill(-1);
  for (const SourceLine& line : source.lines) {
    if (line.text.empty() || line.text.rfind("//", 0) == 0) continue;
    std::istringstream words(line.text);
    std::string symbol, name, hex, extra;
    words >> symbol >> name >> hex;
    if (symbol.size() != 1 || name.empty() || hex.empty() || (words >> extra)) {
      throw SourceError(path, line.number, "expected SYMBOL NAME #RRGGBB");
    }
    const char s = symbol[0];
    if (s <= ' ' || s == '#' || static_cast<unsigned char>(s) > 126) {
      throw SourceError(path, line.number, "a symbol must be a printable character other than #");
    }
    Colour colour;
    if (!ParseHexColour(hex, colour)) {
      throw SourceError(path, line.number, "bad colour '" + hex + "' (expected #RRGGBB)");
    }
    if (palette.bySymbol_[static_cast<unsigned char>(s)] >= 0) {
      throw SourceError(path, line.number, std::string("symbol '") + s + "' is used twice");
    }
    for (const PaletteEntry& e : palette.entries_) {
      if (e.name == name) throw SourceError(path, line.number, "name '" + name + "' is used twice");
      if (e.colour == colour) {
        throw SourceError(path, line.number,
                          "colour of '" + name + "' equals '" + e.name + "' at 6 bits a component");
      }
    }
    palette.bySymbol_[static_cast<unsigned char>(s)] = static_cast<int>(palette.entries_.size());
    palette.entries_.push_back({s, name, colour});
  }
  bool hasKey = false;
  for (const PaletteEntry& e : palette.entries_) hasKey = hasKey || e.name == "key";
  if (!hasKey) throw SourceError(path, 0, "the palette needs a colour named 'key'");
  return palette;
}

std::optional<Colour> MasterPalette::BySymbol(char symbol) const {
  const int i = bySymbol_[static_cast<unsigned char>(symbol)];
  if (i < 0) return std::nullopt;
  return entries_[static_cast<std::size_t>(i)].colour;
}

Colour MasterPalette::Named(std::string_view name) const {
  for (const PaletteEntry& e : entries_) {
    if (e.name == name) return e.colour;
  }
  throw std::logic_error("the master palette has no colour named '" + std::string(name) + "'");
}

}  // namespace beluna::assetc
