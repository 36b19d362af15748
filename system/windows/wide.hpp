// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// UTF-8 names to and from the wide-character API's UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace beluna::system {

std::wstring Wide(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);
// The system's text for the last error of this thread.
std::string LastErrorText();

}  // namespace beluna::system
