// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Escaping and cutting outside text for messages, read as UTF-8 where it
// is well formed and as bytes where it is not.
#include "hosts/common/messages/printable.hpp"

namespace beluna {
namespace {

// Where a cut at `at` leaves whole UTF-8 characters: not before a
// continuation byte.
std::size_t CharacterStart(std::string_view text, std::size_t at) {
  while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
  return at;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 character at the start of `text`
// (shortest form, no surrogate, at most U+10FFFF); 0 when none starts there.
std::size_t CharacterLength(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (!IsContinuation(byte(i))) return 0;
  return length;
}

void AppendEscaped(std::string& out, unsigned char code) {
  constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[code >> 4];
  out += kHex[code & 0xF];
}

// Whether `code` is a control character: C0, DEL or C1 (0x80 to 0x9F), as
// a byte of an 8-bit terminal or, two bytes long, as UTF-8's U+0080 to
// U+009F.
bool IsControl(unsigned char code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

}  // namespace

std::string Printable(std::string_view text) {
  const bool cut = text.size() > kMostShownBytes;
  const std::string_view shown = cut ? text.substr(0, CharacterStart(text, kMostShownBytes)) : text;
  std::string out;
  for (std::size_t i = 0; i < shown.size();) {
    const auto code = static_cast<unsigned char>(shown[i]);
    if (const std::size_t length = CharacterLength(shown.substr(i)); length > 0) {
      // U+0080 to U+009F are C1 controls too: both bytes escaped.
      if (length == 2 && code == 0xC2 && IsControl(static_cast<unsigned char>(shown[i + 1]))) {
        AppendEscaped(out, code);
        AppendEscaped(out, static_cast<unsigned char>(shown[i + 1]));
      } else {
        out.append(shown.substr(i, length));
      }
      i += length;
      continue;
    }
    switch (code) {
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case 0x1b: out += "\\e"; break;
      default:
        if (IsControl(code)) {
          AppendEscaped(out, code);
        } else {
          out += static_cast<char>(code);
        }
    }
    ++i;
  }
  if (cut) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

std::string Quoted(std::string_view text) { return "'" + Printable(text) + "'"; }

}  // namespace beluna
