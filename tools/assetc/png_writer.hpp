// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// True-colour PNG files: the contact sheet and the desktop icons.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace beluna::assetc {

// `pixels` holds width x height x `channels` bytes, 3 for RGB or 4 for
// RGBA; returns false when the file cannot be written.
bool WritePng(const std::string& path, int width, int height,
              const std::vector<std::uint8_t>& pixels, int channels = 3);

}  // namespace beluna::assetc
