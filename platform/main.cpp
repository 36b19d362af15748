// The programs beluna and beluna-emu: options, the choice of machine, and
// the run.
//
//   beluna [--data DIR]         the game in a window
//   beluna --headless [--script FILE] [--audio FILE.wav] [--start HH:MM:SS]
//          [--max-ticks N] [--data DIR]   a scripted run without a window
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/program.hpp"
#include "platform/files/data_directory.hpp"
#include "platform/headless/headless_machine.hpp"
#include "platform/numbers/real.hpp"
#include "platform/services/run.hpp"
#include "platform/sdl/coprocessor.hpp"
#include "platform/sdl/sdl_machine.hpp"

namespace {

constexpr int kUsageStatus = 2;

int Usage(const std::string& problem) {
  std::fprintf(stderr,
               "beluna: %s\n"
               "usage: beluna [--data DIR] [--headless [--script FILE] [--audio FILE.wav] "
               "[--start HH:MM:SS] [--max-ticks N]]\n",
               problem.c_str());
  return kUsageStatus;
}

bool ParseTimeOfDay(std::string_view text, std::uint32_t& seconds) {
  unsigned h = 0, m = 0, s = 0;
  char extra = 0;
  if (text.size() != 8 ||
      std::sscanf(std::string(text).c_str(), "%2u:%2u:%2u%c", &h, &m, &s, &extra) != 3 ||
      text[2] != ':' || text[5] != ':' || h > 23 || m > 59 || s > 59) {
    return false;
  }
  seconds = h * 3600 + m * 60 + s;
  return true;
}

bool ParseCount(std::string_view text, std::uint64_t& value) {
  if (text.empty() || text.size() > 18) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return value > 0;
}

// The whole text of a script file; false, with the reason, when it cannot be
// read (a directory, a missing or unreadable file).
bool ReadScriptFile(const std::string& path, std::string& text, std::string& problem) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    problem = "it is a directory";
    return false;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    problem = std::strerror(errno);
    return false;
  }
  std::ostringstream stream;
  stream << file.rdbuf();
  text = stream.str();
  return true;
}

// Where the data directory is looked for: the working directory, beside the
// program, then where the game is installed.
std::vector<std::string> DataSearchDirectories() {
  std::error_code error;
  std::vector<std::string> directories = {std::filesystem::current_path(error).string()};
  if (error) directories = {"."};
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    directories.push_back(self.parent_path().string());
    // An installed tree moved elsewhere keeps its data at ../share/beluna.
    directories.push_back((self.parent_path().parent_path() / "share" / "beluna").string());
  }
  directories.push_back(BELUNA_INSTALLED_DATA_PARENT);
  return directories;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace beluna;
  bool headless = false;
  std::string scriptPath;
  std::string dataDirectory;
  HeadlessOptions options;
  WindowOptions window;
  struct ValueOption {
    std::string_view name;
    const char* value;  // what the option takes
  };
  constexpr ValueOption kValueOptions[] = {{"--script", "a script file"},
                                           {"--audio", "a file to write the sound to"},
                                           {"--start", "a time of day HH:MM:SS"},
                                           {"--max-ticks", "a count of ticks"},
                                           {"--data", "a data directory"},
                                           {"--record", "a file to write the session to"}};
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--headless") {
      headless = true;
      continue;
    }
    const auto option = std::find_if(std::begin(kValueOptions), std::end(kValueOptions),
                                     [&](const ValueOption& o) { return o.name == arg; });
    if (option == std::end(kValueOptions)) {
      return Usage("unknown option '" + std::string(arg) + "'");
    }
    if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) {
      return Usage(std::string(arg) + " needs " + option->value);
    }
    const std::string_view value = argv[++i];
    const auto badValue = [&] {
      return Usage(std::string(arg) + " wants " + option->value + ", not '" + std::string(value) +
                   "'");
    };
    if (arg == "--script") {
      scriptPath = value;
    } else if (arg == "--audio") {
      options.audioPath = value;
    } else if (arg == "--data") {
      dataDirectory = value;
    } else if (arg == "--record") {
      window.recordPath = value;
    } else if (arg == "--start") {
      if (!ParseTimeOfDay(value, options.startSeconds)) return badValue();
    } else if (!ParseCount(value, options.maxTicks)) {
      return badValue();
    }
  }
  if (!headless && (!scriptPath.empty() || !options.audioPath.empty())) {
    return Usage("--script and --audio belong to --headless runs");
  }

  if (kHardwareFloat && !HasCoprocessor()) {
    std::fputs(kNoCoprocessorReport, stdout);
    return kNoCoprocessorStatus;
  }
  SetFilePlaces(ChooseFilePlaces(dataDirectory, DataSearchDirectories()));

  if (!headless) {
    std::string error;
    std::unique_ptr<Machine> machine = CreateSdlMachine(window, error);
    if (!machine) {
      std::fprintf(stderr, "beluna: cannot open the game window: %s\n", error.c_str());
      return 1;
    }
    return RunProgram(*machine, &ProgramEntry);
  }

  if (!scriptPath.empty()) {
    std::string text, problem;
    if (!ReadScriptFile(scriptPath, text, problem)) {
      std::fprintf(stderr, "beluna: cannot read the script %s: %s\n", scriptPath.c_str(),
                   problem.c_str());
      return kReplayErrorStatus;
    }
    options.script = ParseReplayScript(text);
    if (!options.script.ok()) {
      std::fprintf(stderr, "beluna: %s: %s\n", scriptPath.c_str(), options.script.error.c_str());
      return kReplayErrorStatus;
    }
  }
  HeadlessMachine machine(std::move(options));
  const int status = RunProgram(machine, &ProgramEntry);
  return machine.FinishAudio() || status != 0 ? status : kReplayErrorStatus;
}
