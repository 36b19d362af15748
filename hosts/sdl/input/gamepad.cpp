// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Controller events to key strings, with hot-plug.
#include "hosts/sdl/input/gamepad.hpp"

#include <algorithm>
#include <cstdlib>

namespace beluna {
namespace {

// Past half way the stick counts as pushed; back under a quarter, released.
constexpr int kPushed = 16384;
constexpr int kReleased = 8192;

PadInput ButtonInput(Uint8 button, bool& known) {
  known = true;
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadInput::A;
    case SDL_CONTROLLER_BUTTON_B: return PadInput::B;
    case SDL_CONTROLLER_BUTTON_X: return PadInput::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadInput::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return PadInput::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE: return PadInput::Guide;
    case SDL_CONTROLLER_BUTTON_START: return PadInput::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadInput::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadInput::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadInput::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadInput::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadInput::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadInput::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadInput::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadInput::DpadRight;
    default: known = false; return PadInput::A;
  }
}

}  // namespace

Gamepads::~Gamepads() {
  for (Pad& pad : pads_) {
    if (pad.controller) SDL_GameControllerClose(pad.controller);
  }
  if (open_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepads::Open() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
  open_ = true;
  // Controllers already plugged in arrive as events of their own.
  return true;
}

Gamepads::Pad* Gamepads::Find(SDL_JoystickID id) {
  for (Pad& pad : pads_) {
    if (pad.controller && pad.id == id) return &pad;
  }
  return nullptr;
}

void Gamepads::Attach(int deviceIndex) {
  if (Find(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
  const auto free =
      std::find_if(pads_.begin(), pads_.end(), [](const Pad& p) { return !p.controller; });
  if (free == pads_.end()) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return;
  *free = Pad{controller, SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)), {}};
}

void Gamepads::Detach(SDL_JoystickID id) {
  if (Pad* pad = Find(id)) {
    SDL_GameControllerClose(pad->controller);
    *pad = Pad{};
  }
}

std::optional<PadInput> Gamepads::Stick(Pad& pad, int axis, int value) {
  int& state = pad.stick[static_cast<std::size_t>(axis)];
  const int pushed = value >= kPushed ? 1 : value <= -kPushed ? -1 : 0;
  if (std::abs(value) < kReleased) state = 0;
  if (pushed == 0 || pushed == state) return std::nullopt;
  state = pushed;
  return axis == 0 ? (pushed < 0 ? PadInput::LeftStickLeft : PadInput::LeftStickRight)
                   : (pushed < 0 ? PadInput::LeftStickUp : PadInput::LeftStickDown);
}

std::optional<PadInput> Gamepads::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: Attach(event.cdevice.which); return std::nullopt;
    case SDL_CONTROLLERDEVICEREMOVED: Detach(event.cdevice.which); return std::nullopt;
    case SDL_CONTROLLERBUTTONDOWN: {
      bool known = false;
      const PadInput input = ButtonInput(event.cbutton.button, known);
      if (!known || !Find(event.cbutton.which)) return std::nullopt;
      return input;
    }
    case SDL_CONTROLLERAXISMOTION: {
      Pad* pad = Find(event.caxis.which);
      if (!pad) return std::nullopt;
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) return Stick(*pad, 0, event.caxis.value);
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) return Stick(*pad, 1, event.caxis.value);
      return std::nullopt;
    }
    default: return std::nullopt;
  }
}

}  // namespace beluna
