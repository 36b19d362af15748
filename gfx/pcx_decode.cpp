// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The PCX reader shared by both picture loaders.
#include "gfx/pcx_decode.hpp"

#include <algorithm>
#include <span>
#include <string>

#include "platform/files/files.hpp"
#include "platform/services/errors.hpp"

namespace beluna {
namespace {

// The loaders' own file number, clear of the number 1 that the game's
// data-file readers use.
constexpr int kPictureFile = 255;
constexpr std::int32_t kHeaderSize = 128;
constexpr std::int32_t kPaletteSize = 768;

constexpr std::uint16_t kSiteBadSize = 0x0411;
constexpr std::uint16_t kSiteEndsEarly = 0x0412;
constexpr std::uint16_t kSiteRunPastRow = 0x0413;

DecodedPicture g_picture;

// Closes the picture file however the decoding ends.
struct PictureFile {
  explicit PictureFile(std::string_view name) { OpenFile(name, kPictureFile, FileMode::Binary); }
  ~PictureFile() { CloseFile(kPictureFile); }
  PictureFile(const PictureFile&) = delete;
  PictureFile& operator=(const PictureFile&) = delete;
};

int Word(const std::uint8_t* bytes) { return bytes[0] | (bytes[1] << 8); }

[[noreturn]] void Malformed(std::uint16_t site, std::string_view name, const std::string& what,
                            ErrorCode code = ErrorCode::IllegalFunctionCall) {
  Fail(code, site, std::string(name) + ": " + what);
}

// The pixel data, from byte 129 up to the palette, read a piece at a time:
// however large the file, only the piece is held.
class PixelData {
 public:
  PixelData(std::string_view name, std::int32_t paletteAt) : name_(name), end_(paletteAt) {}

  int Next() {
    if (next_ == filled_) Fill();
    return piece_[next_++];
  }

 private:
  void Fill() {
    if (position_ >= end_) {
      Malformed(kSiteEndsEarly, name_, "picture data ends early", ErrorCode::InputPastEndOfFile);
    }
    filled_ = static_cast<std::size_t>(std::min<std::int32_t>(end_ - position_, kPiece));
    ReadBytes(kPictureFile, position_, std::span<std::uint8_t>(piece_.data(), filled_));
    position_ += static_cast<std::int32_t>(filled_);
    next_ = 0;
  }

  static constexpr std::int32_t kPiece = 4096;
  std::string_view name_;
  std::int32_t end_;
  std::int32_t position_ = kHeaderSize + 1;
  std::array<std::uint8_t, kPiece> piece_{};
  std::size_t next_ = 0;
  std::size_t filled_ = 0;
};

}  // namespace

DecodedPicture& DecodePcx(std::string_view fileName) {
  DecodedPicture& picture = g_picture;
  const PictureFile file(fileName);
  const std::int32_t length = FileLength(kPictureFile);
  if (length < kPaletteSize) {
    // The palette would start before the first byte: the read itself fails.
    std::array<std::uint8_t, 3> entry{};
    try {
      ReadBytes(kPictureFile, length - (kPaletteSize - 1), entry);
    } catch (RuntimeError& error) {
      if (length > 0) {
        error.cause = std::string(fileName) + ": " + std::to_string(length) +
                      " bytes, too short for a picture";
      }
      throw;
    }
  }
  std::array<std::uint8_t, kHeaderSize> header{};
  ReadBytes(kPictureFile, 1, header);
  const int width = static_cast<std::int16_t>(Word(&header[8])) + 1;
  const int height = static_cast<std::int16_t>(Word(&header[10])) + 1;
  if (width < 1 || height < 1) Malformed(kSiteBadSize, fileName, "picture width or height is 0");
  if (width > kMaxPictureWidth || width * height > kMaxPicturePixels) {
    Malformed(
        kSiteBadSize, fileName,
        "picture of " + std::to_string(width) + " x " + std::to_string(height) + " is too large");
  }
  // Rows are encoded to the header's bytes per line; the columns past the
  // width are padding.
  const int rowBytes = std::max(width, Word(&header[66]));

  const std::int32_t paletteAt = length - (kPaletteSize - 1);
  PixelData data(fileName, paletteAt);
  int highest = 0;
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row =
        picture.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    for (int x = 0; x < rowBytes;) {
      int count = 1;
      int value = data.Next();
      if (value >= 192) {
        count = value - 192;
        value = data.Next();
        if (x + count > rowBytes) Malformed(kSiteRunPastRow, fileName, "run past the end of a row");
      }
      if (x < width) {
        highest = std::max(highest, value);
        std::fill_n(row + x, std::min(count, width - x), static_cast<std::uint8_t>(value));
      }
      x += count;
    }
  }
  picture.width = width;
  picture.height = height;
  picture.highest = highest;
  std::array<std::uint8_t, kPaletteSize> palette{};
  ReadBytes(kPictureFile, paletteAt, palette);
  for (int j = 0; j <= highest; ++j) {
    picture.colours[static_cast<std::size_t>(j)] = {
        static_cast<std::int16_t>(palette[3 * j] / 4),
        static_cast<std::int16_t>(palette[3 * j + 1] / 4),
        static_cast<std::int16_t>(palette[3 * j + 2] / 4)};
  }
  return picture;
}

}  // namespace beluna
