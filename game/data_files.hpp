// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The game's data files: the options, the text table, the sound list, the
// story scene files, the list of sprite pictures, and the loading bar that
// runs while the pictures load.
#pragma once

#include <cstdint>
#include <string_view>

namespace beluna {

// "DATA\options": show_log and show_fps set ShowLog and ShowFps.
void LoadOptions();
// "DATA\texts.dat": twelve whole lines into GameText(1..8) and MenuText(1..4).
void LoadTexts();
// "DATA\sounds": five entries of a name and a music field; each cue becomes
// "MB" followed by its music field (the names are kept for error messages).
void LoadSounds();
// Plays SoundCue(cue); a cue that is not a valid tune ends the run with its
// error, naming the sounds file and the cue.
void PlayCue(int cue);
// One story page (1..5): its line count, then each line (40 characters,
// padded or cut) with its x and y, into the page's sixteen SceneText records.
// A page of more than 16 lines is refused.
void LoadScene(std::string_view fileName, int page);
// The 21 sprite pictures into their banks and records, one loading-bar step
// after each, then the five scene files.
void LoadSprites();

// Draws the loading bar for `counter` (of 30 steps) and advances it by one;
// with ShowLog set it draws nothing and leaves the counter alone.
void ShowProgress(std::int16_t& counter);

}  // namespace beluna
