// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The live page around the live clock (hosts/common/live): keys, focus and
// gamepads through emscripten's html5.h, the picture, the sound and the
// waits through the page (page_bridge.hpp), the touch controls, the Menu
// buttons, the page's settings and the end of a watched run through the
// page's calls (page_calls.hpp). Over the picture the program draws what
// the window draws (hosts/common/menu): "Paused" while the game holds or
// waits in its F10 pause, a new best under the end panel, and the player's
// menu. Each game of a live run is noted in its record as it ends and a
// won one entered in the best times, which the page keeps (the window's
// files, as text in the browser's storage).
#include "hosts/web/web_machine.hpp"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <utility>

#include "hosts/common/keys/key_names.hpp"
#include "hosts/common/live/game_speed.hpp"
#include "hosts/common/live/live_clock.hpp"
#include "hosts/common/menu/overlay_holds.hpp"
#include "hosts/common/menu/overlay_picture.hpp"
#include "hosts/common/menu/player_menu.hpp"
#include "hosts/common/pacing/time_of_day.hpp"
#include "hosts/common/replay/replay_script.hpp"
#include "hosts/common/replay/script_feed.hpp"
#include "hosts/common/results/best_times.hpp"
#include "hosts/common/results/game_keeper.hpp"
#include "hosts/common/results/game_row.hpp"
#include "hosts/common/results/watch_link.hpp"
#include "hosts/os/local_time.hpp"
#include "hosts/web/browser_keys.hpp"
#include "hosts/web/pad_reader.hpp"
#include "hosts/web/page_bridge.hpp"
#include "hosts/web/page_calls.hpp"
#include "hosts/web/presenter.hpp"
#include "platform/services/errors.hpp"
#include "platform/sound/speaker_player.hpp"
#include "platform/sound/speaker_ticks.hpp"

namespace beluna {
namespace {

constexpr std::uint64_t kMicroseconds = 1000000;
// How often the gamepads are looked at while a tick is waited for, while
// one is connected: the API gives states, so a press shorter than this
// could be missed.
constexpr int kPadLookMs = 16;
// While the menu is open, a gamepad connected is looked at this often: a
// player's press in a menu lasts longer, and the menu costs no more than
// the game held.
constexpr int kMenuPadLookMs = 50;
// The page's menu has no scaling of its own (the page is always sharp), no
// key bindings to change, no screenshot key (F12 is the browser's), and the
// page cannot close itself.
constexpr PlayerMenu::Offer kPageOffer{
    .scaling = false, .quit = false, .controls = false, .screenshots = false, .best = true};
// The touch controls' keys that may wait for their tick; more are lost.
constexpr int kTouchKeysWaiting = 4;
// A watched script that does not quit ends this many ticks (about two
// seconds) after its last line, once the last key's work has shown.
constexpr std::uint64_t kWatchEndingTicks = 36;

// Ends a watched `script` that never quits as a quit line after its last
// line would: the run always ends.
void QuitAfterTheEnd(ReplayScript& script) {
  std::uint64_t last = 0;
  for (const ReplayCommand& command : script.commands) {
    if (command.kind == ReplayCommand::Kind::Quit) return;
    last = std::max(last, command.tick);
  }
  for (const SpeedNote& note : script.speeds) last = std::max(last, note.tick);
  ReplayCommand quit;
  quit.tick = last + kWatchEndingTicks;
  script.commands.push_back(quit);
}

std::uint64_t NowMicroseconds() {
  return static_cast<std::uint64_t>(emscripten_get_now() * 1000.0);
}

// A browser axis (-1 to 1, or anything a driver gives) as the pad reader
// counts it.
int StickAxis(double value) {
  if (!(value > -1.0)) return value <= -1.0 ? -kStickFull : 0;  // -1 or less, or NaN
  return value >= 1.0 ? kStickFull : static_cast<int>(value * kStickFull);
}

bool Silent(const std::int16_t* samples, std::size_t count) {
  return std::all_of(samples, samples + count, [](std::int16_t s) { return s == 0; });
}

class WebMachine;
// The running machine, for the page's calls.
WebMachine* running = nullptr;
// The tick of a replay's shot that gives the screen as the last idle showed
// it; kept after the run.
unsigned shownTick = 0;
// The page's settings as it last told them (beluna_page_values).
MenuValues pageValues;
// The best times and the name of the session's kept record as the page
// last told them (beluna_page_results).
BestTable pageBest;
std::string pageRecord;

// The speed of a setting's value, or none when it is not one.
std::optional<int> SpeedOf(std::string_view value) {
  int percent = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), percent);
  if (error != std::errc() || end != value.data() + value.size() || !IsGameSpeed(percent)) {
    return std::nullopt;
  }
  return percent;
}

