// The indexed screen as 32-bit ARGB pixels, for presenting it.
#pragma once

#include <cstdint>

#include "platform/machine.hpp"

namespace beluna {

// Writes 320 x 200 ARGB8888 pixels (opaque) through the palette.
void ScreenToArgb(const Screen& screen, std::uint32_t* out);

}  // namespace beluna
