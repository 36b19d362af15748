// Cuts the portrait of the heroine (hat, face, staff) out of the intro
// picture. The intro is drawn for the screen's pixels, 1.2 times as tall as
// wide; the icon's are square, so 64 x 53 rows of the intro are stretched
// to 64 x 64 by nearest rows.
#include "tools/assetc/icon.hpp"

#include <stdexcept>
#include <vector>

#include "tools/assetc/png_writer.hpp"

namespace beluna::assetc {
namespace {

constexpr int kLeft = 20;
constexpr int kTop = 82;

}  // namespace

void WriteIcon(const Content& content, const std::string& path) {
  const Picture& intro = content.pictures.at("intro");
  std::vector<std::uint8_t> rgb;
  rgb.reserve(kIconSize * kIconSize * 3);
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      const Colour& c = intro.At(kLeft + x, kTop + y * 5 / 6);
      rgb.push_back(ToByte(c.red));
      rgb.push_back(ToByte(c.green));
      rgb.push_back(ToByte(c.blue));
    }
  }
  if (!WritePng(path, kIconSize, kIconSize, rgb)) throw std::runtime_error("cannot write " + path);
}

}  // namespace beluna::assetc
