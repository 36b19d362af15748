// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Files the hosts write, as descriptors (the C runtime's on Windows), named
// by UTF-8 paths. Failures leave the reason in errno.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace beluna {

// Why the system would not write the file `path` names under that name, in
// words, or "" when it would: on Windows a device's name (CON, COM1 ...), an
// alternate stream (x.rec:stream) or a character Windows keeps, in any of
// its parts (system/device_names.hpp). Every file a host writes is checked
// so before anything is opened.
std::string UnwritableName(const std::string& path);

// Makes the file `path`, which must not exist: any name already there, a
// symbolic link included, fails with EEXIST.
int CreateNewFile(const std::string& path);

// Opens the plain file at `path` for writing, made when missing and
// emptied; anything else (a pipe, a device, a folder) is refused without
// waiting, with ENXIO.
int OpenPlainForWriting(const std::string& path);

// Writes all of `bytes` at `offset`; false when the file takes fewer (a
// full disk: ENOSPC).
bool WriteAt(int fd, std::string_view bytes, std::uint64_t offset);
// Cuts the file to `size` bytes.
bool CutFile(int fd, std::uint64_t size);
int CloseDescriptor(int fd);
bool RemoveFile(const std::string& path);

}  // namespace beluna
