// The real machine: an SDL2 window showing the 320 x 200 screen at 4:3, the
// keyboard, and a clock paced by the monotonic timer.
#pragma once

#include <memory>
#include <string>

#include "platform/services/machine.hpp"

namespace beluna {

// Opens the window; returns null (with `error` set) when that fails.
std::unique_ptr<Machine> CreateSdlMachine(std::string& error);

}  // namespace beluna
