// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The window's key presses as key strings: top-row digits on any layout,
// keys bound in the settings file, and the text a press types.
#include "hosts/sdl/input/keyboard_input.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace beluna {
namespace {

using namespace std::string_literals;

// Checks how KeyboardInput turns window key presses into the game's key strings. Type plays a list
// of presses in the order a window delivers them, a key down and then the text it types, if any,
// and gathers the results in one KeyBuffer. It calls Flush once after the last press, then pops
// keys until an empty string shows that the buffer is drained.
struct Press {
  SDL_Scancode code;
  SDL_Keycode sym;
  Uint16 mod;
  const char* text;  // the text it types, or null for none
};

std::vector<std::string> Type(KeyboardInput& input, const std::vector<Press>& presses) {
  KeyBuffer out;
  for (const Press& press : presses) {
    SDL_Keysym key{};
    key.scancode = press.code;
    key.sym = press.sym;
    key.mod = press.mod;
    input.KeyDown(key, out);
    if (press.text) input.Text(press.text, out);
  }
  input.Flush(out);
  std::vector<std::string> keys;
  for (std::string key = out.Pop(); !key.empty(); key = out.Pop()) keys.push_back(key);
  return keys;
}

TEST(KeyboardInput, TopRowDigitsWhateverTheLayout) {
  // The digit comes from the key's place, not its text: '&' on the 1 key still gives "1", and a
  // dead key gives "0" with no text at all.
  const struct {
    const char* name;
    std::vector<Press> presses;
    std::vector<std::string> keys;
  } cases[] = {
      {"a digit typed", {{SDL_SCANCODE_1, '1', 0, "1"}}, {"1"}},
      {"AZERTY 1 types &", {{SDL_SCANCODE_1, '&', 0, "&"}}, {"1"}},
      {"AZERTY 2 types e acute", {{SDL_SCANCODE_2, 0xE9, 0, "\xC3\xA9"}}, {"2"}},
      {"AZERTY Shift 3 types 3", {{SDL_SCANCODE_3, '"', KMOD_LSHIFT, "3"}}, {"3"}},
      {"a dead key types no text",
       {{SDL_SCANCODE_0, 0, 0, nullptr}, {SDL_SCANCODE_A, 'a', 0, "a"}},
       {"0", "a"}},
      {"letters as typed",
       {{SDL_SCANCODE_Q, 'a', 0, "a"}, {SDL_SCANCODE_A, 'q', KMOD_SHIFT, "Q"}},
       {"a", "Q"}},
      {"cursor keys", {{SDL_SCANCODE_UP, SDLK_UP, 0, nullptr}}, {"\0H"s}},
      {"Ctrl 1 is no digit", {{SDL_SCANCODE_1, '1', KMOD_LCTRL, nullptr}}, {}},
  };
  for (const auto& c : cases) {
    // A fresh input for each case, so that nothing carries over from the one before.
    KeyboardInput input;
    EXPECT_EQ(Type(input, c.presses), c.keys) << c.name;
  }
}

TEST(KeyboardInput, BoundKeysTypeTheirGameKeyAndNotTheirText) {
  KeyboardInput input;
  // "Hyper Drive" names no key and must not disturb the bindings beside it.
  input.Bind({{"Left Ctrl", "space"}, {"Q", "1"}, {"Hyper Drive", "esc"}});
  EXPECT_EQ(Type(input, {{SDL_SCANCODE_LCTRL, SDLK_LCTRL, 0, nullptr},
                         {SDL_SCANCODE_Q, 'q', 0, "q"},
                         {SDL_SCANCODE_W, 'w', 0, "w"}}),
            (std::vector<std::string>{" ", "1", "w"}));
}

}  // namespace
}  // namespace beluna
