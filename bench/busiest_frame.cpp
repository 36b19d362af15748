// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The won session of the replay suite, played headless to its busiest frame.
#include "bench/busiest_frame.hpp"

#include <fstream>
#include <memory>
#include <sstream>

#include "game/globals.hpp"
#include "game/program.hpp"
#include "hosts/headless/headless_machine.hpp"
#include "platform/files/files.hpp"
#include "platform/services/errors.hpp"
#include "platform/services/run.hpp"

namespace beluna {
namespace {

// A headless run that notes the tick after which the field held the most
// actors, and stops after tick `stopAt` (0: runs to the end).
class WatchedRun : public HeadlessMachine {
 public:
  WatchedRun(HeadlessOptions options, std::uint64_t stopAt)
      : HeadlessMachine(std::move(options)), stopAt_(stopAt) {}
  void Idle() override {
    HeadlessMachine::Idle();
    if (ActorsOnTheField() > most_) {
      most_ = ActorsOnTheField();
      busiest_ = Tick();
    }
    if (Tick() == stopAt_) throw ProgramExit{0};
  }
  std::uint64_t Busiest() const { return busiest_; }
  int Most() const { return most_; }

 private:
  std::uint64_t stopAt_;
  std::uint64_t busiest_ = 0;
  int most_ = -1;
};

HeadlessOptions WonSession() {
  std::ifstream file(BELUNA_SOURCE_DIR "/tests/replays/won.txt");
  std::stringstream text;
  text << file.rdbuf();
  HeadlessOptions options;
  options.script = ParseReplayScript(text.str());
  // Its keys only: the shots are the suite's.
  std::erase_if(options.script.commands,
                [](const ReplayCommand& c) { return c.kind == ReplayCommand::Kind::Shot; });
  options.startSeconds = 12 * 3600 + 11;  // the suite's start of this session
  return options;
}

}  // namespace

int ActorsOnTheField() { return MonsterCount + BonusCount + FireballOn + TeleportOn; }

bool ReachTheBusiestFrame() {
  static std::unique_ptr<WatchedRun> machine;
  static const bool reached = [] {
    SetFileRoot(BELUNA_BINARY_DIR);
    WatchedRun scan(WonSession(), 0);
    if (RunProgram(scan, &ProgramEntry) != 0 || scan.Most() <= 0) return false;
    machine = std::make_unique<WatchedRun>(WonSession(), scan.Busiest());
    return RunProgram(*machine, &ProgramEntry) == 0;
  }();
  if (reached) InstallMachine(machine.get());
  return reached;
}

}  // namespace beluna
