// The window's sound. The speaker is rendered in the game's thread, one
// clock tick at every tick (the same samples a headless run writes), and
// queued for an SDL audio device (48000 Hz, mono, 16-bit) whose callback
// only copies them out at the player's volume. The device runs only while
// there is sound: through silence it is paused, and its thread sleeps.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <string>

#include "platform/sound/sample_ring.hpp"
#include "platform/sound/speaker_ticks.hpp"

namespace beluna {

class AudioOutput {
 public:
  AudioOutput();
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Opens the device; false (with `error` set) when there is none. Without
  // a device the speaker is still rendered (and dropped), so the player
  // keeps its pace and waits for room in the note queue still end.
  bool Open(std::string& error);
  // Renders the speaker up to the end of clock tick `tick` (ticks since the
  // run began) and queues what it sounds.
  void PlayUpTo(std::uint64_t tick);
  // Volume in per cent (0 to 100); mute silences without losing it.
  void SetLevel(int volume, bool mute);
  // While the game's time is held, the device holds too.
  void Hold(bool held);

 private:
  static void Callback(void* self, Uint8* stream, int bytes);
  void Queue(const std::int16_t* samples, std::size_t count);
  void Run(bool running);

  SpeakerTicks speaker_;
  SampleRing ring_;
  SDL_AudioDeviceID device_ = 0;
  bool running_ = false;
  bool held_ = false;
  std::atomic<int> level_{256};  // of 256
};

}  // namespace beluna
