// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Decoding a 256-colour PCX file into the toolkit's working picture: the
// size from the header, the run-length encoded rows (padding to the header's
// bytes per line dropped), the highest index used and the colours 0 to it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "gfx/pcx.hpp"
#include "platform/services/screen_size.hpp"

namespace beluna {

// The largest picture the working picture holds: a full screen.
inline constexpr int kMaxPicturePixels = kScreenPixels;
// The widest picture an image block header can describe.
inline constexpr int kMaxPictureWidth = 8191;

struct DecodedPicture {
  int width = 0;
  int height = 0;
  int highest = 0;  // the highest index that the pixel data uses
  std::array<std::uint8_t, kMaxPicturePixels> pixels{};  // row by row, width apart
  std::array<ColourRecord, 256> colours{};               // 6-bit, entries 0 to highest
};

// Decodes `fileName` into the working picture. A file that is not a PCX
// picture the toolkit can hold ends with a fatal error naming it.
DecodedPicture& DecodePcx(std::string_view fileName);

}  // namespace beluna
