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

// Makes a write past the process's limit on file sizes (ulimit -f) fail
// with EFBIG, as a write to a full disk fails, rather than end the program
// with a signal (POSIX's SIGXFSZ) that leaves its files half written and
// says nothing. Called once as the program starts.
void FailWritesPastTheSizeLimit();

// Makes the file `path`, which must not exist: any name already there, a
// symbolic link included, fails with EEXIST.
int CreateNewFile(const std::string& path);

// Opens the plain file at `path` for writing as it stands, made when
// missing (`made` says whether this open made it), and holds it for this
// program alone, without waiting: POSIX's flock (where the file system has
// locks), or on Windows a handle that shares no writing. Anything else (a
// pipe, a device, a folder) is refused without waiting, with ENXIO; a file
// another program holds with EBUSY.
int OpenHeldForWriting(const std::string& path, bool& made);

// Writes all of `bytes` at `offset`; false when the file takes fewer (a
// full disk: ENOSPC).
bool WriteAt(int fd, std::string_view bytes, std::uint64_t offset);
// Cuts the file to `size` bytes.
bool CutFile(int fd, std::uint64_t size);
int CloseDescriptor(int fd);
bool RemoveFile(const std::string& path);

}  // namespace beluna
