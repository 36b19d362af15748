// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The X server's extensions that a graphics processor's OpenGL needs.
#include "hosts/sdl/video/gpu_check.hpp"

#include <SDL_syswm.h>

#include <initializer_list>

namespace beluna {

bool GpuMayDraw(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
    int opcode = 0, event = 0, error = 0;
    if (XQueryExtension(info.info.x11.display, extension, &opcode, &event, &error)) return true;
  }
  return false;
#else
  (void)window;
  return true;
#endif
}

}  // namespace beluna
