// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Window key events as the game's key strings.
#include "hosts/sdl/input/key_map.hpp"

#include <gtest/gtest.h>

#include "hosts/common/keys/key_names.hpp"

namespace beluna {
namespace {

using std::string_literals::operator""s;

SDL_Keysym Key(SDL_Scancode scancode, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Keysym key{};
  key.scancode = scancode;
  key.sym = sym;
  key.mod = mod;
  return key;
}

TEST(KeyMap, KeysWithoutCharacters) {
  const struct {
    SDL_Keysym key;
    std::string expected;
  } cases[] = {
      {Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), "\x1b"},
      {Key(SDL_SCANCODE_RETURN, SDLK_RETURN), "\r"},
      {Key(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), "\r"},
      {Key(SDL_SCANCODE_UP, SDLK_UP), "\0H"s},
      {Key(SDL_SCANCODE_DOWN, SDLK_DOWN), "\0P"s},
      {Key(SDL_SCANCODE_LEFT, SDLK_LEFT), "\0K"s},
      {Key(SDL_SCANCODE_RIGHT, SDLK_RIGHT), "\0M"s},
      {Key(SDL_SCANCODE_F10, SDLK_F10), "\0D"s},
      {Key(SDL_SCANCODE_F1, SDLK_F1), "\0;"s},
      // The keypad gives the cursor keys while Num Lock is off ...
      {Key(SDL_SCANCODE_KP_8, SDLK_KP_8), "\0H"s},
      {Key(SDL_SCANCODE_KP_4, SDLK_KP_4), "\0K"s},
      // ... and its digits arrive as text while it is on.
      {Key(SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM), ""},
      {Key(SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL), "\x03"},
      // Printable keys come as text input instead.
      {Key(SDL_SCANCODE_A, SDLK_a), ""},
      {Key(SDL_SCANCODE_SPACE, SDLK_SPACE), ""},
      {Key(SDL_SCANCODE_1, SDLK_1), ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeyStringForKeyDown(c.key), c.expected) << SDL_GetScancodeName(c.key.scancode);
  }
}

TEST(KeyMap, TextInputInTheLatin1Range) {
  EXPECT_EQ(KeyStringForText("a"), "a");
  EXPECT_EQ(KeyStringForText("A"), "A");
  EXPECT_EQ(KeyStringForText(" "), " ");
  EXPECT_EQ(KeyStringForText("\xC3\xA9"), "\xE9");  // e acute
  EXPECT_EQ(KeyStringForText("\xE2\x82\xAC"), "");  // the euro sign has no code
  EXPECT_EQ(KeyStringForText("ab"), "");
  EXPECT_EQ(KeyStringForText(""), "");
}

}  // namespace
}  // namespace beluna
