// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Shots written below a folder held open, a step at a time with no link
// followed.
#include "hosts/common/shots/shot_folder.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "hosts/common/messages/printable.hpp"
#include "hosts/common/shots/png_shot.hpp"
#include "hosts/os/posix/plain_writing.hpp"

namespace beluna {
namespace {

// What stands at `name` in the folder `folder`, by the link itself: "" when
// it is `kind` (S_IFDIR, S_IFREG) or missing and `missingIsFine`, else why
// it will not do.
std::string Unfit(int folder, const std::string& name, mode_t kind, bool missingIsFine) {
  struct stat status {};
  if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
    const int reason = errno;
    if (reason == ENOENT && missingIsFine) return {};
    return Quoted(name) + (reason == ENOENT ? " is missing" : ": " + std::string(std::strerror(reason)));
  }
  if (S_ISLNK(status.st_mode)) return Quoted(name) + " is a symbolic link";
  if ((status.st_mode & S_IFMT) == kind) return {};
  return Quoted(name) + (kind == S_IFDIR ? " is not a folder" : " is not a plain file");
}

}  // namespace

ShotFolder::~ShotFolder() {
  if (fd_ >= 0) ::close(fd_);
}

bool ShotFolder::Open(const std::string& directory, std::string& error) {
  const std::string path = directory.empty() ? "." : directory;
  fd_ = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) {
    const int reason = errno;
    error = "cannot write shots in " + Printable(path) + ": " + std::strerror(reason);
  }
  return fd_ >= 0;
}

int ShotFolder::OpenParent(const std::string& name, std::string& leaf, std::string& problem) const {
  int folder = ::dup(fd_);
  std::size_t begin = 0;
  for (std::size_t end; folder >= 0 && (end = name.find('/', begin)) != std::string::npos;
       begin = end + 1) {
    const std::string part = name.substr(begin, end - begin);
    if (part.empty() || part == ".") continue;
    problem = Unfit(folder, part, S_IFDIR, false);
    const int next = problem.empty() ? ::openat(folder, part.c_str(),
                                                O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                                     : -1;
    if (problem.empty() && next < 0) {
      const int reason = errno;
      problem = Quoted(part) + ": " + std::strerror(reason);
    }
    ::close(folder);
    folder = next;
  }
  leaf = name.substr(begin);
  return folder;
}

std::string ShotFolder::UnfitShot(int folder, const std::string& leaf) {
  return Unfit(folder, leaf, S_IFREG, true);
}

// The open neither follows a link nor blocks on a pipe; a pipe or a device
// met there is refused before anything is written.
std::string ShotFolder::WriteShot(int folder, const std::string& leaf, const Screen& screen) {
  const int fd = KeepPlainForWriting(::openat(
      folder, leaf.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
  if (fd < 0) {
    if (errno == ELOOP) return Quoted(leaf) + " is a symbolic link";
    if (errno == ENXIO) return Quoted(leaf) + " is not a plain file";
    return std::strerror(errno);
  }
  std::string problem;
  if (WritePngFile(fd, screen, ShotScale{}, kShotDeflateLevel, problem)) return {};
  // A shot half written is no shot.
  ::unlinkat(folder, leaf.c_str(), 0);
  return problem;
}

void ShotFolder::CloseFolder(int folder) { ::close(folder); }

}  // namespace beluna
