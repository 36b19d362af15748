// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The running mark on Windows: a named mutex, never owned, whose handle the
// system closes as the process ends.
#include "hosts/os/running_mark.hpp"

#include <windows.h>

#include "system/windows/wide.hpp"

namespace beluna {

void MarkRunning() { CreateMutexW(nullptr, FALSE, system::Wide(kRunningMarkName).c_str()); }

}  // namespace beluna
