// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Reading the settings file: good entries, each kind of damage with its
// message and line (the entry keeps its default), entries this version does
// not know, line ends and the file's place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "hosts/common/keys/key_names.hpp"
#include "hosts/common/keys/machine_actions.hpp"
#include "hosts/sdl/input/sdl_key_names.hpp"
#include "hosts/sdl/settings/settings.hpp"
#include "platform/services/keyboard.hpp"
#include "support/replay_support.hpp"

namespace beluna {
namespace {

using namespace std::string_literals;
using testing::TempDir;

// Every setting in one line of text, so that a whole Settings compares at
// once and a difference shows which setting it is.
std::string Describe(const Settings& s) {
  // The fixed order and the name in front of each value make two equal Settings give the same
  // text. Aspect and scaling are two-way choices: whatever is not FourThree prints as square, and
  // whatever is not Sharp prints as whole. A third value of either enum would therefore be hidden
  // here until it gets a word of its own, and so would a new setting that is not added to this
  // text.
  std::string text = std::string("fullscreen=") + (s.fullscreen ? "yes" : "no") +
                     " size=" + std::to_string(s.windowWidth) + "x" +
                     std::to_string(s.windowHeight) +
                     " aspect=" + (s.aspect == Aspect::FourThree ? "4:3" : "square") +
                     " scaling=" + (s.scaling == Scaling::Sharp ? "sharp" : "whole") +
                     " volume=" + std::to_string(s.volume) + " mute=" + (s.mute ? "yes" : "no") +
                     " pause=" + (s.pauseOnFocusLoss ? "yes" : "no") +
                     " speed=" + std::to_string(s.speed) + " keys:";
  // Bindings are written in the order they are stored, with their spelling as it stands, so a
  // changed order or letter case counts as a difference. {"Left Ctrl", "space"} becomes " Left
  // Ctrl=space".
  for (const Binding& b : s.keys) text += " " + b.input + "=" + b.key;
  text += " buttons:";
  for (const Binding& b : s.buttons) text += " " + b.input + "=" + b.key;
  return text;
}

// What one load gave: the settings, and everything it wrote to standard error meanwhile.
struct Read {
  Settings settings;
  std::string errors;  // with the file's path as {path}
};

// Loads `path` with standard error captured. The temporary folder's path differs from run to run,
// so it is swapped for {path}, which lets the tables below hold fixed text.
Read ReadSettings(const std::filesystem::path& path) {
  ::testing::internal::CaptureStderr();
  // The load has to run between the start of the capture and its end, so the messages are filled
  // in by the next statement and start out empty here.
  Read read{LoadSettings(path.string(), &IsSdlKeyName), ""};
  read.errors = ::testing::internal::GetCapturedStderr();
  // Each turn replaces the first path still found, until none is left. The loop ends because the
  // text put in does not itself contain the path.
  for (std::size_t at; (at = read.errors.find(path.string())) != std::string::npos;) {
    read.errors.replace(at, path.string().size(), "{path}");
  }
  return read;
}

// Each case writes its text to the file, loads it, and compares the whole Settings and the whole
// of standard error. An entry wrongly taken, a message too many and a message out of order
// therefore all fail it.
TEST(SettingsFile, ReadsEntriesAndNamesEachDamagedOne) {
  const struct {
    const char* name;
    // A std::string and not a C string, since one case holds a zero byte that would end the text
    // early. The longest-line case counts to the byte: "width = 800 ;" is 13 bytes and 187 more
    // make 200, which is read, while "height = 600 ;" is 14 and makes 201, which is refused.
    std::string text;
    // Called on a fresh Settings, so whatever a case does not set here is checked to have kept its
    // default.
    std::function<void(Settings&)> expect;  // what differs from the defaults
    // The exact text of standard error, "" for none. {path}, {keys} and {actions} stand for text
    // known only when the test runs.
    std::string errors;
  } cases[] = {
      {"every entry",
       "[window]\nfullscreen = yes            ; yes / no\nwidth = 1280\nheight = 960\n"
       "aspect = square\nscaling = whole\npause_on_focus_loss = no\n[sound]\nvolume = 35\n"
       "mute = yes\n[keys]\n; physical key = game key\nLeft Ctrl = space\nKeypad 5 = f10\n"
       "[gamepad]\na = space\nleftx- = left\nstart = enter\n",
       [](Settings& s) {
         s.fullscreen = true;
         s.windowWidth = 1280;
         s.windowHeight = 960;
         s.aspect = Aspect::Square;
         s.scaling = Scaling::WholeMultiples;
         s.pauseOnFocusLoss = false;
         s.volume = 35;
         s.mute = true;
         // Bindings are expected in the file's order. The comment line between the heading and the
         // first binding makes none.
         s.keys = {{"Left Ctrl", "space"}, {"Keypad 5", "f10"}};
         s.buttons = {{"a", "space"}, {"leftx-", "left"}, {"start", "enter"}};
       },
       ""},
      {"names and words in any letter case, ':' for '=', other words for yes and no",
       "[Window]\nFullScreen: TRUE\nASPECT = Square\n[SOUND]\nMute = on\nvolume=0\n",
       [](Settings& s) {
         s.fullscreen = true;
         s.aspect = Aspect::Square;
         s.mute = true;
         s.volume = 0;
       },
       ""},
      {"CRLF line ends, a byte order mark, blanks and comments",
       "\xEF\xBB\xBF[window]\r\n\r\n  # a comment\r\n\twidth = 800  ; wide\r\n  height=600\r\n",
       [](Settings& s) {
         // The byte order mark stands directly before the first heading, so the width is only
         // found if the mark is skipped. The "\r" of each line end must not become part of a value
         // either, or "600" would not be a number.
         s.windowWidth = 800;
         s.windowHeight = 600;
       },
       ""},
      {"an empty file", "", [](Settings&) {}, ""},
      {"a value that is not yes or no", "[window]\nfullscreen = maybe\nwidth = 800\n",
       [](Settings& s) { s.windowWidth = 800; },
       "beluna: {path}:2: fullscreen wants yes or no, not 'maybe'\n"},
      {"sizes below the picture's, above a window's, and not numbers",
       "[window]\nwidth = 319\nheight = 239\nwidth = 16385\nheight = 72O\nwidth = -640\n"
       "height = \n",
       [](Settings&) {},
       "beluna: {path}:2: width wants a number of pixels from 320 to 16384, not '319'\n"
       "beluna: {path}:3: height wants a number of pixels from 240 to 16384, not '239'\n"
       "beluna: {path}:4: width wants a number of pixels from 320 to 16384, not '16385'\n"
       "beluna: {path}:5: height wants a number of pixels from 240 to 16384, not '72O'\n"
       "beluna: {path}:6: width wants a number of pixels from 320 to 16384, not '-640'\n"
       "beluna: {path}:7: height wants a number of pixels from 240 to 16384, not ''\n"},
      {"the smallest window and the volume's ends",
       "[window]\nwidth = 320\nheight = 240\n[sound]\nvolume = 101\nvolume = 100\n",
       [](Settings& s) {
         // 320 and 240 are themselves allowed. Volume is not set here although the file ends with
         // volume = 100: the case relies on 100 being the default, and the refused 101 must not
         // show.
         s.windowWidth = 320;
         s.windowHeight = 240;
       },
       "beluna: {path}:5: volume wants a number from 0 to 100, not '101'\n"},
      {"choices it does not have", "[window]\naspect = 16:9\nscaling = smooth\n[sound]\nmute = 2\n",
       [](Settings&) {},
       "beluna: {path}:2: aspect wants 4:3 or square, not '16:9'\n"
       "beluna: {path}:3: scaling wants sharp or whole, not 'smooth'\n"
       "beluna: {path}:5: mute wants yes or no, not '2'\n"},
      {"the last of an entry given twice wins; a damaged one leaves the one before",
       "[window]\nwidth = 800\nwidth = 1024\nheight = 600\nheight = big\n",
       [](Settings& s) {
         // Width takes 800 and then 1024. Height takes 600, and "big" is refused without putting
         // the default back.
         s.windowWidth = 1024;
         s.windowHeight = 600;
       },
       "beluna: {path}:5: height wants a number of pixels from 240 to 16384, not 'big'\n"},
      {"sections and names this version does not know: a section named once, at its heading",
       "volume = 50\n[video]\nmode = x\nwidth = 800\n[window]\ncolour = red\nwidth = 800\n"
       "[video]\n",
       [](Settings& s) { s.windowWidth = 800; },
       "beluna: {path}:1: 'volume' stands before any [section]\n"
       "beluna: {path}:2: [video] is not a section of the settings (window, sound, game, keys, "
       "gamepad)\n"
       "beluna: {path}:6: [window] has no entry 'colour'\n"
       "beluna: {path}:8: [video] is not a section of the settings (window, sound, game, keys, "
       "gamepad)\n"},
      {"the game speed: one of the six, in per cent",
       "[game]\nspeed = 70\nspeed = 75\nspeed = 40\nspeed = 50%\n",
       [](Settings& s) { s.speed = 70; },
       "beluna: {path}:3: speed wants 100, 90, 80, 70, 60 or 50 (per cent), not '75'\n"
       "beluna: {path}:4: speed wants 100, 90, 80, 70, 60 or 50 (per cent), not '40'\n"
       "beluna: {path}:5: speed wants 100, 90, 80, 70, 60 or 50 (per cent), not '50%'\n"},
      {"every message in the file's order, the names of keys and inputs too",
       "[keys]\nHyper Drive = esc\n[window]\nwidth = 1\n[gamepad]\ntrigger = space\n"
       "[sound]\nvolume = loud\n[keys]\nF5 = louder\n",
       [](Settings& s) {
         // "louder" is no slip for a game key: it is accepted as one of the machine's own actions.
         // The binding of the unknown key 'Hyper Drive' is dropped, though its game key esc is a
         // good one.
         s.keys = {{"F5", "louder"}};
       },
       "beluna: {path}:2: no key named 'Hyper Drive' (SDL's key names, such as Left Ctrl, "
       "Keypad 5 or Q)\n"
       "beluna: {path}:4: width wants a number of pixels from 320 to 16384, not '1'\n"
       "beluna: {path}:6: no gamepad input 'trigger' (the inputs are a, b, x, y, back, guide, "
       "start, leftstick, rightstick, leftshoulder, rightshoulder, dpup, dpdown, dpleft, "
       "dpright, leftx-, leftx+, lefty-, lefty+)\n"
       "beluna: {path}:8: volume wants a number from 0 to 100, not 'loud'\n"},
      {"control characters and long values shown escaped and cut",
       "[window]\nwidth = \x1b[2J\x07\naspect = " + std::string(150, 'w') + "\n", [](Settings&) {},
       "beluna: {path}:2: width wants a number of pixels from 320 to 16384, not '\\e[2J\\x07'\n"
       "beluna: {path}:3: aspect wants 4:3 or square, not '" +
           std::string(120, 'w') + "... (150 bytes)'\n"},
      {"lines that are neither sections nor entries",
       "[window\nwidth 800\n[sound] ; the sound\nvolume = 20\n[sound ; unclosed]\n",
       [](Settings& s) { s.volume = 20; },
       "beluna: {path}:1: neither a [section] nor a 'name = value' entry\n"
       "beluna: {path}:2: neither a [section] nor a 'name = value' entry\n"
       "beluna: {path}:5: neither a [section] nor a 'name = value' entry\n"},
      {"an indented line is an entry of its own, not the one before continued",
       "[window]\nwidth = 800\n    height = 600\n",
       [](Settings& s) {
         s.windowWidth = 800;
         s.windowHeight = 600;
       },
       ""},
      {"a line too long, and one with a zero byte",
       "[window]\nwidth = 800" + std::string(300, ' ') + "x\n" +
           "height = 6\0"
           "00\n"s +
           "[sound]\nvolume = 20\n",
       [](Settings& s) { s.volume = 20; },
       "beluna: {path}:2: the line is too long to be read\n"
       "beluna: {path}:3: the line is not text (it holds a zero byte)\n"},
      {"only a ';' after a blank starts a comment within a line",
       "[window]\nwidth = 800\t; a tab is a blank\nheight = 600 # not a comment\n[sound]\n"
       "volume = 50;\n",
       [](Settings& s) { s.windowWidth = 800; },
       "beluna: {path}:3: height wants a number of pixels from 240 to 16384, not '600 # not a "
       "comment'\n"
       "beluna: {path}:5: volume wants a number from 0 to 100, not '50;'\n"},
      {"a heading followed by anything but a comment is damaged and heads nothing; names in "
       "brackets are trimmed",
       "[window]\n[sound] loud\nwidth = 800\n[ sound ]\nvolume = 30\n",
       [](Settings& s) {
         s.windowWidth = 800;
         s.volume = 30;
       },
       "beluna: {path}:2: neither a [section] nor a 'name = value' entry\n"},
      {"the first '=' or ':' ends the name; a last line without a line end",
       "[keys]\nA:B = space\n[sound]\nvolume=40", [](Settings& s) { s.volume = 40; },
       "beluna: {path}:2: 'A' wants a game key ({keys}) or one of the machine's own ({actions}), "
       "not 'B = space'\n"},
      {"200 bytes is the longest line, its line end not counted",
       "[window]\r\nwidth = 800 ;" + std::string(187, 'x') + "\r\nheight = 600 ;" +
           std::string(187, 'x') + "\r\n",
       [](Settings& s) { s.windowWidth = 800; },
       "beluna: {path}:3: the line is too long to be read\n"},
      {"bindings: game keys checked, a later binding of an input replaces the earlier one",
       "[keys]\nLeft Ctrl = space\nRight Alt = spc\n= enter\nleft ctrl = 1\nKeypad 5 = #\n"
       "[gamepad]\nb = f11\nback = esc\n",
       [](Settings& s) {
         // "Left Ctrl" and "left ctrl" are the same input, so one binding remains, with the key
         // and the spelling of the later line. The "#" is a game key here and does not start a
         // comment.
         s.keys = {{"left ctrl", "1"}, {"Keypad 5", "#"}};
         s.buttons = {{"back", "esc"}};
       },
       "beluna: {path}:3: 'Right Alt' wants a game key ({keys}) or one of the machine's own "
       "({actions}), not 'spc'\n"
       "beluna: {path}:4: a binding without an input name\n"
       "beluna: {path}:8: 'b' wants a game key ({keys}) or one of the machine's own "
       "({actions}), not 'f11'\n"},
      {"keys and gamepad inputs bound to the machine's own actions and to every kind of game "
       "key",
       "[keys]\nF5 = Screenshot\nPrintScreen = mute\nF12 = char:7\nPause = scan:68\n"
       "[gamepad]\nback = screenshot\n",
       [](Settings& s) {
         // The action's name matches in any letter case but is kept as the file spells it, hence
         // the capital in "Screenshot".
         s.keys = {{"F5", "Screenshot"},
                   {"PrintScreen", "mute"},
                   {"F12", "char:7"},
                   {"Pause", "scan:68"}};
         s.buttons = {{"back", "screenshot"}};
       },
       ""},
  };
  // One folder and one file name serve all cases; each case overwrites the text of the one before.
  TempDir dir;
  const auto path = dir / "settings.ini";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Binary mode writes the bytes as given, CRLF and zero byte included. The unnamed stream is
    // closed at the end of this statement, so the text is on disk before the load below.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
    Settings expected;
    c.expect(expected);
    const Read read = ReadSettings(path);
    EXPECT_EQ(Describe(read.settings), Describe(expected));
    // A copy, since the table is const and the placeholders are filled in below.
    std::string errors = c.errors;
    // The names come from the program's own list, so a key added there needs no change in this
    // table. 6 is the length of "{keys}", as 9 is that of "{actions}" below.
    for (std::size_t at; (at = errors.find("{keys}")) != std::string::npos;) {
      errors.replace(at, 6, KnownKeyNames());
    }
    for (std::size_t at; (at = errors.find("{actions}")) != std::string::npos;) {
      errors.replace(at, 9, KnownMachineActions());
    }
    EXPECT_EQ(read.errors, errors);
    // Loading must not tidy the file or write defaults into it: the bytes are compared with those
    // written above.
    EXPECT_EQ(testing::ReadFile(path), c.text) << "reading changed the file";
  }
}

// A file that cannot be read as settings gives the defaults and one line.
TEST(SettingsFile, AFileThatCannotBeReadGivesTheDefaults) {
  // missing.ini is deliberately not made.
  TempDir dir;
  std::filesystem::create_directories(dir / "folder.ini");
  // 9 + 12 + 70000 + 1 = 70022 bytes, above the limit of 64 * 1024 = 65536. The good width at the
  // top shows that a file too large is refused whole and not read up to the limit.
  std::ofstream(dir / "large.ini") << "[window]\nwidth = 800\n" << std::string(70000, ';') << "\n";
  const struct {
    const char* name;
    const char* errors;
  } cases[] = {
      {"missing.ini", ""},
      {"folder.ini", "beluna: {path}: not a plain file; the settings are the defaults\n"},
      {"large.ini",
       "beluna: {path}: larger than 64 KiB, the most a settings file may be; the settings are "
       "the defaults\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A missing file is no error: it gives the defaults without a message.
    const Read read = ReadSettings(dir / c.name);
    EXPECT_EQ(Describe(read.settings), Describe(Settings{}));
    EXPECT_EQ(read.errors, c.errors);
  }
}

// What the window tells the player of a read: no file yet (its first
// start), or each line not taken, as standard error says it.
TEST(SettingsFile, TheReadTellsOfAMissingFileAndOfEachLineNotTaken) {
  TempDir dir;
  std::ofstream(dir / "damaged.ini") << "[window]\nwidth = 1\n; fine\n[sound]\nloud = yes\n";
  std::filesystem::create_directories(dir / "folder.ini");
  const struct {
    const char* name;
    bool missing;
    std::vector<std::string> problems;
  } cases[] = {
      {"missing.ini", true, {}},
      {"damaged.ini",
       false,
       {"line 2: width wants a number of pixels from 320 to 16384, not '1'",
        "line 5: [sound] has no entry 'loud'"}},
      {"folder.ini", false, {"not a plain file; the settings are the defaults"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new one for each case, so that no problem carries over from the file before.
    SettingsRead read;
    ::testing::internal::CaptureStderr();
    // Only the report matters here, so the returned settings are dropped. Standard error is
    // captured just to keep the expected messages out of the test's output.
    LoadSettings((dir / c.name).string(), &IsSdlKeyName, &read);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(read.missing, c.missing);
    // Of the three only the folder counts as unreadable. A file with damaged lines was still read,
    // and a missing one is told by its own flag.
    EXPECT_EQ(read.unreadable, std::string(c.name) == "folder.ini");
    EXPECT_EQ(read.problems, c.problems);
  }
}

// $XDG_CONFIG_HOME when set and absolute, else ~/.config.
TEST(SettingsFile, LivesInTheXdgConfigDirectory) {
  // An empty or relative XDG_CONFIG_HOME counts as unset. With HOME unset as well there is no
  // place for the file, and the path is empty.
  const struct {
    const char* xdg;  // null: unset
    const char* home;
    const char* path;
  } cases[] = {
      {"/xdg/config", "/home/a", "/xdg/config/beluna/settings.ini"},
      {"relative/config", "/home/a", "/home/a/.config/beluna/settings.ini"},
      {"", "/home/a", "/home/a/.config/beluna/settings.ini"},
      {nullptr, "/home/a", "/home/a/.config/beluna/settings.ini"},
      {nullptr, nullptr, ""},
  };
  // Copies the value, because the pointer from getenv may not outlive the setenv calls below. An
  // unset variable gives nullopt, which keeps it apart from an empty one.
  const auto saved = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  // Null removes the variable; the 1 makes setenv replace a value already there.
  const auto set = [](const char* name, const char* value) {
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  };
  // Both are read before the loop changes them. The environment belongs to the whole process, so
  // they are put back after it for the tests that follow.
  const auto xdg = saved("XDG_CONFIG_HOME");
  const auto home = saved("HOME");
  for (const auto& c : cases) {
    set("XDG_CONFIG_HOME", c.xdg);
    set("HOME", c.home);
    // EXPECT and not ASSERT: a failed ASSERT would leave the test at once and skip putting the
    // variables back.
    EXPECT_EQ(SettingsPath(), c.path) << (c.xdg ? c.xdg : "(unset)");
  }
  set("XDG_CONFIG_HOME", xdg ? xdg->c_str() : nullptr);
  set("HOME", home ? home->c_str() : nullptr);
}

}  // namespace
}  // namespace beluna
