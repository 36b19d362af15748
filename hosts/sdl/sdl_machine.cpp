// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The window's machine around the live clock (hosts/common/live): the
// window's events, its picture, its sleep and its sound. Every idle hands
// the sound of the tick it ends to an open audio device, and as the next
// tick begins the keys and gamepad presses read from the window's events
// enter the game, each written to the record, and a screenshot asked for is
// taken, so a session plays exactly as its record replays headless, with
// the same samples. While the window is unfocused or minimised the clock,
// the speaker and the game hold, dimmed under "Paused". A played script's
// keys enter at their ticks instead of the player's, as its headless replay
// takes them.
#include "hosts/sdl/sdl_machine.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "hosts/common/live/live_clock.hpp"
#include "hosts/common/messages/printable.hpp"
#include "hosts/common/pacing/time_of_day.hpp"
#include "hosts/common/replay/script_feed.hpp"
#include "hosts/common/replay/session_record.hpp"
#include "hosts/common/replay/shot_name.hpp"
#include "hosts/os/places.hpp"
#include "hosts/sdl/audio/audio.hpp"
#include "hosts/sdl/display_check.hpp"
#include "hosts/sdl/input/gamepad.hpp"
#include "hosts/sdl/input/keyboard_input.hpp"
#include "hosts/sdl/recording/screenshot_file.hpp"
#include "hosts/sdl/settings/settings_saver.hpp"
#include "hosts/sdl/video/video.hpp"
#include "platform/services/errors.hpp"
#include "platform/services/run.hpp"
#include "platform/services/services.hpp"

namespace beluna {
namespace {

constexpr const char* kNoDisplay = "no display";
constexpr int kVolumeStep = 10;
// How long a note such as the volume stays on the picture.
constexpr std::uint64_t kNoteTicks = 27;
// How often a held game looks at the window's events: about a tick.
constexpr Uint32 kHeldLookMs = 55;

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
        gamepads_(PadMappingOf(options_)),
        clock_(*this, options_.play ? options_.playStart : LocalTimeOfDaySeconds(),
               PlayedFeed(options_)) {}

  // Takes the file --record names for this run; false, with the reason in
  // `error`, when it cannot be written or another run holds it. It is
  // emptied and begun by StartRecord, once the window is up.
  bool OpenRecord(std::string& error) {
    if (options_.recordPath.empty()) return true;
    return record_.Open(options_.recordPath,
                        RecordedRun{clock_.StartSeconds(), options_.dataDirectory}, error);
  }
  bool StartRecord(std::string& error) {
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
    keyboard_.Bind(settings_.keys);
    gamepads_.Open();
    SDL_StartTextInput();
    return true;
  }

  std::uint32_t Ticks() override { return clock_.Ticks(); }

