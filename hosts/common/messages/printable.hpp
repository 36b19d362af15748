// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Outside text (an option's value, a script's word, a settings line, a file
// name) as a message line shows it: its control characters escaped, so that
// no message moves a terminal's cursor or rings its bell, and a long value
// cut, so that a message stays one line to read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace beluna {

// The most bytes of a value a message shows.
inline constexpr std::size_t kMostShownBytes = 120;

// `text` with \t \n \r \e for those characters and \xNN for each byte of
// the other control characters: C0, DEL and C1 (0x80 to 0x9F, which an
// 8-bit terminal acts on as a byte outside UTF-8 and many as U+0080 to
// U+009F in UTF-8); every other character, and any byte that is no UTF-8,
// as it stands. Past kMostShownBytes it is cut at the start of a character
// and ends with "... (N bytes)".
std::string Printable(std::string_view text);

// Printable(text) in single quotes, as messages quote a value.
std::string Quoted(std::string_view text);

}  // namespace beluna
