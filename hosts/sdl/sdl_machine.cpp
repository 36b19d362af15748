// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The window's machine around the live clock (hosts/common/live): the
// window's events, its picture, its sleep and its sound. Every idle hands
// the sound of the tick it ends to an open audio device, and as the next
// tick begins the keys and gamepad presses read from the window's events
// enter the game, each written to the record, and a screenshot asked for is
// taken, so a session plays exactly as its record replays headless, with
// the same samples. While the window is unfocused or minimised, or the
// player's menu is open, the clock, the speaker and the game hold, dimmed
// (under "Paused", or under the menu); the game's own F10 pause shows
// "Paused" too. A played script's keys enter at their ticks instead of the
// player's, as its headless replay takes them.
#include "hosts/sdl/sdl_machine.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "hosts/common/live/live_clock.hpp"
#include "hosts/common/menu/overlay_holds.hpp"
#include "hosts/common/menu/overlay_picture.hpp"
#include "hosts/common/menu/player_menu.hpp"
#include "hosts/common/messages/printable.hpp"
#include "hosts/common/pacing/time_of_day.hpp"
#include "hosts/common/replay/script_feed.hpp"
#include "hosts/common/replay/session_record.hpp"
#include "hosts/common/replay/shot_name.hpp"
#include "hosts/common/results/game_keeper.hpp"
#include "hosts/common/results/kept_records.hpp"
#include "hosts/common/results/watch_link.hpp"
#include "hosts/os/launch.hpp"
#include "hosts/os/local_time.hpp"
#include "hosts/os/places.hpp"
#include "hosts/os/small_file.hpp"
#include "hosts/sdl/audio/audio.hpp"
#include "hosts/sdl/display_check.hpp"
#include "hosts/sdl/input/gamepad.hpp"
#include "hosts/sdl/input/keyboard_input.hpp"
#include "hosts/sdl/input/menu_input.hpp"
#include "hosts/sdl/input/sdl_key_names.hpp"
#include "hosts/sdl/recording/screenshot_file.hpp"
#include "hosts/sdl/settings/settings_entries.hpp"
#include "hosts/sdl/settings/settings_saver.hpp"
#include "hosts/sdl/video/video.hpp"
#include "platform/services/errors.hpp"
#include "platform/services/run.hpp"
#include "platform/services/services.hpp"
#include "system/utf8_path.hpp"

namespace beluna {
namespace {

constexpr const char* kNoDisplay = "no display";
constexpr int kVolumeStep = 10;
// How long a note such as the volume stays on the picture, and one the
// window starts with.
constexpr Uint64 kNoteMs = 1500;
constexpr Uint64 kStartNoteMs = 5000;
// How often a held game looks at the window's events: about a tick.
constexpr Uint32 kHeldLookMs = 55;
constexpr const char* kWatchingTitle = "BELUNA - Watching a record: Esc stops";

std::string_view Environment(const char* name) {
  const char* value = SDL_getenv(name);
  return value != nullptr ? value : "";
}

// SDL itself, shut down after everything made with it is gone.
struct SdlLibrary {
  bool ready = false;
  ~SdlLibrary() {
    if (ready) SDL_Quit();
  }
};

class SdlMachine final : public Machine, private LiveHost {
 public:
  explicit SdlMachine(WindowOptions options)
      : options_(std::move(options)),
        settings_(options_.settings),
        picture_(options_.font),
        clock_(*this, options_.play ? options_.playStart : LocalTimeOfDaySeconds(),
               PlayedFeed(options_)),
        // A watched record is not the player's session: nothing of it is kept.
        keeper_(clock_.PlaysScript() ? "" : options_.stateFolder, settings_.keepRecords) {
    pads_.Apply(settings_.buttons);
  }

  // Takes the file --record names for this run; false, with the reason in
  // `error`, when it cannot be written or another run holds it. It is
  // emptied and begun by StartRecord, once the window is up.
  bool OpenRecord(std::string& error) {
    if (options_.recordPath.empty()) return true;
    return record_.Open(options_.recordPath,
                        RecordedRun{clock_.StartSeconds(), options_.dataDirectory}, error);
  }
  // The session is kept besides, unless the settings say not to: taken
  // once the window is up, so that a window that never opens leaves none.
  bool StartRecord(std::string& error) {
    keeper_.Open(RecordedRun{clock_.StartSeconds(), options_.dataDirectory},
                 LocalTime(std::time(nullptr)));
    keeper_.Start();
    return options_.recordPath.empty() || record_.Start(error);
  }
  // The window did not open: the record is left as it was.
  void AbandonRecord() { record_.Abandon(); }

