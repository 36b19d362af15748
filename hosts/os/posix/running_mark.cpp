// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A package manager replaces a running program's files safely on POSIX
// systems: no mark is needed.
#include "hosts/os/running_mark.hpp"

namespace beluna {

void MarkRunning() {}

}  // namespace beluna
