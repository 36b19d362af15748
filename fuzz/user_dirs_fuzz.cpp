// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Fuzzes the reader of user-dirs.dirs and checks what it promises: a folder
// it names is an absolute path (in the home folder when the line said
// $HOME) without a zero byte or a line end, and of two lines of the name
// the last one counts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "hosts/os/user_dirs.hpp"

using namespace beluna;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  constexpr std::string_view kName = "XDG_PICTURES_DIR", kHome = "/home/fuzz";
  for (const std::string_view home : {kHome, std::string_view()}) {
    const std::string folder = UserDirsFolder(text, kName, home);
    if (!folder.empty() && (folder.front() != '/' || folder.find_first_of(std::string_view(
                                                         "\0\n", 2)) != std::string::npos)) {
      __builtin_trap();
    }
  }
  const std::string later = std::string(text) + "\nXDG_PICTURES_DIR=\"$HOME/last\"\n";
  if (UserDirsFolder(later, kName, kHome) != "/home/fuzz/last") __builtin_trap();
  return 0;
}
