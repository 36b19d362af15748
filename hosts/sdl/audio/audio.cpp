// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The SDL2 audio device, fed from the sample ring, opened and closed as
// sound comes and goes.
#include "hosts/sdl/audio/audio.hpp"

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/sound/speaker_player.hpp"

namespace beluna {
namespace {

constexpr Uint16 kBufferSamples = 1024;  // about 21 ms
constexpr std::size_t kCushionSamples = 2 * kBufferSamples;
// The fade rendered past the last tick as the program ends, so that the
// sound does not stop with a click.
constexpr std::size_t kTailSamples = 256;
// A device with nothing to play closes after this many ticks (two seconds).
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
  for (int wait = 0; wait < 40 && device_ != 0 && !held_ && ring_.Waiting() > 0; ++wait) {
    SDL_Delay(10);
  }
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
  wanted.callback = &AudioOutput::Callback;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  // The callback starts with the cushion; it runs only once the device is
  // unpaused below, after this write.
  cushion_ = kCushionSamples;
  // No changes allowed: SDL converts to whatever the hardware wants.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device_ == 0) {
    failed_ = true;
    SayNoSound();
    return false;
  }
  quietTicks_ = 0;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioOutput::Close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
}

void AudioOutput::PlayUpTo(std::uint64_t tick) {
  speaker_.RenderUpTo(tick, [this](const std::int16_t* samples, std::size_t count) {
    Queue(samples, count);
  });
  if (device_ == 0) return;
  // Closed once it has played everything and the speaker has stayed quiet
  // for a while: a sound that comes soon after finds it still open.
  quietTicks_ = ring_.Waiting() == 0 && speaker_.Off() ? quietTicks_ + 1 : 0;
  if (quietTicks_ >= kQuietTicksBeforeClosing) Close();
}

void AudioOutput::Queue(const std::int16_t* samples, std::size_t count) {
  // The silence between two cues, while the speaker is off, is not queued:
  // the callback plays silence whenever the ring runs dry.
  if (speaker_.Off() && AllZero(samples, count)) return;
  if (!Play()) return;
  ring_.Write(samples, count);
}

void AudioOutput::SetLevel(int volume, bool mute) {
  level_.store(mute ? 0 : std::clamp(volume, 0, 100) * 256 / 100, std::memory_order_relaxed);
}

void AudioOutput::Hold(bool held) {
  held_ = held;
  if (held) {
    Close();
  } else if (ring_.Waiting() > 0) {
    Play();
  }
}

void AudioOutput::Callback(void* self, Uint8* stream, int bytes) {
  auto* output = static_cast<AudioOutput*>(self);
  auto* out = reinterpret_cast<std::int16_t*>(stream);
  const std::size_t count = static_cast<std::size_t>(bytes) / 2;
  const std::size_t silent = std::min(count, output->cushion_);
  output->cushion_ -= silent;
  std::fill(out, out + silent, std::int16_t{0});
  const std::size_t got = silent + output->ring_.Read(out + silent, count - silent);
  std::fill(out + got, out + count, std::int16_t{0});
  const int level = output->level_.load(std::memory_order_relaxed);
  if (level == 256) return;
  for (std::size_t i = silent; i < got; ++i) out[i] = static_cast<std::int16_t>(out[i] * level / 256);
}

}  // namespace beluna
