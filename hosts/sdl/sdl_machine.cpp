// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The window's machine. Its clock is the headless one paced by real time:
// every idle hands the sound of the tick it ends to an open audio device,
// shows the screen if it changed, sleeps until the next tick's deadline,
// reads the window's events, and takes that tick. Keys, gamepad presses and
// screenshots enter the game at that moment, so a session plays exactly as
// its record replays headless, with the same samples. While the window is
// unfocused or minimised the clock, the speaker and the game hold, dimmed
// under "Paused". A played script's keys enter at their ticks instead of the
// player's, as its headless replay takes them.
#include "hosts/sdl/sdl_machine.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "hosts/common/pacing/tick_pacer.hpp"
#include "hosts/common/pacing/time_of_day.hpp"
#include "hosts/common/messages/printable.hpp"
#include "hosts/common/replay/script_feed.hpp"
#include "hosts/common/replay/session_record.hpp"
#include "hosts/common/replay/shot_name.hpp"
#include "hosts/os/places.hpp"
#include "hosts/sdl/audio/audio.hpp"
#include "hosts/sdl/display_check.hpp"
#include "hosts/sdl/input/gamepad.hpp"
#include "hosts/sdl/input/keyboard_input.hpp"
#include "hosts/sdl/recording/screenshot_file.hpp"
#include "hosts/sdl/video/video.hpp"
#include "platform/services/errors.hpp"
#include "platform/services/run.hpp"
#include "platform/services/services.hpp"
#include "platform/services/ticks.hpp"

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

class SdlMachine final : public Machine {
 public:
  explicit SdlMachine(WindowOptions options)
      : options_(std::move(options)),
        settings_(options_.settings),
        gamepads_(PadMappingOf(options_)),
        startSeconds_(options_.play ? options_.playStart : LocalTimeOfDaySeconds()) {
    // A played script's shots are its replay's business, not the window's.
    if (options_.play) feed_.emplace(std::move(*options_.play), &IgnoreShot);
  }

  // Starts the record --record asks for; false, with the reason in `error`,
  // when it cannot be written.
  bool OpenRecord(std::string& error) {
    if (options_.recordPath.empty()) return true;
    return record_.Open(options_.recordPath, RecordedRun{startSeconds_, options_.dataDirectory},
                        error);
  }

  // After the run: the window's size saved when the player changed it, and
  // the record's end marked. Why the record stopped, "" when it did not.
  std::string Finish() {
    SaveOwnSize();
    if (pacer_) record_.End(pacer_->Ticks());
    SayIfTheRecordStopped();
    return record_.Failure();
  }

  bool Open(std::string& error) {
    const std::string_view requested = Environment("SDL_VIDEODRIVER");
    if (LacksDisplay(requested, Environment("DISPLAY"), Environment("WAYLAND_DISPLAY"))) {
      error = kNoDisplay;
      return false;
    }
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
    startTicks_ = TicksAtTime(static_cast<std::int64_t>(startSeconds_) * 1000);
    return true;
  }

  std::uint32_t Ticks() override {
    return static_cast<std::uint32_t>((startTicks_ + pacer_->Ticks()) % kTicksPerDay);
  }

  void Start() override {
    audio_.Open();
    audio_.SetLevel(settings_.volume, settings_.mute);
    pacer_.emplace(SDL_GetPerformanceFrequency(), SDL_GetPerformanceCounter());
    if (feed_) feed_->RunUpTo(0, TheKeys());
  }

  void Idle() override {
    audio_.QueueAhead(pacer_->Ticks() + 1);
    Screen& screen = TheScreen();
    if (screen.changed) {
      screen.changed = false;
      video_.Present(screen);
    }
    WaitForTheNextTick();
    pacer_->Advance(SDL_GetPerformanceCounter());
    // Events queued by now belong to the tick that just ended: a key press
    // and the text it typed enter together.
    HandleQueuedEvents();
    DeliverInput();
    TakeScreenshot();
    audio_.PlayUpTo(pacer_->Ticks());
    if (noteUntil_ != 0 && pacer_->Ticks() >= noteUntil_) {
      noteUntil_ = 0;
      video_.SetNote({});
    }
  }

  void PumpInput() override {
    HandleQueuedEvents();
    DeliverInput();
  }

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

  static PadMapping PadMappingOf(const WindowOptions& options) {
    PadMapping mapping;
    mapping.Apply(options.settings.buttons);
    return mapping;
  }

