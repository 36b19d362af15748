// The program entry, step by step.
#include "game/program.hpp"

#include <cstdio>

#include "game/globals.hpp"
#include "platform/services.hpp"

namespace beluna {

void ProgramEntry() {
  DimensionGlobals();
  SeedRandom(ReadClock().ToDouble());
  ClearScreen();
  SetDisplayMode();
  std::puts("beluna: start-up stops after the display mode until the loading sequence is built");
  ExitProgram();
}

}  // namespace beluna
