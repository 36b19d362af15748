// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The player's menu as a model: where the keys, the pointer and the gamepad
// take the cursor, and the setting change each entry asks of its host.
#include "hosts/common/menu/player_menu.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/common/keys/key_table.hpp"

namespace beluna {
namespace {

using Kind = MenuAction::Kind;

// Presses the keys a word each: up down left right choose back close.
MenuAction Press(PlayerMenu& menu, const std::string& keys) {
  MenuAction last;
  std::istringstream words(keys);
  for (std::string word; words >> word;) {
    const MenuKey key = word == "up"       ? MenuKey::Up
                        : word == "down"   ? MenuKey::Down
                        : word == "left"   ? MenuKey::Left
                        : word == "right"  ? MenuKey::Right
                        : word == "choose" ? MenuKey::Choose
                        : word == "back"   ? MenuKey::Back
                                           : MenuKey::Close;
    last = menu.Press(key);
  }
  return last;
}

std::string AtCursor(const PlayerMenu& menu) { return menu.Rows()[menu.Cursor()].cells[0]; }

// The changes of an action as "[section] name = value" lines.
std::vector<std::string> Changes(const MenuAction& action) {
  std::vector<std::string> lines;
  for (const SettingChange& change : action.Changes()) {
    lines.push_back("[" + std::string(change.section) + "] " + std::string(change.name) + " = " +
                    change.value);
  }
  return lines;
}

PlayerMenu Opened(MenuValues values = {}, PlayerMenu::Offer offer = {}) {
  PlayerMenu menu(offer);
  menu.Open(std::move(values));
  return menu;
}

TEST(PlayerMenu, KeysMoveTheCursorAndTurnThePages) {
  const struct {
    const char* keys;
    MenuPage page;
    const char* at;  // the row under the cursor, or the page's title
  } cases[] = {
      {"", MenuPage::Main, "Resume"},
      {"down down", MenuPage::Main, "Sound"},
      {"up", MenuPage::Main, "Quit"},  // round from the top
      {"up down", MenuPage::Main, "Resume"},
      {"down choose", MenuPage::Keys, "Keys in a game (1/3)"},
      {"down choose right", MenuPage::Keys, "Keys around the game (2/3)"},
      {"down choose left", MenuPage::Keys, "Keys anywhere (3/3)"},
      {"down choose down choose", MenuPage::Keys, "Keys anywhere (3/3)"},
      {"down choose back", MenuPage::Main, "Keys"},
      {"up up choose", MenuPage::Controls, "Up"},
      {"up up choose up", MenuPage::Controls, "Back to the defaults"},
      {"up up choose back", MenuPage::Main, "Controls"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    PlayerMenu menu = Opened();
    Press(menu, c.keys);
    EXPECT_TRUE(menu.IsOpen());
    EXPECT_EQ(menu.Page(), c.page);
    EXPECT_EQ(menu.Page() == MenuPage::Keys ? menu.Title() : AtCursor(menu), c.at);
  }
}

// Every row of the key table shows whole on the Keys page: each cell of
// 8-pixel characters ends before the next column, the last one inside the
// box.
TEST(PlayerMenu, TheKeyTableFitsItsColumns) {
  PlayerMenu menu = Opened();
  Press(menu, "down choose");
  const MenuGeometry g = menu.Geometry();
  const int ends[3] = {g.columns[1] - 4, g.columns[2] - 4, g.x + g.w - 7};
  for (const KeyRow& row : KeyTable()) {
    const std::string_view cells[3] = {row.MenuKey(), row.brief, row.pad};
    for (int c = 0; c < 3; ++c) {
      EXPECT_LE(g.columns[c] + 8 * static_cast<int>(cells[c].size()), ends[c])
          << "'" << cells[c] << "' of the row '" << row.key << "'";
    }
  }
}

// A host without screenshots leaves their key out of the Keys page, and
// only that row.
TEST(PlayerMenu, TheKeysPageListsTheScreenshotKeyWhereTheHostHasOne) {
  const auto anywhere = [](PlayerMenu::Offer offer) {
    PlayerMenu menu = Opened({}, offer);
    Press(menu, "down choose right right");
    EXPECT_EQ(menu.Title(), "Keys anywhere (3/3)");
    std::vector<std::string> does;
    for (const MenuRow& row : menu.Rows().subspan(1)) does.push_back(row.cells[1]);
    return does;
  };
  std::vector<std::string> all = anywhere({});
  ASSERT_EQ(all.back(), "screenshot");
  all.pop_back();
  EXPECT_EQ(anywhere({.screenshots = false}), all);
}

TEST(PlayerMenu, ResumeEscAndTheMenuKeyCloseItAndQuitEndsTheProgram) {
  const struct {
    const char* keys;
    Kind kind;
  } cases[] = {
      {"choose", Kind::Close},   {"back", Kind::Close},
      {"close", Kind::Close},    {"down choose close", Kind::Close},
      {"up choose", Kind::Quit}, {"down choose back", Kind::Redraw},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    PlayerMenu menu = Opened();
    EXPECT_EQ(Press(menu, c.keys).kind, c.kind);
    EXPECT_EQ(menu.IsOpen(), c.kind == Kind::Redraw);
    EXPECT_EQ(menu.Press(MenuKey::Down).kind, menu.IsOpen() ? Kind::Redraw : Kind::None);
  }
}

// Each setting's entry, reached from the top, and what a key there asks.
TEST(PlayerMenu, EachSettingAsksForItsChange) {
  MenuValues slow;
  slow.speed = 50;
  slow.volume = 0;
  slow.sound = false;
  const struct {
    const char* keys;
    MenuValues values;
    std::vector<std::string> changes;
  } cases[] = {
      {"down down choose", {}, {"[sound] mute = yes"}},
      {"down down right", {}, {"[sound] mute = yes"}},
      {"down down choose", slow, {"[sound] mute = no"}},
      {"down down down left", {}, {"[sound] volume = 90", "[sound] mute = no"}},
      {"down down down right", {}, {}},  // at 100 already
      {"down down down right", slow, {"[sound] volume = 10", "[sound] mute = no"}},
      {"down down down left", slow, {"[sound] volume = 0", "[sound] mute = no"}},
      {"down down down down choose", {}, {"[window] fullscreen = yes"}},
      {"down down down down down left", {}, {"[window] aspect = square"}},
      {"down down down down down down right", {}, {"[window] scaling = whole"}},
      {"up up up choose", {}, {"[game] speed = 90"}},
      {"up up up left", {}, {"[game] speed = 90"}},
      {"up up up right", {}, {}},  // the fastest already
      {"up up up right", slow, {"[game] speed = 60"}},
      {"up up up choose", slow, {"[game] speed = 100"}},  // round again
      {"up up up left", slow, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    PlayerMenu menu = Opened(c.values);
    const MenuAction action = Press(menu, c.keys);
    EXPECT_EQ(Changes(action), c.changes);
    EXPECT_EQ(action.kind, c.changes.empty() ? Kind::None : Kind::Change);
  }
  // The menu shows the change at once; a second step goes on from it.
  PlayerMenu menu = Opened();
  Press(menu, "up up up left");
  EXPECT_EQ(menu.Rows()[menu.Cursor()].cells[1], "90%");
  EXPECT_EQ(Changes(Press(menu, "left")), (std::vector<std::string>{"[game] speed = 80"}));
}

TEST(PlayerMenu, AControlTakesTheNextKeyOrButtonPressed) {
  PlayerMenu menu = Opened();
  Press(menu, "up up choose down down down down down down down");
  ASSERT_EQ(AtCursor(menu), "Fireball");
  EXPECT_EQ(Press(menu, "choose").kind, Kind::Redraw);
  EXPECT_TRUE(menu.Capturing());
  EXPECT_EQ(menu.Rows()[menu.Cursor()].cells[1], "press a key");
  EXPECT_EQ(Press(menu, "down").kind, Kind::None);  // only Esc stops the wait
  // A key the settings file could not name is refused; the wait goes on.
  EXPECT_EQ(menu.Captured("keys", "=").kind, Kind::Redraw);
  EXPECT_TRUE(menu.Capturing());
  EXPECT_EQ(Changes(menu.Captured("keys", "Left Ctrl")),
            (std::vector<std::string>{"[keys] Left Ctrl = space"}));
  EXPECT_FALSE(menu.Capturing());
  Press(menu, "choose");
  EXPECT_EQ(Changes(menu.Captured("gamepad", "leftshoulder")),
            (std::vector<std::string>{"[gamepad] leftshoulder = space"}));
  // Esc keeps the binding as it was.
  Press(menu, "up choose");
  EXPECT_EQ(Press(menu, "back").kind, Kind::Redraw);
  EXPECT_FALSE(menu.Capturing());
  EXPECT_EQ(menu.Captured("keys", "Q").kind, Kind::None);
  EXPECT_EQ(menu.Page(), MenuPage::Controls);
  // The last row takes every binding back to the defaults.
  PlayerMenu fresh = Opened();
  Press(fresh, "up up choose up");
  EXPECT_EQ(AtCursor(fresh), "Back to the defaults");
  EXPECT_EQ(Changes(Press(fresh, "choose")),
            (std::vector<std::string>{"[keys]  = ", "[gamepad]  = "}));
}

TEST(PlayerMenu, ThePointerPointsAndClicks) {
  PlayerMenu menu = Opened();
  const MenuGeometry g = menu.Geometry();
  const auto rowY = [&](int row) { return g.firstRowY + row * kMenuRowPitch + 3; };
  EXPECT_EQ(menu.PointAt(g.x + 40, rowY(3)).kind, Kind::Redraw);
  EXPECT_EQ(AtCursor(menu), "Volume");
  EXPECT_EQ(menu.PointAt(g.x + 40, rowY(3)).kind, Kind::None);  // already there
  EXPECT_EQ(menu.PointAt(g.x - 2, rowY(4)).kind, Kind::None);   // outside the box
  EXPECT_EQ(AtCursor(menu), "Volume");
  // On a value: left of its middle down, right of it up; elsewhere chosen.
  const int middle = (g.x + g.w / 2 + g.valueRight) / 2;
  EXPECT_EQ(Changes(menu.Click(middle - 10, rowY(3))),
            (std::vector<std::string>{"[sound] volume = 90", "[sound] mute = no"}));
  EXPECT_EQ(Changes(menu.Click(middle + 10, rowY(3))),
            (std::vector<std::string>{"[sound] volume = 100", "[sound] mute = no"}));
  EXPECT_EQ(Changes(menu.Click(g.x + 40, rowY(4))),
            (std::vector<std::string>{"[window] fullscreen = yes"}));
  EXPECT_EQ(menu.Click(g.x + 40, rowY(1)).kind, Kind::Redraw);
  EXPECT_EQ(menu.Page(), MenuPage::Keys);
  // The Keys pages turn by halves; the hint's line goes back.
  EXPECT_EQ(menu.Click(300, 100).kind, Kind::Redraw);
  EXPECT_EQ(menu.Title(), "Keys around the game (2/3)");
  EXPECT_EQ(menu.Click(20, 100).kind, Kind::Redraw);
  EXPECT_EQ(menu.Title(), "Keys in a game (1/3)");
  EXPECT_EQ(menu.Click(160, menu.Geometry().hintY + 2).kind, Kind::Redraw);
  EXPECT_EQ(menu.Page(), MenuPage::Main);
  EXPECT_EQ(menu.Click(160, menu.Geometry().hintY + 2).kind, Kind::Close);
}

// The entries a host does not offer are not there, and the settings file's
// entry only while it had lines the game could not take; the cursor keeps
// its entry as the rows change.
TEST(PlayerMenu, EntriesFollowTheHostAndTheSettingsFile) {
  const auto labels = [](const PlayerMenu& menu) {
    std::string all;
    for (const MenuRow& row : menu.Rows()) all += (all.empty() ? "" : ", ") + row.cells[0];
    return all;
  };
  const struct {
    PlayerMenu::Offer offer;
    std::string_view labels;
  } offers[] = {
      {{.scaling = false, .quit = false},
       "Resume, Keys, Sound, Volume, Fullscreen, Pixel shape, Game speed, Controls"},
      {{.scaling = false, .quit = false, .controls = false},
       "Resume, Keys, Sound, Volume, Fullscreen, Pixel shape, Game speed"},
  };
  for (const auto& c : offers) EXPECT_EQ(labels(Opened({}, c.offer)), c.labels);
  MenuValues damaged;
  damaged.problems = {"line 3: width wants a number of pixels from 320 to 16384, not '200'"};
  PlayerMenu menu = Opened(damaged);
  EXPECT_EQ(labels(menu),
            "Resume, Keys, Sound, Volume, Fullscreen, Pixel shape, Scaling, Game speed, Controls, "
            "settings.ini, Quit");
  EXPECT_EQ(menu.Rows()[9].cells[1], "1 problem");
  Press(menu, "up up choose");
  EXPECT_EQ(menu.Page(), MenuPage::Problems);
  EXPECT_EQ(menu.Rows()[0].cells[0], "line 3: width wants a number of");
  EXPECT_EQ(menu.Rows()[1].cells[0], "  pixels from 320 to 16384, not");
  Press(menu, "back up");
  EXPECT_EQ(AtCursor(menu), "Controls");
  menu.Update({});
  EXPECT_EQ(AtCursor(menu), "Controls");
  EXPECT_EQ(menu.Rows().size(), 10u);
}

TEST(PlayerMenu, TheGamepadMovesChoosesAndGoesBack) {
  const struct {
    PadInput input;
    std::optional<MenuKey> key;
  } cases[] = {
      {PadInput::DpadUp, MenuKey::Up},
      {PadInput::LeftStickDown, MenuKey::Down},
      {PadInput::DpadLeft, MenuKey::Left},
      {PadInput::LeftStickRight, MenuKey::Right},
      {PadInput::A, MenuKey::Choose},
      {PadInput::Start, MenuKey::Choose},
      {PadInput::B, MenuKey::Back},
      {PadInput::Back, MenuKey::Back},
      {PadInput::Guide, MenuKey::Close},
      {PadInput::X, std::nullopt},
      {PadInput::RightShoulder, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MenuKeyOfPad(c.input), c.key) << PadInputName(c.input);
  }
}

// The Best times page, where the host offers it: each difficulty's games
// in order, a kept one chosen to watch again (the page then closes), one
// whose session is gone only read, the mark of a slow game explained, and
// keeping sessions turned off.
TEST(PlayerMenu, TheBestTimesPageWatchesAGameAgain) {
  MenuValues values;
  values.best[0] = {{"1:06.5", 15, "2027-01-04", false, true},
                    {"1:10.8", 15, "2027-01-03", true, false},
                    {"1:17.1", 15, "2027-01-02", false, true}};
  values.best[1] = {{"1:35.1", 15, "2027-01-04", false, true}};
  for (const MenuRow& row : Opened(values).Rows()) {
    EXPECT_NE(row.cells[0], "Best times") << "not where the host keeps none";
  }
  PlayerMenu menu = Opened(values, PlayerMenu::Offer{.best = true});
  while (AtCursor(menu) != "Best times") Press(menu, "down");
  Press(menu, "choose");
  ASSERT_EQ(menu.Page(), MenuPage::Best);
  std::vector<std::string> shown;
  for (const MenuRow& row : menu.Rows()) shown.push_back(row.cells[0] + "|" + row.cells[1]);
  EXPECT_EQ(shown,
            (std::vector<std::string>{"Keep sessions|on", "|", "Easy game|Gems", "1.  1:06.5|15",
                                      "2.  1:10.8*|15", "3.  1:17.1|15", "|", "Hard game|Gems",
                                      "1.  1:35.1|15", "|", "* played below 100% speed|"}));
  EXPECT_EQ(Changes(Press(menu, "right")), (std::vector<std::string>{"[game] keep_records = no"}));
  EXPECT_EQ(menu.Rows()[0].cells[1], "off");
  // Down skips the game that cannot be watched.
  Press(menu, "down down");
  EXPECT_EQ(AtCursor(menu), "3.  1:17.1");
  MenuAction watch = Press(menu, "choose");
  EXPECT_EQ(watch.kind, Kind::Watch);
  EXPECT_TRUE(watch.easy);
  EXPECT_EQ(watch.place, 2u);
  EXPECT_FALSE(menu.IsOpen());
  menu.Open(values);
  while (AtCursor(menu) != "Best times") Press(menu, "down");
  watch = Press(menu, "choose up choose");
  EXPECT_EQ(watch.kind, Kind::Watch);
  EXPECT_FALSE(watch.easy);
  EXPECT_EQ(watch.place, 0u);
  // With none kept yet, each table says so.
  PlayerMenu empty = Opened({}, PlayerMenu::Offer{.best = true});
  while (AtCursor(empty) != "Best times") Press(empty, "down");
  Press(empty, "choose");
  EXPECT_EQ(empty.Rows()[3].cells[0], "  none yet");
  EXPECT_EQ(empty.Rows().size(), 7u);
}

}  // namespace
}  // namespace beluna
