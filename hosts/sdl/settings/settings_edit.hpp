// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Setting one entry in the text of a settings file, every other byte kept.
#pragma once

#include <string>
#include <string_view>

namespace beluna {

// Sets `name` in `section` to `value` in `text`: the value of the entry the
// reader keeps (the last of that name) replaced where it stands, or else
// the entry added at the end of the section's last heading, or else the
// section added at the end. Returns "" when done, else why not (a value
// that would not read back as itself, with a line end or a comment, a line
// or the file grown too long), and `text` stays as it was.
std::string SetInText(std::string& text, std::string_view section, std::string_view name,
                      std::string_view value);

// Removes every entry of `section` from `text`, under each of its headings;
// the headings, comments and blank lines stay.
void ClearSectionInText(std::string& text, std::string_view section);

}  // namespace beluna
