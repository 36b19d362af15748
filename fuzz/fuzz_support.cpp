// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The fuzz directory: made once per process, searched by the file rules.
#include "fuzz_support.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/files/files.hpp"

namespace beluna::fuzz {
namespace {

// Kept alive to the very end, for the exit handler that removes it.
const std::string& Directory() {
  static const std::string& directory = *new std::string([] {
    std::string pattern = (std::filesystem::temp_directory_path() / "beluna-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    SetFileRoot(pattern);
    std::atexit([] { std::filesystem::remove_all(Directory()); });
    return pattern;
  }());
  return directory;
}

}  // namespace

std::string WriteInput(const char* name, const std::uint8_t* data, std::size_t size) {
  const std::string path = Directory() + "/" + name;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);
  return name;
}

}  // namespace beluna::fuzz
