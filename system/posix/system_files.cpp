// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The file operations' system calls on a POSIX system.
#include "system/system_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

namespace beluna::system {
namespace {

Refusal RefusalOf(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: return Refusal::NotFound;
    case EMFILE:
    case ENFILE:
    case ENOSPC:
    case EDQUOT: return Refusal::NoRoom;
    case EACCES:
    case EPERM: return Refusal::Denied;
    default: return Refusal::Other;
  }
}

int Descriptor(Handle file) { return static_cast<int>(file); }

}  // namespace

Opened OpenPlainFile(const std::string& path) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return {kNoFile, 0, RefusalOf(errno), errno};
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    const int error = errno;
    ::close(fd);
    if (S_ISDIR(info.st_mode)) return {kNoFile, 0, Refusal::Directory, EISDIR};
    return {kNoFile, 0, Refusal::NotPlain, error};
  }
  return {fd, info.st_size, Refusal::None, 0};
}

std::int64_t Read(Handle file, std::uint8_t* target, std::size_t size) {
  ssize_t got;
  do {
    got = ::read(Descriptor(file), target, size);
  } while (got < 0 && errno == EINTR);
  return got;
}

std::int64_t ReadAt(Handle file, std::uint8_t* target, std::size_t size, std::int64_t offset) {
  ssize_t got;
  do {
    got = ::pread(Descriptor(file), target, size, static_cast<off_t>(offset));
  } while (got < 0 && errno == EINTR);
  return got;
}

void Close(Handle file) { ::close(Descriptor(file)); }

bool IsPlainFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

Refusal CreationRefusal(const std::string& directory) {
  if (::access(directory.c_str(), W_OK) != 0) return RefusalOf(errno);
  struct statvfs room {};
  if (::statvfs(directory.c_str(), &room) == 0 && room.f_files != 0 && room.f_favail == 0) {
    return Refusal::NoRoom;
  }
  return Refusal::None;
}

bool IsDeviceName(std::string_view) { return false; }

}  // namespace beluna::system
