// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The tests' PCX encoder and decoder.
#include "support/pcx_files.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/services/screen_size.hpp"

namespace beluna::testing {
namespace {

// The header's size; the palette trailer is its marker byte and 768 bytes.
constexpr std::size_t kHeaderBytes = 128;
constexpr std::size_t kTrailerBytes = 769;

// The origin words at bytes 4 and 6 stay zero, so the last column and row are stored as size minus
// one. Words go low byte first: width 320 stores 319 as 0x3F, 0x01.
std::string Header(int width, int height, int bytesPerLine) {
  std::string header(kHeaderBytes, '\0');
  auto word = [&](int at, int value) {
    header[static_cast<std::size_t>(at)] = static_cast<char>(value & 0xFF);
    header[static_cast<std::size_t>(at) + 1] = static_cast<char>((value >> 8) & 0xFF);
  };
  header[0] = 10;
  header[1] = 5;
  header[2] = 1;
  header[3] = 8;
  word(8, width - 1);
  word(10, height - 1);
  header[65] = 1;
  word(66, bytesPerLine == 0 ? width : bytesPerLine);
  word(68, 1);
  return header;
}

std::string Trailer(const std::array<Rgb, 256>& palette) {
  std::string trailer(1, '\x0C');
  for (const Rgb& c : palette) {
    trailer.append({static_cast<char>(c[0]), static_cast<char>(c[1]), static_cast<char>(c[2])});
  }
  return trailer;
}

}  // namespace

int PcxPicture::HighestIndex() const {
  // max_element on an empty range returns the end iterator, which must not be dereferenced, so a
  // picture without pixels reports 0.
  return pixels.empty() ? 0 : *std::max_element(pixels.begin(), pixels.end());
}

Rgb PcxPicture::Colour6(int i) const {
  const Rgb& c = palette[static_cast<std::size_t>(i)];
  // Dividing by 4 drops the two low bits, taking 0 to 255 down to 0 to 63.
  return {static_cast<std::uint8_t>(c[0] / 4), static_cast<std::uint8_t>(c[1] / 4),
          static_cast<std::uint8_t>(c[2] / 4)};
}

// Calls index once per pixel, row by row from the top left. The palette stays all zero until the
// caller fills it.
PcxPicture ScreenPicture(const std::function<std::uint8_t(int x, int y)>& index) {
  PcxPicture picture;
  picture.width = kScreenWidth;
  picture.height = kScreenHeight;
  picture.pixels.resize(kScreenPixels);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      picture.pixels[static_cast<std::size_t>(y * kScreenWidth + x)] = index(x, y);
    }
  }
  return picture;
}

std::string EncodePcx(const PcxPicture& picture) {
  const int rowBytes = picture.bytesPerLine == 0 ? picture.width : picture.bytesPerLine;
  std::string data;
  for (int y = 0; y < picture.height; ++y) {
    // Columns from the width onwards keep the padding value. A nonzero bytesPerLine must be at
    // least the width, because the copy below writes every picture column into the row.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(rowBytes), picture.padding);
    for (int x = 0; x < picture.width; ++x) row[static_cast<std::size_t>(x)] = picture.At(x, y);
    for (std::size_t x = 0; x < row.size();) {
      // Each row is encoded by itself, so no run crosses a row end, which DecodePcxFile would
      // reject. A run stops at 63, the most its six count bits hold.
      std::size_t run = 1;
      while (x + run < row.size() && run < 63 && row[x + run] == row[x]) ++run;
      // A lone value of 192 or more would read as a count, so it gets a count of one: 200 becomes
      // 193, 200, while a lone 5 stays 5. Seventy 5s in a row become 255, 5, 199, 5.
      if (run > 1 || row[x] >= 192) data += static_cast<char>(192 + run);
      data += static_cast<char>(row[x]);
      x += run;
    }
  }
  return Header(picture.width, picture.height, picture.bytesPerLine) + data +
         Trailer(picture.palette);
}

// The data goes in exactly as given, without a check against the header's size, so it can also
// describe broken rows or runs.
std::string RawPcx(int width, int height, std::string_view data,
                   const std::array<Rgb, 256>& palette, int bytesPerLine) {
  return Header(width, height, bytesPerLine) + std::string(data) + Trailer(palette);
}

// Errors inside the pixel data return early with the rows read so far and a zero palette. `error`
// is never cleared here, so pass it in empty.
PcxPicture DecodePcxFile(std::string_view file, std::string& error) {
  PcxPicture p;
  if (file.size() < kHeaderBytes + kTrailerBytes) {
    error = "too short";
    return p;
  }
  const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(file[at]); };
  const auto u16 = [&](std::size_t at) { return byte(at) | (byte(at + 1) << 8); };
  p.width = u16(8) - u16(4) + 1;
  p.height = u16(10) - u16(6) + 1;
  p.bytesPerLine = u16(66);
  if (p.bytesPerLine < p.width) {
    error = "bytes per line below the width";
    return p;
  }
  const std::size_t end = file.size() - kTrailerBytes;
  std::size_t at = kHeaderBytes;
  p.pixels.assign(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height), 0);
  for (int y = 0; y < p.height; ++y) {
    int x = 0;
    while (x < p.bytesPerLine) {
      if (at >= end) {
        error = "pixel data runs into the palette";
        return p;
      }
      int count = 1;
      std::uint8_t value = byte(at++);
      if (value >= 0xC0) {
        count = value & 0x3F;
        if (at >= end) {
          error = "a run without its value";
          return p;
        }
        value = byte(at++);
      }
      if (x + count > p.bytesPerLine) {
        error = "a run crosses the end of a row";
        return p;
      }
      for (int i = 0; i < count; ++i, ++x) {
        // Padding columns advance x but are not stored.
        if (x < p.width) p.pixels[static_cast<std::size_t>(y * p.width + x)] = value;
      }
    }
  }
  if (at != end) error = "bytes left between the pixel data and the palette marker";
  for (std::size_t i = 0; i < 256; ++i) {
    for (std::size_t k = 0; k < 3; ++k) p.palette[i][k] = byte(end + 1 + 3 * i + k);
  }
  return p;
}

// A file that cannot be opened reads as empty and is reported as "too short".
PcxPicture ReadPcx(const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  const std::string file(std::istreambuf_iterator<char>(in), {});
  return DecodePcxFile(file, error);
}

}  // namespace beluna::testing
