// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Parsing of replay scripts. A word that begins with '#' starts a comment
// that runs to the end of its line, except where a key name stands, so that
// `key #` types the '#' key; a shot's file name may be quoted to hold blanks.
#include "hosts/common/replay/replay_script.hpp"

#include <algorithm>
#include <charconv>

#include "hosts/common/command_line/option_values.hpp"
#include "hosts/common/keys/key_names.hpp"
#include "hosts/common/messages/printable.hpp"
#include "hosts/common/replay/shot_name.hpp"
#include "platform/services/keyboard.hpp"

namespace beluna {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Splits off the first word of s.
std::string_view NextWord(std::string_view& s) {
  s = Trim(s);
  const auto end = std::find_if(s.begin(), s.end(), IsBlank);
  const std::string_view word(s.data(), static_cast<std::size_t>(end - s.begin()));
  s = Trim(s.substr(word.size()));
  return word;
}

bool IsComment(std::string_view rest) { return !rest.empty() && rest.front() == '#'; }

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The --start of a record's first line, which says how to replay it.
std::optional<std::uint32_t> RecordStart(std::string_view line) {
  constexpr std::string_view kReplay = "# replay: beluna --headless ";
  constexpr std::string_view kStart = " --start ";
  const std::size_t at = line.find(kStart);
  if (!line.starts_with(kReplay) || at == std::string_view::npos) return std::nullopt;
  const std::string_view time = line.substr(at + kStart.size(), 8);
  const std::string_view after = line.substr(std::min(line.size(), at + kStart.size() + 8));
  std::uint32_t seconds = 0;
  if (!ParseTimeOfDay(time, seconds) || !(after.empty() || IsBlank(after.front())))
    return std::nullopt;
  return seconds;
}

constexpr std::string_view kSpeed = "# speed ";
constexpr std::string_view kFromTick = "% from tick ";

// A record's note of its speed, or none when the comment is another.
std::optional<SpeedNote> SpeedNoteOf(std::string_view line) {
  if (!line.starts_with(kSpeed)) return std::nullopt;
  line.remove_prefix(kSpeed.size());
  const std::size_t from = line.find(kFromTick);
  if (from == std::string_view::npos) return std::nullopt;
  SpeedNote note;
  const std::string_view percent = line.substr(0, from),
                         tick = line.substr(from + kFromTick.size());
  const auto [p, pe] =
      std::from_chars(percent.data(), percent.data() + percent.size(), note.percent);
  const auto [t, te] = std::from_chars(tick.data(), tick.data() + tick.size(), note.tick);
  if (pe != std::errc() || p != percent.data() + percent.size() || te != std::errc() ||
      t != tick.data() + tick.size() || note.percent < 1 || note.percent > 100) {
    return std::nullopt;
  }
  return note;
}

// A shot's file name: a word, or everything between two double quotes.
// False when the quote is never closed.
bool NextFileName(std::string_view& s, std::string_view& name) {
  s = Trim(s);
  if (s.empty() || s.front() != '"') {
    name = IsComment(s) ? std::string_view() : NextWord(s);
    return true;
  }
  const std::size_t close = s.find('"', 1);
  if (close == std::string_view::npos) return false;
  name = s.substr(1, close - 1);
  s = Trim(s.substr(close + 1));
  return true;
}

// What a line says, or why it is malformed.
std::string ParseLine(std::string_view line, ReplayCommand& command) {
  const std::string_view tickWord = NextWord(line);
  const auto [ptr, ec] =
      std::from_chars(tickWord.data(), tickWord.data() + tickWord.size(), command.tick);
  if (ec != std::errc() || ptr != tickWord.data() + tickWord.size()) {
    return "expected a tick number, found " + Quoted(tickWord);
  }
  const std::string_view verb = IsComment(line) ? std::string_view() : NextWord(line);
  std::string after;  // what the line has said, for a message about what follows
  if (verb == "key") {
    const std::string_view name = NextWord(line);
    if (name.empty()) return "key needs a key name: " + KnownKeyNames();
    const auto key = KeyFromName(name);
    if (!key) return "unknown key " + Quoted(name) + ": the keys are " + KnownKeyNames();
    command.kind = ReplayCommand::Kind::Key;
    command.argument = *key;
    after = "the key " + Quoted(name);
  } else if (verb == "shot") {
    std::string_view name;
    if (!NextFileName(line, name)) return "the shot's file name has no closing quote";
    if (name.empty()) return "shot needs a file name";
    if (std::string problem = ShotNameProblem(name); !problem.empty()) return problem;
    command.kind = ReplayCommand::Kind::Shot;
    command.argument = std::string(name);
    after = "the file name " + Quoted(name);
  } else if (verb == "quit") {
    command.kind = ReplayCommand::Kind::Quit;
    after = "quit";
  } else if (verb.empty()) {
    return "expected a command after the tick: key, shot or quit";
  } else {
    return "unknown command " + Quoted(verb) + ": the commands are key, shot and quit";
  }
  if (!line.empty() && !IsComment(line)) {
    return "unexpected text after " + after + ": " + Quoted(line);
  }
  return {};
}

}  // namespace

bool ReplayScriptReader::Add(std::string_view text) {
  if (!script_.ok()) return false;
  ++lineNumber_;
  if (lineNumber_ == 1) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    script_.recordStart = RecordStart(text);
  }
  // A line is counted without its end, a CR before the LF included.
  if (text.ends_with('\r')) text.remove_suffix(1);
  std::string problem;
  if (text.size() > kMaxScriptLine) {
    problem = "the line is longer than " + std::to_string(kMaxScriptLine) + " bytes";
  } else {
    const std::string_view line = Trim(text);
    if (IsComment(line)) {
      if (const std::optional<SpeedNote> note = SpeedNoteOf(line)) script_.speeds.push_back(*note);
      return true;
    }
    if (line.empty()) return true;
    ReplayCommand command;
    command.line = lineNumber_;
    problem = ParseLine(line, command);
    if (problem.empty()) {
      script_.commands.push_back(std::move(command));
      return true;
    }
  }
  script_.commands.clear();
  script_.error = "line " + std::to_string(lineNumber_) + ": " + problem;
  return false;
}

ReplayScript ReplayScriptReader::Finish() {
  std::stable_sort(script_.commands.begin(), script_.commands.end(),
                   [](const ReplayCommand& a, const ReplayCommand& b) { return a.tick < b.tick; });
  std::stable_sort(script_.speeds.begin(), script_.speeds.end(),
                   [](const SpeedNote& a, const SpeedNote& b) { return a.tick < b.tick; });
  return std::move(script_);
}

std::string SpeedNoteLine(const SpeedNote& note) {
  return std::string(kSpeed) + std::to_string(note.percent) + std::string(kFromTick) +
         std::to_string(note.tick);
}

ReplayScript ParseReplayScript(std::string_view text) {
  ReplayScriptReader reader;
  for (std::size_t pos = 0; pos <= text.size();) {
    const std::size_t end = std::min(text.find('\n', pos), text.size());
    if (!reader.Add(text.substr(pos, end - pos))) break;
    pos = end + 1;
  }
  return reader.Finish();
}

}  // namespace beluna
