// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The live page: keys, focus and gamepads through emscripten's html5.h, the
// picture, the sound and the waits through the page (page_bridge.hpp), the
// touch controls and the end of a watched run through the page's calls
// (page_calls.hpp).
#include "hosts/web/web_machine.hpp"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "hosts/common/keys/key_names.hpp"
#include "hosts/common/pacing/tick_pacer.hpp"
#include "hosts/common/pacing/time_of_day.hpp"
#include "hosts/web/browser_keys.hpp"
#include "hosts/web/pad_reader.hpp"
#include "hosts/web/page_bridge.hpp"
#include "hosts/web/page_calls.hpp"
#include "hosts/web/presenter.hpp"
#include "hosts/common/replay/script_feed.hpp"
#include "platform/services/errors.hpp"
#include "platform/services/ticks.hpp"
#include "platform/sound/speaker_player.hpp"
#include "platform/sound/speaker_ticks.hpp"

namespace beluna {
namespace {

constexpr std::uint64_t kMicroseconds = 1000000;
// How often the gamepads are looked at while a tick is waited for: the API
// gives states, so a press shorter than this could be missed.
constexpr int kPadLookMs = 16;
// While the game holds, the wait is cut short by the page coming back.
constexpr int kHeldWaitMs = 1000;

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

class WebMachine final : public Machine {
 public:
  // Watching when `feed` is given, live play otherwise.
  WebMachine(std::uint32_t startSeconds, std::optional<ScriptFeed> feed)
      : speaker_(ThePlayer()), feed_(std::move(feed)), startSeconds_(startSeconds) {}

  ~WebMachine() override {
    running = nullptr;
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
    emscripten_set_visibilitychange_callback(nullptr, true, nullptr);
  }

  std::uint32_t Ticks() override {
    return static_cast<std::uint32_t>((startTicks_ + pacer_->Ticks()) % kTicksPerDay);
  }

