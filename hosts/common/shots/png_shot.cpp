// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// PNG shots through libpng.
#include "hosts/common/shots/png_shot.hpp"

#include <png.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "hosts/os/files.hpp"

namespace beluna {
namespace {

// The widest row a screenshot has: eight columns a pixel.
constexpr int kMostColumns = 8;

// libpng's failures end the write by its jump, told by the caller; its own
// handlers would print them on standard error first.
[[noreturn]] void Failed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void Warned(png_structp, png_const_charp) {}

// Writes the PNG to `file`, flushed.
bool WritePng(std::FILE* file, const Screen& screen, ShotScale scale, int deflateLevel,
              std::string& error) {
  if (scale.columns < 1 || scale.columns > kMostColumns || scale.rows < 1) {
    error = "no such scale of a shot";
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, &Failed, &Warned);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    error = "out of memory";
    return false;
  }
  std::array<png_byte, kScreenWidth * kMostColumns> row;
  if (setjmp(png_jmpbuf(png))) {
    error = errno != 0 ? std::strerror(errno) : "the PNG could not be made";
    png_destroy_write_struct(&png, &info);
    return false;
  }
  errno = 0;
  png_init_io(png, file);
  png_set_compression_level(png, deflateLevel);
  png_set_IHDR(png, info, kScreenWidth * scale.columns, kScreenHeight * scale.rows, 8,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_color palette[256];
  for (int i = 0; i < 256; ++i) {
    palette[i].red = WidenComponent(screen.palette[i][0]);
    palette[i].green = WidenComponent(screen.palette[i][1]);
    palette[i].blue = WidenComponent(screen.palette[i][2]);
  }
  png_set_PLTE(png, info, palette, 256);
  png_write_info(png, info);
  for (int y = 0; y < kScreenHeight; ++y) {
    const std::uint8_t* pixels = &screen.pixels[static_cast<std::size_t>(y) * kScreenWidth];
    for (int x = 0; x < kScreenWidth; ++x) {
      for (int c = 0; c < scale.columns; ++c)
        row[static_cast<std::size_t>(x * scale.columns + c)] = pixels[x];
    }
    for (int r = 0; r < scale.rows; ++r) png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  if (std::fflush(file) != 0 || std::ferror(file) != 0) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

bool WritePngFile(int fd, const Screen& screen, ShotScale scale, int deflateLevel,
                  std::string& error) {
  std::FILE* file = StreamOver(fd, "wb");
  if (file == nullptr) {
    error = std::strerror(errno);
    return false;
  }
  const bool written = WritePng(file, screen, scale, deflateLevel, error);
  if (std::fclose(file) != 0 && written) {
    error = std::strerror(errno);
    return false;
  }
  return written;
}

}  // namespace beluna
