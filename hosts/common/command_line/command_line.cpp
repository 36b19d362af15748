// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The options through CLI11: it knows the options and their forms
// (--data DIR, --data=DIR); the values, and which kind of run each option
// belongs to, are checked here, so that every message says what the option
// wants.
#include "hosts/common/command_line/command_line.hpp"

#include <CLI/CLI.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "hosts/common/command_line/option_values.hpp"

namespace beluna {
namespace {

constexpr int kUsageStatus = 2;
constexpr std::uint64_t kMaxVolume = 100;

constexpr const char* kBothRuns = "Options";
constexpr const char* kWindowRuns = "Window runs";
constexpr const char* kHeadlessRuns = "Headless runs (--headless)";

// An option that takes a value: how the help shows it, the words for what it
// wants (for its messages), and what it sets (false when the text is not a
// value it takes).
struct ValueOption {
  const char* flag;
  const char* type;
  const char* help;
  const char* group;
  const char* wants;
  bool (*take)(const std::string& text, CommandLine& options);
};

// A file or folder name, taken as it stands.
template <std::string CommandLine::*field>
bool TakeText(const std::string& text, CommandLine& options) {
  options.*field = text;
  return true;
}

constexpr ValueOption kValueOptions[] = {
    {"--data", "DIR", "Read the game's files from the data directory DIR", kBothRuns,
     "a data directory", &TakeText<&CommandLine::dataDirectory>},
    {"--volume", "N", "The sound's volume, 0 to 100", kWindowRuns, "a number from 0 to 100",
     [](const std::string& text, CommandLine& options) {
       std::uint64_t volume = 0;
       if (!ParseNumber(text, kMaxVolume, volume)) return false;
       options.volume = static_cast<int>(volume);
       return true;
     }},
    {"--record", "FILE", "Write the session to FILE as a replay script", kWindowRuns,
     "a file to write the session to", &TakeText<&CommandLine::recordPath>},
    {"--script", "FILE", "Play the replay script FILE", kHeadlessRuns, "a script file",
     &TakeText<&CommandLine::scriptPath>},
    {"--audio", "FILE.wav", "Write the speaker's sound to FILE.wav", kHeadlessRuns,
     "a file to write the sound to", &TakeText<&CommandLine::audioPath>},
    {"--start", "HH:MM:SS", "The time of day the clock starts at (12:00:00)", kHeadlessRuns,
     "a time of day HH:MM:SS",
     [](const std::string& text, CommandLine& options) {
       std::uint32_t seconds = 0;
       if (!ParseTimeOfDay(text, seconds)) return false;
       options.startSeconds = seconds;
       return true;
     }},
    {"--max-ticks", "N", "End with status 3 at tick N (200000)", kHeadlessRuns,
     "a count of ticks",
     [](const std::string& text, CommandLine& options) {
       std::uint64_t ticks = 0;
       if (!ParseNumber(text, UINT64_MAX, ticks) || ticks == 0) return false;
       options.maxTicks = ticks;
       return true;
     }},
};
constexpr std::size_t kValueCount = std::size(kValueOptions);

class Options {
 public:
  Options(const std::string& program, CommandLine& options)
      : options_(options),
        app_("BELUNA " BELUNA_VERSION
             ", a small action game for a 320 x 200, 256-colour screen.\n"
             "It plays in a window; with --headless it plays a replay script without one.",
             program) {
    app_.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // Unknown options and stray words are reported in our words, below.
    app_.allow_extras();
    app_.set_help_flag("-h,--help", "Show this help and exit")->group(kBothRuns);
    app_.set_version_flag("--version", "beluna " BELUNA_VERSION, "Show the version and exit")
        ->group(kBothRuns);
    fullscreen_ = Flag("--fullscreen", fullscreenFlag_, "Start fullscreen", kWindowRuns);
    window_ = Flag("--window", windowFlag_, "Start in a window", kWindowRuns);
    Flag("--mute", options_.mute, "Start with the sound off", kWindowRuns);
    Flag("--headless", options_.headless, "Run without a window, from a script", kHeadlessRuns);
    for (std::size_t i = 0; i < kValueCount; ++i) {
      const ValueOption& value = kValueOptions[i];
      // To CLI11 the value may be missing, so that a missing one gets our
      // message.
      given_[i] = app_.add_option(value.flag, texts_[i], value.help)
                      ->expected(0, 1)
                      ->type_name(value.type)
                      ->group(value.group);
    }
  }

