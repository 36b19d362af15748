// A contact sheet: every picture, each strip frame apart, and the greyed
// status icons, at three times their size on one PNG, for judging the art.
#pragma once

#include <string>

#include "tools/assetc/content.hpp"

namespace beluna::assetc {

void WriteContactSheet(const Content& content, const std::string& path);

}  // namespace beluna::assetc
