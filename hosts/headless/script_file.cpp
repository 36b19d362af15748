// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Reading a script file in chunks, line by line, within its bounds.
#include "hosts/headless/script_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "hosts/common/messages/printable.hpp"

namespace beluna {
namespace {

std::string TooLarge() {
  return "it is larger than " + std::to_string(kMaxScriptBytes >> 20) +
         " MiB, the most a script may be";
}

// Appends `part` to `line`, which never grows past what shows that a line
// is too long.
void AppendBounded(std::string& line, std::string_view part) {
  line.append(part.substr(0, kMaxScriptLine + 1 - line.size()));
}

// The lines of the open file `fd` into `reader`; "" or why reading failed.
std::string ReadLines(int fd, ReplayScriptReader& reader) {
  std::string line;
  char chunk[1 << 16];
  std::uint64_t total = 0;
  for (;;) {
    const ssize_t count = ::read(fd, chunk, sizeof chunk);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return std::strerror(errno);
    if (count == 0) break;
    total += static_cast<std::uint64_t>(count);
    if (total > kMaxScriptBytes) return TooLarge();
    std::string_view rest(chunk, static_cast<std::size_t>(count));
    for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos;) {
      AppendBounded(line, rest.substr(0, end));
      if (!reader.Add(line)) return {};
      line.clear();
      rest.remove_prefix(end + 1);
    }
    AppendBounded(line, rest);
  }
  if (!line.empty()) reader.Add(line);
  return {};
}

}  // namespace

ReplayScript ReadScriptFile(const std::string& path) {
  const auto cannot = [&path](const std::string& reason) {
    ReplayScript failed;
    failed.error = "cannot read the script " + Printable(path) + ": " + reason;
    return failed;
  };
  // Not blocking keeps a pipe named as the script from holding up the start.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return cannot(std::strerror(errno));
  struct stat status {};
  std::string problem;
  if (::fstat(fd, &status) != 0) {
    problem = std::strerror(errno);
  } else if (S_ISDIR(status.st_mode)) {
    problem = "it is a directory";
  } else if (!S_ISREG(status.st_mode)) {
    problem = "it is not a plain file";
  } else if (static_cast<std::uint64_t>(status.st_size) > kMaxScriptBytes) {
    problem = TooLarge();
  }
  ReplayScriptReader reader;
  if (problem.empty()) problem = ReadLines(fd, reader);
  ::close(fd);
  if (!problem.empty()) return cannot(problem);
  ReplayScript script = reader.Finish();
  if (!script.ok()) script.error = Printable(path) + ": " + script.error;
  return script;
}

}  // namespace beluna