  void Start() override {
    audio_.Open();
    audio_.SetLevel(settings_.volume, settings_.mute);
    clock_.Start(SDL_GetPerformanceFrequency());
    clock_.EnterKeys();  // a played script's of tick 0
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

 private:
  static bool IgnoreShot(const std::string&, const Screen&, std::string&) { return true; }

  // A played script's shots are its replay's business, not the window's.
  static std::optional<ScriptFeed> PlayedFeed(WindowOptions& options) {
    if (!options.play) return std::nullopt;
    return ScriptFeed(std::move(*options.play), &IgnoreShot);
  }

  static PadMapping PadMappingOf(const WindowOptions& options) {
    PadMapping mapping;
    mapping.Apply(options.settings.buttons);
    return mapping;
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
  }

  void Sleep(std::uint64_t units) override {
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    SDL_Delay(static_cast<Uint32>((units * 1000 + frequency - 1) / frequency));
    HandleQueuedEvents();
  }

  void HoldChanged(bool held) override {
    audio_.Hold(held);
    video_.SetPaused(held);
  }

  void Idling(std::uint64_t next) override { audio_.QueueAhead(next); }

  void Present(const Screen& screen) override { video_.Present(screen); }

  // Events queued by now belong to the tick that just ended: a key press
  // and the text it typed enter together.
  void Gather() override {
    HandleQueuedEvents();
    keyboard_.Flush(clock_.Typed());
  }

  void KeyEntered(std::uint64_t tick, std::string_view key) override {
    record_.Key(tick, key);
    SayIfTheRecordStopped();
  }

  void TickBegun(std::uint64_t tick) override {
    TakeScreenshot();
    audio_.PlayUpTo(tick);
    // A save made on the saver's thread tells here how it went.
    if (const std::string failure = saver_.TakeFailure(); !failure.empty()) {
      ShowNote("Settings not saved: " + failure);
    }
    if (noteUntil_ != 0 && tick >= noteUntil_) {
      noteUntil_ = 0;
      video_.SetNote({});
    }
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
    record_.Shot(clock_.Tick(), RecordedShotName(file.path, SystemNameRules()));
    ShowNote("Screenshot saved");
    SayIfTheRecordStopped();
  }

  // A record the disk stopped taking is said once, on standard error and in
  // the window; the game plays on.
  void SayIfTheRecordStopped() {
    if (recordStopSaid_ || record_.Failure().empty()) return;
    recordStopSaid_ = true;
    std::fprintf(stderr, "beluna: %s\n", record_.Failure().c_str());
    ShowNote("Recording stopped");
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

  void ShowNote(std::string text) {
    video_.SetNote(std::move(text));
    noteUntil_ = clock_.Tick() + kNoteTicks;
  }

  void UpdateAway() {
    clock_.Hold(HoldReason::Away, settings_.pauseOnFocusLoss && (!focused_ || minimised_));
  }

  // Saved off the game's thread: a slow disk never holds up a tick.
  void Save(std::initializer_list<SettingChange> changes) {
    if (!options_.settingsPath.empty()) saver_.Save({changes.begin(), changes.size()});
  }

  void ToggleFullscreen() {
    video_.ToggleFullscreen();
    Save({{"window", "fullscreen", video_.Fullscreen() ? "yes" : "no"}});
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
    switch (*action) {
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
    return true;
  }

  // While a script plays, the keys that are not the machine's own do not
  // reach the game: Esc stops the watching and F10 holds it or lets it go
  // on.
  void WatcherKey(const SDL_Keysym& key, bool repeat) {
    if (repeat) return;
    if (key.scancode == SDL_SCANCODE_ESCAPE) throw ProgramExit{0};
    if (key.scancode != SDL_SCANCODE_F10) return;
    clock_.Hold(HoldReason::Watcher, !clock_.HeldFor(HoldReason::Watcher));
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: record_.Quit(clock_.Tick()); throw ProgramExit{0};
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_RESIZED: resized_ = true; [[fallthrough]];
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED: video_.Refresh(); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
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
        if (MachineKey(event.key.keysym, event.key.repeat != 0)) return;
        if (clock_.PlaysScript()) {
          WatcherKey(event.key.keysym, event.key.repeat != 0);
        } else {
          keyboard_.KeyDown(event.key.keysym, clock_.Typed());
        }
        return;
      case SDL_TEXTINPUT: keyboard_.Text(event.text.text, clock_.Typed()); return;
      default:
        if (const std::string key = gamepads_.Handle(event); !key.empty()) clock_.Typed().Push(key);
        return;
    }
  }

  WindowOptions options_;
  Settings settings_;
  SettingsSaver saver_{options_.settingsPath};
  SdlLibrary library_;
  Video video_;
  AudioOutput audio_;
  Gamepads gamepads_;
  KeyboardInput keyboard_;
  SessionRecord record_;
  LiveClock clock_;  // with the script --play plays
  std::uint64_t noteUntil_ = 0;
  bool focused_ = true;
  bool minimised_ = false;
  bool screenshotWanted_ = false;
  bool resized_ = false;  // by the player, since the window opened
  bool recordStopSaid_ = false;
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
