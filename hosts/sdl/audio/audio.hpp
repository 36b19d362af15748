// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The window's sound. The speaker is rendered in the game's thread, one
// clock tick at every tick (the same samples a headless run writes), and
// queued at the player's volume on an SDL audio device (48000 Hz, mono,
// 16-bit) through SDL's own queue, which the device's thread plays out: the
// two threads share nothing else. The device is open only while there is
// sound to hear: it opens when a sound comes and closes a quarter of a
// second after it has played out, and while the game is held once it has
// played what it had, since an open device's thread wakes at every buffer
// even when paused.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>

#include "platform/sound/speaker_ticks.hpp"

namespace beluna {

class AudioOutput {
 public:
  AudioOutput();
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Starts SDL's audio. Without it, or when a device fails to open, the game
  // says so once on standard error and goes on silent: the speaker is still
  // rendered (and dropped), so the player keeps its pace and waits for room
  // in the note queue still end.
  void Open();
  // Renders the speaker up to the end of clock tick `tick` (ticks since the
  // run began) and queues what it sounds.
  void PlayUpTo(std::uint64_t tick);
  // Volume in per cent (0 to 100); mute silences without losing it. It
  // applies to the samples queued from then on.
  void SetLevel(int volume, bool mute);
  // While the game's time is held nothing new is rendered; the device plays
  // out what it had queued and closes.
  void Hold(bool held);
  // Looked at while the game is held: closes the device once it is done.
  void WhileHeld();

 private:
  void Queue(const std::int16_t* samples, std::size_t count);
  // Opens the device (if it is closed) and lets it play; false without one.
  bool Play();
  void Close();
  // True once the device has taken everything queued.
  bool PlayedOut() const;

  SpeakerTicks speaker_;
  bool ready_ = false;      // SDL's audio started
  bool failed_ = false;     // a device failed to open: the run goes on silent
  bool held_ = false;
  SDL_AudioDeviceID device_ = 0;
  std::uint32_t quietTicks_ = 0;  // ticks since the device last had something to play
  int level_ = 256;               // of 256
  std::array<std::int16_t, 1024> scaled_{};  // samples at the player's volume
};

}  // namespace beluna
