// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Fixture files, error capture and shell commands.
#include "support/toolkit_support.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/files/files.hpp"

namespace beluna::testing {

FileFixture::FileFixture() { SetFileRoot(dir_.path().string()); }

FileFixture::~FileFixture() {
  CloseAllFiles();
  SetFilePlaces({});
}

void FileFixture::Write(const std::string& name, std::string_view bytes) const {
  const auto path = dir_.path() / name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> FileFixture::Entries() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_.path())) {
    names.push_back(std::filesystem::relative(entry.path(), dir_.path()).string());
  }
  return names;
}

std::optional<RuntimeError> ErrorOf(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const RuntimeError& error) {
    return error;
  }
  return std::nullopt;
}

int ErrorNumberOf(const std::function<void()>& operation) {
  const auto error = ErrorOf(operation);
  return error ? error->number : 0;
}

bool Shell(const std::string& command) { return std::system(command.c_str()) == 0; }

}  // namespace beluna::testing
