// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// libFuzzer target: any text through PlayMusic, on a machine whose idle
// plays the queue quickly so that full queues and foreground tunes end.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/services/errors.hpp"
#include "platform/services/machine.hpp"
#include "platform/sound/music.hpp"
#include "platform/sound/speaker_player.hpp"

namespace {

class FuzzMachine final : public beluna::Machine {
 public:
  std::uint32_t Ticks() override { return ticks_; }
  void Idle() override {
    ++ticks_;
    beluna::SpeakerPlayer& player = beluna::ThePlayer();
    for (int i = 0; i < 4096 && player.Running(); ++i) player.Tick();
  }

 private:
  std::uint32_t ticks_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzMachine machine;
  beluna::InstallMachine(&machine);
  try {
    beluna::PlayMusic(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const beluna::RuntimeError& error) {
    if (error.number != 5) __builtin_trap();
  }
  beluna::StopMusic();
  return 0;
}
