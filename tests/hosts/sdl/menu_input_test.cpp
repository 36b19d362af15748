// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The window's side of the menu: its keys, and the keys and buttons its
// Controls page shows for each control, bindings and defaults alike.
#include "hosts/sdl/input/menu_input.hpp"

#include <gtest/gtest.h>

#include <string>

namespace beluna {
namespace {

// The keyboard's map of keys to characters is SDL's video's: a display of
// nothing is enough.
class MenuInput : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  void TearDown() override { SDL_Quit(); }
};

SDL_Keysym Key(SDL_Scancode code) { return SDL_Keysym{code, SDL_GetKeyFromScancode(code), 0, 0}; }

TEST_F(MenuInput, TheCursorKeysEnterAndEscMoveInTheMenu) {
  const struct {
    SDL_Scancode code;
    std::optional<MenuKey> key;
  } cases[] = {
      {SDL_SCANCODE_UP, MenuKey::Up},           {SDL_SCANCODE_KP_2, MenuKey::Down},
      {SDL_SCANCODE_LEFT, MenuKey::Left},       {SDL_SCANCODE_KP_6, MenuKey::Right},
      {SDL_SCANCODE_RETURN, MenuKey::Choose},   {SDL_SCANCODE_SPACE, MenuKey::Choose},
      {SDL_SCANCODE_KP_ENTER, MenuKey::Choose}, {SDL_SCANCODE_ESCAPE, MenuKey::Back},
      {SDL_SCANCODE_BACKSPACE, MenuKey::Back},  {SDL_SCANCODE_Q, std::nullopt},
      {SDL_SCANCODE_F1, std::nullopt},  // the menu's own key is a machine action
  };
  for (const auto& c : cases)
    EXPECT_EQ(MenuKeyOf(Key(c.code)), c.key) << SDL_GetScancodeName(c.code);
}

TEST_F(MenuInput, EachControlShowsTheKeysAndButtonsThatGiveItNow) {
  KeyboardInput keys;
  PadMapping pads;
  const struct {
    const char* binding;
    const char* keys;
    const char* pads;
  } defaults[] = {
      {"up", "Up, Keypad 8", "D-pad/stick"},
      {"space", "Space", "A"},
      {"1", "1", "Y"},
      {"f10", "F10", "RB"},
      {"menu", "F1, Application, Menu", "Guide"},
      {"fullscreen", "F11, Alt+Enter", ""},
      {"screenshot", "F12, PrintScreen", ""},
  };
  for (const auto& c : defaults) {
    EXPECT_EQ(keys.KeysFor(c.binding), c.keys) << c.binding;
    EXPECT_EQ(PadInputsFor(pads, c.binding), c.pads) << c.binding;
  }
  // Bound: a key's binding takes it from what it gave by itself.
  keys.Bind({{"F5", "menu"}, {"Space", "up"}, {"Return", "screenshot"}});
  pads.Apply({{"a", "up"}, {"guide", "esc"}, {"x", "fullscreen"}});
  EXPECT_EQ(keys.KeysFor("menu"), "F1, F5, Application, Menu");
  EXPECT_EQ(keys.KeysFor("up"), "Space, Up, Keypad 8");
  EXPECT_EQ(keys.KeysFor("space"), "");
  EXPECT_EQ(keys.KeysFor("fullscreen"), "F11");  // Alt+Enter is Return's, now bound
  EXPECT_EQ(PadInputsFor(pads, "up"), "A, D-pad/stick");
  EXPECT_EQ(PadInputsFor(pads, "menu"), "");
  EXPECT_EQ(PadInputsFor(pads, "esc"), "Back, Guide");
  EXPECT_EQ(PadInputsFor(pads, "fullscreen"), "X");
}

}  // namespace
}  // namespace beluna
