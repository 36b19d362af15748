// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Pixel grids: a picture (or the frames of a strip) written as rows of
// palette symbols. A source holds one or more frames, each opened by a line
// "frame"; lines starting with "#" are comments. Frames are placed side by
// side and must all have the same size.
#pragma once

#include <string>

#include "tools/assetc/colour.hpp"
#include "tools/assetc/palette.hpp"

namespace beluna::assetc {

Picture ReadGrid(const std::string& path, const MasterPalette& palette);

}  // namespace beluna::assetc
