// The window's machine: events to key strings, the clock from the monotonic
// timer, an idle that sleeps until the next tick or the next input, and the
// audio device opened as the game starts.
#include "platform/sdl/sdl_machine.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "platform/services/clock.hpp"
#include "platform/services/errors.hpp"
#include "platform/sdl/audio.hpp"
#include "platform/sdl/display_check.hpp"
#include "platform/sdl/key_map.hpp"
#include "platform/sdl/video.hpp"
#include "platform/services/services.hpp"

namespace beluna {
namespace {

// Milliseconds since local midnight, from the wall clock.
std::int64_t LocalTimeOfDayMs() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  return (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) * 1000LL + now.tv_nsec / 1000000;
}

constexpr const char* kNoDisplay = "no display";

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
    if (!video_.Open(error)) return false;
    SDL_StartTextInput();
    frequency_ = SDL_GetPerformanceFrequency();
    startCounter_ = SDL_GetPerformanceCounter();
    startTicks_ = TicksAtTime(LocalTimeOfDayMs());
    return true;
  }

  std::uint32_t Ticks() override {
    return static_cast<std::uint32_t>((startTicks_ + ElapsedTicks()) % kTicksPerDay);
  }

  void Start() override {
    std::string error;
    if (!audio_.Open(ElapsedTicks(), error)) {
      std::fprintf(stderr, "beluna: no audio device (%s); the game goes on without sound\n",
                   error.c_str());
    }
  }

  void LockAudio() override { audio_.Lock(); }
  void UnlockAudio() override { audio_.Unlock(); }

  void Idle() override {
    WaitForTickOrInput();
    audio_.FollowClock(ElapsedTicks());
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

  void PumpInput() override {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
  }

 private:
  void WaitForTickOrInput() {
    Screen& screen = TheScreen();
    if (screen.changed) {
      screen.changed = false;
      video_.Present(screen);
    }
    // Sleep until the deadline of the next tick, waking early for input.
    const std::uint64_t deadline = CounterAtTick(ElapsedTicks() + 1);
    for (;;) {
      const std::uint64_t now = SDL_GetPerformanceCounter();
      if (now >= deadline) return;
      const std::uint64_t waitMs = ((deadline - now) * 1000 + frequency_ - 1) / frequency_;
      SDL_Event event;
      if (SDL_WaitEventTimeout(&event, static_cast<int>(waitMs)) && Handle(event)) {
        PumpInput();
        return;
      }
    }
  }

  std::uint64_t ElapsedTicks() const {
    const unsigned __int128 elapsed = SDL_GetPerformanceCounter() - startCounter_;
    return static_cast<std::uint64_t>(elapsed * kTimerHz / (static_cast<unsigned __int128>(kTimerDivisor) * frequency_));
  }

  std::uint64_t CounterAtTick(std::uint64_t tick) const {
    const unsigned __int128 scaled = static_cast<unsigned __int128>(tick) * kTimerDivisor * frequency_;
    return startCounter_ + static_cast<std::uint64_t>((scaled + kTimerHz - 1) / kTimerHz);
  }

  // Acts on one event; true when it was input the game may be waiting for.
  bool Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        throw ProgramExit{0};
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          video_.Refresh();
        }
        return false;
      case SDL_KEYDOWN: {
        const SDL_Keysym& key = event.key.keysym;
        const bool alt = (key.mod & KMOD_ALT) != 0;
        if (key.scancode == SDL_SCANCODE_F11 ||
            (alt && (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER))) {
          if (!event.key.repeat) video_.ToggleFullscreen();
          return false;
        }
        const std::string keyString = KeyStringForKeyDown(key);
        if (keyString.empty()) return false;
        TheKeys().Push(keyString);
        return true;
      }
      case SDL_TEXTINPUT: {
        const std::string keyString = KeyStringForText(event.text.text);
        if (keyString.empty()) return false;
        TheKeys().Push(keyString);
        return true;
      }
      default:
        return false;
    }
  }

  SdlLibrary library_;
  Video video_;
  AudioOutput audio_;
  std::uint64_t frequency_ = 1;
  std::uint64_t startCounter_ = 0;
  std::uint32_t startTicks_ = 0;
  SDL_Rect mouseRange_{0, 0, 639, 199};
};

}  // namespace

std::unique_ptr<Machine> CreateSdlMachine(const WindowOptions& /*options*/, std::string& error) {
  auto machine = std::make_unique<SdlMachine>();
  if (!machine->Open(error)) return nullptr;
  return machine;
}

}  // namespace beluna
