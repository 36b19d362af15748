// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Reads a sound cue with the game's own music interpreter and measures how
// long it sounds.
#pragma once

#include <string>
#include <string_view>

namespace beluna::assetc {

struct TuneCheck {
  bool ok = false;
  std::string problem;  // when not ok
  double seconds = 0;   // playing time of the whole cue
};

// The cue as the game plays it: "MB" followed by `tune`, from the music
// state a run starts with (a cue is expected to set its own tempo, octave,
// length and articulation, since the state carries over between cues).
TuneCheck CheckTune(std::string_view tune);

}  // namespace beluna::assetc
