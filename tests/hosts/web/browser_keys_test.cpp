// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The browser's key presses as the game's key strings: what the page hands
// to the game, and what it leaves to the browser.
#include "hosts/web/browser_keys.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <utility>

#include "platform/services/keyboard.hpp"

namespace beluna {
namespace {

TEST(BrowserKeys, GameKeysAndTheBrowsersOwn) {
  struct Case {
    BrowserKey press;
    std::string want;
  };
  const Case cases[] = {
      {{"ArrowUp", "ArrowUp"}, ExtendedKey(scan::kUp)},
      {{"ArrowLeft", "Numpad4"}, ExtendedKey(scan::kLeft)},  // the keypad without Num Lock
      {{"ArrowDown", "ArrowDown"}, ExtendedKey(scan::kDown)},
      {{"PageDown", "PageDown"}, ExtendedKey(scan::kPageDown)},
      {{"F10", "F10"}, ExtendedKey(scan::kF10)},
      {{"Escape", "Escape"}, "\x1b"},
      {{"Enter", "NumpadEnter"}, "\r"},
      {{" ", "Space"}, " "},
      {{"a", "KeyA"}, "a"},
      {{"A", "KeyA"}, "A"},
      {{"4", "Numpad4"}, "4"},
      {{"\xC3\xA9", "Digit2"}, "2"},  // AZERTY's top row types its digit
      {{"&", "Digit1"}, "1"},
      {{"\xC3\xA9", "KeyE"}, "\xE9"},              // é, as Latin-1
      {{"@", "KeyQ", true, true}, "@"},            // AltGr
      {{"\xE2\x82\xAC", "KeyE", true, true}, ""},  // the euro sign has no code
      // The browser's: shortcuts, Tab, the other function keys, modifiers.
      {{"r", "KeyR", true}, ""},
      {{"ArrowLeft", "ArrowLeft", false, true}, ""},
      {{"1", "Digit1", false, false, true}, ""},
      {{"Tab", "Tab"}, ""},
      {{"F5", "F5"}, ""},
      {{"F11", "F11"}, ""},
      {{"Shift", "ShiftLeft"}, ""},
      {{"Dead", "BracketLeft"}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeyStringForBrowserKey(c.press), c.want) << c.press.key << " / " << c.press.code;
  }
}

TEST(BrowserKeys, WhatKeysDoInThePlayersMenu) {
  struct Case {
    BrowserKey press;
    std::optional<MenuKey> want;
  };
  const Case cases[] = {
      {{"ArrowUp", "Numpad8"}, MenuKey::Up},
      {{"ArrowRight", "ArrowRight"}, MenuKey::Right},
      {{"Enter", "NumpadEnter"}, MenuKey::Choose},
      {{" ", "Space"}, MenuKey::Choose},
      {{"Escape", "Escape"}, MenuKey::Back},
      {{"Backspace", "Backspace"}, MenuKey::Back},
      {{"F1", "F1"}, MenuKey::Close},
      {{"ContextMenu", "ContextMenu"}, MenuKey::Close},
      // Keys the menu has no use for, and the browser's shortcuts.
      {{"a", "KeyA"}, std::nullopt},
      {{"F10", "F10"}, std::nullopt},
      {{"Tab", "Tab"}, std::nullopt},
      {{"F1", "F1", true}, std::nullopt},
      {{"ArrowUp", "ArrowUp", false, true}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(MenuKeyOfBrowserKey(c.press), c.want) << c.press.key;
}

TEST(BrowserKeys, WhatTheTouchControlsDoInThePlayersMenu) {
  const std::pair<std::string_view, std::optional<MenuKey>> cases[] = {
      {"up", MenuKey::Up},    {"right", MenuKey::Right}, {"enter", MenuKey::Choose},
      {"esc", MenuKey::Back}, {"space", std::nullopt},   {"1", std::nullopt},
      {"f10", std::nullopt},  {"Up", std::nullopt},
  };
  for (const auto& [name, want] : cases) EXPECT_EQ(MenuKeyOfKeyName(name), want) << name;
}

}  // namespace
}  // namespace beluna
