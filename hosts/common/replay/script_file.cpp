// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Reading a script file in chunks, line by line, within its bounds.
#include "hosts/common/replay/script_file.hpp"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "hosts/common/messages/printable.hpp"
#include "system/system_files.hpp"

namespace beluna {
namespace {

std::string TooLarge() {
  return "it is larger than " + std::to_string(kMaxScriptBytes >> 20) +
         " MiB, the most a script may be";
}

// Appends `part` to `line`, which never grows past what shows that a line
// is too long, a byte order mark and a CR around it.
void AppendBounded(std::string& line, std::string_view part) {
  line.append(part.substr(0, kMostScriptLineKept - line.size()));
}

// The lines of the open file `file` into `reader`; "" or why reading
// failed.
std::string ReadLines(system::Handle file, ReplayScriptReader& reader) {
  std::string line;
  std::uint8_t chunk[1 << 16];
  std::uint64_t total = 0;
  for (;;) {
    const std::int64_t count = system::Read(file, chunk, sizeof chunk);
    if (count < 0) return std::strerror(errno);
    if (count == 0) break;
    total += static_cast<std::uint64_t>(count);
    if (total > kMaxScriptBytes) return TooLarge();
    std::string_view rest(reinterpret_cast<const char*>(chunk), static_cast<std::size_t>(count));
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
  // The open never waits for a pipe or a device named as the script.
  const system::Opened file = system::OpenPlainFile(path);
  if (file.refusal == system::Refusal::Directory) return cannot("it is a directory");
  if (file.refusal == system::Refusal::NotPlain) return cannot("it is not a plain file");
  if (file.refusal != system::Refusal::None) return cannot(std::strerror(file.error));
  std::string problem;
  if (static_cast<std::uint64_t>(file.length) > kMaxScriptBytes) problem = TooLarge();
  ReplayScriptReader reader;
  if (problem.empty()) problem = ReadLines(file.handle, reader);
  system::Close(file.handle);
  if (!problem.empty()) return cannot(problem);
  ReplayScript script = reader.Finish();
  if (!script.ok()) script.error = Printable(path) + ": " + script.error;
  return script;
}

}  // namespace beluna
