// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Splits a source file into numbered lines.
#include "tools/assetc/source_text.hpp"

#include <fstream>
#include <sstream>

#include "tools/assetc/source_error.hpp"

namespace beluna::assetc {

SourceText ReadSource(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SourceError(path, 0, "cannot open the file");
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string all = buffer.str();
  SourceText text{path, {}};
  std::size_t start = 0;
  int number = 1;
  while (start < all.size()) {
    std::size_t end = all.find('\n', start);
    if (end == std::string::npos) end = all.size();
    std::string line = all.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    text.lines.push_back({number++, line});
    start = end + 1;
  }
  return text;
}

}  // namespace beluna::assetc
