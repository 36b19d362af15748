// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Parsing of replay scripts. A word that begins with '#' starts a comment
// that runs to the end of its line, except where a key name stands, so that
// `key #` types the '#' key; a shot's file name may be quoted to hold blanks.
#include "hosts/headless/replay_script.hpp"

#include <algorithm>
#include <charconv>

#include "hosts/common/keys/key_names.hpp"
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
    return "expected a tick number, found '" + std::string(tickWord) + "'";
  }
  const std::string_view verb = IsComment(line) ? std::string_view() : NextWord(line);
  std::string after;  // what the line has said, for a message about what follows
  if (verb == "key") {
    const std::string_view name = NextWord(line);
    if (name.empty()) return "key needs a key name: " + KnownKeyNames();
    const auto key = KeyFromName(name);
    if (!key) return "unknown key '" + std::string(name) + "': the keys are " + KnownKeyNames();
    command.kind = ReplayCommand::Kind::Key;
    command.argument = *key;
    after = "the key '" + std::string(name) + "'";
  } else if (verb == "shot") {
    std::string_view name;
    if (!NextFileName(line, name)) return "the shot's file name has no closing quote";
    if (name.empty()) return "shot needs a file name";
    command.kind = ReplayCommand::Kind::Shot;
    command.argument = std::string(name);
    after = "the file name '" + std::string(name) + "'";
  } else if (verb == "quit") {
    command.kind = ReplayCommand::Kind::Quit;
    after = "quit";
  } else if (verb.empty()) {
    return "expected a command after the tick: key, shot or quit";
  } else {
    return "unknown command '" + std::string(verb) + "': the commands are key, shot and quit";
  }
  if (!line.empty() && !IsComment(line)) {
    return "unexpected text after " + after + ": '" + std::string(line) + "'";
  }
  return {};
}

}  // namespace

ReplayScript ParseReplayScript(std::string_view text) {
  ReplayScript script;
  int lineNumber = 0;
  for (std::size_t pos = 0; pos <= text.size();) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = Trim(text.substr(pos, end - pos));
    pos = end + 1;
    ++lineNumber;
    if (line.empty() || IsComment(line)) continue;
    ReplayCommand command;
    command.line = lineNumber;
    const std::string problem = ParseLine(line, command);
    if (!problem.empty()) {
      script.commands.clear();
      script.error = "line " + std::to_string(lineNumber) + ": " + problem;
      return script;
    }
    script.commands.push_back(std::move(command));
  }
  std::stable_sort(script.commands.begin(), script.commands.end(),
                   [](const ReplayCommand& a, const ReplayCommand& b) { return a.tick < b.tick; });
  return script;
}

}  // namespace beluna
