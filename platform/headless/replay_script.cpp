// Parsing of replay scripts.
#include "platform/headless/replay_script.hpp"

#include <algorithm>
#include <charconv>

#include "platform/services/keyboard.hpp"

namespace beluna {
namespace {

std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// Splits off the first word of s.
std::string_view NextWord(std::string_view& s) {
  s = Trim(s);
  std::size_t end = s.find_first_of(" \t");
  if (end == std::string_view::npos) end = s.size();
  std::string_view word = s.substr(0, end);
  s = Trim(s.substr(end));
  return word;
}

}  // namespace

ReplayScript ParseReplayScript(std::string_view text) {
  ReplayScript script;
  int lineNumber = 0;
  for (std::size_t pos = 0; pos <= text.size();) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = Trim(text.substr(pos, end - pos));
    pos = end + 1;
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    auto fail = [&](const std::string& why) {
      script.commands.clear();
      script.error = "line " + std::to_string(lineNumber) + ": " + why;
    };
    ReplayCommand command;
    command.line = lineNumber;
    std::string_view tickWord = NextWord(line);
    auto [ptr, ec] = std::from_chars(tickWord.data(), tickWord.data() + tickWord.size(), command.tick);
    if (ec != std::errc() || ptr != tickWord.data() + tickWord.size()) {
      fail("expected a tick number, found '" + std::string(tickWord) + "'");
      return script;
    }
    std::string_view verb = NextWord(line);
    if (verb == "key") {
      std::string_view name = NextWord(line);
      auto key = KeyFromName(name);
      if (!key || !line.empty()) {
        fail("unknown key '" + std::string(name) + "'");
        return script;
      }
      command.kind = ReplayCommand::Kind::Key;
      command.argument = *key;
    } else if (verb == "shot") {
      if (line.empty()) {
        fail("shot needs a file name");
        return script;
      }
      command.kind = ReplayCommand::Kind::Shot;
      command.argument = std::string(line);
    } else if (verb == "quit") {
      if (!line.empty()) {
        fail("quit takes no argument");
        return script;
      }
      command.kind = ReplayCommand::Kind::Quit;
    } else {
      fail("unknown command '" + std::string(verb) + "'");
      return script;
    }
    script.commands.push_back(std::move(command));
  }
  std::stable_sort(script.commands.begin(), script.commands.end(),
                   [](const ReplayCommand& a, const ReplayCommand& b) { return a.tick < b.tick; });
  return script;
}

}  // namespace beluna
