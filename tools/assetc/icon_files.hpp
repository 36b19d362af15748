// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// What the build makes of the icon art: the PNG icons of the hicolor theme,
// the page's PNG icons and the window icon compiled into the window's
// library.
#pragma once

#include <filesystem>
#include <string>

#include "tools/assetc/icon_art.hpp"

namespace beluna::assetc {

// Writes DIR/NxN/apps/beluna.png for every size of kIconSizes.
void WriteThemeIcons(const IconArt& art, const std::filesystem::path& dir);
// Writes DIR/icon-N.png for every size of kWebIconSizes.
void WriteWebIcons(const IconArt& art, const std::filesystem::path& dir);

// The C++ source that defines kWindowIconPixels.
std::string WindowIconSource(const IconArt& art);

}  // namespace beluna::assetc
