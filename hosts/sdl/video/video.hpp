// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The window and the presentation of the indexed screen.
//
// The picture is 320 x 200 shown at 4:3 (pixels 1.2 times as tall as wide,
// the default) or with square pixels, centred on black, scaled sharply to
// the largest size that fits or by whole multiples only. Through the
// renderer SDL picks (its own software renderer where it has no other):
// the palette lookup into a streaming texture, a nearest-neighbour prescale
// to a whole multiple, a smooth final pass into the picture area, vsync on.
// An X server without direct rendering (a virtual or remote one) could only
// draw OpenGL with a software rasteriser, and SDL's software renderer redoes
// the whole picture at every frame: there the same sharp scaling runs on
// the CPU straight into the window's surface, redoing and pushing only the
// rows a frame changed. Over the picture, never in the game's screen, the
// presentation draws the dimming of a held game and short notes.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "hosts/common/presentation/screen_rgb.hpp"
#include "hosts/sdl/settings/settings.hpp"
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
  // Shows the last frame again (after the window was resized or uncovered,
  // or the overlay changed).
  void Refresh();
  void ToggleFullscreen();
  bool Fullscreen() const;
  // The window's size in SDL's window units, as it was made or last
  // resized by the player; not fullscreen or maximised sizes, which are
  // the screen's.
  void OwnSize(int& width, int& height) const;
  // A held game shows dimmed, with "Paused".
  void SetPaused(bool paused);
  // A short note in a corner ("" for none), such as the volume.
  void SetNote(std::string note);
  // A window position as a screen pixel, clamped to the screen.
  void ToScreen(int windowX, int windowY, int& x, int& y) const;

 private:
  bool OpenRenderer();
  // Shows the last frame, redoing the rows in `rows` (all of them when the
  // picture must be drawn whole).
  void Show(ScreenRowSet rows);
  void PresentWithRenderer();
  void PresentToSurface(ScreenRowSet rows);
  // The overlay drawn into ARGB pixels of the picture area.
  void DrawOverlay(std::uint32_t* pixels, int pitch, int w, int h) const;
  bool HasOverlay() const { return paused_ || !note_.empty(); }
  SDL_Rect PictureArea(int outW, int outH) const;
  bool EnsurePrescale(int factor);
  bool EnsureOverlay(int w, int h);

  VideoOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;  // null: the surface path
  SDL_Texture* frame_ = nullptr;      // 320 x 200, one texel a screen pixel
  SDL_Texture* prescaled_ = nullptr;  // whole multiple of the frame
  SDL_Texture* overlay_ = nullptr;    // the overlay at the picture's size
  int prescale_ = 0;
  SDL_Rect picture_{0, 0, 1, 1};      // where the screen shows, in output pixels
  Screen last_;                       // the frame shown, for redraws
  PixelLayout layout_ = kRgbaBytes;   // the byte order the frame goes to
  ScreenPixels pixels_{};             // the frame shown, looked up through its palette
  SDL_Surface* surface_ = nullptr;    // the window surface drawn last
  SharpScaler scaler_;
  SharpScaler::Runs runs_;
  std::array<SDL_Rect, kScreenHeight> rects_;
  bool paused_ = false;
  std::string note_;
  std::vector<std::uint32_t> converted_;  // for surfaces of 2 or 3 bytes a pixel
  std::vector<std::uint32_t> overlayPixels_;
};

}  // namespace beluna
