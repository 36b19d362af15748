// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Whether a graphics processor could draw the window, asked of the display
// server before any OpenGL library is loaded: loading one only to find a
// software rasteriser behind it takes longer than all the rest of the
// window's start-up.
#pragma once

#include <SDL.h>

namespace beluna {

// Under X11 a graphics processor draws only for a server that offers
// direct rendering (DRI3 or DRI2) or is NVIDIA's (NV-GLX); a virtual or
// remote-desktop server (Xvfb, Xvnc) offers none. Other video drivers are
// taken to have one.
bool GpuMayDraw(SDL_Window* window);

}  // namespace beluna