  void HandleQueuedEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
  }

  // Sleeps until the next tick falls due, reading the events queued in the
  // meantime (a focus lost holds the game before its tick); while the game
  // is held, reads them once a tick's time. It never waits for the events
  // themselves: they act only as a tick begins anyway, and with a gamepad
  // connected SDL would look for them every millisecond.
  void WaitForTheNextTick() {
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    for (;;) {
      if (pacer_->Held()) {
        SDL_Delay(kHeldLookMs);
        HandleQueuedEvents();
        audio_.WhileHeld();
        continue;
      }
      const std::uint64_t now = SDL_GetPerformanceCounter();
      const std::uint64_t deadline = pacer_->NextDeadline();
      if (now >= deadline) return;
      SDL_Delay(static_cast<Uint32>(((deadline - now) * 1000 + frequency - 1) / frequency));
      HandleQueuedEvents();
    }
  }

  // The keys typed since the last tick enter the game's buffer, each
  // written to the record with the tick it entered at; while a script
  // plays, its keys of this tick enter instead.
  void DeliverInput() {
    keyboard_.Flush(pending_);
    if (feed_) {
      pending_.Clear();
      feed_->RunUpTo(pacer_->Ticks(), TheKeys());
      return;
    }
    for (std::string key = pending_.Pop(); !key.empty(); key = pending_.Pop()) {
      TheKeys().Push(key);
      record_.Key(pacer_->Ticks(), key);
    }
    SayIfTheRecordStopped();
  }

  void TakeScreenshot() {
    if (!screenshotWanted_) return;
    screenshotWanted_ = false;
    const std::string folder = PicturesFolder();
    std::string error;
    NewFile file = CreateScreenshotFile(folder, ScreenshotStamp(), error);
    if (file.fd < 0 || !WriteScreenshot(file, TheScreen(), ScreenshotScale(settings_.aspect), error)) {
      std::fprintf(stderr, "beluna: no screenshot in %s: %s\n", Printable(folder).c_str(),
                   error.c_str());
      ShowNote("No screenshot: " + error);
      return;
    }
    std::fprintf(stderr, "beluna: screenshot %s\n", Printable(file.path).c_str());
    record_.Shot(pacer_->Ticks(), RecordedShotName(file.path));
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
    Save({{"window", "width", std::to_string(width)}, {"window", "height", std::to_string(height)}});
  }

  void ShowNote(std::string text) {
    video_.SetNote(std::move(text));
    noteUntil_ = pacer_->Ticks() + kNoteTicks;
  }

  void UpdateHold() {
    const bool hold = watchHeld_ || (settings_.pauseOnFocusLoss && (!focused_ || minimised_));
    if (hold == pacer_->Held()) return;
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (hold) {
      pacer_->Hold(now);
    } else {
      pacer_->Resume(now);
    }
    audio_.Hold(hold);
    video_.SetPaused(hold);
  }

  void Save(std::initializer_list<SettingChange> changes) {
    if (!options_.settingsPath.empty()) SaveSettings(options_.settingsPath, {changes.begin(), changes.size()});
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
    watchHeld_ = !watchHeld_;
    UpdateHold();
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        record_.Quit(pacer_->Ticks());
        throw ProgramExit{0};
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
        UpdateHold();
        return;
      case SDL_KEYDOWN:
        if (MachineKey(event.key.keysym, event.key.repeat != 0)) return;
        if (feed_) {
          WatcherKey(event.key.keysym, event.key.repeat != 0);
        } else {
          keyboard_.KeyDown(event.key.keysym, pending_);
        }
        return;
      case SDL_TEXTINPUT:
        keyboard_.Text(event.text.text, pending_);
        return;
      default:
        if (const std::string key = gamepads_.Handle(event); !key.empty()) pending_.Push(key);
        return;
    }
  }

  WindowOptions options_;
  Settings settings_;
  SdlLibrary library_;
  Video video_;
  AudioOutput audio_;
  Gamepads gamepads_;
  KeyboardInput keyboard_;
  KeyBuffer pending_;  // typed since the last tick
  SessionRecord record_;
  std::optional<ScriptFeed> feed_;  // the script --play plays
  std::optional<TickPacer> pacer_;
  std::uint32_t startSeconds_ = 0;
  std::uint32_t startTicks_ = 0;
  std::uint64_t noteUntil_ = 0;
  bool focused_ = true;
  bool minimised_ = false;
  bool screenshotWanted_ = false;
  bool watchHeld_ = false;  // F10 holds a played script
  bool resized_ = false;    // by the player, since the window opened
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
    std::fprintf(stderr, "beluna: cannot open the game window: %s\n", error.c_str());
    return 1;
  }
  const int status = RunProgram(machine, entry);
  const std::string recordFailure = machine.Finish();
  if (!recordFailure.empty() && status == 0) return kReplayErrorStatus;
  return status;
}

}  // namespace beluna
