// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Screen shots, of a headless run or taken with the screenshot key: 8-bit
// indexed PNG files holding the screen bytes unchanged and all 256 palette
// registers.
#pragma once

#include <string>

#include "platform/services/machine.hpp"

namespace beluna {

// The deflate level of shots (zlib's, -1 for its default, or 0 to 9): the
// fastest, which halves the time of a shot for a file about a third larger.
// What a shot decodes to does not depend on it, and a window's screenshot
// and its replay's shot come from this one writer, so they still match
// byte for byte.
inline constexpr int kShotDeflateLevel = 1;

// Writes the screen to `path`; returns false (with `error` set) on failure.
bool WritePngShot(const std::string& path, const Screen& screen, std::string& error);
// The same at another deflate level (what a benchmark compares shots with).
bool WritePngShotAtLevel(const std::string& path, const Screen& screen, int deflateLevel,
                         std::string& error);

}  // namespace beluna
