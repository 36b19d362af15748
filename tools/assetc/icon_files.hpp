// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// What the build makes of the icon art: the PNG icons of the hicolor theme,
// the page's PNG icons and the window icon compiled into the window's
// library.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/assetc/icon_art.hpp"

namespace beluna::assetc {

// Writes DIR/NxN/apps/beluna.png for every size of kIconSizes.
void WriteThemeIcons(const IconArt& art, const std::filesystem::path& dir);
// Writes DIR/icon-N.png for every size of kWebIconSizes, and the maskable
// icon DIR/icon-maskable.png.
void WriteWebIcons(const IconArt& art, const std::filesystem::path& dir);

// The maskable icon's size: a launcher may cut it to any shape that keeps
// its middle circle, four fifths of its width across.
inline constexpr int kMaskableIconSize = 512;
// The maskable icon: the art at half its width in the middle, well inside
// that circle, on opaque black, as RGBA bytes.
std::vector<std::uint8_t> MaskableIconRgba(const IconArt& art);

// The C++ source that defines kWindowIconPixels.
std::string WindowIconSource(const IconArt& art);

}  // namespace beluna::assetc
