// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Saving one setting: every other line kept byte for byte, the value
// replaced where the reader finds it, or the entry or its section added; a
// save that cannot be done leaves the old file as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "hosts/sdl/input/sdl_key_names.hpp"
#include "hosts/sdl/settings/settings.hpp"
#include "support/replay_support.hpp"

namespace beluna {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ReadFile;
using testing::TempDir;

// Wraps the one change in a span of length one. SaveSettings answers with a message that is empty
// on success, so true here means saved.
bool SaveSetting(const std::string& path, std::string_view section, std::string_view name,
                 std::string value) {
  const SettingChange change{section, name, std::move(value)};
  return SaveSettings(path, {&change, 1}).empty();
}

// Binary mode keeps carriage returns and NUL bytes as given. The unnamed stream closes at the end
// of the statement, so the bytes are in the file before the caller goes on.
void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Hidden files are listed too, so the lock and any file a save left behind show up in the
// comparison.
std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

TEST(SaveSetting, KeepsEveryOtherLineAndPutsTheValueWhereTheReaderFindsIt) {
  // Only the bytes of the value change: "  FULLSCREEN:no ; again" keeps its indent, its colon and
  // its comment. With an empty value the new one goes straight after the equals sign, so "mute = ;
  // said" becomes "mute =yes ; said". A new section is set off by a blank line, except in an empty
  // file. "[window" without its bracket is no heading, so that case gets a new [window] at the
  // end.
  const struct {
    const char* name;
    // A std::string rather than a C string, because the damaged file holds a NUL byte, which would
    // end a C string early.
    std::string before;
    const char* section;
    const char* entry;
    const char* value;
    std::string after;
  } cases[] = {
      {"replaces the value, keeping comments, unknown entries, blank lines and CRLF",
       "; my settings\r\n[window]\r\nfullscreen = no            ; yes / no\r\nfoo = bar\r\n\r\n"
       "[sound]\r\nvolume = 100\r\n",
       "window", "fullscreen", "yes",
       "; my settings\r\n[window]\r\nfullscreen = yes            ; yes / no\r\nfoo = bar\r\n\r\n"
       "[sound]\r\nvolume = 100\r\n"},
      {"the last of an entry given twice, matched in any letter case",
       "[Window]\nFullscreen = no\n[window]\n  FULLSCREEN:no ; again\n", "window", "fullscreen",
       "yes", "[Window]\nFullscreen = no\n[window]\n  FULLSCREEN:yes ; again\n"},
      {"an empty value", "[sound]\nvolume =\nmute = ; said\n", "sound", "mute", "yes",
       "[sound]\nvolume =\nmute =yes ; said\n"},
      {"a new entry goes after the last entry of its section",
       "[window]\nwidth = 800\n\n; the sound\n[sound]\nvolume = 100\n", "window", "height", "600",
       "[window]\nwidth = 800\nheight = 600\n\n; the sound\n[sound]\nvolume = 100\n"},
      {"in a section with no entries, under the comments below its heading",
       "[keys]\n; physical key = game key\n\n[gamepad]\n", "keys", "Left Ctrl", "space",
       "[keys]\n; physical key = game key\nLeft Ctrl = space\n\n[gamepad]\n"},
      {"in the last heading of a section given twice", "[sound]\nvolume = 100\n[window]\n[sound]\n",
       "sound", "mute", "yes", "[sound]\nvolume = 100\n[window]\n[sound]\nmute = yes\n"},
      {"after a last line without a line end", "[sound]\nvolume = 100", "sound", "mute", "yes",
       "[sound]\nvolume = 100\nmute = yes\n"},
      {"a new section goes at the end, with the file's line ends", "[window]\r\nwidth = 800",
       "sound", "volume", "50", "[window]\r\nwidth = 800\r\n\r\n[sound]\r\nvolume = 50\r\n"},
      {"damaged lines stay as they are", "[window\nwidth 800\n[video]\nx\0y = 1\n"s, "window",
       "width", "640", "[window\nwidth 800\n[video]\nx\0y = 1\n\n[window]\nwidth = 640\n"s},
      {"an empty file", "", "sound", "volume", "50", "[sound]\nvolume = 50\n"},
  };
  // The cases share one folder, so from the second case on the lock file of the save before is
  // already there.
  TempDir dir;
  const auto path = dir / "settings.ini";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Write(path, c.before);
    EXPECT_TRUE(SaveSetting(path.string(), c.section, c.entry, c.value));
    EXPECT_EQ(ReadFile(path), c.after);
    // The settings and their lock are all that may remain; a temporary file left by a save would
    // fail here.
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"settings.ini", ".settings.ini.lock"}));
  }
}

