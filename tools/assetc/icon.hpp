// The desktop icon: the heroine's portrait cut from the intro picture.
#pragma once

#include <string>

#include "tools/assetc/content.hpp"

namespace beluna::assetc {

inline constexpr int kIconSize = 64;

void WriteIcon(const Content& content, const std::string& path);

}  // namespace beluna::assetc
