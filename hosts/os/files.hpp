// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Streams of the hosts' own files, named by UTF-8 paths on every system.
#pragma once

#include <cstdio>
#include <string>

namespace beluna {

// std::fopen for a UTF-8 path.
std::FILE* OpenStream(const std::string& path, const char* mode);

}  // namespace beluna
