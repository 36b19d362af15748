// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The programs beluna and beluna-emu: options, the choice of machine, and
// the run (beluna --help lists the options).
//
//   beluna [--fullscreen | --window] [--volume N] [--mute] [--speed PERCENT]
//          [--record FILE] [--data DIR]   the game in a window, with the
//          player's settings
//   beluna --play FILE [--start HH:MM:SS] ...   a record watched in the window
//   beluna --headless [--script FILE] [--shots DIR] [--audio FILE.wav]
//          [--start HH:MM:SS] [--max-ticks N] [--data DIR]   a scripted run
//          without a window
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/program.hpp"
#include "hosts/common/command_line/command_line.hpp"
#include "hosts/common/command_line/help_text.hpp"
#include "hosts/common/messages/printable.hpp"
#include "hosts/common/replay/script_file.hpp"
#include "hosts/common/results/best_file.hpp"
#include "hosts/common/results/kept_records.hpp"
#include "hosts/common/results/results_report.hpp"
#include "hosts/common/shots/shot_folder.hpp"
#include "hosts/headless/headless_machine.hpp"
#include "hosts/headless/run_options.hpp"
#include "hosts/os/console.hpp"
#include "hosts/os/descriptors.hpp"
#include "hosts/os/places.hpp"
#include "hosts/os/running_mark.hpp"
#include "hosts/sdl/input/sdl_key_names.hpp"
#include "hosts/sdl/sdl_machine.hpp"
#include "hosts/sdl/settings/settings.hpp"
#include "platform/files/data_directory.hpp"
#include "platform/services/coprocessor.hpp"
#include "platform/services/run.hpp"
#include "system/utf8_path.hpp"

namespace {

// Where the data directory is looked for: the working directory, beside the
// program, then where the game is installed.
std::vector<std::string> DataSearchDirectories() {
  using beluna::system::PathFromUtf8, beluna::system::Utf8;
  std::error_code error;
  std::vector<std::string> directories = {Utf8(std::filesystem::current_path(error))};
  if (error) directories = {"."};
  const std::string self = beluna::ProgramFolder();
  if (!self.empty()) {
    const std::filesystem::path folder = PathFromUtf8(self);
    directories.push_back(self);
    // An installed tree moved elsewhere keeps its data at ../share/beluna.
    directories.push_back(Utf8(folder.parent_path() / "share" / "beluna"));
  }
  if (const std::string installed = BELUNA_INSTALLED_DATA_PARENT; !installed.empty()) {
    directories.push_back(installed);
  }
  return directories;
}

// The settings file's, with what the command line sets for this run.
beluna::WindowOptions WindowRun(const beluna::CommandLine& command) {
  beluna::WindowOptions window;
  window.settingsPath = beluna::SettingsPath();
  window.settings = beluna::LoadSettings(window.settingsPath, &beluna::IsSdlKeyName, &window.read);
  if (command.fullscreen) window.settings.fullscreen = *command.fullscreen;
  if (command.volume) window.settings.volume = *command.volume;
  if (command.mute) window.settings.mute = true;
  if (command.speed) window.settings.speed = *command.speed;
  window.speedGiven = command.speed.has_value();
  window.font = beluna::LoadedFont();
  window.recordPath = command.recordPath;
  window.dataDirectory = command.dataDirectory;
  window.stateFolder = beluna::StateFolder();
  return window;
}

// The script --play names, and the time of day it starts at: --start, else
// the one its record's first line gives; false, with the reason on
// standard error, when it cannot be read.
bool PlayedScript(const beluna::CommandLine& command, beluna::WindowOptions& window) {
  if (command.playPath.empty()) return true;
  beluna::ReplayScript script = beluna::ReadScriptFile(command.playPath);
  if (!script.ok()) {
    std::fprintf(stderr, "beluna: %s\n", script.error.c_str());
    return false;
  }
  if (command.startSeconds) {
    window.playStart = *command.startSeconds;
  } else if (script.recordStart) {
    window.playStart = *script.recordStart;
  }
  window.play = std::move(script);
  window.fromGame = command.fromGame;
  return true;
}

// Opens the folder the script's shots go in and checks that every shot can
// be written there, before the run starts; false, with the reason on
// standard error, when one cannot.
bool OpenShotFolder(const beluna::CommandLine& command, const beluna::ReplayScript& script,
                    beluna::ShotFolder& folder) {
  std::string error;
  if (!folder.Open(command.shotsDirectory, error)) {
    std::fprintf(stderr, "beluna: %s\n", error.c_str());
    return false;
  }
  for (const beluna::ReplayCommand& step : script.commands) {
    if (step.kind != beluna::ReplayCommand::Kind::Shot) continue;
    if (const std::string problem = folder.Check(step.argument); !problem.empty()) {
      std::fprintf(stderr, "beluna: %s: line %llu: the shot cannot be written: %s\n",
                   beluna::Printable(command.scriptPath).c_str(),
                   static_cast<unsigned long long>(step.line), problem.c_str());
      return false;
    }
  }
  return true;
}

// --best [--all]: the tables on standard output, status 0; a damaged
// best-times file is said on standard error.
int PrintBestTimes(bool all) {
  const std::string state = beluna::StateFolder();
  const std::string path = beluna::BestTimesPath(state);
  std::string told;
  const beluna::BestTable best = beluna::LoadBestTable(path, told);
  if (!told.empty()) std::fprintf(stderr, "beluna: %s\n", told.c_str());
  const std::string records = beluna::RecordsFolder(state);
  std::string out = beluna::BestTimesReport(best, path, records);
  if (all) out += "\n" + beluna::KeptGamesReport(records);
  std::fputs(out.c_str(), stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace beluna;
  MarkRunning();
  UseParentConsole();
  FailWritesPastTheSizeLimit();
  const std::vector<std::string> arguments = Utf8Arguments(argc, argv);
  std::vector<const char*> words;
  for (const std::string& argument : arguments) words.push_back(argument.c_str());
  CommandLine command;
  const auto helpFooter = [] {
    return HelpFooter(DataSearchDirectories(),
                      !std::string_view(BELUNA_INSTALLED_DATA_PARENT).empty(), SettingsFilePlace());
  };
  if (const auto status =
          ParseCommandLine(static_cast<int>(words.size()), words.data(), helpFooter, command)) {
    return *status;
  }

  if (CoprocessorMissing()) {
    std::fputs(kNoCoprocessorReport, stdout);
    return kNoCoprocessorStatus;
  }
  if (command.best) return PrintBestTimes(command.all);
  SetFilePlaces(ChooseFilePlaces(command.dataDirectory, DataSearchDirectories()));

  if (!command.headless) {
    WindowOptions window = WindowRun(command);
    if (!PlayedScript(command, window)) return kReplayErrorStatus;
    return PlayInWindow(std::move(window), &ProgramEntry);
  }

  HeadlessOptions options;
  if (!HeadlessRunOptions(command, options)) return kReplayErrorStatus;
  ShotFolder shots;
  if (!OpenShotFolder(command, options.script, shots)) return kReplayErrorStatus;
  options.shot = [&shots](const std::string& name, const Screen& screen, std::string& error) {
    return shots.Write(name, screen, error);
  };
  HeadlessMachine machine(std::move(options));
  const int status = RunProgram(machine, &ProgramEntry);
  return machine.FinishAudio() || status != 0 ? status : kReplayErrorStatus;
}
