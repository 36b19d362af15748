// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The game's text files (options, texts.dat, sounds, scene1.txt ..
// scene5.txt): read from their LF sources, checked against where the game
// shows them, written with CR LF line ends.
#pragma once

#include <map>
#include <string>

namespace beluna::assetc {

struct Size {
  int width = 0;
  int height = 0;
};
// Frame sizes of the compiled pictures, by name ("bln_wait", "m_3", ...).
using PictureSizes = std::map<std::string, Size>;

std::string CompileOptions(const std::string& path);
std::string CompileTexts(const std::string& path);
std::string CompileSounds(const std::string& path);
// Page 1 to 5; the lines must lie inside the page frame and clear of the
// page's pictures.
std::string CompileScene(const std::string& path, int page, const PictureSizes& sizes);

}  // namespace beluna::assetc