  // After the run: the window's size saved when the player changed it,
  // every save asked for made, and the record's end marked. Why the record
  // stopped, "" when it did not.
  std::string Finish() {
    SaveOwnSize();
    saver_.Finish();
    record_.End(clock_.Tick());
    keeper_.Finish(clock_.Tick());
    SayIfTheRecordStopped();
    return record_.Failure();
  }

  bool Open(std::string& error) {
    const std::string_view requested = Environment("SDL_VIDEODRIVER");
    if (LacksDisplay(requested, Environment("DISPLAY"), Environment("WAYLAND_DISPLAY"))) {
      error = kNoDisplay;
      return false;
    }
    // On Windows the window is drawn in the screen's own pixels on every
    // monitor, as the programs' manifest declares, and its sizes are those
    // pixels: no scaled screen stretches the sharp scaling's picture.
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_SCALING, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
      error = SDL_GetError();
      return false;
    }
    library_.ready = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (ShowsNothing(requested, driver != nullptr ? driver : "")) {
      error = kNoDisplay;
      return false;
    }
    const VideoOptions video{settings_.windowWidth, settings_.windowHeight, settings_.fullscreen,
                             settings_.aspect, settings_.scaling};
    if (!video_.Open(video, error)) return false;
    if (clock_.PlaysScript()) video_.SetTitle(kWatchingTitle);
    keyboard_.Bind(settings_.keys);
    gamepads_.Open();
    SDL_StartTextInput();
    return true;
  }

  std::uint32_t Ticks() override { return clock_.Ticks(); }

  void Start() override {
    audio_.Open();
    audio_.SetLevel(settings_.volume, settings_.mute);
    // A watched record keeps its own speed, unless this run is given one.
    if (!clock_.PlaysScript() || options_.speedGiven) clock_.SetSpeed(settings_.speed);
    clock_.Start(SDL_GetPerformanceFrequency());
    if (clock_.PlaysScript() && options_.fromGame > 0) {
      clock_.SetRushing(true);
      audio_.Silence(true);
    }
    clock_.EnterKeys();  // a played script's of tick 0
    NoteTheSpeed();
    StartNote();
  }

  void Idle() override { clock_.Idle(); }

  void PumpInput() override { clock_.PumpInput(); }

  Mouse ReadMouse() override {
    int wx = 0, wy = 0;
    const std::uint32_t buttons = SDL_GetMouseState(&wx, &wy);
    int x = 0, y = 0;
    video_.ToScreen(wx, wy, x, y);
    // The driver counts 640 positions across the 320 pixels of this mode.
    return Mouse{std::clamp(x * 2, mouseRange_.x, mouseRange_.x + mouseRange_.w),
                 std::clamp(y, mouseRange_.y, mouseRange_.y + mouseRange_.h),
                 (buttons & SDL_BUTTON_LMASK) != 0, (buttons & SDL_BUTTON_RMASK) != 0};
  }

  void SetMouseRange(int xmin, int ymin, int xmax, int ymax) override {
    mouseRange_ = SDL_Rect{std::min(xmin, xmax), std::min(ymin, ymax), std::abs(xmax - xmin),
                           std::abs(ymax - ymin)};
  }

  // The window is the console: the fatal report waits there for a key.
  bool InteractiveConsole() override { return true; }

  void GameBegun() override {
    keeper_.GameBegun(clock_.Tick(), clock_.Speed());
    overlay_.banner.clear();
    if (++gamesBegun_ == options_.fromGame) EndRush();
  }

  // The watching begins: at the game --from-game names, or where the
  // script ends without it.
  void EndRush() {
    if (!clock_.Rushing()) return;
    clock_.SetRushing(false);
    audio_.Silence(false);
    Redraw();
  }

  // A new best says so over the end panel until the game leaves it.
  void GameEnded(const GameEnd& end) override {
    const std::string best =
        keeper_.GameEnded(end, clock_.Tick(), LocalTime(std::time(nullptr)), &record_);
    SayIfTheRecordStopped();
    if (best.empty()) return;
    overlay_.banner = best;
    Redraw();
  }

