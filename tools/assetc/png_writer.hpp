// A minimal true-colour PNG writer (stored deflate blocks), enough for the
// contact sheet.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace beluna::assetc {

// `rgb` holds width x height x 3 bytes; returns false when the file cannot
// be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb);

}  // namespace beluna::assetc
