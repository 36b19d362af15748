// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The graphics toolkit as a whole: the state it keeps between calls.
#pragma once

namespace beluna {

// The palette allocation, the loader log flag and the frame-rate counter
// back to where a run starts, whatever an earlier run in the process left.
void ResetToolkit();

}  // namespace beluna
