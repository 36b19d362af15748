// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The names Windows keeps for devices, which the Windows programs refuse as
// files: the name before any extension or colon, in any letter case; and
// the names and paths Windows writes a file under as they are written.
#include "system/device_names.hpp"

#include <gtest/gtest.h>

namespace beluna::system {
namespace {

TEST(WindowsDeviceNames, TheReservedNamesWithAnyExtensionColonAndCase) {
  for (const char* name :
       {"CON",       "con",           "Prn",        "AUX",       "nul",    "NUL.txt", "nul.tar.gz",
        "COM1",      "com9.log",      "LPT1",       "lpt9",      "CONIN$", "conout$", "NUL ",
        "CON .txt",  "COM1 .png",     "CONIN$.png", "CON:",      "nul:",   "COM1:",   "LPT2:x",
        "COM\u00b9", "com\u00b2.txt", "LPT\u00b3",  "lpt\u00b9:"}) {
    EXPECT_TRUE(IsWindowsDeviceName(name)) << name;
  }
  for (const char* name :
       {"", "CONS", "CO", "NULL", "COM0", "COM10", "LPT", "COMX", "xCON", "options", "intro.pcx",
        ".con", "con-1.png", "CONIN", "COM\u00b4", "LPT\u00b9\u00b9", "COM\u00c2"}) {
    EXPECT_FALSE(IsWindowsDeviceName(name)) << name;
  }
}

TEST(WindowsFileNames, ADevicesNameAStreamAKeptCharacterOrADroppedEndIsRefused) {
  for (const char* name : {"shot.png", "beluna-2026-01-01-000000.png", "Ann's record.txt",
                           "sp\u00e4t & fr\u00fch.wav", "a.b.c", "$x", "COM0.png", ".hidden"}) {
    EXPECT_TRUE(IsWindowsFileName(name)) << name;
  }
  for (const char* name : {"", "CON.png", "nul.png", "COM1 .png", "CONIN$.png", "x.rec:stream",
                           "x.wav:stream:$DATA", "a<b", "a>b", "a\"b", "a|b", "what?.png", "*.png",
                           "tab\there", "ends in a blank ", "ends in a dot."}) {
    EXPECT_FALSE(IsWindowsFileName(name)) << name;
  }
}

TEST(WindowsFileNames, APathIsCheckedPartByPartAfterItsDriveOrShare) {
  for (const char* path :
       {"x.rec", "C:\\Users\\Ann Lee\\x.rec", "C:/Users/ann/x.rec", "C:x.rec", "\\x.rec",
        "..\\records\\.\\x.rec", "\\\\server\\share\\x.rec", "\\\\?\\C:\\long\\x.rec",
        "\\\\?\\UNC\\server\\share\\x.rec", "Z:\\tmp\\a\\\\b.wav"}) {
    EXPECT_TRUE(IsWindowsFilePath(path)) << path;
  }
  for (const char* path :
       {"CON", "C:\\games\\nul.wav", "x.rec:stream", "C:\\dir:stream\\x.rec", "C:\\aux\\x.rec",
        "\\\\.\\COM1", "\\\\.\\PhysicalDrive0", "//./pipe/x", "\\\\?\\GLOBALROOT\\Device\\x",
        "C:\\records\\x.rec.", "1:\\x.rec", "C:\\COM\u00b9.wav"}) {
    EXPECT_FALSE(IsWindowsFilePath(path)) << path;
  }
}

}  // namespace
}  // namespace beluna::system
