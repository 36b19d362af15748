// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// PlayMusic: interprets a music string into the note queue. While the queue
// is full, and in foreground mode until the tune has (nearly) played out (at
// most one note waiting and at most one tick left of the entry sounding),
// it waits player tick by player tick, and goes on in the clock tick in
// which the player made room or the tune came to its end. Only the game's
// thread runs the player: every machine renders the speaker there.
#include "platform/sound/music.hpp"

#include "platform/services/services.hpp"
#include "platform/sound/music_parser.hpp"
#include "platform/sound/speaker_player.hpp"

namespace beluna {
namespace {

MusicState g_state;

// One player tick of a wait: run inside the current clock tick while it
// has ticks left, else an idle to the next clock tick.
void WaitOnePlayerTick() {
  if (!ThePlayer().RunAhead()) Idle();
}

class PlayerSink final : public NoteSink {
 public:
  void Queue(const NoteEntry& entry) override {
    SpeakerPlayer& player = ThePlayer();
    while (!player.Queue().Push(entry)) {
      player.Start();
      WaitOnePlayerTick();
    }
  }
};

}  // namespace

void PlayMusic(std::string_view text) {
  PlayerSink sink;
  InterpretMusic(text, g_state, sink);
  SpeakerPlayer& player = ThePlayer();
  if (!player.Queue().Empty()) player.Start();
  if (g_state.mode == PlayMode::Foreground) {
    while (player.NotesLeft()) WaitOnePlayerTick();
  }
}

void StopMusic() {
  ThePlayer().Reset();
  g_state = MusicState{};
}

}  // namespace beluna
