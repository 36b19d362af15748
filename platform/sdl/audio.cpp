// The SDL2 audio device and its callback.
#include "platform/sdl/audio.hpp"

#include "platform/sound/speaker_player.hpp"

namespace beluna {
namespace {

constexpr Uint16 kBufferSamples = 512;  // about 11 ms
constexpr Uint32 kBufferMs = 1000 * kBufferSamples / kAudioSampleRate + 1;

}  // namespace

AudioOutput::AudioOutput() : stream_(ThePlayer()) {}

AudioOutput::~AudioOutput() {
  if (device_ == 0) return;
  // The program's end has stopped the player; let the fade-out reach the
  // speaker before the device goes, so the sound does not end in a click.
  for (int wait = 0;; ++wait) {
    Lock();
    const bool off = stream_.Off();
    Unlock();
    if (off) {
      if (wait > 0) SDL_Delay(2 * kBufferMs);  // the buffers already rendered
      break;
    }
    if (wait == 10) break;
    SDL_Delay(kBufferMs);
  }
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::Open(std::uint64_t clockTicks, std::string& error) {
  clockTicksPlayed_ = clockTicks;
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
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioOutput::Lock() {
  if (device_ != 0) SDL_LockAudioDevice(device_);
}

void AudioOutput::Unlock() {
  if (device_ != 0) SDL_UnlockAudioDevice(device_);
}

void AudioOutput::FollowClock(std::uint64_t clockTicks) {
  if (device_ != 0) return;
  SpeakerPlayer& player = ThePlayer();
  for (; clockTicksPlayed_ < clockTicks && player.Running(); ++clockTicksPlayed_) {
    for (int i = 0; i < kPlayerTicksPerClockTick; ++i) player.Tick();
  }
  clockTicksPlayed_ = clockTicks;
}

void AudioOutput::Callback(void* self, Uint8* stream, int bytes) {
  // SDL holds the device lock around the callback.
  auto* output = static_cast<AudioOutput*>(self);
  output->stream_.Render(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / 2);
}

}  // namespace beluna
