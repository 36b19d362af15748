// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A mark, held while a program of the game runs, by which its installer
// and uninstaller find a running game before they change any file: on
// Windows the named mutex kRunningMarkName in the session's namespace
// (packaging/windows/beluna.nsi asks for it); nothing elsewhere.
#pragma once

namespace beluna {

inline constexpr const char* kRunningMarkName = "Local\\BELUNA.running";

// Sets the mark up; it lasts until the process ends.
void MarkRunning();

}  // namespace beluna
