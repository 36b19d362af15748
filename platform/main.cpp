// The programs beluna and beluna-emu: options, the choice of machine, and
// the run.
//
//   beluna                      the game in a window
//   beluna --headless [--script FILE] [--audio FILE.wav] [--start HH:MM:SS]
//          [--max-ticks N]     a scripted run without a window
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/program.hpp"
#include "platform/files/files.hpp"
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
               "usage: beluna [--headless [--script FILE] [--audio FILE.wav] "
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

// Where the data directory is looked for: the working directory, beside the
// program, then where the game is installed.
std::vector<std::string> DataSearchDirectories() {
  std::vector<std::string> directories = {"."};
  std::error_code error;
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
  HeadlessOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--headless") {
      headless = true;
    } else if (arg == "--script" && hasValue) {
      scriptPath = argv[++i];
    } else if (arg == "--audio" && hasValue) {
      options.audioPath = argv[++i];
    } else if (arg == "--start" && hasValue) {
      if (!ParseTimeOfDay(argv[++i], options.startSeconds)) {
        return Usage("--start wants a time of day HH:MM:SS");
      }
    } else if (arg == "--max-ticks" && hasValue) {
      if (!ParseCount(argv[++i], options.maxTicks)) return Usage("--max-ticks wants a count");
    } else {
      return Usage("unknown option '" + std::string(arg) + "'");
    }
  }
  if (!headless && (!scriptPath.empty() || !options.audioPath.empty())) {
    return Usage("--script and --audio belong to --headless runs");
  }

  if (kHardwareFloat && !HasCoprocessor()) {
    std::fputs(kNoCoprocessorReport, stdout);
    return kNoCoprocessorStatus;
  }
  SetSearchDirectories(DataSearchDirectories());

  if (!headless) {
    std::string error;
    std::unique_ptr<Machine> machine = CreateSdlMachine(error);
    if (!machine) {
      std::fprintf(stderr, "beluna: cannot open the game window: %s\n", error.c_str());
      return 1;
    }
    return RunProgram(*machine, &ProgramEntry);
  }

  if (!scriptPath.empty()) {
    std::ifstream file(scriptPath, std::ios::binary);
    if (!file) {
      std::fprintf(stderr, "beluna: cannot read the script %s\n", scriptPath.c_str());
      return kReplayErrorStatus;
    }
    std::ostringstream text;
    text << file.rdbuf();
    options.script = ParseReplayScript(text.str());
    if (!options.script.ok()) {
      std::fprintf(stderr, "beluna: %s: %s\n", scriptPath.c_str(), options.script.error.c_str());
      return kReplayErrorStatus;
    }
  }
  HeadlessMachine machine(std::move(options));
  return RunProgram(machine, &ProgramEntry);
}