 private:
  static bool IgnoreShot(const std::string&, const Screen&, std::string&) { return true; }

  // A played script's shots are its replay's business, not the window's.
  static std::optional<ScriptFeed> PlayedFeed(WindowOptions& options) {
    if (!options.play) return std::nullopt;
    return ScriptFeed(std::move(*options.play), &IgnoreShot);
  }

  void HandleQueuedEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
  }

  // The live clock's host. The wait sleeps until the next tick falls due,
  // reading the events queued in the meantime (a focus lost holds the game
  // before its tick); while the game is held, it reads them once a tick's
  // time. It never waits for the events themselves: they act only as a
  // tick begins anyway, and with a gamepad connected SDL would look for
  // them every millisecond.
  std::uint64_t Now() override { return SDL_GetPerformanceCounter(); }

  void Waiting() override {}

  void SleepHeld() override {
    SDL_Delay(kHeldLookMs);
    HandleQueuedEvents();
    audio_.WhileHeld();
    SayIfASaveFailed();
    EndNoteWhenDue();
  }

  void Sleep(std::uint64_t units) override {
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    SDL_Delay(static_cast<Uint32>((units * 1000 + frequency - 1) / frequency));
    HandleQueuedEvents();
  }

  void HoldChanged(bool held) override {
    audio_.Hold(held);
    Redraw();
  }

  void PaceChanged(int percent) override { audio_.SetPace(percent); }

  void GamePauseChanged(bool) override { Redraw(); }

  void Idling(std::uint64_t next) override { audio_.QueueAhead(next); }

  void Present(const Screen&) override { Show(); }

  // Events queued by now belong to the tick that just ended: a key press
  // and the text it typed enter together.
  void Gather() override {
    HandleQueuedEvents();
    keyboard_.Flush(clock_.Typed());
  }

  void KeyEntered(std::uint64_t tick, std::string_view key) override {
    EachRecord([&](SessionRecord& record) { record.Key(tick, key); });
    // Space leaves the end panel.
    if (key == " " && !overlay_.banner.empty()) {
      overlay_.banner.clear();
      Redraw();
    }
  }

  // --record's and the kept one alike; a stop is said at once.
  template <typename Line>
  void EachRecord(const Line& line) {
    line(record_);
    if (SessionRecord* kept = keeper_.Record()) line(*kept);
    SayIfTheRecordStopped();
  }

  void TickBegun(std::uint64_t tick) override {
    if (clock_.Rushing() && clock_.ScriptDone()) {
      EndRush();
      ShowNote("The record has no game " + std::to_string(options_.fromGame), kStartNoteMs);
    }
    TakeScreenshot();
    audio_.PlayUpTo(tick);
    SayIfASaveFailed();
    EndNoteWhenDue();
  }

  // A save made on the saver's thread tells here how it went: a failure
  // says so in the window, with its reason. Looked at as every tick begins
  // and while the game is held (the menu saves while it holds the game).
  void SayIfASaveFailed() {
    if (const std::string failure = saver_.TakeFailure(); !failure.empty()) {
      ShowNote("Settings not saved: " + failure);
    }
  }

  // What lies over the picture follows the holds, the game's own pause and
  // the menu; the picture shows again with it.
  void Redraw() {
    FollowHolds(overlay_, clock_, menu_);
    Show();
  }

  // The game's screen, with what lies over it when anything does.
  void Show() {
    if (clock_.Rushing()) return;  // nothing is seen before the watching begins
    const Screen& screen = TheScreen();
    video_.Present(overlay_.Shown() ? picture_.Compose(screen, overlay_) : screen);
  }

  void TakeScreenshot() {
    if (!screenshotWanted_) return;
    screenshotWanted_ = false;
    const std::string folder = PicturesFolder();
    std::string error;
    NewFile file = CreateScreenshotFile(folder, ScreenshotStamp(), error);
    if (file.fd < 0 ||
        !WriteScreenshot(file, TheScreen(), ScreenshotScale(settings_.aspect), error)) {
      const std::string where = folder.empty() ? "" : " in " + Printable(folder);
      std::fprintf(stderr, "beluna: no screenshot%s: %s\n", where.c_str(), error.c_str());
      ShowNote("No screenshot: " + error);
      return;
    }
    std::fprintf(stderr, "beluna: screenshot %s\n", Printable(file.path).c_str());
    EachRecord([&](SessionRecord& record) {
      record.Shot(clock_.Tick(), RecordedShotName(file.path, SystemNameRules()));
    });
    ShowNote("Screenshot saved");
  }

