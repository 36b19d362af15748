// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Writing the record a whole line at a time; a line the disk takes only in
// part is cut off again, so the file never ends inside a line.
#include "hosts/common/replay/session_record.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "hosts/common/keys/key_names.hpp"
#include "hosts/common/messages/printable.hpp"
#include "hosts/common/replay/replay_script.hpp"
#include "hosts/os/descriptors.hpp"
#include "platform/services/keyboard.hpp"
#include "system/utf8_path.hpp"

namespace beluna {
namespace {

// The --max-ticks value is rewritten in place, in a field of this many
// characters, padded with blanks at the line's end.
constexpr std::size_t kTicksWidth = 12;

// `path` as a name that means the same file from any folder.
std::string Absolute(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute =
      std::filesystem::absolute(system::PathFromUtf8(path), error);
  return error ? path : system::Utf8(absolute);
}

bool HasControl(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

}  // namespace

std::string TimeOfDayText(std::uint32_t seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%02u:%02u:%02u", seconds / 3600 % 24, seconds / 60 % 60,
                seconds % 60);
  return text;
}

std::string ShellWord(std::string_view text, Prompt prompt) {
  constexpr std::string_view kLettersAndDigits =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  const std::string plain =
      std::string(kLettersAndDigits) + (prompt == Prompt::Cmd ? "_@+=:,./\\-" : "_@%+=:,./-");
  if (!text.empty() && text.find_first_not_of(plain) == std::string_view::npos) {
    return std::string(text);
  }
  if (prompt == Prompt::PosixShell) {
    std::string word = "'";
    for (const char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
  }
  std::string word = "\"";
  std::size_t backslashes = 0;
  for (const char c : text) {
    if (c == '"') word.append(backslashes + 1, '\\');
    backslashes = c == '\\' ? backslashes + 1 : 0;
    word += c;
  }
  return word.append(backslashes, '\\') + "\"";
}

SessionRecord::~SessionRecord() {
  if (fd_ >= 0) CloseDescriptor(fd_);
}

bool SessionRecord::Open(const std::string& path, const RecordedRun& run, std::string& error) {
  const std::string cannot = "cannot write the record " + Printable(path) + ": ";
  for (const std::string& name : {path, run.dataDirectory}) {
    if (HasControl(name)) {
      error = cannot + Quoted(name) + " holds a control character, which its first line cannot say";
      return false;
    }
  }
  // Refused before the file is opened, so that no empty file stays.
  if (const std::string problem = UnwritableName(path); !problem.empty()) {
    error = cannot + problem;
    return false;
  }
  fd_ = OpenHeldForWriting(path, made_);
  if (fd_ < 0) {
    error = cannot + (errno == ENXIO   ? "it is not a plain file"
                      : errno == EBUSY ? "another run is writing it"
                                       : std::strerror(errno));
    return false;
  }
  path_ = path;
  first_ = "# replay: beluna --headless --start " + TimeOfDayText(run.startSeconds);
  const Prompt prompt = SystemPrompt();
  if (!run.dataDirectory.empty()) {
    first_ += " --data " + ShellWord(Absolute(run.dataDirectory), prompt);
  }
  first_ += " --script " + ShellWord(Absolute(path), prompt) + " --max-ticks ";
  ticksField_ = first_.size();
  first_ += std::string(kTicksWidth, ' ') + "\n";
  return true;
}

bool SessionRecord::Start(std::string& error) {
  if (CutFile(fd_, 0) && WriteAt(fd_, first_, 0) && MarkTicks(1)) {
    size_ = first_.size();
    return true;
  }
  error = "cannot write the record " + Printable(path_) + ": " + std::strerror(errno);
  CloseDescriptor(fd_);
  fd_ = -1;
  return false;
}

void SessionRecord::Abandon() {
  if (fd_ < 0) return;
  // Removed while it is still held, so that no other run has begun it.
  if (made_) RemoveFile(path_);
  CloseDescriptor(fd_);
  fd_ = -1;
}

bool SessionRecord::MarkTicks(std::uint64_t ticks) {
  std::string field = std::to_string(ticks);
  // Past the field's width (centuries of ticks) the value stays as it was.
  if (field.size() > kTicksWidth) return true;
  field.resize(kTicksWidth, ' ');
  return WriteAt(fd_, field, ticksField_);
}

void SessionRecord::Stop(const std::string& reason) {
  failure_ = "the record " + Printable(path_) + " stopped: " + reason;
  // What a line left half written is cut off.
  if (!CutFile(fd_, size_)) failure_ += " (its last line is cut)";
  CloseDescriptor(fd_);
  fd_ = -1;
}

void SessionRecord::Line(std::uint64_t tick, const std::string& command) {
  Write(tick, std::to_string(tick) + " " + command + "\n");
}

void SessionRecord::Write(std::uint64_t tick, const std::string& line) {
  if (fd_ < 0 || size_ == 0) return;
  if (line.size() > limit_ - size_) {
    return Stop("it reached its bound of " + std::to_string(limit_ / 1024) + " KiB");
  }
  if (!WriteAt(fd_, line, size_)) return Stop(std::strerror(errno));
  size_ += line.size();
  if (!MarkTicks(tick + 1)) Stop(std::strerror(errno));
}

void SessionRecord::Key(std::uint64_t tick, std::string_view keyString) {
  Line(tick, "key " + KeyName(keyString));
}

void SessionRecord::Shot(std::uint64_t tick, std::string_view fileName) {
  // A name with blanks goes in quotes, as the script reader takes it.
  const bool quoted = fileName.find_first_of(" \t#") != std::string_view::npos;
  Line(tick, "shot " + (quoted ? "\"" + std::string(fileName) + "\"" : std::string(fileName)));
}

void SessionRecord::Quit(std::uint64_t tick) { Line(tick, "quit"); }

void SessionRecord::Speed(std::uint64_t tick, int percent) {
  Write(tick, SpeedNoteLine({tick, percent}) + "\n");
}

void SessionRecord::Note(std::uint64_t tick, std::string_view text) {
  Write(tick, "# " + std::string(text) + "\n");
}

void SessionRecord::End(std::uint64_t tick) {
  if (fd_ >= 0 && size_ > 0 && !MarkTicks(tick + 1)) Stop(std::strerror(errno));
}

}  // namespace beluna
