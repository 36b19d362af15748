// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The player's folders as xdg-user-dirs keeps them, in user-dirs.dirs of
// the configuration folder, read by the rules of that file's format: one
// assignment a line, NAME="VALUE" with blanks allowed around the name and
// the "=", the value either an absolute path or $HOME followed by nothing
// or by "/..." (the home folder, or a path in it), a backslash taking the
// character after it as it stands (\" a quote, \\ a backslash, \$ a
// dollar), the line ended by LF (a CR before it, and anything after the
// closing quote, is no part of the value). Any other line, a '#' comment
// among them, is passed over; of several lines of one name the last one
// counts. Written for every system, tested and fuzzed on every system.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace beluna {

// The most bytes of user-dirs.dirs read: a few lines, and room to spare.
inline constexpr std::size_t kUserDirsLimit = 64 * 1024;

// The folder that `name` (XDG_PICTURES_DIR) names in `text`, the text of a
// user-dirs.dirs file, with $HOME as `home` (an absolute path; "" when there
// is none, and then a value in the home folder names nothing). "" when no
// line names one, or only malformed ones do (no closing quote, a value
// neither absolute nor in the home folder, a zero byte).
std::string UserDirsFolder(std::string_view text, std::string_view name, std::string_view home);

}  // namespace beluna
