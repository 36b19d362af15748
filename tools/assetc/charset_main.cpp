// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// beluna_charset: the machine's built-in character set, generated from the
// game's font source.
//
//   beluna_charset FONT OUT.cpp
//
// A tool of its own, apart from the asset compiler: the machine services
// are compiled with its output, and the asset compiler links them.
#include <cstdio>
#include <exception>

#include "tools/assetc/font.hpp"
#include "tools/assetc/generated_source.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: beluna_charset FONT OUT.cpp\n");
    return 2;
  }
  try {
    beluna::assetc::WriteSource(beluna::assetc::CharsetSource(beluna::assetc::ReadFont(argv[1])),
                                argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "beluna_charset: %s\n", e.what());
    return 1;
  }
  return 0;
}
