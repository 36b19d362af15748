// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// beluna_assetc: the asset compiler.
//
//   beluna_assetc data ASSETS OUTDIR      compile assets/ into the data directory
//   beluna_assetc sheet ASSETS OUT.png    every picture at its 4:3 shape, 3x wide
//   beluna_assetc icons ASSETS OUTDIR     the desktop icons: OUTDIR/NxN/apps/beluna.png
//   beluna_assetc web-icons ASSETS OUTDIR the page's icons: OUTDIR/icon-N.png
//   beluna_assetc window-icon ASSETS OUT.cpp  the window icon's pixels
//
// A source that breaks a rule is reported with its file and line, the exit
// status is 1 and nothing is written: the data directory is built beside
// its place and swapped in only when complete.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "tools/assetc/contact_sheet.hpp"
#include "tools/assetc/content.hpp"
#include "tools/assetc/generated_source.hpp"
#include "tools/assetc/icon_art.hpp"
#include "tools/assetc/icon_files.hpp"
#include "tools/assetc/source_error.hpp"

namespace {

namespace fs = std::filesystem;
using namespace beluna::assetc;

// Replaces `target` with the finished `staged` file or directory.
void SwapIn(const fs::path& staged, const fs::path& target) {
  const fs::path old = target.string() + ".old";
  fs::remove_all(old);
  if (fs::exists(target)) fs::rename(target, old);
  fs::rename(staged, target);
  fs::remove_all(old);
}

void CompileData(const std::string& assets, const fs::path& out) {
  const Content content = CompileContent(assets);
  const fs::path staged = out.string() + ".tmp";
  fs::remove_all(staged);
  fs::create_directories(staged);
  for (const auto& [name, bytes] : content.files) {
    WriteFile(staged / name, std::string(bytes.begin(), bytes.end()));
  }
  SwapIn(staged, out);
}

void CompileIcons(const std::string& assets, const fs::path& out,
                  void (*write)(const IconArt&, const fs::path&)) {
  const IconArt art = IconArt::Read(assets);
  const fs::path staged = out.string() + ".tmp";
  fs::remove_all(staged);
  write(art, staged);
  SwapIn(staged, out);
}

int Usage() {
  std::fprintf(stderr,
               "usage: beluna_assetc data ASSETS OUTDIR\n"
               "       beluna_assetc sheet ASSETS OUT.png\n"
               "       beluna_assetc icons ASSETS OUTDIR\n"
               "       beluna_assetc web-icons ASSETS OUTDIR\n"
               "       beluna_assetc window-icon ASSETS OUT.cpp\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Usage();
  const std::string mode = argv[1];
  try {
    if (mode == "data") {
      CompileData(argv[2], argv[3]);
    } else if (mode == "sheet") {
      WriteContactSheet(CompileContent(argv[2]), argv[3]);
    } else if (mode == "icons") {
      CompileIcons(argv[2], argv[3], &WriteThemeIcons);
    } else if (mode == "web-icons") {
      CompileIcons(argv[2], argv[3], &WriteWebIcons);
    } else if (mode == "window-icon") {
      WriteSource(WindowIconSource(IconArt::Read(argv[2])), argv[3]);
    } else {
      return Usage();
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "beluna_assetc: %s\n", e.what());
    return 1;
  }
  return 0;
}
