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

namespace beluna {
namespace {

std::string Reason() { return std::strerror(errno); }

FileFacts FactsOf(const struct stat& status) {
  return {{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)},
          static_cast<std::uint64_t>(status.st_nlink)};
}

// Keeps the descriptor `fd`, just opened for writing without blocking,
// when it is a plain file, blocking again; its facts in `facts`. Else -1,
// `fd` closed, with what it is in `found`.
int Kept(int fd, FileFacts& facts, Entry& found, std::string& reason) {
  struct stat status {};
  const bool known = ::fstat(fd, &status) == 0;
  if (known && S_ISREG(status.st_mode) && ::fcntl(fd, F_SETFL, 0) == 0) {
    facts = FactsOf(status);
    return fd;
  }
  found = known && !S_ISREG(status.st_mode) ? Entry::Other : Entry::Unknown;
  reason = Reason();
  ::close(fd);
  return -1;
}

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

bool HeldFolder::Facts(const std::string& name, FileFacts& facts, std::string& reason) const {
  struct stat status {};
  if (::fstatat(fd_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
    reason = Reason();
    return false;
  }
  facts = FactsOf(status);
  return true;
}

int HeldFolder::CreatePlainFile(const std::string& name, FileFacts& facts, Entry& found,
                                std::string& reason) const {
  const int fd = ::openat(fd_, name.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    const int problem = errno;
    // Whatever stands there, a link to a missing file included, is told.
    found = problem == EEXIST ? Look(name, reason) : Entry::Unknown;
    errno = problem;
    if (found == Entry::Unknown) reason = Reason();
    return -1;
  }
  return Kept(fd, facts, found, reason);
}

// The open neither follows a link nor blocks on a pipe; a pipe or a device
// met there is refused before anything is written.
int HeldFolder::OpenPlainFile(const std::string& name, FileFacts& facts, Entry& found,
                              std::string& reason) const {
  const int fd = ::openat(fd_, name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    found = errno == ENOENT  ? Entry::Missing
            : errno == ELOOP ? Entry::Link
            : errno == ENXIO ? Entry::Other
                             : Entry::Unknown;
    reason = Reason();
    return -1;
  }
  return Kept(fd, facts, found, reason);
}

void HeldFolder::Remove(const std::string& name) const { ::unlinkat(fd_, name.c_str(), 0); }

}  // namespace beluna
