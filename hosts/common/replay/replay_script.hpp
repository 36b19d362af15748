// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The replay script of a headless run: one command per line,
//   T key NAME   T shot FILE   T quit
// with blank lines ignored and '#' starting a comment, on a line of its own
// or after a command; a UTF-8 byte order mark before the first line is
// skipped. Scripts and records are shared with strangers, so a shot's FILE
// is a relative name ending in .png that never climbs out of its folder
// with "..": the shot is written in the working directory or --shots DIR.
// A record notes the game speed it was played at in comments of their own,
//   # speed P% from tick T
// which a watched record follows; a replay, which has no pace, passes them
// over as it does every comment.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace beluna {

struct ReplayCommand {
  enum class Kind { Key, Shot, Quit };
  std::uint64_t tick = 0;
  Kind kind = Kind::Quit;
  std::string argument;  // the key string, or the shot's file name
  std::uint64_t line = 0;
};

// A record's note of the game speed, in per cent, from a tick on.
struct SpeedNote {
  std::uint64_t tick = 0;
  int percent = 100;
  bool operator==(const SpeedNote&) const = default;
};

struct ReplayScript {
  std::vector<ReplayCommand> commands;  // ordered by tick, file order within a tick
  std::vector<SpeedNote> speeds;        // ordered by tick, file order within a tick
  std::string error;                    // "line N: ..." when the script is malformed
  // The time of day a record's first line starts its replay at
  // ("# replay: beluna --headless ... --start HH:MM:SS ..."), in seconds
  // since midnight; none when the script starts with no such line.
  std::optional<std::uint32_t> recordStart;
  bool ok() const { return error.empty(); }
};

// The comment line that notes a speed; its words, for the record's writer.
std::string SpeedNoteLine(const SpeedNote& note);

// The longest line a script may have, in bytes without its line end (a
// CRLF's CR too) and, on the first line, without a byte order mark.
inline constexpr std::size_t kMaxScriptLine = 4096;
// What a reader keeps of a longer line: enough to tell that it is longer.
inline constexpr std::size_t kMostScriptLineKept = kMaxScriptLine + 5;

// Reads a script a line at a time, as a file gives them.
class ReplayScriptReader {
 public:
  // Takes the next line, without its '\n' (a longer line than
  // kMostScriptLineKept may come cut to that length). False once a line is
  // malformed: the script then holds no commands and its error says why.
  bool Add(std::string_view line);
  // The script read, its commands in tick order.
  ReplayScript Finish();

 private:
  ReplayScript script_;
  std::uint64_t lineNumber_ = 0;
};

// Reads the whole `text` of a script.
ReplayScript ParseReplayScript(std::string_view text);

}  // namespace beluna
