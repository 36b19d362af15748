// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The diagnostic report printed after the intro when the options ask for
// the loader log.
#pragma once

namespace beluna {

// The palette allocation, both banks' usage and "Press any key", then waits
// for a key.
void ShowDiagnosticReport();

}  // namespace beluna
