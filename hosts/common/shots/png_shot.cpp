// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// PNG shots through libpng.
#include "hosts/common/shots/png_shot.hpp"

#include <png.h>

#include <cstdio>
#include <memory>

#include "hosts/os/files.hpp"

namespace beluna {

bool WritePngShot(const std::string& path, const Screen& screen, std::string& error) {
  return WritePngShotAtLevel(path, screen, kShotDeflateLevel, error);
}

bool WritePngShotAtLevel(const std::string& path, const Screen& screen, int deflateLevel,
                         std::string& error) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(OpenStream(path, "wb"), &std::fclose);
  if (!file) {
    error = "cannot write shot " + path;
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    error = "out of memory writing shot " + path;
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = "cannot write shot " + path;
    return false;
  }
  png_init_io(png, file.get());
  png_set_compression_level(png, deflateLevel);
  png_set_IHDR(png, info, kScreenWidth, kScreenHeight, 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[256];
  for (int i = 0; i < 256; ++i) {
    palette[i].red = WidenComponent(screen.palette[i][0]);
    palette[i].green = WidenComponent(screen.palette[i][1]);
    palette[i].blue = WidenComponent(screen.palette[i][2]);
  }
  png_set_PLTE(png, info, palette, 256);
  png_write_info(png, info);
  for (int y = 0; y < kScreenHeight; ++y) {
    png_write_row(png, const_cast<png_bytep>(&screen.pixels[y * kScreenWidth]));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  if (std::fflush(file.get()) != 0) {
    error = "cannot write shot " + path;
    return false;
  }
  return true;
}

}  // namespace beluna
