// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The window's sound. The speaker is rendered in the game's thread, one
// clock tick at a time (the same samples a headless run writes), and queued
// at the player's volume on an SDL audio device (48000 Hz, mono, 16-bit)
// through SDL's own queue, which the device's thread plays out: the two
// threads share nothing else. While the device is open every sample goes to
// it, silences included, so what it plays is the headless stream. It opens
// when a sound comes, with that sound, and closes once a quarter of a second
// of silence has gone to it, and while the game is held once it has played
// what it had, since an open device's thread wakes at every buffer even
// when paused.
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
  // As the game idles, its sound up to clock tick `tick` (ticks since the
  // run began) is settled: an open device takes it now, a tick before it
  // plays, so that it never runs dry between two ticks.
  void QueueAhead(std::uint64_t tick);
  // As clock tick `tick` begins: renders the sound up to it that is not
  // queued yet, which opens a closed device when it sounds. A device starts
  // with the sound of the tick just ended, as it plays on with each tick's
  // sound a tick after that tick began.
  void PlayUpTo(std::uint64_t tick);
  // Volume in per cent (0 to 100); mute silences without losing it. It
  // applies to the samples queued from then on.
  void SetLevel(int volume, bool mute);
  // While the game's time is held nothing new is rendered; the device plays
  // out what it had queued and closes.
  void Hold(bool held);
  // Looked at while the game is held: closes the device once it is done.
  void WhileHeld();
  // The clock's pace, in per cent of the game's own: each tick's sound lasts
  // as long as the tick, at its own pitch.
  void SetPace(int percent) { speaker_.SetPace(percent); }
  // While on, the sound is rendered, so that the speaker keeps its place,
  // and dropped: a replay run ahead is not heard.
  void Silence(bool on) { silent_ = on; }

 private:
  // Queues samples on an open device, or opens one for them when they can
  // be heard; closes the device after enough silence.
  void Take(const std::int16_t* samples, std::size_t count);
  void Queue(const std::int16_t* samples, std::size_t count);
  // Opens a device, paused; false without one.
  bool OpenDevice();
  void Close();
  // True once the device has taken everything queued.
  bool PlayedOut() const;

  SpeakerTicks speaker_;
  bool ready_ = false;   // SDL's audio started
  bool failed_ = false;  // a device failed to open: the run goes on silent
  bool held_ = false;
  bool silent_ = false;
  SDL_AudioDeviceID device_ = 0;
  std::uint32_t quietSamples_ = 0;           // inaudible samples since the last sound
  int level_ = 256;                          // of 256
  std::array<std::int16_t, 1024> scaled_{};  // samples at the player's volume
};

}  // namespace beluna
