// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The watch for the game's F10 pause, fed as the game's waits feed it: in
// play, on screens where F10 does nothing, in waits that read no clock.
#include "hosts/common/live/pause_watch.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/services/keyboard.hpp"

namespace beluna {
namespace {

// What the game does, a letter each: r reads the clock; i idles with no key
// waiting, I with keys waiting; F is F10 entering as that idle's tick
// begins, k another key. `paused`: whether the watch says the game is
// paused after each letter.
struct WatchCase {
  const char* what;
  const char* events;
  const char* paused;
};

TEST(PauseWatch, SeesTheGamesOwnPauseAndNothingElse) {
  const WatchCase cases[] = {
      // Frames paced on the clock; the frame after F10 reads the clock and
      // takes the key; the pause's waits read none, until a key ends it.
      {"in play",
       "riri"
       "F"
       "rri"
       "ii"
       "k"
       "ri",
       "0000"
       "0"
       "000"
       "11"
       "0"
       "00"},
      {"in play, F10 ended by F10",
       "ri"
       "F"
       "ri"
       "i"
       "F"
       "ri",
       "00"
       "0"
       "00"
       "1"
       "0"
       "00"},
      {"the title menu, where F10 does nothing",
       "ri"
       "F"
       "ri"
       "ri"
       "ri",
       "00"
       "0"
       "00"
       "00"
       "00"},
      {"a wait for a key that reads no clock",
       "ii"
       "F"
       "ii"
       "i",
       "00"
       "0"
       "00"
       "0"},
      {"F10 and another key in one tick",
       "ri"
       "Fk"
       "ri"
       "i",
       "00"
       "00"
       "00"
       "0"},
      {"keys left waiting",
       "ri"
       "F"
       "ri"
       "I"
       "i",
       "00"
       "0"
       "00"
       "0"
       "0"},
      {"the game reads the clock again unasked",
       "ri"
       "F"
       "ri"
       "i"
       "ri",
       "00"
       "0"
       "00"
       "1"
       "10"},
  };
  for (const WatchCase& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(std::string(c.events).size(), std::string(c.paused).size());
    PauseWatch watch;
    std::string seen;
    bool shown = false;  // as the host knows it, from the changes it is told
    for (const char* e = c.events; *e != '\0'; ++e) {
      switch (*e) {
        case 'r': watch.ClockRead(); break;
        case 'i':
        case 'I':
          if (watch.Idled(*e == 'I')) shown = !shown;
          break;
        case 'F':
          if (watch.KeyEntered(ExtendedKey(scan::kF10))) shown = false;
          break;
        case 'k':
          if (watch.KeyEntered(" ")) shown = false;
          break;
      }
      EXPECT_EQ(shown, watch.Paused()) << "after " << (e - c.events) << " events";
      seen += watch.Paused() ? '1' : '0';
    }
    EXPECT_EQ(seen, c.paused);
  }
}

}  // namespace
}  // namespace beluna
