// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Reading the command line against the table of the options: each word in
// turn, then the options that belong to the other kind of run. The first
// problem met is the one reported; --help and --version win over any.
#include "hosts/common/command_line/command_line.hpp"

#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "hosts/common/command_line/help_text.hpp"
#include "hosts/common/command_line/option_table.hpp"
#include "hosts/common/command_line/version.hpp"
#include "hosts/common/messages/printable.hpp"

namespace beluna {
namespace {

constexpr int kUsageStatus = 2;

const Option* Find(std::string_view name) {
  for (const Option& option : TheOptions()) {
    if (name == option.name || (!option.alias.empty() && name == option.alias)) return &option;
  }
  return nullptr;
}

// A message from its pieces.
std::string Say(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const std::string_view piece : pieces) text += piece;
  return text;
}

class Reader {
 public:
  Reader(int argc, const char* const* argv) : argc_(argc), argv_(argv) {}

  // Reads every word; returns the first problem, or "" when there is none.
  std::string ReadAll() {
    std::string first;
    while (next_ < argc_) {
      const std::string problem = ReadOne();
      if (first.empty()) first = problem;
    }
    return first.empty() ? WrongRun() : first;
  }

  const OptionsRead& read() const { return read_; }

 private:
  // Reads the next word, and its value when the option takes one.
  std::string ReadOne() {
    const std::string_view word = argv_[next_++];
    if (word.size() < 2 || word.front() != '-') return Say({"unexpected argument ", Quoted(word)});
    const std::size_t equals = word.starts_with("--") ? word.find('=') : std::string_view::npos;
    const std::string_view name = word.substr(0, equals);
    const Option* option = Find(name);
    if (option == nullptr) return Say({"unknown option ", Quoted(word)});
    if (option->runs == Runs::Window && firstWindowOption_ == nullptr) firstWindowOption_ = option;
    // --headless itself, and --start, which --play takes too, are judged
    // once every word is read.
    if (option->runs == Runs::Headless && option->name != "--headless" &&
        option->name != "--start" && firstHeadlessOption_ == nullptr) {
      firstHeadlessOption_ = option;
    }
    const bool takesValue = !option->valueName.empty();
    std::string_view value;
    if (equals != std::string_view::npos) {
      value = word.substr(equals + 1);
      if (!takesValue) return Say({name, " takes no value, not ", Quoted(value)});
    } else if (takesValue && next_ < argc_ && !std::string_view(argv_[next_]).starts_with("--")) {
      value = argv_[next_++];
    }
    if (takesValue && value.empty()) return Say({name, " needs ", option->wants});
    if (!option->take(value, read_))
      return Say({name, " wants ", option->wants, ", not ", Quoted(value)});
    return "";
  }

  // An option given to the other kind of run than its own.
  std::string WrongRun() const {
    const CommandLine& line = read_.line;
    if (line.all && !line.best) return "--all belongs to --best";
    if (line.best && (line.headless || firstWindowOption_ != nullptr)) {
      return "--best prints the best times and ends: it takes --all only";
    }
    if (line.headless) {
      return firstWindowOption_ == nullptr
                 ? ""
                 : Say({firstWindowOption_->name,
                        " belongs to window runs, not to --headless ones"});
    }
    if (firstHeadlessOption_ != nullptr) {
      return Say({firstHeadlessOption_->name, " belongs to --headless runs, not to window ones"});
    }
    if (!line.playPath.empty() && !line.recordPath.empty()) {
      return "--record belongs to the player's own sessions, not to --play ones";
    }
    if (line.fromGame != 0 && line.playPath.empty()) {
      return "--from-game belongs to --play runs";
    }
    if (line.startSeconds && line.playPath.empty()) {
      return "--start belongs to --headless and --play runs, not to the player's own sessions";
    }
    return "";
  }

  int argc_;
  const char* const* argv_;
  int next_ = 1;
  OptionsRead read_;
  const Option* firstWindowOption_ = nullptr;
  const Option* firstHeadlessOption_ = nullptr;  // but --headless and --start
};

}  // namespace

std::optional<int> ParseCommandLine(int argc, const char* const* argv,
                                    const std::function<std::string()>& helpFooter,
                                    CommandLine& options) {
  // The program's name without its folder (Windows names it with either
  // separator).
  std::string_view program = argc > 0 ? argv[0] : "beluna";
  program.remove_prefix(program.find_last_of("/\\") + 1);
  Reader reader(argc, argv);
  const std::string problem = reader.ReadAll();
  if (reader.read().help) {
    std::fputs((OptionsHelp(program) + "\n" + helpFooter()).c_str(), stdout);
    return 0;
  }
  if (reader.read().version) {
    std::printf("beluna %s\n", Version());
    return 0;
  }
  if (!problem.empty()) {
    std::fprintf(stderr, "beluna: %s\nTry '%.*s --help' for the options.\n", problem.c_str(),
                 static_cast<int>(program.size()), program.data());
    return kUsageStatus;
  }
  options = reader.read().line;
  return std::nullopt;
}

}  // namespace beluna
