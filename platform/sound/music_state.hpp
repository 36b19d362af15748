// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The music state that every music string reads and may change; it lasts the
// whole run, so a cue that sets the octave sets it for the cues after it.
#pragma once

#include <cstdint>

namespace beluna {

enum class Articulation : std::uint8_t { Normal, Legato, Staccato };
enum class PlayMode : std::uint8_t { Foreground, Background };

struct MusicState {
  int tempo = 120;  // quarter notes a minute, 32 to 255
  int length = 4;   // default length, 1 (whole note) to 64
  int octave = 4;   // 0 to 6
  Articulation articulation = Articulation::Normal;
  PlayMode mode = PlayMode::Foreground;
};

}  // namespace beluna
