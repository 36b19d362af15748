// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The larger pictures, drawn by code: the logo, the three sky pictures and
// the intro. All but the intro use master palette colours only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tools/assetc/colour.hpp"
#include "tools/assetc/font.hpp"
#include "tools/assetc/palette.hpp"

namespace beluna::assetc {

// The picture of that name when it is drawn by code. `earlier` holds the
// pictures made before it (the intro shows the heroine and the logo).
std::optional<Picture> PaintPicture(std::string_view name, const MasterPalette& palette,
                                    const FontBytes& font,
                                    const std::map<std::string, Picture>& earlier);

}  // namespace beluna::assetc
