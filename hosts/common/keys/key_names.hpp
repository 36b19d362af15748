// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The names of key strings: what replay scripts, session records and the
// settings file call the keys, and the key string of a character typed as
// text, for every machine that reads a keyboard.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace beluna {

// The key string of a replay key name: esc enter space up down left right f10
// in any letter case, a single printable character as it stands, char:N (the
// one character of code N, 1 to 255) or scan:N (character 0 and scan code N).
// Empty when the name is unknown.
std::optional<std::string> KeyFromName(std::string_view name);
// The name of a key string (1 or 2 characters), so that KeyFromName gives it
// back.
std::string KeyName(std::string_view key);
// The key string of typed text (UTF-8): one character of the Latin-1 range,
// or "" for anything else.
std::string KeyStringForText(const char* utf8);

// The names above as a list for messages.
std::string KnownKeyNames();

}  // namespace beluna
