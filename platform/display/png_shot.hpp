// Screen shots, of a headless run or taken with the screenshot key: 8-bit
// indexed PNG files holding the screen bytes unchanged and all 256 palette
// registers.
#pragma once

#include <string>

#include "platform/services/machine.hpp"

namespace beluna {

// Writes the screen to `path`; returns false (with `error` set) on failure.
bool WritePngShot(const std::string& path, const Screen& screen, std::string& error);

}  // namespace beluna
