// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The live page around the live clock (hosts/common/live): keys, focus and
// gamepads through emscripten's html5.h, the picture, the sound and the
// waits through the page (page_bridge.hpp), the touch controls and the end
// of a watched run through the page's calls (page_calls.hpp).
#include "hosts/web/web_machine.hpp"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "hosts/common/keys/key_names.hpp"
#include "hosts/common/live/live_clock.hpp"
#include "hosts/common/pacing/time_of_day.hpp"
#include "hosts/common/replay/replay_script.hpp"
#include "hosts/common/replay/script_feed.hpp"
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

class WebMachine final : public Machine, private LiveHost {
 public:
  // Watching when `feed` is given, live play otherwise.
  WebMachine(std::uint32_t startSeconds, std::optional<ScriptFeed> feed)
      : speaker_(ThePlayer()), clock_(*this, startSeconds, std::move(feed)) {}

  ~WebMachine() override {
    running = nullptr;
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
    emscripten_set_visibilitychange_callback(nullptr, true, nullptr);
  }

  std::uint32_t Ticks() override { return clock_.Ticks(); }

  void Start() override {
    running = this;
    clock_.Start(kMicroseconds);
    beluna_page_started(clock_.StartSeconds());
    if (!clock_.PlaysScript()) {
      emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &KeyDown);
    }
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &FocusChanged);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &FocusChanged);
    emscripten_set_visibilitychange_callback(this, true, &VisibilityChanged);
    UpdateHold();
    clock_.PumpInput();  // a watched script's keys of tick 0
  }

  void Idle() override { clock_.Idle(); }

  void PumpInput() override { clock_.PumpInput(); }

  // The canvas is the console: the fatal report waits there for a key.
  bool InteractiveConsole() override { return true; }

  // The page's calls (page_calls.hpp). A key of the touch controls waits
  // its turn: they enter one a tick, in the order pressed, so that two
  // thumbs pressing within one tick both act where the game takes one key
  // a frame.
  void TypeKey(const char* name) {
    const std::optional<std::string> key = KeyFromName(name);
    if (!key || touchWaiting_ == kTouchKeysWaiting) return;
    touched_.Push(*key);
    ++touchWaiting_;
  }

  void Stop() {
    stopWanted_ = true;
    beluna_page_wake();
  }

 private:
  // The live clock's host. The wait lets the browser run until the next
  // tick falls due, with one timer, or in slices to look at the gamepads
  // while one is connected; while the game is held, with no timer at all
  // until the hold ends (which wakes it). A stop the page asked for during
  // a wait ends the run before the next tick.
  std::uint64_t Now() override { return NowMicroseconds(); }

  void Waiting() override {
    if (stopWanted_) throw ProgramExit{0};
    if (!clock_.Held()) LookAtPads();
  }

  void SleepHeld() override { beluna_page_wait(-1); }

  void Sleep(std::uint64_t units) override {
    const std::uint64_t waitMs = (units + 999) / 1000;
    beluna_page_wait(
        static_cast<int>(padsOn_ ? std::min<std::uint64_t>(waitMs, kPadLookMs) : waitMs));
  }

  void HoldChanged(bool held) override {
    beluna_page_hold(held);
    beluna_page_wake();
  }

  void Idling(std::uint64_t next) override { shownTick = static_cast<unsigned>(next); }

  void Present(const Screen& screen) override { presenter_.Present(screen); }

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
  }

  void TickBegun(std::uint64_t tick) override {
    speaker_.RenderUpTo(tick, [this](const std::int16_t* samples, std::size_t count) {
      // The silence while the speaker is off is not sent (the page plays
      // silence whenever nothing is queued), but the stream moves on by it,
      // so that the next sound starts where it belongs.
      if (!speaker_.Off() || !Silent(samples, count)) {
        beluna_page_sound(samples, static_cast<int>(count), static_cast<double>(soundAt_));
      }
      soundAt_ += count;
    });
  }

  // The gamepads' presses since they were last looked at, into the keys
  // typed; none while a script plays. They are looked at from the page's
  // word that one has come until none is connected.
  void LookAtPads() {
    padsOn_ = padsOn_ || beluna_page_pad_came() != 0;
    if (!padsOn_ || clock_.PlaysScript() ||
        emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) {
      return;
    }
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
      pads_.Look(i,
                 StandardPadState(buttons, static_cast<std::size_t>(buttonCount), axes,
                                  static_cast<std::size_t>(axisCount)),
                 clock_.Typed());
    }
    padsOn_ = connected;
  }

  void UpdateHold() { clock_.Hold(HoldReason::Away, !beluna_page_shown()); }

  static EM_BOOL KeyDown(int, const EmscriptenKeyboardEvent* event, void* self) {
    const std::string key = KeyStringForBrowserKey(BrowserKey{
        event->key, event->code, event->ctrlKey != 0, event->altKey != 0, event->metaKey != 0});
    if (key.empty()) return EM_FALSE;
    static_cast<WebMachine*>(self)->clock_.Typed().Push(key);
    return EM_TRUE;  // the page does not scroll or act on it
  }

  static EM_BOOL FocusChanged(int, const EmscriptenFocusEvent*, void* self) {
    static_cast<WebMachine*>(self)->UpdateHold();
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
  LiveClock clock_;                       // with the watched script
  bool stopWanted_ = false;
};

}  // namespace

std::unique_ptr<Machine> CreateWebMachine() {
  return std::make_unique<WebMachine>(LocalTimeOfDaySeconds(), std::nullopt);
}

std::unique_ptr<Machine> CreateWatchMachine(HeadlessOptions options) {
  QuitAfterTheEnd(options.script);
  return std::make_unique<WebMachine>(
      options.startSeconds, ScriptFeed(std::move(options.script), std::move(options.shot)));
}

}  // namespace beluna

extern "C" EMSCRIPTEN_KEEPALIVE unsigned beluna_screen_tick() { return beluna::shownTick; }

extern "C" EMSCRIPTEN_KEEPALIVE void beluna_type_key(const char* name) {
  if (beluna::running != nullptr) beluna::running->TypeKey(name);
}

extern "C" EMSCRIPTEN_KEEPALIVE void beluna_stop() {
  if (beluna::running != nullptr) beluna::running->Stop();
}
