// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Reading a source file as numbered lines (LF or CR LF endings).
#pragma once

#include <string>
#include <vector>

namespace beluna::assetc {

struct SourceLine {
  int number = 0;
  std::string text;
};

struct SourceText {
  std::string file;
  std::vector<SourceLine> lines;
};

// Fails with a SourceError when the file cannot be read.
SourceText ReadSource(const std::string& path);

}  // namespace beluna::assetc