  CLI::App& app() { return app_; }

  // Sets the options from the values parsed; returns what is wrong with
  // them, or "" when nothing is.
  std::string Check() {
    if (!app_.remaining().empty()) {
      const std::string stray = app_.remaining().front();
      return (stray.rfind('-', 0) == 0 ? "unknown option '" : "unexpected argument '") + stray +
             "'";
    }
    for (const CLI::Option* option : app_.parse_order()) {
      const std::size_t i = ValueIndex(option);
      if (i < kValueCount && texts_[i].empty()) {
        return std::string(kValueOptions[i].flag) + " needs " + kValueOptions[i].wants;
      }
    }
    for (std::size_t i = 0; i < kValueCount; ++i) {
      if (given_[i]->count() > 0 && !kValueOptions[i].take(texts_[i], options_)) {
        return std::string(kValueOptions[i].flag) + " wants " + kValueOptions[i].wants +
               ", not '" + texts_[i] + "'";
      }
    }
    for (const CLI::Option* option : app_.parse_order()) {
      if (option == fullscreen_) options_.fullscreen = fullscreenFlag_;
      if (option == window_) options_.fullscreen = !windowFlag_;
    }
    return CheckRun();
  }

 private:
  // A flag as CLI11 has them: --mute, or --mute=no to take it back.
  CLI::Option* Flag(const std::string& name, bool& value, const std::string& help,
                    const char* group) {
    return app_.add_flag(name, value, help)->group(group);
  }

  std::size_t ValueIndex(const CLI::Option* option) const {
    std::size_t i = 0;
    while (i < kValueCount && given_[i] != option) ++i;
    return i;
  }

  // The options that belong to the other kind of run.
  std::string CheckRun() const {
    if (!options_.headless) {
      return options_.scriptPath.empty() && options_.audioPath.empty()
                 ? ""
                 : "--script and --audio belong to --headless runs";
    }
    for (const CLI::Option* option : app_.parse_order()) {
      if (option->get_group() == kWindowRuns) {
        return option->get_name() + " belongs to window runs, not to --headless ones";
      }
    }
    return "";
  }

  CommandLine& options_;
  CLI::App app_;
  bool fullscreenFlag_ = false;
  bool windowFlag_ = false;
  CLI::Option* fullscreen_ = nullptr;
  CLI::Option* window_ = nullptr;
  std::array<std::string, kValueCount> texts_;
  std::array<CLI::Option*, kValueCount> given_{};
};

}  // namespace

std::optional<int> ParseCommandLine(int argc, const char* const* argv,
                                    const std::function<std::string()>& helpFooter,
                                    CommandLine& options) {
  const std::string program =
      argc > 0 ? std::filesystem::path(argv[0]).filename().string() : std::string("beluna");
  Options parser(program, options);
  parser.app().footer(helpFooter);
  std::string problem;
  try {
    parser.app().parse(argc, argv);
    problem = parser.Check();
  } catch (const CLI::Success& done) {
    return parser.app().exit(done);
  } catch (const CLI::ParseError& error) {
    problem = error.what();
  }
  if (problem.empty()) return std::nullopt;
  std::fprintf(stderr, "beluna: %s\nTry '%s --help' for the options.\n", problem.c_str(),
               program.c_str());
  return kUsageStatus;
}

}  // namespace beluna
