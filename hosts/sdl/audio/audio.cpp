// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The SDL2 audio device and its queue, opened and closed as sound comes and
// goes.
#include "hosts/sdl/audio/audio.hpp"

#include <algorithm>
#include <cstdio>

#include "platform/sound/speaker_player.hpp"

namespace beluna {
namespace {

constexpr Uint16 kBufferSamples = 1024;  // about 21 ms
// Silence queued first on a device just opened, so that it never runs dry
// between two ticks' samples.
constexpr std::array<std::int16_t, 2 * kBufferSamples> kCushion{};
// The fade rendered past the last tick as the program ends, so that the
// sound does not stop with a click.
constexpr std::size_t kTailSamples = 256;
// A device with nothing to play closes after this many ticks (a quarter of
// a second).
constexpr std::uint32_t kQuietTicksBeforeClosing = 4;

bool AllZero(const std::int16_t* samples, std::size_t count) {
  return std::all_of(samples, samples + count, [](std::int16_t s) { return s == 0; });
}

void SayNoSound() {
  std::fprintf(stderr, "beluna: no audio device (%s); the game goes on without sound\n",
               SDL_GetError());
}

}  // namespace

AudioOutput::AudioOutput() : speaker_(ThePlayer()) {}

AudioOutput::~AudioOutput() {
  if (!ready_) return;
  // The program's end has stopped the player: let its fade and what is
  // queued reach the speaker before the device goes.
  std::array<std::int16_t, kTailSamples> tail{};
  speaker_.RenderTail(tail.data(), tail.size());
  Queue(tail.data(), tail.size());
  for (int wait = 0; wait < 40 && device_ != 0 && !held_ && !PlayedOut(); ++wait) SDL_Delay(10);
  Close();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Open() {
  ready_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!ready_) SayNoSound();
}

bool AudioOutput::Play() {
  if (device_ != 0) return true;
  if (!ready_ || failed_ || held_) return false;
  SDL_AudioSpec wanted{};
  wanted.freq = kAudioSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = kBufferSamples;
  // No callback: the device plays what SDL_QueueAudio gives it, and silence
  // when that runs out. No changes allowed: SDL converts to whatever the
  // hardware wants.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) {
    failed_ = true;
    SayNoSound();
    return false;
  }
  quietTicks_ = 0;
  SDL_QueueAudio(device_, kCushion.data(), sizeof kCushion);
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioOutput::Close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
}

bool AudioOutput::PlayedOut() const { return SDL_GetQueuedAudioSize(device_) == 0; }

void AudioOutput::PlayUpTo(std::uint64_t tick) {
  speaker_.RenderUpTo(tick, [this](const std::int16_t* samples, std::size_t count) {
    Queue(samples, count);
  });
  if (device_ == 0) return;
  // Closed once it has played everything and stayed with nothing to hear
  // for a while: a sound that comes soon after finds it still open.
  quietTicks_ = PlayedOut() && (level_ == 0 || speaker_.Off()) ? quietTicks_ + 1 : 0;
  if (quietTicks_ >= kQuietTicksBeforeClosing) Close();
}

void AudioOutput::Queue(const std::int16_t* samples, std::size_t count) {
  // Nothing is queued that could not be heard: the sound while muted, the
  // silence between two cues while the speaker is off.
  if (level_ == 0 || (speaker_.Off() && AllZero(samples, count))) return;
  if (!Play()) return;
  if (level_ == 256) {
    SDL_QueueAudio(device_, samples, static_cast<Uint32>(count * sizeof *samples));
    return;
  }
  for (std::size_t done = 0; done < count;) {
    const std::size_t run = std::min(count - done, scaled_.size());
    for (std::size_t i = 0; i < run; ++i) {
      scaled_[i] = static_cast<std::int16_t>(samples[done + i] * level_ / 256);
    }
    SDL_QueueAudio(device_, scaled_.data(), static_cast<Uint32>(run * sizeof scaled_[0]));
    done += run;
  }
}

void AudioOutput::SetLevel(int volume, bool mute) {
  level_ = mute ? 0 : std::clamp(volume, 0, 100) * 256 / 100;
}

void AudioOutput::Hold(bool held) {
  held_ = held;
  if (held) WhileHeld();
}

void AudioOutput::WhileHeld() {
  if (device_ != 0 && PlayedOut()) Close();
}

}  // namespace beluna
