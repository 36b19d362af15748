// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Helpers of the in-process tests: fixture files in a temporary folder
// searched by the file rules, the run-time error that an operation ends
// with, and shell commands.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/errors.hpp"
#include "support/temp_dir.hpp"

namespace beluna::testing {

// A temporary folder that is the only search folder while it lives.
class FileFixture {
 public:
  FileFixture();
  ~FileFixture();
  const std::filesystem::path& path() const { return dir_.path(); }
  // Writes `bytes` to `name` (a path relative to the folder).
  void Write(const std::string& name, std::string_view bytes) const;
  std::vector<std::string> Entries() const;

 private:
  TempDir dir_;
};

// The error an operation ends with, if any.
std::optional<RuntimeError> ErrorOf(const std::function<void()>& operation);
// The error number, or 0 when the operation ends normally.
int ErrorNumberOf(const std::function<void()>& operation);

// Runs a shell command; true when it exits with status 0.
bool Shell(const std::string& command);

}  // namespace beluna::testing
