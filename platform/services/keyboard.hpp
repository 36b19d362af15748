// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Key strings and the type-ahead buffer.
//
// A key string is "" (no key), one character, or character 0 followed by the
// character of the key's scan code (cursor and function keys). The buffer
// holds 15 keys; keys typed while it is full are lost.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace beluna {

// Scan codes of the keys that produce no character.
namespace scan {
inline constexpr char kF1 = 59;
inline constexpr char kF10 = 68;
inline constexpr char kHome = 71;
inline constexpr char kUp = 72;
inline constexpr char kPageUp = 73;
inline constexpr char kLeft = 75;
inline constexpr char kRight = 77;
inline constexpr char kEnd = 79;
inline constexpr char kDown = 80;
inline constexpr char kPageDown = 81;
inline constexpr char kInsert = 82;
inline constexpr char kDelete = 83;
inline constexpr char kF12 = static_cast<char>(134);
}  // namespace scan

// The two-character key string of a key with scan code `code`.
std::string ExtendedKey(char code);

class KeyBuffer {
 public:
  static constexpr int kCapacity = 15;
  // Adds a key string (1 or 2 characters); returns false when it was lost.
  bool Push(std::string_view key);
  // The oldest key string, or "" when none waits.
  std::string Pop();
  bool Empty() const { return count_ == 0; }
  void Clear() { head_ = count_ = 0; }

 private:
  struct Key {
    char text[2];
    std::uint8_t length;
  };
  std::array<Key, kCapacity> keys_{};
  int head_ = 0;
  int count_ = 0;
};

}  // namespace beluna
