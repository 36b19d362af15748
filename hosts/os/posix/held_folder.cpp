// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A folder held as a descriptor on a POSIX system, each step taken from it
// with no link followed.
#include "hosts/os/held_folder.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "hosts/os/posix/plain_writing.hpp"

namespace beluna {
namespace {

std::string Reason() { return std::strerror(errno); }

}  // namespace

NameRules SystemNameRules() { return {"/", false}; }

bool HeldFolder::Open(const std::string& path, std::string& reason) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) reason = Reason();
  Take(fd);
  return fd >= 0;
}

bool HeldFolder::HoldSame(HeldFolder& copy, std::string& reason) const {
  const int fd = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
  if (fd < 0) reason = Reason();
  copy.Take(fd);
  return fd >= 0;
}

Entry HeldFolder::Look(const std::string& name, std::string& reason) const {
  struct stat status {};
  if (::fstatat(fd_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) return Entry::Missing;
    reason = Reason();
    return Entry::Unknown;
  }
  if (S_ISLNK(status.st_mode)) return Entry::Link;
  if (S_ISDIR(status.st_mode)) return Entry::Folder;
  return S_ISREG(status.st_mode) ? Entry::PlainFile : Entry::Other;
}

Entry HeldFolder::Enter(const std::string& name, std::string& reason) {
  const int child = ::openat(fd_, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (child < 0) {
    reason = Reason();
    return Entry::Unknown;
  }
  Take(child);
  return Entry::Folder;
}

// The open neither follows a link nor blocks on a pipe; a pipe or a device
// met there is refused before anything is written.
int HeldFolder::OpenPlainForWriting(const std::string& name, Entry& found,
                                    std::string& reason) const {
  const int fd = KeepPlainForWriting(
      ::openat(fd_, name.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
  if (fd >= 0) return fd;
  found = errno == ELOOP ? Entry::Link : errno == ENXIO ? Entry::Other : Entry::Unknown;
  reason = Reason();
  return -1;
}

void HeldFolder::Remove(const std::string& name) const { ::unlinkat(fd_, name.c_str(), 0); }

}  // namespace beluna
