// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The intro: the full-screen picture fading in from black, a pause, and the
// key prompt. A key during any wait leaves it at once.
#pragma once

namespace beluna {

void RunIntro();

}  // namespace beluna
