// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The player's own menu, the machine's and never the game's: its pages and
// entries, where the cursor stands, what each key, pointer click or gamepad
// button does there, and the setting changes it asks of its host. The host
// applies and saves each change, then gives the menu the values as they
// are (Update); while the menu is open the host holds the game. Every host
// feeds it the same way and draws it with menu_picture.hpp.
//
// Pages: the main one (Resume, Keys, Sound, Volume, Fullscreen, Pixel shape,
// Scaling, Game speed, Controls, Best times, Settings file when it had
// lines the game could not take, Quit; a host offers Scaling, Controls,
// Best times and Quit only where it has them); Keys, the key table a
// screen at a time; Controls, each game key and machine action with the
// keys and buttons that give it, rebound by pressing a new one; Best
// times, each difficulty's fastest games, each chosen to watch again, and
// whether sessions are kept; and the settings file's problems.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/common/controls/pad_mapping.hpp"
#include "hosts/common/controls/setting_change.hpp"

namespace beluna {

// What the Controls page rebinds: a game key or a machine action, by the
// name the settings file binds it with.
struct Control {
  std::string_view label;
  std::string_view binding;
};
inline constexpr std::size_t kControlCount = 17;
std::span<const Control, kControlCount> TheControls();

// The settings as the host has them, for the menu to show.
struct MenuValues {
  bool sound = true;
  int volume = 100;
  bool fullscreen = false;
  bool squarePixels = false;
  bool wholeScaling = false;
  int speed = 100;
  // For each of TheControls(): the keys and the gamepad inputs that give it
  // now, as the host names them ("" for none).
  std::array<std::string, kControlCount> keys;
  std::array<std::string, kControlCount> pads;
  std::string settingsName = "settings.ini";
  std::vector<std::string> problems;  // the settings file's lines not taken
  // The best times as the host keeps them, [0] easy and [1] hard, fastest
  // first, and whether it keeps the player's sessions.
  struct Best {
    std::string time;  // "1:06.5"
    int gems = 0;
    std::string date;        // "2027-01-04", or ""
    bool slow = false;       // played below 100 % speed
    bool watchable = false;  // its session is kept
  };
  std::array<std::vector<Best>, 2> best;
  bool keepRecords = true;
};

enum class MenuPage : std::uint8_t { Main, Keys, Controls, Best, Problems };

// What moves the menu: cursor keys, Enter (Choose), Esc (Back), and the
// menu's own key (Close).
enum class MenuKey : std::uint8_t { Up, Down, Left, Right, Choose, Back, Close };

// The menu key a gamepad input stands for: the D-pad and the stick move, A
// and Start choose, B and Back go back, Guide closes.
std::optional<MenuKey> MenuKeyOfPad(PadInput input);

// What the host is to do after an input.
struct MenuAction {
  enum class Kind : std::uint8_t { None, Redraw, Close, Quit, Change, Watch };
  Kind kind = Kind::None;
  // Watch: the game of the Best times page to watch again.
  bool easy = false;
  std::size_t place = 0;  // from 0, the fastest
  std::array<SettingChange, 2> changes{};
  std::size_t count = 0;
  std::span<const SettingChange> Changes() const { return {changes.data(), count}; }
};

// One line of a page. A choosable row (a choice, a setting) is where the
// cursor may stand; a setting has a value that Left and Right change. A
// heading, a text and an aside (said more quietly) are read.
struct MenuRow {
  enum class Kind : std::uint8_t { Choice, Setting, Heading, Text, Aside };
  Kind kind = Kind::Text;
  std::array<std::string, 3> cells;  // what its columns say
  bool Choosable() const { return kind == Kind::Choice || kind == Kind::Setting; }
};

// Where a page's parts stand on the 320 x 200 picture: its box, the title's
// row, the first row's and the hint's, how many rows show at once, where
// each column of a row begins, and where the main page's values end.
struct MenuGeometry {
  int x = 0, y = 0, w = 0, h = 0;
  int titleY = 0;
  int firstRowY = 0;
  int hintY = 0;
  std::size_t visible = 0;
  std::array<int, 3> columns{};
  int valueRight = 0;
};
inline constexpr int kMenuRowPitch = 11;

class PlayerMenu {
 public:
  // What a host offers besides the entries every host has.
  struct Offer {
    bool scaling = true;      // a choice of scaling
    bool quit = true;         // the program can end itself
    bool controls = true;     // keys and buttons the player may bind
    bool screenshots = true;  // the screenshot key, which the Keys page lists
    bool best = false;        // best times kept, and sessions to watch again
  };
  explicit PlayerMenu(Offer offer);

  // Opens on the main page's first entry, with the host's values.
  void Open(MenuValues values);
  void Close();
  bool IsOpen() const { return open_; }
  // The values as the host has them after a change.
  void Update(MenuValues values);
  const MenuValues& Values() const { return values_; }

  MenuAction Press(MenuKey key);
  // A pointer over (x, y) of the picture: the cursor goes to the row there.
  MenuAction PointAt(int x, int y);
  // A click or a tap at (x, y): the row there is chosen; on a setting, left
  // of its value's middle it goes down, right of it up.
  MenuAction Click(int x, int y);

  // True while a Controls row waits for its new key or button.
  bool Capturing() const { return capturing_; }
  // While capturing: the player pressed the input `name` of `section`
  // ("keys" or "gamepad"); it is bound to the control. Esc (Back) keeps the
  // old binding.
  MenuAction Captured(std::string_view section, std::string_view name);

  // What the picture shows.
  MenuPage Page() const { return page_; }
  const std::string& Title() const { return title_; }
  std::string_view Hint() const;
  std::span<const MenuRow> Rows() const { return rows_; }
  // The row the cursor stands on, and the first row shown.
  std::size_t Cursor() const { return cursor_; }
  std::size_t First() const { return first_; }
  MenuGeometry Geometry() const;

 private:
  enum class Item : std::uint8_t {
    Resume,
    Keys,
    Sound,
    Volume,
    Fullscreen,
    PixelShape,
    Scaling,
    Speed,
    Controls,
    Best,
    Problems,
    Quit,
    Defaults,
  };
  void Show(MenuPage page);
  void Build();
  void BuildMain();
  void BuildKeys();
  void BuildControls();
  void BuildBest();
  void BuildProblems();
  void Move(int step);
  void Scroll();
  MenuAction Choose();
  MenuAction Adjust(int step, bool wrap);
  std::optional<std::size_t> RowAt(int x, int y) const;

  Offer offer_;
  MenuValues values_;
  bool open_ = false;
  bool capturing_ = false;
  MenuPage page_ = MenuPage::Main;
  std::size_t keysPage_ = 0;
  bool refused_ = false;  // the input last pressed to bind cannot be named
  std::string title_;
  std::vector<MenuRow> rows_;
  std::vector<Item> items_;  // the main page's, row by row
  std::size_t cursor_ = 0;
  std::size_t first_ = 0;
  std::size_t mainCursor_ = 0;  // where the main page's cursor stood
  std::string captured_;        // the name of the input last bound
  // The Best times page's game rows: the difficulty and place of each row.
  std::vector<std::pair<bool, std::size_t>> bestRows_;
};

}  // namespace beluna
