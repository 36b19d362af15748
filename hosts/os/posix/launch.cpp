// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The program from /proc/self/exe, spawned; each one started is reaped
// once it has ended, as the next is started, so none is left a zombie for
// long.
#include "hosts/os/launch.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

extern char** environ;

namespace beluna {
namespace {

std::vector<pid_t>& Started() {
  static std::vector<pid_t> started;
  return started;
}

void ReapEnded() {
  std::vector<pid_t>& started = Started();
  started.erase(std::remove_if(started.begin(), started.end(),
                               [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; }),
                started.end());
}

}  // namespace

std::string StartThisProgram(const std::vector<std::string>& arguments) {
  ReapEnded();
  std::error_code error;
  const std::string self = std::filesystem::read_symlink("/proc/self/exe", error).string();
  if (error) return "the system does not tell where this program is: " + error.message();
  std::vector<char*> argv{const_cast<char*>(self.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (const int failed =
          ::posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ)) {
    return std::strerror(failed);
  }
  Started().push_back(pid);
  return "";
}

}  // namespace beluna
