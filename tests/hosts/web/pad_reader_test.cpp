// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Gamepads read as whole states: the standard layout, presses typed once,
// the stick's push and release, other pads, a pad that went away, rebinding.
#include "hosts/web/pad_reader.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "hosts/common/keys/key_names.hpp"

namespace beluna {
namespace {

std::string Keys(KeyBuffer& keys) {
  std::string names;
  for (std::string key = keys.Pop(); !key.empty(); key = keys.Pop()) names += KeyName(key) + " ";
  return names;
}

// A pad of the standard layout, the stick's axes in per cent.
PadState Standard(std::initializer_list<std::size_t> pressed, int x = 0, int y = 0) {
  bool buttons[17] = {};
  for (const std::size_t b : pressed) buttons[b] = true;
  const int axes[4] = {x * kStickFull / 100, y * kStickFull / 100, 0, 0};
  return StandardPadState(buttons, 17, axes, 4);
}

TEST(PadReader, TheStandardLayoutTypesTheDefaultMapping) {
  struct Case {
    std::size_t button;
    const char* key;
  };
  const Case cases[] = {{0, "space "},  {1, "3 "},     {2, "2 "},   {3, "1 "},     {5, "f10 "},
                        {8, "esc "},    {9, "enter "}, {12, "up "}, {13, "down "}, {14, "left "},
                        {15, "right "}, {4, ""},       {6, ""},     {7, ""},       {16, ""}};
  for (const Case& c : cases) {
    PadReader reader;
    KeyBuffer keys;
    reader.Look(0, Standard({c.button}), keys);
    EXPECT_EQ(Keys(keys), c.key) << "button " << c.button;
  }
}

TEST(PadReader, APressTypesOnceUntilReleased) {
  PadReader reader;
  KeyBuffer keys;
  reader.Look(0, Standard({0}), keys);
  reader.Look(0, Standard({0}), keys);
  reader.Look(0, Standard({0, 13}), keys);
  reader.Look(0, Standard({}), keys);
  reader.Look(0, Standard({0}), keys);
  EXPECT_EQ(Keys(keys), "space down space ");
}

TEST(PadReader, TheStickTypesPastHalfWayAndAgainOnlyAfterComingBack) {
  PadReader reader;
  KeyBuffer keys;
  for (const int x : {30, 60, 90, 40, 60, 20, 55, -70, -10}) reader.Look(0, Standard({}, x), keys);
  EXPECT_EQ(Keys(keys), "right right left ");
  reader.Look(0, Standard({}, 0, -100), keys);
  reader.Look(0, Standard({}, 0, 100), keys);
  EXPECT_EQ(Keys(keys), "up down ");
}

TEST(PadReader, PadsAreApartAndAPadThatWentAwayStartsReleased) {
  PadReader reader;
  KeyBuffer keys;
  reader.Look(0, Standard({0}), keys);
  reader.Look(1, Standard({0}), keys);
  reader.Look(PadReader::kPads, Standard({9}), keys);  // not a pad the reader keeps
  reader.Look(0, Standard({0}), keys);
  reader.Forget(0);
  reader.Look(0, Standard({0}), keys);
  EXPECT_EQ(Keys(keys), "space space space ");
}

TEST(PadReader, BindingsOfTheSettingsApply) {
  PadMapping mapping;
  mapping.Apply({{"a", "enter"}, {"lefty-", "1"}});
  PadReader reader(mapping);
  KeyBuffer keys;
  reader.Look(0, Standard({0}, 0, -80), keys);
  EXPECT_EQ(Keys(keys), "enter 1 ");
}

TEST(PadReader, ShortStatesAndAxesOutOfRange) {
  PadReader reader;
  KeyBuffer keys;
  const bool buttons[2] = {true, true};
  const int axes[2] = {-99999, 0};
  reader.Look(0, StandardPadState(buttons, 2, axes, 1), keys);  // one axis: no stick
  reader.Look(1, StandardPadState(buttons, 0, axes, 2), keys);
  EXPECT_EQ(StandardPadState(buttons, 0, axes, 2).stickX, -kStickFull);
  EXPECT_EQ(Keys(keys), "space 3 left ");
}

// What the machine acts on itself while its menu is open, or for the Guide
// button, which types no key: the inputs newly pressed at each look.
TEST(PadReader, PressedAnswersTheInputsNewlyPressed) {
  PadReader reader;
  const auto pressed = [&reader](const PadState& state) {
    std::vector<PadInput> inputs;
    const auto edges = reader.Pressed(0, state);
    for (int i = 0; i < kPadInputs; ++i) {
      if (edges[static_cast<std::size_t>(i)]) inputs.push_back(static_cast<PadInput>(i));
    }
    return inputs;
  };
  EXPECT_EQ(pressed(Standard({16})), std::vector<PadInput>{PadInput::Guide});
  EXPECT_EQ(pressed(Standard({16, 13})), std::vector<PadInput>{PadInput::DpadDown});
  EXPECT_EQ(pressed(Standard({}, 0, -80)), std::vector<PadInput>{PadInput::LeftStickUp});
  EXPECT_EQ(pressed(Standard({}, 0, -80)), std::vector<PadInput>{});
  EXPECT_EQ(reader.Mapping().ActionFor(PadInput::Guide), MachineAction::Menu);
  EXPECT_EQ(reader.Pressed(PadReader::kPads, Standard({0})), (std::array<bool, kPadInputs>{}));
}

}  // namespace
}  // namespace beluna
