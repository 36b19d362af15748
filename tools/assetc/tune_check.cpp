// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A cue read by the game's own music interpreter, its entries counted in
// player ticks of 2048 / 1193182 s.
#include "tools/assetc/tune_check.hpp"

#include <cstdint>
#include <string>

#include "platform/services/errors.hpp"
#include "platform/sound/music_parser.hpp"
#include "platform/sound/music_state.hpp"

namespace beluna::assetc {
namespace {

constexpr double kPlayerTickSeconds = 2048.0 / 1193182.0;

// Adds up how long the queued entries sound.
class TickCounter final : public NoteSink {
 public:
  void Queue(const NoteEntry& entry) override { ticks += entry.duration; }
  std::uint64_t ticks = 0;
};

}  // namespace

TuneCheck CheckTune(std::string_view tune) {
  MusicState state;
  TickCounter counter;
  try {
    InterpretMusic("MB" + std::string(tune), state, counter);
  } catch (const RuntimeError& error) {
    return TuneCheck{false,
                     "the game's player stops at it with error " + std::to_string(error.number) +
                         " (" + std::string(ErrorMessage(error.number)) + ")",
                     0};
  }
  return TuneCheck{true, "", static_cast<double>(counter.ticks) * kPlayerTickSeconds};
}

}  // namespace beluna::assetc
