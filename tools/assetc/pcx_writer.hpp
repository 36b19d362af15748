// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Standard 8-bit PCX files: 128-byte header, run-length data, the 0x0C
// marker and a 768-byte palette.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/assetc/colour.hpp"

namespace beluna::assetc {

// The picture's palette: its colours in order of first appearance, row by
// row from the top-left, so the top-left pixel's colour is index 0 and the
// indices in use run densely from 0. Fails (std::length_error) beyond 256.
std::vector<Colour> PictureColours(const Picture& picture);

// The picture's width must be even.
std::vector<std::uint8_t> EncodePcx(const Picture& picture);

}  // namespace beluna::assetc
