// The window and the presentation of the indexed screen: palette lookup into
// a streaming texture, a nearest-neighbour prescale to a whole multiple, and
// a smooth final pass into the 4:3 picture area of the window.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/machine.hpp"

namespace beluna {

class Video {
 public:
  Video() = default;
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video();

  bool Open(std::string& error);
  void Present(const Screen& screen);
  // Redraws the last frame (after the window was resized or uncovered).
  void Refresh();
  void ToggleFullscreen();
  // A window position as a screen pixel, clamped to the screen.
  void ToScreen(int windowX, int windowY, int& x, int& y) const;

 private:
  bool EnsurePrescale(int factor);
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frame_ = nullptr;     // 320 x 200, one texel a screen pixel
  SDL_Texture* prescaled_ = nullptr; // whole multiple of the frame
  int prescale_ = 0;
  SDL_Rect picture_{0, 0, 1, 1};     // where the screen shows, in window pixels
  std::array<std::uint32_t, kScreenWidth * kScreenHeight> rgb_{};
};

}  // namespace beluna
