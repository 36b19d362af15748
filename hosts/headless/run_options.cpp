// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The script file of a --headless run, and the rest of its options.
#include "hosts/headless/run_options.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "hosts/os/files.hpp"

namespace beluna {
namespace {

// The whole text of a script file; false, with the reason, when it cannot be
// read (a directory, a missing or unreadable file).
bool ReadScriptFile(const std::string& path, std::string& text, std::string& problem) {
  std::FILE* file = OpenStream(path, "rb");
  if (file == nullptr) {
    problem = std::strerror(errno);
    return false;
  }
  char chunk[4096];
  for (std::size_t count; (count = std::fread(chunk, 1, sizeof chunk, file)) > 0;) {
    text.append(chunk, count);
  }
  const int error = std::ferror(file) != 0 ? errno : 0;
  std::fclose(file);
  if (error != 0) problem = error == EISDIR ? "it is a directory" : std::strerror(error);
  return error == 0;
}

}  // namespace

bool HeadlessRunOptions(const CommandLine& command, HeadlessOptions& options) {
  options.audioPath = command.audioPath;
  if (command.startSeconds) options.startSeconds = *command.startSeconds;
  if (command.maxTicks) options.maxTicks = *command.maxTicks;
  if (command.scriptPath.empty()) return true;
  const std::string& path = command.scriptPath;
  std::string text, problem;
  if (!ReadScriptFile(path, text, problem)) {
    std::fprintf(stderr, "beluna: cannot read the script %s: %s\n", path.c_str(), problem.c_str());
    return false;
  }
  options.script = ParseReplayScript(text);
  if (!options.script.ok()) {
    std::fprintf(stderr, "beluna: %s: %s\n", path.c_str(), options.script.error.c_str());
    return false;
  }
  return true;
}

}  // namespace beluna
