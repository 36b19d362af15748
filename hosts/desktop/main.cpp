// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The programs beluna and beluna-emu: options, the choice of machine, and
// the run (beluna --help lists the options).
//
//   beluna [--fullscreen | --window] [--volume N] [--mute] [--record FILE]
//          [--data DIR]   the game in a window, with the player's settings
//   beluna --headless [--script FILE] [--audio FILE.wav] [--start HH:MM:SS]
//          [--max-ticks N] [--data DIR]   a scripted run without a window
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game/program.hpp"
#include "hosts/common/command_line/command_line.hpp"
#include "hosts/common/command_line/help_text.hpp"
#include "hosts/common/shots/png_shot.hpp"
#include "hosts/headless/headless_machine.hpp"
#include "hosts/headless/run_options.hpp"
#include "hosts/os/console.hpp"
#include "hosts/os/places.hpp"
#include "hosts/sdl/sdl_machine.hpp"
#include "hosts/sdl/settings/settings.hpp"
#include "platform/files/data_directory.hpp"
#include "platform/files/utf8_path.hpp"
#include "platform/services/coprocessor.hpp"
#include "platform/services/run.hpp"

namespace {

// Where the data directory is looked for: the working directory, beside the
// program, then where the game is installed.
std::vector<std::string> DataSearchDirectories() {
  std::error_code error;
  std::vector<std::string> directories = {beluna::Utf8(std::filesystem::current_path(error))};
  if (error) directories = {"."};
  const std::string self = beluna::ProgramFolder();
  if (!self.empty()) {
    const std::filesystem::path folder = beluna::PathFromUtf8(self);
    directories.push_back(self);
    // An installed tree moved elsewhere keeps its data at ../share/beluna.
    directories.push_back(beluna::Utf8(folder.parent_path() / "share" / "beluna"));
  }
  directories.push_back(BELUNA_INSTALLED_DATA_PARENT);
  return directories;
}

// The settings file's, with what the command line sets for this run.
beluna::WindowOptions WindowRun(const beluna::CommandLine& command) {
  beluna::WindowOptions window;
  window.settingsPath = beluna::SettingsPath();
  window.settings = beluna::LoadSettings(window.settingsPath);
  if (command.fullscreen) window.settings.fullscreen = *command.fullscreen;
  if (command.volume) window.settings.volume = *command.volume;
  if (command.mute) window.settings.mute = true;
  window.recordPath = command.recordPath;
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace beluna;
  UseParentConsole();
  const std::vector<std::string> arguments = Utf8Arguments(argc, argv);
  std::vector<const char*> words;
  for (const std::string& argument : arguments) words.push_back(argument.c_str());
  CommandLine command;
  const auto helpFooter = [] { return HelpFooter(DataSearchDirectories(), SettingsFilePlace()); };
  if (const auto status = ParseCommandLine(static_cast<int>(words.size()), words.data(), helpFooter,
                                           command)) {
    return *status;
  }

  if (CoprocessorMissing()) {
    std::fputs(kNoCoprocessorReport, stdout);
    return kNoCoprocessorStatus;
  }
  SetFilePlaces(ChooseFilePlaces(command.dataDirectory, DataSearchDirectories()));

  if (!command.headless) return PlayInWindow(WindowRun(command), &ProgramEntry);

  HeadlessOptions options;
  if (!HeadlessRunOptions(command, options)) return kReplayErrorStatus;
  options.shot = &WritePngShot;
  HeadlessMachine machine(std::move(options));
  const int status = RunProgram(machine, &ProgramEntry);
  return machine.FinishAudio() || status != 0 ? status : kReplayErrorStatus;
}
