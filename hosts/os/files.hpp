// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Streams of the hosts' own files, named by UTF-8 paths on every system or
// made over a descriptor.
#pragma once

#include <cstdio>
#include <string>

namespace beluna {

// std::fopen for a UTF-8 path.
std::FILE* OpenStream(const std::string& path, const char* mode);

// A stream over the open descriptor `fd` (as descriptors.hpp's), which it
// then owns; null, with `fd` closed and the reason in errno, when there is
// none.
std::FILE* StreamOver(int fd, const char* mode);

}  // namespace beluna
