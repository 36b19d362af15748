// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The menu's pages, built from the host's values and the key table, and
// what the keys, the pointer and the gamepad do on them.
#include "hosts/common/menu/player_menu.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <tuple>
#include <utility>

#include "hosts/common/keys/key_table.hpp"
#include "hosts/common/live/game_speed.hpp"
#include "platform/services/screen_size.hpp"

namespace beluna {
namespace {

// The order matters: an index here is also the control's row on the Controls page and its place in
// `values_.keys` and `values_.pads`. The second string is what Captured writes as the value of a
// binding.
constexpr Control kControls[kControlCount] = {
    {"Up", "up"},
    {"Down", "down"},
    {"Left", "left"},
    {"Right", "right"},
    {"Top lane", "1"},
    {"Mid lane", "2"},
    {"Low lane", "3"},
    {"Fireball", "space"},
    {"Enter", "enter"},
    {"Esc", "esc"},
    {"Pause", "f10"},
    {"Menu", "menu"},
    {"Fullscreen", "fullscreen"},
    {"Mute", "mute"},
    {"Quieter", "quieter"},
    {"Louder", "louder"},
    {"Screenshot", "screenshot"},
};

// The Keys page's pages: the screens of the key table each shows.
struct KeysPage {
  std::string_view title;
  // Unused places stay empty: BuildKeys skips them, and takes an empty second place to mean that
  // the page shows a single screen and needs no headings.
  std::array<std::string_view, 4> screens;
};
constexpr KeysPage kKeysPages[] = {
    {"in a game", {"game"}},
    {"around the game", {"menu", "story", "end panel", "intro"}},
    {"anywhere", {"anywhere"}},
};

// The key table's row of the screenshot key, by what it does.
constexpr std::string_view kScreenshotBrief = "screenshot";

// How a screen of the key table is headed on its page.
std::string_view ScreenHeading(std::string_view screen) {
  constexpr std::pair<std::string_view, std::string_view> kHeadings[] = {
      {"game", "In a game"},         {"menu", "In the menu"},   {"story", "On the story pages"},
      {"end panel", "After a game"}, {"intro", "In the intro"}, {"anywhere", "Anywhere"},
  };
  for (const auto& [name, heading] : kHeadings) {
    if (name == screen) return heading;
  }
  // A screen without a heading of its own is headed by its bare name.
  return screen;
}

// The widest text of a problem's lines on the Problems page.
constexpr std::size_t kProblemColumns = 34;

// `text` cut into lines of at most `width` characters at blanks (a longer
// word is cut where it must be).
std::vector<std::string> Wrapped(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  while (text.size() > width) {
    // The search starts at `width` itself, so a blank just after a full line still counts: "aaa
    // bbb ccc" at width 7 gives "aaa bbb" and "ccc".
    std::size_t cut = text.rfind(' ', width);
    // A blank at the very start would make an empty line, so it is treated like a word without
    // blanks and cut at the full width.
    if (cut == std::string_view::npos || cut == 0) cut = width;
    lines.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  if (!text.empty()) lines.emplace_back(text);
  return lines;
}

// Whether the settings file can name an input: a name that holds '=' or ':'
// or starts with ';', '#' or '[' would read back as something else.
bool Nameable(std::string_view name) {
  // '=' and ':' are refused anywhere in the name, the other three only in first place:
  // find_first_of gives 0 just when one of them leads, so "a;" passes and ";" does not.
  return !name.empty() && name.find_first_of("=:") == std::string_view::npos &&
         name.find_first_of(";#[") != 0;
}

std::string Percent(int value) { return std::to_string(value) + "%"; }

// A list "a, b, c" cut to at most `width` characters after its last item
// that fits, "a, .." when the rest does not.
std::string Fitted(const std::string& list, std::size_t width) {
  if (list.size() <= width) return list;
  constexpr std::string_view kMore = ", ..";
  std::size_t keep = 0;
  for (std::size_t at = list.find(", "); at != std::string::npos; at = list.find(", ", at + 2)) {
    // `at` is the length of the items before this comma, so the test leaves room for the ending
    // too. "left, a, kp4, home" at width 15 has commas at 4, 7 and 12; 12 + 4 is too long, so it
    // becomes "left, a, ..".
    if (at + kMore.size() > width) break;
    keep = at;
  }
  // Not even the first item fits with the ending, so it is cut in mid-word; `width` must be at
  // least 2 here.
  if (keep == 0) return list.substr(0, width - 2) + "..";
  return list.substr(0, keep) + std::string(kMore);
}

// The widest the Controls page's keys and buttons may be.
constexpr std::size_t kKeysColumns = 15;
// Both widths follow from the columns in Geometry and the 8 pixel glyphs: the keys run from 97 to
// 217, 15 characters, and the buttons from 221 to the bevel at 311, 11 characters. Change them
// together.
constexpr std::size_t kPadColumns = 11;

MenuAction Redraw() { return {MenuAction::Kind::Redraw}; }

MenuAction Change(SettingChange first, std::optional<SettingChange> second = std::nullopt) {
  MenuAction action{MenuAction::Kind::Change};
  action.changes[0] = std::move(first);
  action.count = 1;
  // `count` is at once the number of changes filled in and the index of the next one.
  if (second) action.changes[action.count++] = std::move(*second);
  return action;
}

std::string YesNo(bool yes) { return yes ? "yes" : "no"; }

}  // namespace

std::span<const Control, kControlCount> TheControls() { return kControls; }

// The D-pad and the left stick move alike. Guide leaves the menu from any page, where B and Back
// go up one page first; an input with no use in the menu gives nullopt.
std::optional<MenuKey> MenuKeyOfPad(PadInput input) {
  switch (input) {
    case PadInput::DpadUp:
    case PadInput::LeftStickUp: return MenuKey::Up;
    case PadInput::DpadDown:
    case PadInput::LeftStickDown: return MenuKey::Down;
    case PadInput::DpadLeft:
    case PadInput::LeftStickLeft: return MenuKey::Left;
    case PadInput::DpadRight:
    case PadInput::LeftStickRight: return MenuKey::Right;
    case PadInput::A:
    case PadInput::Start: return MenuKey::Choose;
    case PadInput::B:
    case PadInput::Back: return MenuKey::Back;
    case PadInput::Guide: return MenuKey::Close;
    default: return std::nullopt;
  }
}

PlayerMenu::PlayerMenu(Offer offer) : offer_(offer) {}

void PlayerMenu::Open(MenuValues values) {
  values_ = std::move(values);
  open_ = true;
  capturing_ = false;
  // Must come before Show, which takes the main page's cursor from here; so each opening starts on
  // Resume.
  mainCursor_ = 0;
  Show(MenuPage::Main);
}

void PlayerMenu::Close() {
  open_ = false;
  capturing_ = false;
}

void PlayerMenu::Update(MenuValues values) {
  values_ = std::move(values);
  // The Settings file entry may come or go: the cursor keeps its item.
  const Item item =
      page_ == MenuPage::Main && cursor_ < items_.size() ? items_[cursor_] : Item::Resume;
  // Build empties `items_`, so the item under the cursor had to be noted before this, and can be
  // looked up again only after it.
  Build();
  if (page_ == MenuPage::Main) {
    const auto at = std::find(items_.begin(), items_.end(), item);
    // An entry that is gone, such as the problems once they are mended, leaves the cursor on the
    // first row.
    cursor_ = at == items_.end() ? 0 : static_cast<std::size_t>(at - items_.begin());
  }
  cursor_ = std::min(cursor_, rows_.empty() ? 0 : rows_.size() - 1);
  Scroll();
}

void PlayerMenu::Show(MenuPage page) {
  // Only leaving the main page stores its cursor, so coming back from another page lands on the
  // entry that led there.
  if (page_ == MenuPage::Main && page != MenuPage::Main) mainCursor_ = cursor_;
  page_ = page;
  first_ = 0;
  // The rows must be built before the cursor is set, as it is held within their number. The main
  // page has rows whatever the offer, so the subtraction below cannot wrap.
  Build();
  cursor_ = page == MenuPage::Main ? std::min(mainCursor_, rows_.size() - 1) : 0;
  Scroll();
}

// Makes the rows of the present page anew from `values_`, and leaves the cursor and the scrolling
// alone: a caller that may change the number of rows has to bring those back into range.
void PlayerMenu::Build() {
  rows_.clear();
  items_.clear();
  switch (page_) {
    case MenuPage::Main: BuildMain(); break;
    case MenuPage::Keys: BuildKeys(); break;
    case MenuPage::Controls: BuildControls(); break;
    case MenuPage::Best: BuildBest(); break;
    case MenuPage::Problems: BuildProblems(); break;
  }
}

void PlayerMenu::BuildMain() {
  title_ = "BELUNA";
  // Every row of this page goes through here, so that `items_` and `rows_` stay in step: Choose
  // and Adjust look up `items_` by the cursor's row.
  const auto add = [this](Item item, MenuRow::Kind kind, std::string label, std::string value) {
    items_.push_back(item);
    rows_.push_back(MenuRow{kind, {std::move(label), std::move(value), {}}});
  };
  using Kind = MenuRow::Kind;
  add(Item::Resume, Kind::Choice, "Resume", "");
  add(Item::Keys, Kind::Choice, "Keys", "");
  add(Item::Sound, Kind::Setting, "Sound", values_.sound ? "on" : "off");
  add(Item::Volume, Kind::Setting, "Volume", Percent(values_.volume));
  add(Item::Fullscreen, Kind::Setting, "Fullscreen", values_.fullscreen ? "on" : "off");
  add(Item::PixelShape, Kind::Setting, "Pixel shape", values_.squarePixels ? "square" : "4:3");
  if (offer_.scaling) {
    add(Item::Scaling, Kind::Setting, "Scaling", values_.wholeScaling ? "whole" : "sharp");
  }
  add(Item::Speed, Kind::Setting, "Game speed", Percent(values_.speed));
  if (offer_.controls) add(Item::Controls, Kind::Choice, "Controls", "");
  if (offer_.best) add(Item::Best, Kind::Choice, "Best times", "");
  if (!values_.problems.empty()) {
    const std::size_t n = values_.problems.size();
    add(Item::Problems, Kind::Choice, values_.settingsName,
        std::to_string(n) + (n == 1 ? " problem" : " problems"));
  }
  if (offer_.quit) add(Item::Quit, Kind::Choice, "Quit", "");
}

void PlayerMenu::BuildKeys() {
  const KeysPage& page = kKeysPages[keysPage_];
  // The first page reads "Keys in a game (1/3)": `keysPage_` counts from 0, the title from 1.
  title_ = "Keys " + std::string(page.title) + " (" + std::to_string(keysPage_ + 1) + "/" +
           std::to_string(std::size(kKeysPages)) + ")";
  rows_.push_back(MenuRow{MenuRow::Kind::Heading, {"Keyboard", "Does", "Gamepad"}});
  const bool headed = !page.screens[1].empty();  // more than one screen
  for (const std::string_view screen : page.screens) {
    if (screen.empty()) continue;
    if (headed) {
      rows_.push_back(
          MenuRow{MenuRow::Kind::Heading, {std::string(ScreenHeading(screen)), {}, {}}});
    }
    for (const KeyRow& row : KeyTable()) {
      // The rows keep the key table's order within each screen; the screenshot key is left out
      // where the host offers no screenshots.
      if (row.where != screen || (!offer_.screenshots && row.brief == kScreenshotBrief)) continue;
      rows_.push_back(
          MenuRow{MenuRow::Kind::Text,
                  {std::string(row.MenuKey()), std::string(row.brief), std::string(row.pad)}});
    }
  }
}

void PlayerMenu::BuildControls() {
  title_ = "Controls";
  for (std::size_t i = 0; i < kControlCount; ++i) {
    // While a capture runs, the cursor's row asks for the input in place of its bindings, which is
    // why starting and ending a capture both call Build.
    const bool waiting = capturing_ && cursor_ == i;
    rows_.push_back(MenuRow{MenuRow::Kind::Choice,
                            {std::string(kControls[i].label),
                             waiting ? "press a key" : Fitted(values_.keys[i], kKeysColumns),
                             waiting ? "or button" : Fitted(values_.pads[i], kPadColumns)}});
  }
  // This row's index is kControlCount, just past the controls; Choose tells it from them by that.
  rows_.push_back(MenuRow{MenuRow::Kind::Choice, {"Back to the defaults", {}, {}}});
}

void PlayerMenu::BuildBest() {
  title_ = "Best times";
  bestRows_.clear();
  using Kind = MenuRow::Kind;
  rows_.push_back(
      MenuRow{Kind::Setting, {"Keep sessions", values_.keepRecords ? "on" : "off", {}}});
  // `bestRows_` gets one entry for each row, blanks and headings too, since Choose looks it up by
  // the cursor. SIZE_MAX marks a row that is no game.
  bestRows_.emplace_back(false, SIZE_MAX);
  bool slow = false;
  for (const bool easy : {true, false}) {
    rows_.push_back(MenuRow{});
    bestRows_.emplace_back(easy, SIZE_MAX);
    rows_.push_back(MenuRow{Kind::Heading, {easy ? "Easy game" : "Hard game", "Gems", "Date"}});
    bestRows_.emplace_back(easy, SIZE_MAX);
    const std::vector<MenuValues::Best>& games = values_.best[easy ? 0 : 1];
    if (games.empty()) {
      rows_.push_back(MenuRow{Kind::Aside, {"  none yet", {}, {}}});
      bestRows_.emplace_back(easy, SIZE_MAX);
    }
    for (std::size_t i = 0; i < games.size(); ++i) {
      const MenuValues::Best& game = games[i];
      std::string place = std::to_string(i + 1) + ".";
      // Padded to four characters, "1." and "10." both leave the times beginning in the same
      // column.
      place.resize(4, ' ');
      rows_.push_back(MenuRow{
          game.watchable ? Kind::Choice : Kind::Text,
          {place + game.time + (game.slow ? "*" : ""), std::to_string(game.gems), game.date}});
      // The place kept is the index from 0, while the row shows it from 1.
      bestRows_.emplace_back(easy, i);
      slow = slow || game.slow;
    }
  }
  if (slow) {
    rows_.push_back(MenuRow{});
    rows_.push_back(MenuRow{Kind::Aside, {"* played below 100% speed", {}, {}}});
    // Two entries for the two rows just added, the blank one and the footnote.
    bestRows_.insert(bestRows_.end(), 2, {false, SIZE_MAX});
  }
}

void PlayerMenu::BuildProblems() {
  title_ = values_.settingsName;
  for (const std::string& problem : values_.problems) {
    bool first = true;
    for (std::string& line : Wrapped(problem, kProblemColumns)) {
      // Lines after a problem's first are indented by two, so a row may hold 36 characters: from
      // column 20 that ends at 308, still short of the bevel at 311.
      rows_.push_back(MenuRow{MenuRow::Kind::Text, {(first ? "" : "  ") + line, {}, {}}});
      first = false;
    }
  }
  rows_.push_back(MenuRow{});
  for (std::string& line : Wrapped("Their settings keep their defaults. Mend the lines in the "
                                   "file, or set them again in this menu, which saves them.",
                                   kProblemColumns)) {
    rows_.push_back(MenuRow{MenuRow::Kind::Aside, {std::move(line), {}, {}}});
  }
}

// The one source of the layout: the picture draws from it, RowAt and Click test the pointer
// against it, and Scroll and Move take the page's height from it. A column of 0 after the first
// means that the page has none there.
MenuGeometry PlayerMenu::Geometry() const {
  MenuGeometry g;
  if (page_ == MenuPage::Main) {
    // A box as tall as its entries, in the middle of the picture.
    const int rows = static_cast<int>(rows_.size());
    g.w = 288;
    // The 62 is what the title and the hint take, plus 2 to spare: between the first row and the
    // hint's rule stay 2 + rows * kMenuRowPitch pixels, so `visible` comes out as all the rows and
    // the main page does not scroll.
    g.h = 62 + rows * kMenuRowPitch;
    g.x = (kScreenWidth - g.w) / 2;
    g.y = (kScreenHeight - g.h) / 2;
    g.columns = {g.x + 24, 0, 0};
    g.valueRight = g.x + g.w - 28;
  } else {
    g = MenuGeometry{2, 4, 316, 192};
    switch (page_) {
      case MenuPage::Keys: g.columns = {11, 129, 231}; break;
      case MenuPage::Controls: g.columns = {11, 97, 221}; break;
      case MenuPage::Best: g.columns = {28, 176, 224}; break;
      default: g.columns = {20, 0, 0}; break;
    }
  }
  g.titleY = g.y + 14;
  g.firstRowY = g.y + 34;
  g.hintY = g.y + g.h - 20;
  // The division drops a row that would fit only in part. On the full-size pages the rows have 176
  // - 6 - 38 = 132 pixels.
  g.visible = static_cast<std::size_t>((g.hintY - 6 - g.firstRowY) / kMenuRowPitch);
  return g;
}

std::string_view PlayerMenu::Hint() const {
  switch (page_) {
    case MenuPage::Main:
      return rows_[cursor_].kind == MenuRow::Kind::Setting ? "Left/Right: change  Esc: resume"
                                                           : "Enter: choose  Esc: resume";
    case MenuPage::Keys: return "Left/Right: more keys   Esc: back";
    case MenuPage::Controls:
      // A refused input leaves the capture running, so this has to be asked before `capturing_`.
      if (refused_) return "That one cannot be bound. Esc: keep";
      return capturing_ ? "The new key or button?  Esc: keep" : "Enter: new key   Esc: back";
    case MenuPage::Best:
      if (rows_[cursor_].kind == MenuRow::Kind::Setting) return "Left/Right: from the next session";
      return "Enter: watch it again   Esc: back";
    case MenuPage::Problems:
      // Offers scrolling only when there are rows beyond the box.
      return rows_.size() > Geometry().visible ? "Up/Down: more   Esc: back" : "Esc: back";
  }
  return {};
}

void PlayerMenu::Move(int step) {
  const std::size_t n = rows_.size();
  if (std::none_of(rows_.begin(), rows_.end(), [](const MenuRow& r) { return r.Choosable(); })) {
    // A page to read: the rows scroll.
    const std::size_t visible = Geometry().visible;
    const std::size_t most = n > visible ? n - visible : 0;
    // `first_` stays between 0 and `most`, so the last page is shown full and the rows do not wrap
    // round.
    first_ = step < 0 ? (first_ > 0 ? first_ - 1 : 0) : std::min(first_ + 1, most);
    return;
  }
  std::size_t at = cursor_;
  do {
    // Adding `n` to the step keeps the sum from going below zero in unsigned arithmetic: from row
    // 0 of 5, step -1 gives (0 + 5 + 4) % 5 = 4, the last row. The loop ends because the test
    // above found a choosable row.
    at = (at + n + static_cast<std::size_t>(step + static_cast<int>(n))) % n;
  } while (!rows_[at].Choosable());
  cursor_ = at;
  Scroll();
}

void PlayerMenu::Scroll() {
  const std::size_t visible = Geometry().visible;
  if (cursor_ < first_) first_ = cursor_;
  // Moves the window just far enough to make the cursor's row its last: with 11 rows visible and
  // the cursor on 12, `first_` becomes 2.
  if (cursor_ >= first_ + visible) first_ = cursor_ + 1 - visible;
}

MenuAction PlayerMenu::Press(MenuKey key) {
  if (!open_) return {};
  if (capturing_) {
    // During a capture the menu's keys do nothing here but give it up, and then Back and Close end
    // only the capture, not the menu. The new input itself comes through Captured.
    if (key != MenuKey::Back && key != MenuKey::Close) return {};
    capturing_ = false;
    refused_ = false;
    Build();
    return Redraw();
  }
  switch (key) {
    case MenuKey::Close: Close(); return {MenuAction::Kind::Close};
    case MenuKey::Back:
      if (page_ == MenuPage::Main) {
        Close();
        return {MenuAction::Kind::Close};
      }
      Show(MenuPage::Main);
      return Redraw();
    case MenuKey::Up:
    case MenuKey::Down:
      // The Keys page has no cursor to move, so Up and Down turn its pages as Left and Right do.
      if (page_ == MenuPage::Keys) return Adjust(key == MenuKey::Up ? -1 : 1, true);
      Move(key == MenuKey::Up ? -1 : 1);
      return Redraw();
    case MenuKey::Left:
    // Without wrapping, so a held arrow stops at the fastest or slowest speed.
    case MenuKey::Right: return Adjust(key == MenuKey::Left ? -1 : 1, false);
    case MenuKey::Choose: return Choose();
  }
  return {};
}

MenuAction PlayerMenu::Choose() {
  switch (page_) {
    case MenuPage::Keys: return Adjust(1, true);
    case MenuPage::Problems: Show(MenuPage::Main); return Redraw();
    case MenuPage::Best: {
      if (rows_[cursor_].kind == MenuRow::Kind::Setting) return Adjust(1, true);
      MenuAction action{MenuAction::Kind::Watch};
      // Relies on the cursor standing on a game's row, the one kind of row here whose entry holds
      // a real place.
      std::tie(action.easy, action.place) = bestRows_[cursor_];
      Close();
      return action;
    }
    case MenuPage::Controls:
      if (cursor_ < kControlCount) {
        capturing_ = true;
        refused_ = false;
        Build();
        return Redraw();
      }
      // Empties both lists on the page at once; the two changes carry no name and no value, as
      // they concern the whole sections and not one binding.
      values_.keys = {};
      values_.pads = {};
      Build();
      return Change({"keys", "", ""}, SettingChange{"gamepad", "", ""});
    case MenuPage::Main: break;
  }
  // Only the main page gets this far, and only there does `items_` have entries.
  switch (items_[cursor_]) {
    case Item::Resume: Close(); return {MenuAction::Kind::Close};
    case Item::Keys:
      keysPage_ = 0;
      Show(MenuPage::Keys);
      return Redraw();
    case Item::Controls: Show(MenuPage::Controls); return Redraw();
    case Item::Best: Show(MenuPage::Best); return Redraw();
    case Item::Problems: Show(MenuPage::Problems); return Redraw();
    case Item::Quit: Close(); return {MenuAction::Kind::Quit};
    // Choosing steps to the next slower speed and from the slowest round to the fastest, as the
    // speeds are listed fastest first.
    case Item::Speed: return Adjust(-1, true);
    default: return Adjust(1, true);
  }
}

// Changes the value in `values_`, rebuilds the rows so that it shows at once, and returns the
// change for the host. Where nothing changes the action is empty. `wrap` matters to the speed
// alone: the Keys pages go round regardless, and the switches flip whatever the step.
MenuAction PlayerMenu::Adjust(int step, bool wrap) {
  if (page_ == MenuPage::Keys) {
    const std::size_t n = std::size(kKeysPages);
    keysPage_ = (keysPage_ + n + static_cast<std::size_t>(step + static_cast<int>(n))) % n;
    Build();
    return Redraw();
  }
  if (page_ == MenuPage::Best && rows_[cursor_].kind == MenuRow::Kind::Setting) {
    values_.keepRecords = !values_.keepRecords;
    Build();
    return Change({"game", "keep_records", YesNo(values_.keepRecords)});
  }
  if (page_ != MenuPage::Main || rows_[cursor_].kind != MenuRow::Kind::Setting) return {};
  MenuAction action;
  switch (items_[cursor_]) {
    case Item::Sound:
      values_.sound = !values_.sound;
      // The setting is named for the opposite of what the menu shows: sound on is written as mute
      // "no".
      action = Change({"sound", "mute", YesNo(!values_.sound)});
      break;
    case Item::Volume: {
      const int volume = std::clamp(values_.volume + 10 * step, 0, 100);
      // At an end of the range a press still counts while the sound is off, since it turns the
      // sound on: Right at 100% when muted keeps 100 and clears the mute.
      if (volume == values_.volume && values_.sound) return {};
      values_.volume = volume;
      values_.sound = true;
      action =
          Change({"sound", "volume", std::to_string(volume)}, SettingChange{"sound", "mute", "no"});
      break;
    }
    case Item::Fullscreen:
      values_.fullscreen = !values_.fullscreen;
      action = Change({"window", "fullscreen", YesNo(values_.fullscreen)});
      break;
    case Item::PixelShape:
      values_.squarePixels = !values_.squarePixels;
      action = Change({"window", "aspect", values_.squarePixels ? "square" : "4:3"});
      break;
    case Item::Scaling:
      values_.wholeScaling = !values_.wholeScaling;
      action = Change({"window", "scaling", values_.wholeScaling ? "whole" : "sharp"});
      break;
    case Item::Speed: {
      // Right is faster, Left slower; the list runs fastest first.
      const int n = static_cast<int>(std::size(kGameSpeeds));
      const auto found = std::find(std::begin(kGameSpeeds), std::end(kGameSpeeds), values_.speed);
      // A speed that is not in the list counts as the first, so the next step goes on from the
      // fastest.
      const int at =
          found == std::end(kGameSpeeds) ? 0 : static_cast<int>(found - std::begin(kGameSpeeds));
      int next = at - step;
      // `next` is at least -1 here, so adding `n` once is enough: with 4 speeds, -1 becomes 3 and
      // 4 becomes 0. Without `wrap` the clamp below holds it at the end instead.
      if (wrap) next = (next + n) % n;
      next = std::clamp(next, 0, n - 1);
      if (next == at) return {};
      values_.speed = kGameSpeeds[next];
      action = Change({"game", "speed", std::to_string(values_.speed)});
      break;
    }
    default: return {};
  }
  Build();
  return action;
}

MenuAction PlayerMenu::Captured(std::string_view section, std::string_view name) {
  if (!open_ || !capturing_) return {};
  refused_ = !Nameable(name);
  // `capturing_` stays set, so another input can be tried straight away; only the hint changes,
  // and it needs no Build.
  if (refused_) return Redraw();
  capturing_ = false;
  captured_ = name;
  const std::size_t control = cursor_;
  Build();
  // The input is the setting's name and the control its value, as in w = up, which is why the name
  // has to pass Nameable. `values_` is not touched, so the row shows its former bindings until
  // Update brings new ones.
  return Change({section, captured_, std::string(kControls[control].binding)});
}

std::optional<std::size_t> PlayerMenu::RowAt(int x, int y) const {
  const MenuGeometry g = Geometry();
  if (x < g.x || x >= g.x + g.w) return std::nullopt;
  // Each row reaches from 2 pixels above its text, just as the selection bar is drawn, so the
  // pointer picks the row whose bar it would be over.
  const int top = g.firstRowY - 2;
  // Has to come before the division, which rounds toward zero and would take a point just above
  // the rows for the first one.
  if (y < top) return std::nullopt;
  const auto shown = static_cast<std::size_t>((y - top) / kMenuRowPitch);
  if (shown >= g.visible || first_ + shown >= rows_.size()) return std::nullopt;
  return first_ + shown;
}

MenuAction PlayerMenu::PointAt(int x, int y) {
  // The cursor must not move during a capture: it tells Captured which control the input is for.
  if (!open_ || capturing_) return {};
  const std::optional<std::size_t> row = RowAt(x, y);
  // Resting on the selected row gives an empty action, so mere pointer movement asks for no
  // redraw.
  if (!row || *row == cursor_ || !rows_[*row].Choosable()) return {};
  cursor_ = *row;
  return Redraw();
}

MenuAction PlayerMenu::Click(int x, int y) {
  if (!open_ || capturing_) return {};
  // The hint line says how to go back; a click there does.
  const MenuGeometry g = Geometry();
  if (y >= g.hintY - 3 && y < g.hintY + 11 && x >= g.x && x < g.x + g.w) {
    return Press(MenuKey::Back);
  }
  // The left half of the picture turns back a page and the right half forward, wherever the click
  // falls outside the hint.
  if (page_ == MenuPage::Keys) return Adjust(x < kScreenWidth / 2 ? -1 : 1, true);
  const std::optional<std::size_t> row = RowAt(x, y);
  if (!row || !rows_[*row].Choosable()) return {};
  // Choose and Adjust work on the cursor's row, so the cursor must be on the clicked one first.
  PointAt(x, y);
  // On a setting's value, left of its middle goes down and right of it up.
  if (rows_[cursor_].kind == MenuRow::Kind::Setting && x >= g.x + g.w / 2) {
    // On the main page the value's half begins at 160 and ends at 276, so the middle is 218: a
    // click at 200 lowers and one at 240 raises. Left of 160 the click chooses the row as Enter
    // does.
    return Adjust(x < (g.x + g.w / 2 + g.valueRight) / 2 ? -1 : 1, false);
  }
  return Choose();
}

}  // namespace beluna
