// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The virtual clock, the replay of scripted keys, shots and quits, and the
// speaker: each idle plays exactly the samples of one clock tick.
#include "hosts/headless/headless_machine.hpp"

#include <cstdio>

#include "hosts/common/results/game_row.hpp"
#include "platform/services/errors.hpp"
#include "platform/sound/speaker_player.hpp"

namespace beluna {

HeadlessMachine::HeadlessMachine(HeadlessOptions options)
    : options_(std::move(options)),
      day_(options_.startSeconds),
      feed_(std::move(options_.script), std::move(options_.shot)),
      speaker_(ThePlayer()) {}

std::uint32_t HeadlessMachine::Ticks() { return day_.TicksAt(tick_); }

void HeadlessMachine::Start() {
  if (!options_.audioPath.empty() && !wav_.Open(options_.audioPath)) AudioFailed();
  feed_.RunUpTo(tick_, TheKeys());
}

void HeadlessMachine::Idle() {
  ++tick_;
  AdvanceSpeaker();
  feed_.RunUpTo(tick_, TheKeys());
  if (tick_ >= options_.maxTicks) {
    std::fprintf(stderr, "beluna: the replay reached --max-ticks %llu\n",
                 static_cast<unsigned long long>(options_.maxTicks));
    throw ProgramExit{kMaxTicksStatus};
  }
}

void HeadlessMachine::AdvanceSpeaker() {
  speaker_.RenderUpTo(tick_, [this](const std::int16_t* samples, std::size_t count) {
    if (!wav_.Write(samples, count)) AudioFailed();
  });
}

void HeadlessMachine::AudioFailed() {
  std::fprintf(stderr, "beluna: %s\n", wav_.Error().c_str());
  throw ProgramExit{kReplayErrorStatus};
}

void HeadlessMachine::GameBegun() {
  ++games_;
  gameBegun_ = tick_;
}

void HeadlessMachine::GameEnded(const GameEnd& end) {
  if (!options_.results) return;
  GameRow row;
  row.game = games_;
  row.end = end;
  row.firstTick = gameBegun_;
  std::printf("%s\n", GameRowText(row).c_str());
  std::fflush(stdout);
}

bool HeadlessMachine::FinishAudio() {
  const bool failedBefore = !wav_.Error().empty();
  if (wav_.Finish()) return true;
  if (!failedBefore) std::fprintf(stderr, "beluna: %s\n", wav_.Error().c_str());
  return false;
}

}  // namespace beluna
