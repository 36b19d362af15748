// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The POSIX step shared by the files the hosts write over: a descriptor
// opened for writing without blocking, kept only when it is a plain file.
#pragma once

namespace beluna {

// Keeps `fd` (opened O_WRONLY | O_NONBLOCK, or -1 from a failed open) when
// it is a plain file: emptied and blocking again. Anything else is closed:
// -1, with errno ENXIO for what is not a plain file (a pipe, a device), else
// the failure's.
int KeepPlainForWriting(int fd);

}  // namespace beluna
