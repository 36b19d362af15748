// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// UTF-16 to UTF-8 and back, a code point at a time.
#include "hosts/sdl/settings/text_encoding.hpp"

#include <cstdint>

namespace beluna {
namespace {

constexpr std::string_view kLittleMark = "\xFF\xFE";
constexpr std::string_view kBigMark = "\xFE\xFF";

// The 16-bit unit at `at`.
std::uint32_t Unit(std::string_view bytes, std::size_t at, bool big) {
  const auto first = static_cast<std::uint8_t>(bytes[at]);
  const auto second = static_cast<std::uint8_t>(bytes[at + 1]);
  return big ? (first << 8 | second) : (second << 8 | first);
}

void PutUnit(std::string& bytes, std::uint32_t unit, bool big) {
  const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
  bytes += big ? high : low;
  bytes += big ? low : high;
}

void PutUtf8(std::string& text, std::uint32_t point) {
  if (point < 0x80) {
    text += static_cast<char>(point);
    return;
  }
  const int tail = point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
  constexpr std::uint8_t kLead[] = {0, 0xC0, 0xE0, 0xF0};
  text += static_cast<char>(kLead[tail] | point >> (6 * tail));
  for (int i = tail - 1; i >= 0; --i) text += static_cast<char>(0x80 | ((point >> (6 * i)) & 0x3F));
}

// The code point at `at` of UTF-8 `text`, moving `at` past it; false for
// bytes that are not one (overlong, a surrogate, past U+10FFFF, cut off).
bool NextPoint(std::string_view text, std::size_t& at, std::uint32_t& point) {
  const auto lead = static_cast<std::uint8_t>(text[at]);
  const int tail = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (tail < 0 || lead > 0xF4 || at + static_cast<std::size_t>(tail) >= text.size()) return false;
  point = tail == 0 ? lead : lead & (0x3F >> tail);
  for (int i = 1; i <= tail; ++i) {
    const auto next = static_cast<std::uint8_t>(text[at + i]);
    if ((next & 0xC0) != 0x80) return false;
    point = point << 6 | (next & 0x3F);
  }
  constexpr std::uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  if (point < kLeast[tail] || point > 0x10FFFF || (point >= 0xD800 && point < 0xE000)) {
    return false;
  }
  at += static_cast<std::size_t>(tail) + 1;
  return true;
}

}  // namespace

bool DecodeText(std::string_view bytes, TextEncoding& encoding, std::string& text,
                std::string& problem) {
  const bool big = bytes.starts_with(kBigMark);
  if (!big && !bytes.starts_with(kLittleMark)) {
    encoding = TextEncoding::Utf8;
    text = bytes;
    return true;
  }
  encoding = big ? TextEncoding::Utf16Be : TextEncoding::Utf16Le;
  const std::string whole = std::string("a UTF-16 file (its byte order mark says so) ");
  if (bytes.size() % 2 != 0) {
    problem = whole + "of an odd count of bytes";
    return false;
  }
  text.clear();
  for (std::size_t at = 2; at < bytes.size(); at += 2) {
    std::uint32_t point = Unit(bytes, at, big);
    if (point >= 0xD800 && point < 0xDC00 && at + 2 < bytes.size()) {
      const std::uint32_t low = Unit(bytes, at + 2, big);
      if (low >= 0xDC00 && low < 0xE000) {
        point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
        at += 2;
      }
    }
    if (point >= 0xD800 && point < 0xE000) {
      problem = whole + "with half of a surrogate pair at byte " + std::to_string(at);
      return false;
    }
    PutUtf8(text, point);
  }
  return true;
}

bool EncodeText(std::string_view text, TextEncoding encoding, std::string& bytes,
                std::string& problem) {
  if (encoding == TextEncoding::Utf8) {
    bytes = text;
    return true;
  }
  const bool big = encoding == TextEncoding::Utf16Be;
  bytes = big ? kBigMark : kLittleMark;
  for (std::size_t at = 0; at < text.size();) {
    std::uint32_t point = 0;
    if (!NextPoint(text, at, point)) {
      problem = "the text is not UTF-8 at byte " + std::to_string(at) + ", which UTF-16 cannot say";
      return false;
    }
    if (point < 0x10000) {
      PutUnit(bytes, point, big);
    } else {
      PutUnit(bytes, 0xD800 + ((point - 0x10000) >> 10), big);
      PutUnit(bytes, 0xDC00 + ((point - 0x10000) & 0x3FF), big);
    }
  }
  return true;
}

}  // namespace beluna