  // A record the disk stopped taking is said once, on standard error and in
  // the window; the game plays on.
  void SayIfTheRecordStopped() {
    if (!recordStopSaid_ && !record_.Failure().empty()) {
      recordStopSaid_ = true;
      std::fprintf(stderr, "beluna: %s\n", record_.Failure().c_str());
      ShowNote("Recording stopped");
    }
    const SessionRecord* kept = keeper_.Record();
    if (!keptStopSaid_ && kept != nullptr && !kept->Failure().empty()) {
      keptStopSaid_ = true;
      std::fprintf(stderr, "beluna: %s\n", kept->Failure().c_str());
      ShowNote("Keeping the session stopped");
    }
  }

  // The first thing the window says: what reading the settings met, that a
  // record is watched, or, at the game's first start, where the menu is.
  void StartNote() {
    std::string menuKey = keyboard_.KeysFor("menu");
    menuKey = menuKey.empty() ? "The menu" : menuKey.substr(0, menuKey.find(','));
    const std::string name = Printable(SettingsFileName(options_.settingsPath));
    const SettingsRead& read = options_.read;
    const std::size_t lines = read.problems.size();
    if (read.unreadable) {
      ShowNote(name + ": not read, " + menuKey + " for details", kStartNoteMs);
    } else if (lines > 0) {
      ShowNote(name + ": " + std::to_string(lines) + (lines == 1 ? " line" : " lines") +
                   " not understood, " + menuKey + " for details",
               kStartNoteMs);
    } else if (clock_.PlaysScript()) {
      ShowNote("Watching a record: Esc stops\nHold Tab to run it faster", kStartNoteMs);
    } else if (read.missing) {
      ShowNote(menuKey + ": menu and keys", kStartNoteMs);
    }
  }

  // The size the player gave the window, saved as it closes rather than at
  // every step of a drag.
  void SaveOwnSize() {
    if (!resized_) return;
    int width = settings_.windowWidth, height = settings_.windowHeight;
    video_.OwnSize(width, height);
    if (width == settings_.windowWidth && height == settings_.windowHeight) return;
    settings_.windowWidth = width;
    settings_.windowHeight = height;
    Save(
        {{"window", "width", std::to_string(width)}, {"window", "height", std::to_string(height)}});
  }

  // A note in the picture's corner for `ms` milliseconds of real time, so
  // that it also goes while the game is held.
  void ShowNote(std::string text, Uint64 ms = kNoteMs) {
    overlay_.note = std::move(text);
    noteUntil_ = SDL_GetTicks64() + ms;
    Redraw();
  }

  void EndNoteWhenDue() {
    if (noteUntil_ == 0 || SDL_GetTicks64() < noteUntil_) return;
    noteUntil_ = 0;
    overlay_.note.clear();
    Redraw();
  }

  void UpdateAway() {
    clock_.Hold(HoldReason::Away, settings_.pauseOnFocusLoss && (!focused_ || minimised_));
  }

  // Saved off the game's thread: a slow disk never holds up a tick.
  void Save(std::span<const SettingChange> changes) {
    if (!options_.settingsPath.empty()) saver_.Save(changes);
  }

  void Save(std::initializer_list<SettingChange> changes) {
    Save(std::span<const SettingChange>(changes.begin(), changes.size()));
  }

  void ToggleFullscreen() {
    settings_.fullscreen = !video_.Fullscreen();
    video_.SetFullscreen(settings_.fullscreen);
    Save({{"window", "fullscreen", settings_.fullscreen ? "yes" : "no"}});
  }

  // The speed the record notes, as it changes; only as the game goes on,
  // so the steps taken to it in the menu are one line.
  void NoteTheSpeed() {
    if (clock_.Speed() == recordedSpeed_) return;
    recordedSpeed_ = clock_.Speed();
    keeper_.SpeedChanged(recordedSpeed_);
    EachRecord([&](SessionRecord& record) { record.Speed(clock_.Tick(), recordedSpeed_); });
  }

