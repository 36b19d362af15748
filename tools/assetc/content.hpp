// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The whole content set: every picture read (or drawn) and checked against
// its rule, and the compiled files of the data directory.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/assetc/colour.hpp"

namespace beluna::assetc {

struct Content {
  std::map<std::string, Picture> pictures;  // by name, without ".pcx"
  // File name in the data directory -> its bytes.
  std::map<std::string, std::vector<std::uint8_t>> files;
};

// Reads assets/ and checks every rule; fails with a SourceError.
Content CompileContent(const std::string& assetsDir);

}  // namespace beluna::assetc
