// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Gamepads on SDL's virtual joystick: the default mapping, the stick's push
// and release, rebinding from the settings file, the menu's button, and
// plugging in and out.
#include "hosts/sdl/input/gamepad.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "hosts/common/keys/machine_actions.hpp"
#include "platform/services/keyboard.hpp"

namespace beluna {
namespace {

using namespace std::string_literals;

class GamepadTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_Init(0), 0) << SDL_GetError(); }
  void TearDown() override { SDL_Quit(); }

  // Plugs in a virtual controller and lets `pads` see it.
  SDL_Joystick* Plug(Gamepads& pads) {
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    EXPECT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    Keys(pads);
    return joystick;
  }
  // What the events so far type through `mapping`: its key strings, and
  // the machine's actions by name.
  std::vector<std::string> Keys(Gamepads& pads) {
    SDL_GameControllerUpdate();
    std::vector<std::string> keys;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      const std::optional<PadInput> input = pads.Handle(event);
      if (!input) continue;
      if (const auto action = mapping.ActionFor(*input)) {
        keys.emplace_back(MachineActionName(*action));
      } else if (!mapping.KeyFor(*input).empty()) {
        keys.push_back(mapping.KeyFor(*input));
      }
    }
    return keys;
  }
  std::vector<std::string> Press(Gamepads& pads, SDL_Joystick* joystick, int button) {
    SDL_JoystickSetVirtualButton(joystick, button, 1);
    std::vector<std::string> keys = Keys(pads);
    SDL_JoystickSetVirtualButton(joystick, button, 0);
    Keys(pads);
    return keys;
  }
  std::vector<std::string> Stick(Gamepads& pads, SDL_Joystick* joystick, int axis, int value) {
    SDL_JoystickSetVirtualAxis(joystick, axis, static_cast<Sint16>(value));
    return Keys(pads);
  }

  PadMapping mapping;
};

TEST_F(GamepadTest, TheDefaultMappingTypesTheGamesKeys) {
  Gamepads pads;
  ASSERT_TRUE(pads.Open());
  SDL_Joystick* joystick = Plug(pads);
  const struct {
    int button;
    std::string key;
  } cases[] = {
      {SDL_CONTROLLER_BUTTON_A, " "},
      {SDL_CONTROLLER_BUTTON_Y, "1"},
      {SDL_CONTROLLER_BUTTON_X, "2"},
      {SDL_CONTROLLER_BUTTON_B, "3"},
      {SDL_CONTROLLER_BUTTON_START, "\r"},
      {SDL_CONTROLLER_BUTTON_BACK, "\x1b"},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "\0D"s},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, "\0H"s},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "\0P"s},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "\0K"s},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "\0M"s},
      {SDL_CONTROLLER_BUTTON_GUIDE, "menu"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Press(pads, joystick, c.button), std::vector<std::string>{c.key}) << c.button;
  }
  EXPECT_TRUE(Press(pads, joystick, SDL_CONTROLLER_BUTTON_LEFTSHOULDER).empty());
  SDL_JoystickClose(joystick);
}

// Past half way the stick types once; it types again only after it came
// back under a quarter.
TEST_F(GamepadTest, TheStickTypesAsItIsPushedPastHalfWay) {
  Gamepads pads;
  ASSERT_TRUE(pads.Open());
  SDL_Joystick* joystick = Plug(pads);
  const int x = SDL_CONTROLLER_AXIS_LEFTX, y = SDL_CONTROLLER_AXIS_LEFTY;
  EXPECT_TRUE(Stick(pads, joystick, x, -12000).empty());
  EXPECT_EQ(Stick(pads, joystick, x, -20000), std::vector<std::string>{"\0K"s});
  EXPECT_TRUE(Stick(pads, joystick, x, -32767).empty());
  EXPECT_TRUE(Stick(pads, joystick, x, -10000).empty());
  EXPECT_EQ(Stick(pads, joystick, x, -30000), std::vector<std::string>{});
  EXPECT_TRUE(Stick(pads, joystick, x, 0).empty());
  EXPECT_EQ(Stick(pads, joystick, x, 30000), std::vector<std::string>{"\0M"s});
  EXPECT_EQ(Stick(pads, joystick, y, 30000), std::vector<std::string>{"\0P"s});
  EXPECT_EQ(Stick(pads, joystick, y, -30000), std::vector<std::string>{"\0H"s});
  SDL_JoystickClose(joystick);
}

TEST_F(GamepadTest, BindingsReplaceInputsAndPlugsComeAndGo) {
  // An input it does not know (which the settings reader names) is passed
  // over; a button may do one of the machine's own actions.
  mapping.Apply({{"a", "enter"},
                 {"leftshoulder", "1"},
                 {"trigger", "space"},
                 {"x", "mute"},
                 {"guide", "esc"}});
  Gamepads pads;
  ASSERT_TRUE(pads.Open());
  SDL_Joystick* joystick = Plug(pads);
  EXPECT_EQ(Press(pads, joystick, SDL_CONTROLLER_BUTTON_A), std::vector<std::string>{"\r"});
  EXPECT_EQ(Press(pads, joystick, SDL_CONTROLLER_BUTTON_LEFTSHOULDER),
            std::vector<std::string>{"1"});
  EXPECT_EQ(Press(pads, joystick, SDL_CONTROLLER_BUTTON_X), std::vector<std::string>{"mute"});
  EXPECT_EQ(Press(pads, joystick, SDL_CONTROLLER_BUTTON_GUIDE), std::vector<std::string>{"\x1b"});
  // Out and in again: the new controller types as the old one did.
  const SDL_JoystickID first = SDL_JoystickInstanceID(joystick);
  SDL_JoystickClose(joystick);
  SDL_JoystickDetachVirtual(0);
  Keys(pads);
  joystick = Plug(pads);
  EXPECT_NE(SDL_JoystickInstanceID(joystick), first);
  EXPECT_EQ(Press(pads, joystick, SDL_CONTROLLER_BUTTON_A), std::vector<std::string>{"\r"});
  SDL_JoystickClose(joystick);
}

}  // namespace
}  // namespace beluna
