// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The outermost frame of a run: the fatal report and the clean-up that every
// end of the program shares.
#include "platform/services/run.hpp"

#include <cstdio>
#include <string>

#include "platform/files/files.hpp"
#include "platform/services/errors.hpp"
#include "platform/services/services.hpp"
#include "platform/sound/music.hpp"

namespace beluna {
namespace {

// Closes what the program may still hold open and silences the sound.
void EndServices() {
  CloseAllFiles();
  StopMusic();
}

// Holds the report on the screen until a key; closing the window ends the
// wait too, and the run still ends as the failure it is.
void WaitForReportKey(Machine& machine) {
  PrintText("", true);
  PrintText("Hit any key to return to system", false);
  try {
    for (int tick = 0; tick < 9; ++tick) machine.Idle();  // a short pause
    DiscardWaitingKeys();
    while (PollKey().empty()) machine.Idle();
  } catch (const ProgramExit&) {
  }
  PrintText("", true);
}

void Report(Machine& machine, const RuntimeError& error) {
  // The report has standard output and the cause line of its own.
  EchoPrintedLines(false);
  const std::string text = FatalReportText(error);
  std::fputs(text.c_str(), stdout);
  std::fflush(stdout);
  if (!error.cause.empty()) std::fprintf(stderr, "beluna: %s\n", error.cause.c_str());
  PrintText(text, false);
  EndServices();
  if (machine.InteractiveConsole()) WaitForReportKey(machine);
}

}  // namespace

int RunProgram(Machine& machine, void (*entry)()) {
  InstallMachine(&machine);
  ResetServices();
  int status = 0;
  try {
    try {
      machine.Start();
      entry();
    } catch (const RuntimeError& error) {
      Report(machine, error);
      status = 1;
    }
  } catch (const ProgramExit& exit) {
    status = exit.status;
  }
  EndServices();
  InstallMachine(nullptr);
  return status;
}

}  // namespace beluna
