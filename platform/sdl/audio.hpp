// The window's audio output: an SDL2 audio device (48000 Hz, mono, 16-bit)
// whose callback pulls the speaker stream. Without a device the clock drives
// the player instead, so that waits for room in the note queue still end.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/sound/speaker_stream.hpp"

namespace beluna {

class AudioOutput {
 public:
  AudioOutput();
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Opens and starts the device; false (with `error` set) when there is none.
  // `clockTicks` is the clock's count of ticks since the run began.
  bool Open(std::uint64_t clockTicks, std::string& error);
  // Holds the callback off the player while the game thread changes it.
  void Lock();
  void Unlock();
  // Without a device: plays 32 player ticks for every clock tick since the
  // last call.
  void FollowClock(std::uint64_t clockTicks);

 private:
  static void Callback(void* self, Uint8* stream, int bytes);

  SpeakerStream stream_;
  SDL_AudioDeviceID device_ = 0;
  std::uint64_t clockTicksPlayed_ = 0;
};

}  // namespace beluna