// The bindings back to their defaults: every entry of the section goes,
// under each of its headings; the rest of the file stays.
TEST(SaveSetting, ASectionsEntriesAllGo) {
  TempDir dir;
  const auto path = dir / "settings.ini";
  // The last line has no line end, so clearing must also cope with an entry that stops at the end
  // of the file.
  Write(path,
        "[keys]\n; mine\nF5 = screenshot\nQ = space\n[gamepad]\na = esc\n[sound]\nmute = no\n"
        "[Keys]\nW = up");
  // An empty name with an empty value stands for all entries of the section. Clearing and setting
  // go in one call, and [sound], which is not cleared, has its entry replaced in place.
  const SettingChange changes[] = {{"keys", "", ""}, {"gamepad", "", ""}, {"sound", "mute", "yes"}};
  ASSERT_EQ(SaveSettings(path.string(), changes), "");
  EXPECT_EQ(ReadFile(path), "[keys]\n; mine\n[gamepad]\n[sound]\nmute = yes\n[Keys]\n");
}

TEST(SaveSetting, CreatesTheFileAndItsFolders) {
  TempDir dir;
  const auto path = dir / "config/beluna/settings.ini";
  // Neither config nor config/beluna exists yet, so the save has to make both before it can write.
  ASSERT_TRUE(SaveSetting(path.string(), "sound", "volume", "50"));
  EXPECT_EQ(ReadFile(path), "[sound]\nvolume = 50\n");
  EXPECT_EQ(LoadSettings(path.string(), &IsSdlKeyName).volume, 50);
}

// `text` (ASCII) as UTF-16 after its byte order mark.
std::string Utf16(std::string_view text, bool big) {
  std::string bytes = big ? "\xFE\xFF" : "\xFF\xFE";
  // ASCII needs only a zero high byte: 'A' becomes 00 41 big-endian and 41 00 little-endian. The s
  // suffix matters, as a plain "\0" would convert to an empty string and drop the zero.
  for (const char c : text) bytes += big ? "\0"s + c : std::string(1, c) + '\0';
  return bytes;
}

// A file Notepad or PowerShell wrote in UTF-16 is read, and saved in
// UTF-16 again; one that is not whole UTF-16 is neither read nor saved.
TEST(SaveSetting, AUtf16FileIsReadAndKeepsItsEncoding) {
  TempDir dir;
  const auto path = dir / "settings.ini";
  for (const bool big : {false, true}) {
    SCOPED_TRACE(big ? "big-endian" : "little-endian");
    Write(path, Utf16("; Notepad\r\n[sound]\r\nvolume = 100\r\n", big));
    EXPECT_EQ(LoadSettings(path.string(), &IsSdlKeyName).volume, 100);
    ASSERT_TRUE(SaveSetting(path.string(), "sound", "volume", "40"));
    // The first save replaces a value and this one adds a line, so both ways of editing must keep
    // the mark, the byte order and the CRLF line ends.
    ASSERT_TRUE(SaveSetting(path.string(), "sound", "mute", "yes"));
    EXPECT_EQ(ReadFile(path), Utf16("; Notepad\r\n[sound]\r\nvolume = 40\r\nmute = yes\r\n", big));
    const Settings read = LoadSettings(path.string(), &IsSdlKeyName);
    EXPECT_EQ(read.volume, 40);
    EXPECT_TRUE(read.mute);
  }
  // 2 bytes of mark, 42 for the 21 characters and 1 more make 45, so the last byte is half a unit.
  const std::string cut = Utf16("[sound]\nvolume = 100\n", false) + "x";
  Write(path, cut);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(LoadSettings(path.string(), &IsSdlKeyName).volume, Settings{}.volume);
  EXPECT_FALSE(SaveSetting(path.string(), "sound", "volume", "40"));
  // One capture spans both calls, so the order counts: the load's message comes first, then the
  // save's.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "beluna: " + path.string() +
                ": a UTF-16 file (its byte order mark says so) of an odd count of bytes; the "
                "settings are the defaults\nbeluna: cannot save [sound] volume in " +
                path.string() + ": a UTF-16 file (its byte order mark says so) of an odd count " +
                "of bytes\n");
  EXPECT_EQ(ReadFile(path), cut);
}

