// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The record of a session in a window, written as it goes in the headless
// replay script format: a first line that says how to replay it, then every
// key with the clock tick at which it entered the game's key buffer, every
// screenshot as a shot line, and a quit where the window was closed.
// Replayed headless from the same start, it gives the same screens.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace beluna {

class SessionRecord {
 public:
  SessionRecord() = default;
  ~SessionRecord();
  SessionRecord(const SessionRecord&) = delete;
  SessionRecord& operator=(const SessionRecord&) = delete;

  // Starts the record at `path` for a clock that starts at `startSeconds`
  // past midnight; false (with `error` set) when it cannot be written.
  bool Open(const std::string& path, std::uint32_t startSeconds, std::string& error);
  bool IsOpen() const { return file_ != nullptr; }
  // `tick` counts clock ticks since the run began.
  void Key(std::uint64_t tick, std::string_view keyString);
  void Shot(std::uint64_t tick, std::string_view fileName);
  void Quit(std::uint64_t tick);

 private:
  void Line(std::uint64_t tick, const std::string& command);

  std::FILE* file_ = nullptr;
};

// "HH:MM:SS" of a time of day in seconds.
std::string TimeOfDayText(std::uint32_t seconds);

}  // namespace beluna
