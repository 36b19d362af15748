// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The record of a session in a window, written as it goes in the headless
// replay script format: a first line that says how to replay it, then every
// key with the clock tick at which it entered the game's key buffer, every
// screenshot as a shot line, a comment at each change of the game speed,
// and a quit where the window was closed.
// Replayed headless with the first line's command, it gives the same
// screens. Every write is checked and whole lines only stay in the file, so
// a record cut short by a full disk still replays as far as it goes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "hosts/os/console.hpp"

namespace beluna {

// What the first line needs to replay the session as it was.
struct RecordedRun {
  std::uint32_t startSeconds = 0;  // the clock's time of day at tick 0
  std::string dataDirectory;       // --data as given, "" when the game searched
};

class SessionRecord {
 public:
  SessionRecord() = default;
  ~SessionRecord();
  SessionRecord(const SessionRecord&) = delete;
  SessionRecord& operator=(const SessionRecord&) = delete;

  // Opens the record at `path` (made when missing) and holds it for this
  // run alone, without waiting: a file another run holds, a name with a
  // control character or one the system would not write (UnwritableName),
  // and anything but a plain file (a pipe is refused without waiting for a
  // reader) give false with `error` set. Nothing is written yet: an
  // existing file keeps its bytes until Start.
  bool Open(const std::string& path, const RecordedRun& run, std::string& error);
  // Empties the file and writes its first line, `# replay: beluna
  // --headless --start HH:MM:SS [--data DIR] --script FILE --max-ticks N`,
  // the names made absolute (so that it replays from any folder) and
  // quoted for the system's prompt; false, with `error` set, when it cannot.
  bool Start(std::string& error);
  // Gives the record up before Start, as a run that never began: a file
  // that Open made is removed, one that was there stays as it was.
  void Abandon();
  // `tick` counts clock ticks since the run began.
  void Key(std::uint64_t tick, std::string_view keyString);
  void Shot(std::uint64_t tick, std::string_view fileName);
  void Quit(std::uint64_t tick);
  // The game speed is `percent` from `tick` on ("# speed P% from tick T").
  void Speed(std::uint64_t tick, int percent);
  // A comment of tick `tick`, "# TEXT", which a replay passes over (a
  // game's line: hosts/common/results/game_row.hpp).
  void Note(std::uint64_t tick, std::string_view text);
  // The record stops, as on a full disk, before a line would take it past
  // `bytes` (none by default).
  void Limit(std::uint64_t bytes) { limit_ = bytes; }
  const std::string& Path() const { return path_; }
  // The session ended at `tick`.
  void End(std::uint64_t tick);
  // Why the record stopped, "" while every line has reached the file. A
  // stopped record ends with its last whole line, and its --max-ticks says
  // one past that line's tick.
  const std::string& Failure() const { return failure_; }

 private:
  void Line(std::uint64_t tick, const std::string& command);
  // Writes `line` whole, a line of tick `tick`.
  void Write(std::uint64_t tick, const std::string& line);
  // Sets the first line's --max-ticks to `ticks`; false when it cannot.
  bool MarkTicks(std::uint64_t ticks);
  void Stop(const std::string& reason);

  int fd_ = -1;
  bool made_ = false;             // the file is new, made by Open
  std::string first_;             // the first line, written by Start
  std::uint64_t size_ = 0;        // the bytes of the whole lines written
  std::uint64_t ticksField_ = 0;  // where the --max-ticks value stands
  std::uint64_t limit_ = UINT64_MAX;
  std::string path_;
  std::string failure_;
};

// "HH:MM:SS" of a time of day in seconds.
std::string TimeOfDayText(std::uint32_t seconds);

// `text` as one word of the command prompt `prompt`. A POSIX shell's: as it
// stands when it is made of letters, digits and _@%+=:,./- only, else in
// single quotes. Cmd's: as it stands when it is made of letters, digits and
// _@+=:,./\- only, else in double quotes, inside which cmd keeps & | < > ^
// as text, and with the backslashes before a double quote doubled and the
// quote escaped, as the C runtime splits a command line (a name on Windows
// holds no double quote; a % stays as cmd reads it).
std::string ShellWord(std::string_view text, Prompt prompt);

}  // namespace beluna