// A settings file kept elsewhere behind a symbolic link stays there; the
// link stays a link.
TEST(SaveSetting, WritesThroughASymbolicLink) {
  TempDir dir;
  fs::create_directories(dir / "dotfiles");
  Write(dir / "dotfiles/beluna.ini", "[sound]\nvolume = 100\n");
  fs::create_symlink(dir / "dotfiles/beluna.ini", dir / "settings.ini");
  ASSERT_TRUE(SaveSetting((dir / "settings.ini").string(), "sound", "volume", "20"));
  // Renaming a new file onto the link's own path would replace the link with a plain file and
  // leave the target old.
  EXPECT_TRUE(fs::is_symlink(dir / "settings.ini"));
  EXPECT_EQ(ReadFile(dir / "dotfiles/beluna.ini"), "[sound]\nvolume = 20\n");
}

// SaveSetting by a user who may not write `folder`: this process, or, when
// it runs as root (who writes anywhere), a child that gives root up first.
bool SaveInReadOnlyFolder(const fs::path& folder, const fs::path& path) {
  // Read and execute without write: the settings can still be found and read, but nothing can be
  // created in the folder or renamed into it.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  if (::geteuid() != 0) return SaveSetting(path.string(), "sound", "volume", "20");
  const pid_t child = ::fork();
  // The child inherits the redirected stderr, so its messages reach the parent's capture. It must
  // leave through _exit: returning would run the rest of the tests a second time and the parent's
  // cleanup with them.
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    // The group goes first, since a process that has given up root may no longer change it. Status
    // 3 keeps this failure apart from a save that failed, which is 1.
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
    ::_exit(SaveSetting(path.string(), "sound", "volume", "20") ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 3) << "could not give up root";
  // A child ended by a signal also counts as a save not made.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(SaveSetting, ASaveThatCannotBeDoneLeavesTheOldFile) {
  const std::string old = "; mine\n[sound]\nvolume = 100\n";
  {
    SCOPED_TRACE("a folder it may not write");
    TempDir dir;
    fs::create_directories(dir / "beluna");
    Write(dir / "beluna/settings.ini", old);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveInReadOnlyFolder(dir / "beluna", dir / "beluna/settings.ini"));
    const std::string errors = ::testing::internal::GetCapturedStderr();
    // Without write permission back on the folder, an ordinary user could not delete the file
    // inside it.
    fs::permissions(dir / "beluna", fs::perms::owner_all);
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the system's reason open.
    EXPECT_EQ(errors.rfind("beluna: cannot save [sound] volume in " +
                               (dir / "beluna/settings.ini").string() + ": ",
                           0),
              0u)
        << errors;
    EXPECT_EQ(ReadFile(dir / "beluna/settings.ini"), old);
    // Not even a lock file appears, as the folder takes no new files.
    EXPECT_EQ(Names(dir / "beluna"), std::set<std::string>{"settings.ini"});
  }
  // The first three values would be read back as something else: a second entry, a comment cut
  // off, or blanks trimmed. In the fourth, "volume = 5 ;" and 188 x make exactly 200 bytes, and
  // putting 100 for 5 makes 202. The last file has 70029 bytes, over the 65536 allowed.
  const struct {
    const char* name;
    std::string file;
    const char* value;
    const char* message;
  } cases[] = {
      {"a value with a line end", old, "20\nmute = yes", "it would not read back"},
      {"a value with a comment", old, "20 ; loud", "it would not read back"},
      {"a value with blanks around it", old, " 20", "it would not read back"},
      {"a line grown past 200 bytes", "[sound]\nvolume = 5 ;" + std::string(188, 'x') + "\n", "100",
       "it would not read back"},
      {"a file too large to be settings", old + std::string(70000, ';') + "\n", "20",
       "larger than 64 KiB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, so the lock file found below comes from this very save.
    TempDir dir;
    Write(dir / "settings.ini", c.file);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveSetting((dir / "settings.ini").string(), "sound", "volume", c.value));
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
    EXPECT_EQ(ReadFile(dir / "settings.ini"), c.file);
    // Unlike in the read-only folder, the lock is there although the save was refused.
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"settings.ini", ".settings.ini.lock"}));
  }
  {
    SCOPED_TRACE("a file where its folder should be");
    TempDir dir;
    Write(dir / "beluna", "not a folder");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveSetting((dir / "beluna/settings.ini").string(), "sound", "volume", "20"));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(
                  "cannot make the folder " + (dir / "beluna").string() + ": Not a directory"),
              std::string::npos);
    // The plain file in the way is neither removed nor overwritten to make room for the folder.
    EXPECT_EQ(ReadFile(dir / "beluna"), "not a folder");
  }
}

}  // namespace
}  // namespace beluna
