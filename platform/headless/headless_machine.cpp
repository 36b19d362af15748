// The virtual clock and the replay of scripted keys, shots and quits.
#include "platform/headless/headless_machine.hpp"

#include <cstdio>

#include "platform/clock.hpp"
#include "platform/errors.hpp"
#include "platform/headless/png_shot.hpp"

namespace beluna {

HeadlessMachine::HeadlessMachine(HeadlessOptions options)
    : options_(std::move(options)),
      startTicks_(TicksAtTime(static_cast<std::int64_t>(options_.startSeconds) * 1000)) {}

std::uint32_t HeadlessMachine::Ticks() {
  return static_cast<std::uint32_t>((startTicks_ + tick_) % kTicksPerDay);
}

void HeadlessMachine::Start() { RunCommandsOfThisTick(); }

void HeadlessMachine::Idle() {
  ++tick_;
  RunCommandsOfThisTick();
  if (tick_ >= options_.maxTicks) {
    std::fprintf(stderr, "beluna: the replay reached --max-ticks %llu\n",
                 static_cast<unsigned long long>(options_.maxTicks));
    throw ProgramExit{kMaxTicksStatus};
  }
}

void HeadlessMachine::RunCommandsOfThisTick() {
  const auto& commands = options_.script.commands;
  while (next_ < commands.size() && commands[next_].tick <= tick_) {
    const ReplayCommand& command = commands[next_++];
    switch (command.kind) {
      case ReplayCommand::Kind::Key:
        TheKeys().Push(command.argument);
        break;
      case ReplayCommand::Kind::Shot: {
        std::string error;
        if (!WritePngShot(command.argument, TheScreen(), error)) {
          std::fprintf(stderr, "beluna: %s\n", error.c_str());
          throw ProgramExit{kReplayErrorStatus};
        }
        break;
      }
      case ReplayCommand::Kind::Quit:
        throw ProgramExit{0};
    }
  }
}

}  // namespace beluna
