// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Writes through libpng's simplified interface, compressed.
#include "tools/assetc/png_writer.hpp"

#include <png.h>

namespace beluna::assetc {

bool WritePng(const std::string& path, int width, int height,
              const std::vector<std::uint8_t>& pixels, int channels) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  const bool written =
      png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return written;
}

}  // namespace beluna::assetc