  MenuValues MenuValuesNow() const {
    MenuValues values = WindowMenuValues(settings_, video_.Fullscreen(), clock_.Speed(), keyboard_,
                                         pads_, options_.settingsPath, options_.read);
    values.keepRecords = settings_.keepRecords;
    for (const bool easy : {true, false}) {
      for (const GameRow& row : keeper_.Best().Of(easy)) {
        values.best[easy ? 0 : 1].push_back({GameTimeText(row.end.ticks), row.end.gems,
                                             row.date.substr(0, 10), row.slowest < 100,
                                             !KeptRecordPath(row).empty()});
      }
    }
    return values;
  }

  // The kept record that holds a best game, "" when it is not there.
  std::string KeptRecordPath(const GameRow& row) const {
    const std::string folder = RecordsFolder(options_.stateFolder);
    if (row.record.empty() || folder.empty()) return "";
    const std::string path =
        system::Utf8(system::PathFromUtf8(folder) / system::PathFromUtf8(row.record));
    std::error_code error;
    return std::filesystem::is_regular_file(system::PathFromUtf8(path), error) ? path : "";
  }

  // A best game watched again in a window of its own, beside the session,
  // which holds meanwhile as the focus goes; where its record is and its
  // link to the page are said on standard error, to share it.
  void WatchAgain(bool easy, std::size_t place) {
    const std::vector<GameRow>& rows = keeper_.Best().Of(easy);
    if (place >= rows.size()) return;
    const std::string path = KeptRecordPath(rows[place]);
    if (path.empty()) return ShowNote("Its record is no longer kept");
    std::vector<std::string> arguments = {"--play", path, "--from-game",
                                          std::to_string(rows[place].game)};
    if (!options_.dataDirectory.empty()) {
      arguments.insert(arguments.begin(), {"--data", options_.dataDirectory});
    }
    if (const std::string failed = StartThisProgram(arguments); !failed.empty()) {
      std::fprintf(stderr, "beluna: cannot watch %s: %s\n", Printable(path).c_str(),
                   failed.c_str());
      return ShowNote("Cannot watch it: " + failed);
    }
    const WholeFile record = ReadWholeFile(path, kKeptRecordLimit);
    std::fprintf(stderr, "beluna: watching game %d of %s\nbeluna: its link: %s\n", rows[place].game,
                 Printable(path).c_str(),
                 record.read == WholeRead::Read ? WatchLink(record.bytes).c_str() : "none");
  }

  // The menu opens where the note pointing at it stood.
  void OpenMenu() {
    if (menu_.IsOpen()) return;
    noteUntil_ = 0;
    overlay_.note.clear();
    menu_.Open(MenuValuesNow());
    video_.ShowPointer(true);
    clock_.Hold(HoldReason::Menu, true);
    Redraw();
  }

  // The game goes on, at the speed the record then notes.
  void CloseMenu() {
    NoteTheSpeed();
    video_.ShowPointer(false);
    clock_.Hold(HoldReason::Menu, false);
    Redraw();
  }

  // Does what the menu asks after an input.
  void Act(const MenuAction& action) {
    switch (action.kind) {
      case MenuAction::Kind::None: return;
      case MenuAction::Kind::Redraw: Redraw(); return;
      case MenuAction::Kind::Close: CloseMenu(); return;
      case MenuAction::Kind::Quit: Quit();
      case MenuAction::Kind::Watch:
        CloseMenu();
        WatchAgain(action.easy, action.place);
        return;
      case MenuAction::Kind::Change:
        for (const SettingChange& change : action.Changes()) Apply(change);
        Save(action.Changes());
        menu_.Update(MenuValuesNow());
        Redraw();
        return;
    }
  }

  // A change the menu asked for, as the settings file would set it, takes
  // effect at once.
  void Apply(const SettingChange& change) {
    if (change.name.empty()) {
      if (change.section == "keys") settings_.keys.clear();
      if (change.section == "gamepad") settings_.buttons.clear();
    } else {
      ApplyEntry(settings_, change.section, change.name, change.value, &IsSdlKeyName);
    }
    audio_.SetLevel(settings_.volume, settings_.mute);
    video_.SetFullscreen(settings_.fullscreen);
    video_.SetPicture(settings_.aspect, settings_.scaling);
    if (change.section == "game") clock_.SetSpeed(settings_.speed);
    keyboard_ = KeyboardInput();
    keyboard_.Bind(settings_.keys);
    pads_ = PadMapping();
    pads_.Apply(settings_.buttons);
  }

