// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The names of key strings in replay scripts, records and the settings file,
// and the key strings of typed text.
#include "hosts/common/keys/key_names.hpp"

#include "platform/services/ascii.hpp"
#include "platform/services/keyboard.hpp"

namespace beluna {

namespace {

struct NamedKey {
  std::string_view name;
  std::string_view key;
};
constexpr NamedKey kNamedKeys[] = {
    {"esc", "\x1b"},
    {"enter", "\r"},
    {"space", " "},
    {"up", std::string_view("\0H", 2)},
    {"down", std::string_view("\0P", 2)},
    {"left", std::string_view("\0K", 2)},
    {"right", std::string_view("\0M", 2)},
    {"f10", std::string_view("\0D", 2)},
};

// Every other key string has a name of one of these forms.
constexpr std::string_view kCharPrefix = "char:";  // one character, by its code
constexpr std::string_view kScanPrefix = "scan:";  // character 0 and a scan code

bool IsPrintable(char c) { return c > 32 && c < 127; }

// The code of "char:N" or "scan:N" (0 to 255), or -1.
int CodeAfter(std::string_view name, std::string_view prefix) {
  if (name.size() <= prefix.size() || name.size() > prefix.size() + 3 ||
      !SameIgnoringCase(name.substr(0, prefix.size()), prefix)) {
    return -1;
  }
  int code = 0;
  for (const char c : name.substr(prefix.size())) {
    if (c < '0' || c > '9') return -1;
    code = code * 10 + (c - '0');
  }
  return code <= 255 ? code : -1;
}

}  // namespace

std::optional<std::string> KeyFromName(std::string_view name) {
  for (const auto& named : kNamedKeys) {
    if (SameIgnoringCase(named.name, name)) return std::string(named.key);
  }
  if (name.size() == 1 && IsPrintable(name[0])) return std::string(name);
  if (const int code = CodeAfter(name, kCharPrefix); code > 0) {
    return std::string(1, static_cast<char>(code));
  }
  if (const int code = CodeAfter(name, kScanPrefix); code >= 0) {
    return ExtendedKey(static_cast<char>(code));
  }
  return std::nullopt;
}

std::string KeyName(std::string_view key) {
  for (const auto& named : kNamedKeys) {
    if (named.key == key) return std::string(named.name);
  }
  if (key.size() == 1 && IsPrintable(key[0])) return std::string(key);
  const bool extended = key.size() == 2 && key[0] == 0;
  const unsigned char code = static_cast<unsigned char>(key.empty() ? 0 : key.back());
  return std::string(extended ? kScanPrefix : kCharPrefix) + std::to_string(code);
}

std::string KeyStringForText(const char* utf8) {
  const auto* s = reinterpret_cast<const unsigned char*>(utf8);
  if (s[0] == 0) return {};
  if (s[0] < 0x80) return s[1] == 0 ? std::string(1, static_cast<char>(s[0])) : std::string();
  // Two-byte sequences of the Latin-1 range.
  if ((s[0] & 0xE0) == 0xC0 && (s[1] & 0xC0) == 0x80 && s[2] == 0) {
    const unsigned code = ((s[0] & 0x1Fu) << 6) | (s[1] & 0x3Fu);
    if (code < 0x100) return std::string(1, static_cast<char>(code));
  }
  return {};
}

std::string KnownKeyNames() {
  std::string names;
  for (const auto& named : kNamedKeys) names += std::string(named.name) + ", ";
  return names +
         "one printable character, char:N (the character of code N) or scan:N (a key "
         "without a character, by its scan code)";
}

}  // namespace beluna
