// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The hosts' written files on a POSIX system.
#include "hosts/os/descriptors.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "hosts/os/posix/plain_writing.hpp"

namespace beluna {

std::string UnwritableName(const std::string&) { return {}; }

int CreateNewFile(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

int KeepPlainForWriting(int fd) {
  if (fd < 0) return -1;
  struct stat status {};
  int problem = 0;
  if (::fstat(fd, &status) != 0) {
    problem = errno;
  } else if (!S_ISREG(status.st_mode)) {
    problem = ENXIO;
  } else if (::ftruncate(fd, 0) != 0 || ::fcntl(fd, F_SETFL, 0) != 0) {
    problem = errno;
  }
  if (problem == 0) return fd;
  ::close(fd);
  errno = problem;
  return -1;
}

int OpenPlainForWriting(const std::string& path) {
  // Not blocking: a pipe without a reader fails at once (ENXIO), one with a
  // reader is refused as not a plain file.
  return KeepPlainForWriting(
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666));
}

bool WriteAt(int fd, std::string_view bytes, std::uint64_t offset) {
  while (!bytes.empty()) {
    const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
    offset += static_cast<std::uint64_t>(written);
  }
  return true;
}

bool CutFile(int fd, std::uint64_t size) { return ::ftruncate(fd, static_cast<off_t>(size)) == 0; }

int CloseDescriptor(int fd) { return ::close(fd); }

bool RemoveFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

}  // namespace beluna
