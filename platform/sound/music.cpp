// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// PlayMusic: interprets a music string into the note queue. While the queue
// is full, and in foreground mode until the tune has (nearly) played out (at
// most one note waiting and at most one tick left of the entry sounding),
// it waits player tick by player tick, and goes on in the clock tick in
// which the player made room or the tune came to its end.
#include "platform/sound/music.hpp"

#include "platform/services/machine.hpp"
#include "platform/services/services.hpp"
#include "platform/sound/music_parser.hpp"
#include "platform/sound/speaker_player.hpp"

namespace beluna {
namespace {

MusicState g_state;

// Holds the audio output off the player while the game thread touches it.
class AudioLock {
 public:
  AudioLock() : machine_(CurrentMachine()) { machine_.LockAudio(); }
  ~AudioLock() { machine_.UnlockAudio(); }
  AudioLock(const AudioLock&) = delete;
  AudioLock& operator=(const AudioLock&) = delete;

 private:
  Machine& machine_;
};

// One player tick of a wait: run inside the current clock tick while it
// has ticks left, else an idle to the next clock tick.
void WaitOnePlayerTick() {
  {
    AudioLock lock;
    if (ThePlayer().RunAhead()) return;
  }
  Idle();
}

class PlayerSink final : public NoteSink {
 public:
  void Queue(const NoteEntry& entry) override {
    for (;;) {
      {
        AudioLock lock;
        SpeakerPlayer& player = ThePlayer();
        if (player.Queue().Push(entry)) return;
        player.Start();
      }
      WaitOnePlayerTick();
    }
  }
};

bool NotesLeft() {
  AudioLock lock;
  return ThePlayer().NotesLeft();
}

}  // namespace

void PlayMusic(std::string_view text) {
  PlayerSink sink;
  InterpretMusic(text, g_state, sink);
  {
    AudioLock lock;
    SpeakerPlayer& player = ThePlayer();
    if (!player.Queue().Empty()) player.Start();
  }
  if (g_state.mode == PlayMode::Foreground) {
    while (NotesLeft()) WaitOnePlayerTick();
  }
}

void StopMusic() {
  {
    AudioLock lock;
    ThePlayer().Reset();
  }
  g_state = MusicState{};
}

}  // namespace beluna