BrowserKey BrowserKeyOf(const EmscriptenKeyboardEvent& event) {
  return BrowserKey{event.key, event.code, event.ctrlKey != 0, event.altKey != 0,
                    event.metaKey != 0};
}

class WebMachine final : public Machine, private LiveHost {
 public:
  // Watching when `feed` is given, live play otherwise; a watched run
  // from game `fromGame` (from 1; 0 from its start).
  WebMachine(std::uint32_t startSeconds, std::optional<ScriptFeed> feed, int fromGame = 0)
      : speaker_(ThePlayer()), clock_(*this, startSeconds, std::move(feed)), fromGame_(fromGame) {}

  ~WebMachine() override {
    running = nullptr;
    if (menu_.IsOpen()) beluna_page_menu(0);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
    emscripten_set_visibilitychange_callback(nullptr, true, nullptr);
  }

  std::uint32_t Ticks() override { return clock_.Ticks(); }

  void Start() override {
    running = this;
    // A watched record keeps its own speed until the player chooses one.
    if (!clock_.PlaysScript()) clock_.SetSpeed(pageValues.speed);
    clock_.Start(kMicroseconds);
    // The ticks before the game to watch run at once, unseen and unheard.
    if (clock_.PlaysScript() && fromGame_ > 0) clock_.SetRushing(true);
    beluna_page_started(clock_.StartSeconds());
    NoteTheSpeed();
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &KeyDown);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &KeyUp);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &FocusChanged);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &FocusChanged);
    emscripten_set_visibilitychange_callback(this, true, &VisibilityChanged);
    UpdateHold();
    clock_.PumpInput();  // a watched script's keys of tick 0
  }

  void Idle() override { clock_.Idle(); }

  void GameBegun() override {
    overlay_.banner.clear();
    if (clock_.PlaysScript()) {
      if (++gamesBegun_ == fromGame_) EndRush();
      return;
    }
    ++gamesBegun_;
    begun_ = clock_.Tick();
    slowest_ = clock_.Speed();
  }

  // A live game's line goes into the record, and a won one into the best
  // times; the fastest of its difficulty says so under the end panel until
  // the game leaves it.
  void GameEnded(const GameEnd& end) override {
    if (clock_.PlaysScript()) return;
    GameRow row;
    row.game = gamesBegun_;
    row.end = end;
    row.firstTick = begun_;
    row.slowest = slowest_;
    row.date = LocalDateText(LocalTime(std::time(nullptr)));
    beluna_page_record(("# " + GameRowText(row)).c_str());
    beluna_page_game_ended(static_cast<unsigned>(clock_.Tick()));
    if (end.result != GameResult::Won) return;
    row.record = pageRecord;
    const std::vector<GameRow>& rows = pageBest.Of(end.easy);
    const bool fastest = rows.empty() || end.ticks < rows.front().end.ticks;
    if (EnterBest(pageBest, row) == 0) return;
    beluna_page_best(BestTableText(pageBest).c_str());
    if (!fastest) return;
    overlay_.banner = "A new best: " + GameTimeText(end.ticks);
    Redraw();
  }

  void PumpInput() override { clock_.PumpInput(); }

  // The canvas is the console: the fatal report waits there for a key.
  bool InteractiveConsole() override { return true; }

  // The page's calls (page_calls.hpp). Nothing typed while the menu is open
  // reaches the game: the touch controls move in the menu. Otherwise a key
  // of the touch controls waits its turn: they enter one a tick, in the
  // order pressed, so that two thumbs pressing within one tick both act
  // where the game takes one key a frame.
  void TypeKey(const char* name) {
    if (menu_.IsOpen()) {
      if (const std::optional<MenuKey> key = MenuKeyOfKeyName(name)) Act(menu_.Press(*key));
      return;
    }
    const std::optional<std::string> key = KeyFromName(name);
    if (!key || touchWaiting_ == kTouchKeysWaiting) return;
    touched_.Push(*key);
    ++touchWaiting_;
  }

  void ToggleMenu() { menu_.IsOpen() ? Act(menu_.Press(MenuKey::Close)) : OpenMenu(); }

  void MenuPointer(int what, int x, int y) {
    if (!menu_.IsOpen()) return;
    switch (what) {
      case 0: Act(menu_.PointAt(x, y)); break;
      case 1: Act(menu_.Click(x, y)); break;
      case 2: Act(menu_.Press(MenuKey::Back)); break;
      case 3: Act(menu_.Press(MenuKey::Up)); break;
      case 4: Act(menu_.Press(MenuKey::Down)); break;
      default: break;
    }
  }

  // The page's settings changed (its sound keys, fullscreen left with Esc):
  // the open menu shows them.
  void ValuesChanged() {
    if (!menu_.IsOpen()) return;
    menu_.Update(MenuValuesNow());
    Redraw();
  }

  void Stop() {
    stopWanted_ = true;
    beluna_page_wake();
  }

 private:
  // The live clock's host. The wait lets the browser run until the next
  // tick falls due, with one timer, or in slices to look at the gamepads
  // while one is connected; while the game is held, with no timer at all
  // until the hold ends (which wakes it), but for a connected gamepad's
  // looks while the menu is open. A stop the page asked for during a wait
  // ends the run before the next tick.
  std::uint64_t Now() override { return NowMicroseconds(); }

  // The gamepads are looked at while the game runs and while the menu is
  // open, which they move.
  void Waiting() override {
    if (stopWanted_) throw ProgramExit{0};
    if (!clock_.Held() || menu_.IsOpen()) LookAtPads();
  }

  void SleepHeld() override { beluna_page_wait(menu_.IsOpen() && padsOn_ ? kMenuPadLookMs : -1); }

  void Sleep(std::uint64_t units) override {
    const std::uint64_t waitMs = (units + 999) / 1000;
    beluna_page_wait(
        static_cast<int>(padsOn_ ? std::min<std::uint64_t>(waitMs, kPadLookMs) : waitMs));
  }

  void HoldChanged(bool held) override {
    beluna_page_hold(held);
    beluna_page_wake();
    Redraw();
  }

  void PaceChanged(int percent) override { speaker_.SetPace(percent); }

  // The watching begins: at the game to watch, or where the script ends
  // without it.
  void EndRush() {
    if (!clock_.Rushing()) return;
    clock_.SetRushing(false);
    Redraw();
  }

  void GamePauseChanged(bool) override { Redraw(); }

  void Idling(std::uint64_t next) override { shownTick = static_cast<unsigned>(next); }

  void Present(const Screen& screen) override {
    if (clock_.Rushing()) return;  // nothing is seen before the watching begins
    presenter_.Present(overlay_.Shown() ? picture_.Compose(screen, overlay_) : screen);
  }

  void Gather() override {
    LookAtPads();
    if (touchWaiting_ > 0 && touchTick_ != clock_.Tick()) {
      clock_.Typed().Push(touched_.Pop());
      --touchWaiting_;
      touchTick_ = clock_.Tick();
    }
  }

  void KeyEntered(std::uint64_t tick, std::string_view key) override {
    beluna_page_key(static_cast<unsigned>(tick), KeyName(key).c_str());
    // Space leaves the end panel.
    if (key == " " && !overlay_.banner.empty()) {
      overlay_.banner.clear();
      Redraw();
    }
  }

  void TickBegun(std::uint64_t tick) override {
    if (clock_.Rushing() && clock_.ScriptDone()) EndRush();
    speaker_.RenderUpTo(tick, [this](const std::int16_t* samples, std::size_t count) {
      // The silence while the speaker is off is not sent (the page plays
      // silence whenever nothing is queued), but the stream moves on by it,
      // so that the next sound starts where it belongs.
      // Nothing is heard while the watching has not begun.
      if (!clock_.Rushing() && (!speaker_.Off() || !Silent(samples, count))) {
        beluna_page_sound(samples, static_cast<int>(count), static_cast<double>(soundAt_));
      }
      soundAt_ += count;
    });
  }

  // What lies over the picture follows the holds, the game's own pause and
  // the menu, as in the window; the picture shows again with it.
  void Redraw() {
    FollowHolds(overlay_, clock_, menu_);
    Present(TheScreen());
  }

  // The page's settings, with the best times and which of them the page
  // still keeps the session of.
  static MenuValues MenuValuesNow() {
    MenuValues values = pageValues;
    for (const bool easy : {true, false}) {
      for (const GameRow& row : pageBest.Of(easy)) {
        values.best[easy ? 0 : 1].push_back(
            {GameTimeText(row.end.ticks), row.end.gems, row.date.substr(0, 10), row.slowest < 100,
             !row.record.empty() && beluna_page_kept(row.record.c_str()) != 0});
      }
    }
    return values;
  }

  // The page watches a best game again in place of this run.
  static void WatchAgain(bool easy, std::size_t place) {
    const std::vector<GameRow>& rows = pageBest.Of(easy);
    if (place < rows.size()) beluna_page_watch(rows[place].record.c_str(), rows[place].game);
  }

  void OpenMenu() {
    if (menu_.IsOpen()) return;
    menu_.Open(MenuValuesNow());
    beluna_page_menu(1);
    clock_.Hold(HoldReason::Menu, true);
    Redraw();
  }

  // The game goes on, at the speed the record then notes.
  void CloseMenu() {
    NoteTheSpeed();
    beluna_page_menu(0);
    clock_.Hold(HoldReason::Menu, false);
    Redraw();
  }

  // Does what the menu asks after an input. The page applies and keeps each
  // change and tells the program its settings again; the speed is the
  // clock's.
  void Act(const MenuAction& action) {
    switch (action.kind) {
      case MenuAction::Kind::None: return;
      case MenuAction::Kind::Redraw: Redraw(); return;
      case MenuAction::Kind::Close: CloseMenu(); return;
      case MenuAction::Kind::Quit: return;  // not offered: the page cannot end itself
      case MenuAction::Kind::Watch: return WatchAgain(action.easy, action.place);
      case MenuAction::Kind::Change:
        for (const SettingChange& change : action.Changes()) {
          const std::string section(change.section), name(change.name);
          beluna_page_setting(section.c_str(), name.c_str(), change.value.c_str());
          if (change.section == "game") {
            if (const std::optional<int> speed = SpeedOf(change.value)) clock_.SetSpeed(*speed);
          }
        }
        menu_.Update(MenuValuesNow());
        Redraw();
        return;
    }
  }

  // The speed the record notes, as it changes; only as the game goes on,
  // so the steps taken to it in the menu are one line.
  void NoteTheSpeed() {
    if (clock_.Speed() == recordedSpeed_) return;
    recordedSpeed_ = clock_.Speed();
    slowest_ = std::min(slowest_, recordedSpeed_);
    beluna_page_record(SpeedNoteLine({clock_.Tick(), recordedSpeed_}).c_str());
  }

  // A gamepad input newly pressed: the menu's while it is open, the menu's
  // own button to open it, else the key it types; while a script plays, the
  // game takes none.
  void PadPressed(PadInput input) {
    const PadMapping& mapping = pads_.Mapping();
    if (menu_.IsOpen()) {
      if (mapping.ActionFor(input) == MachineAction::Menu) return Act(menu_.Press(MenuKey::Close));
      if (const std::optional<MenuKey> key = MenuKeyOfPad(input)) Act(menu_.Press(*key));
      return;
    }
    if (mapping.ActionFor(input) == MachineAction::Menu) return OpenMenu();
    if (!clock_.PlaysScript() && !mapping.KeyFor(input).empty()) {
      clock_.Typed().Push(mapping.KeyFor(input));
    }
  }

  // The gamepads' presses since they were last looked at. They are looked
  // at from the page's word that one has come until none is connected.
  void LookAtPads() {
    padsOn_ = padsOn_ || beluna_page_pad_came() != 0;
    if (!padsOn_ || emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
    const int count = std::min(emscripten_get_num_gamepads(), PadReader::kPads);
    bool connected = false;
    for (int i = 0; i < count; ++i) {
      EmscriptenGamepadEvent pad{};
      if (emscripten_get_gamepad_status(i, &pad) != EMSCRIPTEN_RESULT_SUCCESS || !pad.connected ||
          std::string_view(pad.mapping) != "standard") {
        pads_.Forget(i);
        continue;
      }
      connected = true;
      const int buttonCount = std::clamp(pad.numButtons, 0, 64);
      const int axisCount = std::clamp(pad.numAxes, 0, 64);
      bool buttons[64] = {};
      int axes[64] = {};
      for (int b = 0; b < buttonCount; ++b) buttons[b] = pad.digitalButton[b] != 0;
      for (int a = 0; a < axisCount; ++a) axes[a] = StickAxis(pad.axis[a]);
      const std::array<bool, kPadInputs> pressed =
          pads_.Pressed(i, StandardPadState(buttons, static_cast<std::size_t>(buttonCount), axes,
                                            static_cast<std::size_t>(axisCount)));
      for (int input = 0; input < kPadInputs; ++input) {
        if (pressed[static_cast<std::size_t>(input)]) PadPressed(static_cast<PadInput>(input));
      }
    }
    padsOn_ = connected;
  }

  void UpdateHold() { clock_.Hold(HoldReason::Away, !beluna_page_shown()); }

  // A key press: the menu's while it is open (acted on at once, within the
  // press, so that the browser lets the menu go fullscreen), F1 to open it;
  // while a script plays, F10 holds it or lets it go on and Tab held runs it
  // fast (the page stops it at Esc); else the key the game gets. A key the
  // page acts on does not also scroll or act in the page.
  EM_BOOL KeyDown(const EmscriptenKeyboardEvent& event) {
    const BrowserKey press = BrowserKeyOf(event);
    const std::optional<MenuKey> menuKey = MenuKeyOfBrowserKey(press);
    if (menu_.IsOpen()) {
      if (!menuKey) return EM_FALSE;
      if (event.repeat == 0 || *menuKey != MenuKey::Close) Act(menu_.Press(*menuKey));
      return EM_TRUE;
    }
    if (menuKey == MenuKey::Close) {
      if (event.repeat == 0) OpenMenu();
      return EM_TRUE;
    }
    if (clock_.PlaysScript()) return WatcherKey(press, event.repeat != 0);
    const std::string key = KeyStringForBrowserKey(press);
    if (key.empty()) return EM_FALSE;
    clock_.Typed().Push(key);
    return EM_TRUE;
  }

  EM_BOOL WatcherKey(const BrowserKey& press, bool repeat) {
    if (press.key == "Tab") {
      clock_.SetFast(true);
      return EM_TRUE;
    }
    if (press.key != "F10") return EM_FALSE;
    if (!repeat) clock_.Hold(HoldReason::Watcher, !clock_.HeldFor(HoldReason::Watcher));
    return EM_TRUE;
  }

  static EM_BOOL KeyDown(int, const EmscriptenKeyboardEvent* event, void* self) {
    return static_cast<WebMachine*>(self)->KeyDown(*event);
  }

  static EM_BOOL KeyUp(int, const EmscriptenKeyboardEvent* event, void* self) {
    if (std::string_view(event->key) != "Tab") return EM_FALSE;
    static_cast<WebMachine*>(self)->clock_.SetFast(false);
    return EM_FALSE;
  }

  static EM_BOOL FocusChanged(int type, const EmscriptenFocusEvent*, void* self) {
    auto* machine = static_cast<WebMachine*>(self);
    if (type == EMSCRIPTEN_EVENT_BLUR) machine->clock_.SetFast(false);
    machine->UpdateHold();
    return EM_FALSE;
  }

  static EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent*, void* self) {
    static_cast<WebMachine*>(self)->UpdateHold();
    return EM_FALSE;
  }

  Presenter presenter_;
  SpeakerTicks speaker_;
  std::uint64_t soundAt_ = 0;  // the samples of the stream rendered so far
  PadReader pads_;
  bool padsOn_ = false;                   // a gamepad is connected
  KeyBuffer touched_;                     // the touch controls' keys waiting for their tick
  int touchWaiting_ = 0;                  // how many
  std::uint64_t touchTick_ = UINT64_MAX;  // the tick the last of them entered at
  PlayerMenu menu_{kPageOffer};
  Overlay overlay_;
  OverlayPicture picture_;
  LiveClock clock_;  // with the watched script
  int recordedSpeed_ = 100;
  bool stopWanted_ = false;
  int fromGame_ = 0;         // the watched game, from 1, or 0
  int gamesBegun_ = 0;       // in this run
  std::uint64_t begun_ = 0;  // the tick of the live game's first frame
  int slowest_ = 100;        // its slowest speed
};

}  // namespace

