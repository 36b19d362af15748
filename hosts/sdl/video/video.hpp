// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The window and the presentation of the indexed screen.
//
// The picture is 320 x 200 shown at 4:3 (pixels 1.2 times as tall as wide,
// the default) or with square pixels, centred on black, scaled sharply to
// the largest size that fits or by whole multiples only. The window keeps
// its size and fullscreen, and chooses once, as it opens, how the picture
// reaches the screen: through the
// renderer SDL picks, or, on an X server without direct rendering (a virtual
// or remote one), straight into the window's surface (presenter.hpp).
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "hosts/sdl/settings/settings.hpp"
#include "hosts/sdl/video/presenter.hpp"
#include "hosts/sdl/video/screen_changes.hpp"
#include "hosts/sdl/video/sharp_scaler.hpp"
#include "platform/services/machine.hpp"

namespace beluna {

struct VideoOptions {
  int width = 960;
  int height = 720;
  bool fullscreen = false;
  Aspect aspect = Aspect::FourThree;
  Scaling scaling = Scaling::Sharp;
};

class Video {
 public:
  Video() = default;
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video();

  bool Open(const VideoOptions& options, std::string& error);
  // Shows the screen where it differs from the frame shown last.
  void Present(const Screen& screen);
  // Shows the last frame again (after the window was resized or uncovered).
  void Refresh();
  // Fullscreen on or off; off, the window has its size from before again.
  void SetFullscreen(bool on);
  bool Fullscreen() const;
  // The pixels' shape and the scaling, from now on.
  void SetPicture(Aspect aspect, Scaling scaling);
  // The mouse pointer shows in a window, and in fullscreen only when asked.
  void ShowPointer(bool wanted);
  void SetTitle(const std::string& title);
  // The window's size in SDL's window units, as it was made or last
  // resized by the player; not fullscreen or maximised sizes, which are
  // the screen's.
  void OwnSize(int& width, int& height) const;
  // A window position as a screen pixel, clamped to the screen.
  void ToScreen(int windowX, int windowY, int& x, int& y) const;

 private:
  // Shows the last frame, redoing the rows in `rows` (all of them when the
  // picture must be drawn whole).
  void Show(ScreenRowSet rows);

  VideoOptions options_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<Presenter> presenter_;
  SDL_Rect picture_{0, 0, 1, 1};  // where the screen shows, in output pixels
  Screen last_;                   // the frame shown, for redraws
  ScreenPixels pixels_{};         // the frame shown, looked up through its palette
  bool pointerWanted_ = false;
  SDL_Point windowed_{0, 0};  // the size before fullscreen; 0 when maximised
};

}  // namespace beluna