  void ChangeVolume(int step, bool toggleMute) {
    if (toggleMute) {
      settings_.mute = !settings_.mute;
      Save({{"sound", "mute", settings_.mute ? "yes" : "no"}});
    } else {
      settings_.volume = std::clamp(settings_.volume + step, 0, 100);
      settings_.mute = false;
      Save({{"sound", "volume", std::to_string(settings_.volume)}, {"sound", "mute", "no"}});
    }
    audio_.SetLevel(settings_.volume, settings_.mute);
    ShowNote(settings_.mute ? "Sound off" : "Volume " + std::to_string(settings_.volume) + "%");
  }

  // Keys the machine keeps for itself; they never reach the game.
  bool MachineKey(const SDL_Keysym& key, bool repeat) {
    const std::optional<MachineAction> action = keyboard_.ActionOf(key);
    if (!action) return false;
    Do(*action, repeat);
    return true;
  }

  // One of the machine's own actions, from a key or a gamepad button; with
  // the menu open, the menu shows its change.
  void Do(MachineAction action, bool repeat) {
    switch (action) {
      case MachineAction::Menu:
        if (!repeat) menu_.IsOpen() ? Act(menu_.Press(MenuKey::Close)) : OpenMenu();
        return;
      case MachineAction::Fullscreen:
        if (!repeat) ToggleFullscreen();
        break;
      case MachineAction::Mute:
        if (!repeat) ChangeVolume(0, true);
        break;
      case MachineAction::Quieter: ChangeVolume(-kVolumeStep, false); break;
      case MachineAction::Louder: ChangeVolume(kVolumeStep, false); break;
      case MachineAction::Screenshot:
        if (!repeat) screenshotWanted_ = true;
        break;
    }
    if (menu_.IsOpen()) {
      menu_.Update(MenuValuesNow());
      Redraw();
    }
  }

  // While a script plays, the keys that are not the machine's own do not
  // reach the game: Esc stops the watching, F10 holds it or lets it go on,
  // and Tab held runs it fast.
  void WatcherKey(const SDL_Keysym& key, bool repeat) {
    if (repeat) return;
    if (key.scancode == SDL_SCANCODE_ESCAPE) throw ProgramExit{0};
    if (key.scancode == SDL_SCANCODE_TAB) clock_.SetFast(true);
    if (key.scancode != SDL_SCANCODE_F10) return;
    clock_.Hold(HoldReason::Watcher, !clock_.HeldFor(HoldReason::Watcher));
  }

  // With the menu open every key is the menu's: a key of a control that
  // waits for one, the menu's own key to close it, the machine's other keys
  // as always, the cursor keys, Enter and Esc to move in it.
  void MenuKeyDown(const SDL_Keysym& key, bool repeat) {
    if (menu_.Capturing()) {
      if (repeat) return;
      if (key.scancode == SDL_SCANCODE_ESCAPE) {
        Act(menu_.Press(MenuKey::Back));
      } else {
        Act(menu_.Captured("keys", SDL_GetScancodeName(key.scancode)));
      }
      return;
    }
    if (MachineKey(key, repeat)) return;
    if (const std::optional<MenuKey> menuKey = MenuKeyOf(key)) Act(menu_.Press(*menuKey));
  }

  // A gamepad input: the menu's while it is open, else a machine action or
  // the key it types.
  void PadInput(std::optional<beluna::PadInput> input) {
    if (!input) return;
    if (menu_.IsOpen()) {
      if (menu_.Capturing()) return Act(menu_.Captured("gamepad", PadInputName(*input)));
      if (pads_.ActionFor(*input) == MachineAction::Menu) return Act(menu_.Press(MenuKey::Close));
      if (const std::optional<MenuKey> key = MenuKeyOfPad(*input)) Act(menu_.Press(*key));
      return;
    }
    if (const std::optional<MachineAction> action = pads_.ActionFor(*input)) {
      return Do(*action, false);
    }
    if (!pads_.KeyFor(*input).empty()) clock_.Typed().Push(pads_.KeyFor(*input));
  }