std::unique_ptr<Machine> CreateWebMachine() {
  return std::make_unique<WebMachine>(LocalTimeOfDaySeconds(), std::nullopt);
}

std::unique_ptr<Machine> CreateWatchMachine(HeadlessOptions options, int fromGame) {
  QuitAfterTheEnd(options.script);
  return std::make_unique<WebMachine>(
      options.startSeconds, ScriptFeed(std::move(options.script), std::move(options.shot)),
      fromGame);
}

}  // namespace beluna

extern "C" EMSCRIPTEN_KEEPALIVE unsigned beluna_screen_tick() { return beluna::shownTick; }

extern "C" EMSCRIPTEN_KEEPALIVE void beluna_type_key(const char* name) {
  if (beluna::running != nullptr) beluna::running->TypeKey(name);
}

extern "C" EMSCRIPTEN_KEEPALIVE void beluna_stop() {
  if (beluna::running != nullptr) beluna::running->Stop();
}

extern "C" EMSCRIPTEN_KEEPALIVE void beluna_page_values(int sound, int volume, int fullscreen,
                                                        int square, int speed, int keep) {
  beluna::MenuValues& values = beluna::pageValues;
  values.sound = sound != 0;
  values.volume = std::clamp(volume, 0, 100);
  values.fullscreen = fullscreen != 0;
  values.squarePixels = square != 0;
  values.speed = beluna::IsGameSpeed(speed) ? speed : 100;
  values.keepRecords = keep != 0;
  if (beluna::running != nullptr) beluna::running->ValuesChanged();
}

extern "C" EMSCRIPTEN_KEEPALIVE void beluna_menu_toggle() {
  if (beluna::running != nullptr) beluna::running->ToggleMenu();
}

extern "C" EMSCRIPTEN_KEEPALIVE void beluna_menu_pointer(int what, int x, int y) {
  if (beluna::running != nullptr) beluna::running->MenuPointer(what, x, y);
}

extern "C" EMSCRIPTEN_KEEPALIVE void beluna_page_results(const char* best, const char* record) {
  beluna::pageBest = beluna::ReadBestTable(best);
  beluna::pageRecord = beluna::IsRecordName(record) ? record : "";
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* beluna_watch_link(const char* record,
                                                              const char* site) {
  static std::string link;
  link = beluna::WatchLink(record, site);
  return link.c_str();
}
