// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Writing the record line by line, flushed at once, so that a session that
// ends badly still leaves its record behind.
#include "hosts/sdl/recording/session_record.hpp"

#include <cerrno>
#include <cstring>

#include "hosts/common/keys/key_names.hpp"
#include "hosts/os/files.hpp"
#include "platform/services/keyboard.hpp"

namespace beluna {

std::string TimeOfDayText(std::uint32_t seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%02u:%02u:%02u", seconds / 3600 % 24, seconds / 60 % 60,
                seconds % 60);
  return text;
}

SessionRecord::~SessionRecord() {
  if (file_ != nullptr) std::fclose(file_);
}

bool SessionRecord::Open(const std::string& path, std::uint32_t startSeconds, std::string& error) {
  file_ = OpenStream(path, "wb");
  if (file_ == nullptr) {
    error = "cannot write the record " + path + ": " + std::strerror(errno);
    return false;
  }
  std::fprintf(file_, "# replay: beluna --headless --script %s --start %s\n", path.c_str(),
               TimeOfDayText(startSeconds).c_str());
  std::fflush(file_);
  return true;
}

void SessionRecord::Line(std::uint64_t tick, const std::string& command) {
  if (file_ == nullptr) return;
  std::fprintf(file_, "%llu %s\n", static_cast<unsigned long long>(tick), command.c_str());
  std::fflush(file_);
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

}  // namespace beluna
