// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The loading sequence: data files, palette, font, sounds, backdrop,
// sprites, the intro with its fade, and the optional diagnostic report.
#pragma once

namespace beluna {

void RunLoadingSequence();
// Waits n clock ticks; returns 1 (having taken the key) when a key came first.
int WaitTicksOrKey(int n);

}  // namespace beluna
