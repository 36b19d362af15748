// The window and the presentation of the indexed screen at 4:3.
//
// With a graphics processor: the palette lookup into a streaming texture, a
// nearest-neighbour prescale to a whole multiple on the GPU, a smooth final
// pass into the picture area, vsync on. With a software rasteriser (no GPU,
// a virtual X server) the same sharp scaling runs on the CPU straight into
// the window's surface, which costs a fraction of the rasteriser's time.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/machine.hpp"
#include "platform/display/sharp_scaler.hpp"

namespace beluna {

class Video {
 public:
  Video() = default;
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video();

  bool Open(std::string& error);
  void Present(const Screen& screen);
  // Shows the last frame again (after the window was resized or uncovered).
  void Refresh();
  void ToggleFullscreen();
  // A window position as a screen pixel, clamped to the screen.
  void ToScreen(int windowX, int windowY, int& x, int& y) const;

 private:
  bool OpenRenderer();
  void PresentWithRenderer();
  void PresentToSurface();
  SDL_Rect PictureArea(int outW, int outH) const;
  bool EnsurePrescale(int factor);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;  // null: the surface path
  SDL_Texture* frame_ = nullptr;      // 320 x 200, one texel a screen pixel
  SDL_Texture* prescaled_ = nullptr;  // whole multiple of the frame
  int prescale_ = 0;
  SDL_Rect picture_{0, 0, 1, 1};      // where the screen shows, in output pixels
  Screen last_;                       // the frame shown, for redraws
  SharpScaler scaler_;
  std::vector<std::uint32_t> converted_;  // for surfaces of another pixel format
  std::array<std::uint32_t, kScreenWidth * kScreenHeight> rgb_{};
};

}  // namespace beluna
