// The SDL2 audio device, fed from the sample ring.
#include "platform/sdl/audio.hpp"

#include <algorithm>
#include <array>

#include "platform/sound/speaker_player.hpp"

namespace beluna {
namespace {

constexpr Uint16 kBufferSamples = 512;  // about 11 ms
// Silence queued ahead of the first sound after a quiet spell, so that the
// callback never runs dry between two ticks' samples.
constexpr std::size_t kCushionSamples = 2 * kBufferSamples;
// The fade rendered past the last tick as the program ends, so that the
// sound does not stop with a click.
constexpr std::size_t kTailSamples = 256;

bool AllZero(const std::int16_t* samples, std::size_t count) {
  return std::all_of(samples, samples + count, [](std::int16_t s) { return s == 0; });
}

}  // namespace

AudioOutput::AudioOutput() : speaker_(ThePlayer()) {}

AudioOutput::~AudioOutput() {
  if (device_ == 0) return;
  // The program's end has stopped the player: let its fade and what is
  // queued reach the speaker before the device goes.
  std::array<std::int16_t, kTailSamples> tail{};
  speaker_.RenderTail(tail.data(), tail.size());
  Queue(tail.data(), tail.size());
  for (int wait = 0; wait < 40 && running_ && ring_.Waiting() > 0; ++wait) SDL_Delay(10);
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kAudioSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = kBufferSamples;
  wanted.callback = &AudioOutput::Callback;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  // No changes allowed: SDL converts to whatever the hardware wants.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device_ == 0) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

void AudioOutput::PlayUpTo(std::uint64_t tick) {
  speaker_.RenderUpTo(tick, [this](const std::int16_t* samples, std::size_t count) {
    Queue(samples, count);
  });
  // Quiet once the queued sound has played and the speaker has faded out.
  if (running_ && ring_.Waiting() == 0 && speaker_.Off()) Run(false);
}

void AudioOutput::Queue(const std::int16_t* samples, std::size_t count) {
  // The silence between two cues, while the speaker is off, is not queued:
  // the callback plays silence whenever the ring runs dry.
  if (device_ == 0 || (speaker_.Off() && AllZero(samples, count))) return;
  if (!running_) {
    const std::array<std::int16_t, kCushionSamples> cushion{};
    ring_.Write(cushion.data(), cushion.size());
  }
  ring_.Write(samples, count);
  Run(true);
}

void AudioOutput::Run(bool running) {
  running_ = running;
  SDL_PauseAudioDevice(device_, running_ && !held_ ? 0 : 1);
}

void AudioOutput::SetLevel(int volume, bool mute) {
  level_.store(mute ? 0 : std::clamp(volume, 0, 100) * 256 / 100, std::memory_order_relaxed);
}

void AudioOutput::Hold(bool held) {
  held_ = held;
  if (device_ != 0) Run(running_);
}

void AudioOutput::Callback(void* self, Uint8* stream, int bytes) {
  auto* output = static_cast<AudioOutput*>(self);
  auto* out = reinterpret_cast<std::int16_t*>(stream);
  const std::size_t count = static_cast<std::size_t>(bytes) / 2;
  const std::size_t got = output->ring_.Read(out, count);
  std::fill(out + got, out + count, std::int16_t{0});
  const int level = output->level_.load(std::memory_order_relaxed);
  if (level == 256) return;
  for (std::size_t i = 0; i < got; ++i) out[i] = static_cast<std::int16_t>(out[i] * level / 256);
}

}  // namespace beluna
