// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Browser key names to key strings.
#include "hosts/web/browser_keys.hpp"

#include <utility>

#include "hosts/common/keys/key_names.hpp"
#include "platform/services/keyboard.hpp"

namespace beluna {
namespace {

// Keys without a character: their scan codes.
struct ScanKey {
  std::string_view key;
  char code;
};
constexpr ScanKey kScanKeys[] = {
    {"ArrowUp", scan::kUp},       {"ArrowDown", scan::kDown},    {"ArrowLeft", scan::kLeft},
    {"ArrowRight", scan::kRight}, {"Home", scan::kHome},         {"End", scan::kEnd},
    {"PageUp", scan::kPageUp},    {"PageDown", scan::kPageDown}, {"Insert", scan::kInsert},
    {"Delete", scan::kDelete},    {"F10", scan::kF10},
};

// Keys that type a control character.
struct ControlKey {
  std::string_view key;
  std::string_view keyString;
};
constexpr ControlKey kControlKeys[] = {{"Escape", "\x1b"}, {"Enter", "\r"}, {"Backspace", "\b"}};

// The digit of a top-row key ("Digit0" to "Digit9"), or 0.
char TopRowDigit(std::string_view code) {
  constexpr std::string_view kDigit = "Digit";
  if (code.size() != kDigit.size() + 1 || code.substr(0, kDigit.size()) != kDigit) return 0;
  const char digit = code.back();
  return digit >= '0' && digit <= '9' ? digit : 0;
}

}  // namespace

std::string KeyStringForBrowserKey(const BrowserKey& press) {
  const bool altGr = press.ctrl && press.alt;
  if ((press.ctrl || press.alt || press.meta) && !altGr) return {};
  if (!altGr) {
    for (const ScanKey& named : kScanKeys) {
      if (press.key == named.key) return ExtendedKey(named.code);
    }
    for (const ControlKey& named : kControlKeys) {
      if (press.key == named.key) return std::string(named.keyString);
    }
    if (const char digit = TopRowDigit(press.code)) return std::string(1, digit);
  }
  // A character as typed; names of other keys ("Shift", "F11") are longer.
  const std::string typed(press.key);
  return KeyStringForText(typed.c_str());
}

std::optional<MenuKey> MenuKeyOfBrowserKey(const BrowserKey& press) {
  if (press.ctrl || press.alt || press.meta) return std::nullopt;
  constexpr std::pair<std::string_view, MenuKey> kMenuKeys[] = {
      {"ArrowUp", MenuKey::Up},        {"ArrowDown", MenuKey::Down}, {"ArrowLeft", MenuKey::Left},
      {"ArrowRight", MenuKey::Right},  {"Enter", MenuKey::Choose},   {" ", MenuKey::Choose},
      {"Escape", MenuKey::Back},       {"Backspace", MenuKey::Back}, {"F1", MenuKey::Close},
      {"ContextMenu", MenuKey::Close},
  };
  for (const auto& [key, menuKey] : kMenuKeys) {
    if (press.key == key) return menuKey;
  }
  return std::nullopt;
}

std::optional<MenuKey> MenuKeyOfKeyName(std::string_view name) {
  constexpr std::pair<std::string_view, MenuKey> kMenuKeys[] = {
      {"up", MenuKey::Up},       {"down", MenuKey::Down},    {"left", MenuKey::Left},
      {"right", MenuKey::Right}, {"enter", MenuKey::Choose}, {"esc", MenuKey::Back},
  };
  for (const auto& [key, menuKey] : kMenuKeys) {
    if (name == key) return menuKey;
  }
  return std::nullopt;
}

}  // namespace beluna
