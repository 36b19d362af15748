// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Checks a sound cue against the music dialect the game plays and measures
// how long it sounds.
#pragma once

#include <string>
#include <string_view>

namespace beluna::assetc {

struct TuneCheck {
  bool ok = false;
  std::string problem;  // when not ok
  double seconds = 0;   // playing time of the whole cue
};

// The cue as the game plays it: "MB" followed by `tune`, starting from any
// music state (so a cue is expected to set its own tempo, octave, length
// and articulation; the time is measured with those it sets).
TuneCheck CheckTune(std::string_view tune);

}  // namespace beluna::assetc
