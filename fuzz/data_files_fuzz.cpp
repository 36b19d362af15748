// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Fuzzes the readers of the options, text table, sound list and scene files.
// The first byte picks the reader (and the scene's page), the rest is the file.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/data_files.hpp"
#include "game/globals.hpp"
#include "platform/files/files.hpp"
#include "platform/services/errors.hpp"

using namespace beluna;

namespace {

// A private data directory, searched by the file rules, removed at exit.
const std::filesystem::path& DataDirectory() {
  static const std::filesystem::path& root = *new std::filesystem::path([] {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "beluna-data-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    std::filesystem::create_directory(std::filesystem::path(pattern) / "data");
    SetFileRoot(pattern);
    std::atexit([] { std::filesystem::remove_all(DataDirectory()); });
    return std::filesystem::path(pattern);
  }());
  return root;
}

void WriteDataFile(const char* name, const std::uint8_t* data, std::size_t size) {
  const std::string path = (DataDirectory() / "data" / name).string();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int choice = data[0] % 8;
  ++data;
  --size;
  try {
    switch (choice) {
      case 0:
        WriteDataFile("options", data, size);
        LoadOptions();
        break;
      case 1:
        WriteDataFile("texts.dat", data, size);
        LoadTexts();
        break;
      case 2:
        WriteDataFile("sounds", data, size);
        LoadSounds();
        break;
      default: {
        const int page = choice - 2;
        const std::string name = "scene" + std::to_string(page) + ".txt";
        WriteDataFile(name.c_str(), data, size);
        LoadScene("DATA\\" + name, page);
        break;
      }
    }
  } catch (const RuntimeError&) {
  }
  CloseAllFiles();
  return 0;
}
