// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The names Windows keeps for devices, which the Windows programs refuse as
// files: the name before any extension, in any letter case.
#include "system/device_names.hpp"

#include <gtest/gtest.h>

namespace beluna::system {
namespace {

TEST(WindowsDeviceNames, TheReservedNamesWithAnyExtensionAndCase) {
  for (const char* name : {"CON", "con", "Prn", "AUX", "nul", "NUL.txt", "nul.tar.gz", "COM1",
                           "com9.log", "LPT1", "lpt9", "CONIN$", "conout$", "NUL ", "CON .txt"}) {
    EXPECT_TRUE(IsWindowsDeviceName(name)) << name;
  }
  for (const char* name : {"", "CONS", "CO", "NULL", "COM0", "COM10", "LPT", "COMX", "xCON",
                           "options", "intro.pcx", ".con", "con-1.png", "CONIN"}) {
    EXPECT_FALSE(IsWindowsDeviceName(name)) << name;
  }
}

}  // namespace
}  // namespace beluna::system
