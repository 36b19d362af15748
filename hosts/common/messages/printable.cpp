// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Escaping and cutting outside text for messages.
#include "hosts/common/messages/printable.hpp"

namespace beluna {
namespace {

// Where a cut at `at` leaves whole UTF-8 characters: not before a
// continuation byte.
std::size_t CharacterStart(std::string_view text, std::size_t at) {
  while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
  return at;
}

}  // namespace

std::string Printable(std::string_view text) {
  const bool cut = text.size() > kMostShownBytes;
  const std::string_view shown = cut ? text.substr(0, CharacterStart(text, kMostShownBytes)) : text;
  std::string out;
  for (const char c : shown) {
    const auto code = static_cast<unsigned char>(c);
    switch (c) {
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\x1b': out += "\\e"; break;
      default:
        if (code < 0x20 || code == 0x7F) {
          constexpr char kHex[] = "0123456789abcdef";
          out += "\\x";
          out += kHex[code >> 4];
          out += kHex[code & 0xF];
        } else {
          out += c;
        }
    }
  }
  if (cut) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

std::string Quoted(std::string_view text) { return "'" + Printable(text) + "'"; }

}  // namespace beluna
