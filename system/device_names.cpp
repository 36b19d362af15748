// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Windows' device names and file names, told by their letters.
#include "system/device_names.hpp"

#include <algorithm>
#include <array>
#include <string>

namespace beluna::system {
namespace {

constexpr std::string_view kSeparators = "\\/";

bool IsSeparator(char c) { return kSeparators.find(c) != std::string_view::npos; }

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Whether `path` begins with a drive's letter and colon.
bool HasDrive(std::string_view path) {
  return path.size() >= 2 && IsLetter(path[0]) && path[1] == ':';
}

}  // namespace

bool IsWindowsDeviceName(std::string_view part) {
  // The device is named by what comes before any extension or colon.
  part = part.substr(0, part.find_first_of(".:"));
  while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
  std::string name(part);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  });
  static constexpr std::array<std::string_view, 6> kNames = {"CON", "PRN",    "AUX",
                                                             "NUL", "CONIN$", "CONOUT$"};
  if (std::find(kNames.begin(), kNames.end(), name) != kNames.end()) return true;
  if (!name.starts_with("COM") && !name.starts_with("LPT")) return false;
  const std::string_view number = std::string_view(name).substr(3);
  // The digits 1 to 9, or the superscripts one, two and three in UTF-8.
  if (number.size() == 1) return number[0] >= '1' && number[0] <= '9';
  return number == "\xC2\xB9" || number == "\xC2\xB2" || number == "\xC2\xB3";
}

bool IsWindowsFileName(std::string_view part) {
  if (part.empty() || part.back() == ' ' || part.back() == '.') return false;
  const bool kept = std::any_of(part.begin(), part.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 ||
           std::string_view("<>:\"|?*").find(c) != std::string_view::npos;
  });
  return !kept && !IsWindowsDeviceName(part);
}

bool IsWindowsFilePath(std::string_view path) {
  if (path.size() >= 4 && IsSeparator(path[0]) && IsSeparator(path[1]) && IsSeparator(path[3])) {
    if (path[2] == '.') return false;
    if (path[2] == '?') {
      path.remove_prefix(4);
      if (HasDrive(path)) {
        path.remove_prefix(2);
      } else if (path.size() >= 4 && path.substr(0, 3) == "UNC" && IsSeparator(path[3])) {
        path.remove_prefix(4);
      } else {
        return false;
      }
    }
  } else if (HasDrive(path)) {
    path.remove_prefix(2);
  }
  for (std::size_t begin = 0; begin <= path.size();) {
    const std::size_t end = std::min(path.find_first_of(kSeparators, begin), path.size());
    const std::string_view part = path.substr(begin, end - begin);
    if (!part.empty() && part != "." && part != ".." && !IsWindowsFileName(part)) return false;
    begin = end + 1;
  }
  return true;
}

}  // namespace beluna::system
