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
// The fade rendered past the last tick as the program ends, so that the
// sound does not stop with a click.
constexpr std::size_t kTailSamples = 256;
// A device closes once this much silence has gone to it (a quarter of a
// second): a sound that comes sooner finds it open. Far more than it holds
// queued, so nothing audible is dropped with it.
constexpr std::uint32_t kQuietSamplesBeforeClosing = kAudioSampleRate / 4;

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
  Take(tail.data(), tail.size());
  for (int wait = 0; wait < 40 && device_ != 0 && !held_ && !PlayedOut(); ++wait) SDL_Delay(10);
  Close();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Open() {
  ready_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!ready_) SayNoSound();
}

bool AudioOutput::OpenDevice() {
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
  return true;
}

void AudioOutput::Close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
}

bool AudioOutput::PlayedOut() const { return SDL_GetQueuedAudioSize(device_) == 0; }

void AudioOutput::QueueAhead(std::uint64_t tick) {
  if (device_ != 0) PlayUpTo(tick);
}

void AudioOutput::PlayUpTo(std::uint64_t tick) {
  speaker_.RenderUpTo(
      tick, [this](const std::int16_t* samples, std::size_t count) { Take(samples, count); });
}

void AudioOutput::Take(const std::int16_t* samples, std::size_t count) {
  if (silent_) return;
  const bool audible = level_ != 0 && !AllZero(samples, count);
  quietSamples_ = audible ? 0 : quietSamples_ + static_cast<std::uint32_t>(count);
  if (device_ != 0) {
    Queue(samples, count);
    if (quietSamples_ >= kQuietSamplesBeforeClosing) Close();
    return;
  }
  // A device just opened starts with this sound: nothing silent before it
  // but what the device itself adds.
  if (!audible || !OpenDevice()) return;
  Queue(samples, count);
  SDL_PauseAudioDevice(device_, 0);
}

void AudioOutput::Queue(const std::int16_t* samples, std::size_t count) {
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
