// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The shot-name rules of replay scripts and records.
#include "hosts/common/replay/shot_name.hpp"

#include <algorithm>
#include <cctype>

#include "hosts/common/messages/printable.hpp"
#include "system/device_names.hpp"

namespace beluna {

// A zero byte would end the name the system sees before its .png, so no
// control character may stand in it.
std::string ShotNameProblem(std::string_view name) {
  const std::string shown = "the shot " + Quoted(name);
  if (std::any_of(name.begin(), name.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; })) {
    return shown + " holds a control character";
  }
  if (name.front() == '/') {
    return shown +
           " is not a relative name: shots are written in the working directory or "
           "in --shots DIR";
  }
  if (!name.ends_with(".png")) return shown + " does not end in .png";
  for (std::size_t begin = 0; begin <= name.size();) {
    const std::size_t end = std::min(name.find('/', begin), name.size());
    if (name.substr(begin, end - begin) == "..") return shown + " climbs out of its folder with ..";
    begin = end + 1;
  }
  return {};
}

std::string ShotPartProblem(std::string_view part, const NameRules& rules) {
  if (part == "..") return Quoted(part) + " climbs out of the folder";
  if (!rules.windowsNames || part == ".") return {};
  // A drive's letter and colon.
  if (part.size() >= 2 && part[1] == ':' && std::isalpha(static_cast<unsigned char>(part[0]))) {
    return Quoted(part) + " is not a relative name";
  }
  if (!system::IsWindowsFileName(part)) {
    return Quoted(part) + " is " + std::string(system::kNotAWindowsFileName);
  }
  return {};
}

std::string_view RecordedShotName(std::string_view path, const NameRules& rules) {
  return path.substr(path.find_last_of(rules.separators) + 1);
}

}  // namespace beluna
