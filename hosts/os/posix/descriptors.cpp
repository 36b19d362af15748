// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The hosts' written files on a POSIX system.
#include "hosts/os/descriptors.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace beluna {

std::string UnwritableName(const std::string&) { return {}; }

void FailWritesPastTheSizeLimit() { ::signal(SIGXFSZ, SIG_IGN); }

int CreateNewFile(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

int OpenHeldForWriting(const std::string& path, bool& made) {
  // Not blocking: a pipe without a reader fails at once (ENXIO), one with a
  // reader is refused as not a plain file.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  made = fd >= 0;
  if (fd < 0 && errno == EEXIST) fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat status {};
  int problem = 0;
  if (::fstat(fd, &status) != 0) {
    problem = errno;
  } else if (!S_ISREG(status.st_mode)) {
    problem = ENXIO;
  } else if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno != ENOLCK && errno != EOPNOTSUPP) {
    // A file system without locks still writes.
    problem = errno == EWOULDBLOCK ? EBUSY : errno;
  } else if (::fcntl(fd, F_SETFL, 0) != 0) {
    problem = errno;
  }
  if (problem == 0) return fd;
  ::close(fd);
  errno = problem;
  return -1;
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
