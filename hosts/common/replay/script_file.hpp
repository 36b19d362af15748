// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A replay script read from its file: a plain file of bounded size, read a
// line at a time, so that a device, a pipe or a huge file named as the
// script never holds up or exhausts the program.
#pragma once

#include <cstdint>
#include <string>

#include "hosts/common/replay/replay_script.hpp"

namespace beluna {

// The largest script file read: a record of hours of busy play is a few
// MiB.
inline constexpr std::uint64_t kMaxScriptBytes = 8 << 20;

// Reads and parses the script at `path`. When it cannot be read (missing, a
// directory, not a plain file, larger than kMaxScriptBytes, a read error),
// the script's error is "cannot read the script PATH: REASON"; when a line
// is malformed, "PATH: line N: ...".
ReplayScript ReadScriptFile(const std::string& path);

}  // namespace beluna
