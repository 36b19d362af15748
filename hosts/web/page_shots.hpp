// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The shot sink of a page replay and of a watched record: each shot goes to
// the page, which keeps it under its name until the run ends and then puts
// them all into its result. The name is the one the native program writes
// its file under (up to a NUL byte, where its C string ends); a name taken
// again replaces its shot, as a file written again does. The page holds
// every shot in its memory, so it keeps at most kMostPageShots names.
#pragma once

#include <cstddef>
#include <set>
#include <string>

#include "platform/services/machine.hpp"

namespace beluna {

inline constexpr std::size_t kMostPageShots = 256;

class PageShots {
 public:
  // A ShotSink: false, with the reason, for a name that is empty up to its
  // NUL byte (no file has that name) or one more than kMostPageShots.
  bool operator()(const std::string& name, const Screen& screen, std::string& error);

 private:
  std::set<std::string> names_;
};

}  // namespace beluna