  // The pointer over the menu: it points, clicks, and the right button goes
  // back; the wheel moves the cursor.
  void Pointer(const SDL_Event& event) {
    if (!menu_.IsOpen()) return;
    int x = 0, y = 0;
    switch (event.type) {
      case SDL_MOUSEMOTION:
        video_.ToScreen(event.motion.x, event.motion.y, x, y);
        return Act(menu_.PointAt(x, y));
      case SDL_MOUSEBUTTONDOWN:
        video_.ToScreen(event.button.x, event.button.y, x, y);
        if (event.button.button == SDL_BUTTON_LEFT) return Act(menu_.Click(x, y));
        if (event.button.button == SDL_BUTTON_RIGHT) return Act(menu_.Press(MenuKey::Back));
        return;
      case SDL_MOUSEWHEEL:
        if (event.wheel.y != 0) Act(menu_.Press(event.wheel.y > 0 ? MenuKey::Up : MenuKey::Down));
        return;
      default: return;
    }
  }

  [[noreturn]] void Quit() {
    EachRecord([&](SessionRecord& record) { record.Quit(clock_.Tick()); });
    throw ProgramExit{0};
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: Quit();
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_RESIZED: resized_ = true; [[fallthrough]];
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED: video_.Refresh(); break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            clock_.SetFast(false);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
          case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
          case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
          default: break;
        }
        UpdateAway();
        return;
      case SDL_KEYDOWN:
        if (menu_.IsOpen()) return MenuKeyDown(event.key.keysym, event.key.repeat != 0);
        if (MachineKey(event.key.keysym, event.key.repeat != 0)) return;
        if (clock_.PlaysScript()) {
          WatcherKey(event.key.keysym, event.key.repeat != 0);
        } else {
          keyboard_.KeyDown(event.key.keysym, clock_.Typed());
        }
        return;
      case SDL_KEYUP:
        if (event.key.keysym.scancode == SDL_SCANCODE_TAB) clock_.SetFast(false);
        return;
      case SDL_TEXTINPUT:
        // Nothing typed while the menu is open reaches the game.
        if (!menu_.IsOpen()) keyboard_.Text(event.text.text, clock_.Typed());
        return;
      case SDL_MOUSEMOTION:
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEWHEEL: return Pointer(event);
      default: return PadInput(gamepads_.Handle(event));
    }
  }

  WindowOptions options_;
  Settings settings_;
  SettingsSaver saver_{options_.settingsPath};
  SdlLibrary library_;
  Video video_;
  AudioOutput audio_;
  Gamepads gamepads_;
  PadMapping pads_;
  KeyboardInput keyboard_;
  SessionRecord record_;
  // Best times for the player's own sessions, not in a watched record's
  // window (its script is still in options_: the clock below takes it).
  PlayerMenu menu_{PlayerMenu::Offer{.best = !options_.stateFolder.empty() && !options_.play}};
  Overlay overlay_;
  OverlayPicture picture_;
  LiveClock clock_;  // with the script --play plays
  GameKeeper keeper_;
  Uint64 noteUntil_ = 0;  // SDL_GetTicks64's, when the note goes
  int recordedSpeed_ = 100;
  bool focused_ = true;
  bool minimised_ = false;
  bool screenshotWanted_ = false;
  bool resized_ = false;  // by the player, since the window opened
  bool recordStopSaid_ = false;
  bool keptStopSaid_ = false;
  int gamesBegun_ = 0;
  SDL_Rect mouseRange_{0, 0, 639, 199};
};

}  // namespace

std::unique_ptr<Machine> CreateSdlMachine(const WindowOptions& options, std::string& error) {
  auto machine = std::make_unique<SdlMachine>(options);
  if (!machine->Open(error)) return nullptr;
  return machine;
}

int PlayInWindow(WindowOptions options, void (*entry)()) {
  SdlMachine machine(std::move(options));
  std::string error;
  if (!machine.OpenRecord(error)) {
    std::fprintf(stderr, "beluna: %s\n", error.c_str());
    return kReplayErrorStatus;
  }
  if (!machine.Open(error)) {
    machine.AbandonRecord();
    std::fprintf(stderr, "beluna: cannot open the game window: %s\n", error.c_str());
    return 1;
  }
  if (!machine.StartRecord(error)) {
    std::fprintf(stderr, "beluna: %s\n", error.c_str());
    return kReplayErrorStatus;
  }
  const int status = RunProgram(machine, entry);
  const std::string recordFailure = machine.Finish();
  if (!recordFailure.empty() && status == 0) return kReplayErrorStatus;
  return status;
}

}  // namespace beluna
