// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Setting one entry in the text of a settings file, every other byte kept.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace beluna {

// `text` with `name` in `section` set to `value`: the value of the entry
// the reader keeps (the last of that name) replaced where it stands, or else
// the entry added at the end of the section's last heading, or else the
// section added at the end. Empty when the result would not read back as
// `value` (a value with a line end or a comment, a line or the file grown too long).
std::optional<std::string> WithSetting(std::string text, std::string_view section,
                                       std::string_view name, std::string_view value);

}  // namespace beluna
