// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The five illustrated story pages.
#pragma once

namespace beluna {

// Shows page StoryPage and waits for Up, Down or Esc: 1 when the page was
// turned, 0 after Esc.
int ShowStoryPage();
void DrawSceneText(int page);

}  // namespace beluna