  void Start() override {
    running = this;
    startTicks_ = TicksAtTime(static_cast<std::int64_t>(startSeconds_) * 1000);
    pacer_.emplace(kMicroseconds, NowMicroseconds());
    beluna_page_started(startSeconds_);
    if (!feed_) emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &KeyDown);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &FocusChanged);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &FocusChanged);
    emscripten_set_visibilitychange_callback(this, true, &VisibilityChanged);
    UpdateHold();
    DeliverInput();  // a watched script's keys of tick 0
  }

  void Idle() override {
    shownTick = static_cast<unsigned>(pacer_->Ticks() + 1);
    Screen& screen = TheScreen();
    if (screen.changed) {
      screen.changed = false;
      presenter_.Present(screen);
    }
    WaitForTheNextTick();
    pacer_->Advance(NowMicroseconds());
    DeliverInput();
    speaker_.RenderUpTo(pacer_->Ticks(), [this](const std::int16_t* samples, std::size_t count) {
      // The silence between two cues is not sent: the page plays silence
      // whenever nothing is queued.
      if (speaker_.Off() && Silent(samples, count)) return;
      beluna_page_sound(samples, static_cast<int>(count));
    });
  }

  void PumpInput() override { DeliverInput(); }

  // The canvas is the console: the fatal report waits there for a key.
  bool InteractiveConsole() override { return true; }

  // The page's calls (page_calls.hpp).
  void TypeKey(const char* name) {
    if (feed_) return;
    if (const std::optional<std::string> key = KeyFromName(name)) pending_.Push(*key);
  }

  void Stop() {
    stopWanted_ = true;
    beluna_page_wake();
  }

 private:
  // Lets the browser run until the next tick falls due, looking at the
  // gamepads meanwhile; while the game is held, until the page comes back.
  void WaitForTheNextTick() {
    for (;;) {
      if (stopWanted_) throw ProgramExit{0};
      if (pacer_->Held()) {
        beluna_page_wait(kHeldWaitMs);
        continue;
      }
      LookAtPads();
      const std::uint64_t now = NowMicroseconds();
      const std::uint64_t deadline = pacer_->NextDeadline();
      if (now >= deadline) return;
      const auto waitMs = static_cast<int>((deadline - now + 999) / 1000);
      beluna_page_wait(std::min(waitMs, kPadLookMs));
    }
  }

  // The keys typed or due since the last tick enter the game's buffer, each
  // told to the page with the tick it entered at.
  void DeliverInput() {
    const std::uint64_t tick = pacer_->Ticks();
    if (feed_) feed_->RunUpTo(tick, pending_);
    LookAtPads();
    for (std::string key = pending_.Pop(); !key.empty(); key = pending_.Pop()) {
      TheKeys().Push(key);
      beluna_page_key(static_cast<unsigned>(tick), KeyName(key).c_str());
    }
  }

  void LookAtPads() {
    if (feed_ || emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
    const int count = std::min(emscripten_get_num_gamepads(), PadReader::kPads);
    for (int i = 0; i < count; ++i) {
      EmscriptenGamepadEvent pad{};
      if (emscripten_get_gamepad_status(i, &pad) != EMSCRIPTEN_RESULT_SUCCESS || !pad.connected ||
          std::string_view(pad.mapping) != "standard") {
        pads_.Forget(i);
        continue;
      }
      const int buttonCount = std::clamp(pad.numButtons, 0, 64);
      const int axisCount = std::clamp(pad.numAxes, 0, 64);
      bool buttons[64] = {};
      int axes[64] = {};
      for (int b = 0; b < buttonCount; ++b) buttons[b] = pad.digitalButton[b] != 0;
      for (int a = 0; a < axisCount; ++a) axes[a] = StickAxis(pad.axis[a]);
      pads_.Look(i,
                 StandardPadState(buttons, static_cast<std::size_t>(buttonCount), axes,
                                  static_cast<std::size_t>(axisCount)),
                 pending_);
    }
  }

  void UpdateHold() {
    const bool hold = !beluna_page_shown();
    if (hold == pacer_->Held()) return;
    if (hold) {
      pacer_->Hold(NowMicroseconds());
    } else {
      pacer_->Resume(NowMicroseconds());
    }
    beluna_page_hold(hold);
    beluna_page_wake();
  }

  static EM_BOOL KeyDown(int, const EmscriptenKeyboardEvent* event, void* self) {
    const std::string key = KeyStringForBrowserKey(
        BrowserKey{event->key, event->code, event->ctrlKey != 0, event->altKey != 0, event->metaKey != 0});
    if (key.empty()) return EM_FALSE;
    static_cast<WebMachine*>(self)->pending_.Push(key);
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
  PadReader pads_;
  KeyBuffer pending_;  // typed since the last tick
  std::optional<ScriptFeed> feed_;
  std::optional<TickPacer> pacer_;
  std::uint32_t startSeconds_;
  std::uint32_t startTicks_ = 0;
  bool stopWanted_ = false;
};

}  // namespace

std::unique_ptr<Machine> CreateWebMachine() {
  return std::make_unique<WebMachine>(LocalTimeOfDaySeconds(), std::nullopt);
}

std::unique_ptr<Machine> CreateWatchMachine(HeadlessOptions options) {
  return std::make_unique<WebMachine>(options.startSeconds,
                                      ScriptFeed(std::move(options.script), std::move(options.shot)));
}

}  // namespace beluna

extern "C" EMSCRIPTEN_KEEPALIVE unsigned beluna_screen_tick() { return beluna::shownTick; }

extern "C" EMSCRIPTEN_KEEPALIVE void beluna_type_key(const char* name) {
  if (beluna::running != nullptr) beluna::running->TypeKey(name);
}

extern "C" EMSCRIPTEN_KEEPALIVE void beluna_stop() {
  if (beluna::running != nullptr) beluna::running->Stop();
}
