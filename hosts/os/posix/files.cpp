// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The hosts' files on a POSIX system: read within a bound, and replaced so
// that a crash or a full disk at any moment leaves either the old file or
// the new one, never a part of either.
#include "hosts/os/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace beluna {
namespace {

namespace fs = std::filesystem;

// A new file gets the usual mode of a file in a home folder; a replaced one
// keeps its own.
constexpr mode_t kNewFileMode = 0644;

std::string Reason() { return std::strerror(errno); }

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now, as a failing close can mean the data never reached the disk.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Makes the rename itself last; a folder that cannot be synced loses nothing
// but that promise, so its failure is not reported.
void SyncFolder(const fs::path& folder) {
  Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.get() >= 0) ::fsync(directory.get());
}

// Writes the new file's bytes, flushed and with its mode; false with the
// reason.
bool WriteNewFile(int fd, mode_t mode, std::string_view bytes, std::string& problem) {
  Descriptor file(fd);
  if (::fchmod(fd, mode) != 0 || !WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    problem = Reason();
    return false;
  }
  if (!file.Close()) {
    problem = Reason();
    return false;
  }
  return true;
}

}  // namespace

std::FILE* OpenStream(const std::string& path, const char* mode) {
  return std::fopen(path.c_str(), mode);
}

FileRead ReadPlainFile(const std::string& path, std::size_t limit, std::string& text,
                       std::string& problem) {
  // Not blocking keeps a pipe named like the file from holding up the start.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) {
    if (errno == ENOENT) return FileRead::Missing;
    problem = Reason();
    return FileRead::Failed;
  }
  struct stat status {};
  if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    problem = "not a plain file";
    return FileRead::Failed;
  }
  text.clear();
  char chunk[4096];
  for (;;) {
    const ssize_t count = ::read(file.get(), chunk, sizeof chunk);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      problem = Reason();
      return FileRead::Failed;
    }
    if (count == 0) return FileRead::Read;
    text.append(chunk, static_cast<std::size_t>(count));
    if (text.size() > limit) {
      problem = "larger than " + std::to_string(limit / 1024) + " KiB";
      return FileRead::Failed;
    }
  }
}

bool ReplaceWholeFile(const std::string& path, std::string_view bytes, std::string& problem) {
  std::error_code error;
  fs::path target = path;
  if (fs::is_symlink(target, error)) {
    const fs::path resolved = fs::weakly_canonical(target, error);
    if (!error) target = resolved;
  }
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  fs::create_directories(folder, error);
  if (error) {
    problem = "cannot make the folder " + folder.string() + ": " + error.message();
    return false;
  }
  mode_t mode = kNewFileMode;
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0) mode = old.st_mode & 07777;

  std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    problem = Reason();
    return false;
  }
  if (!WriteNewFile(fd, mode, bytes, problem)) {
    ::unlink(temporary.c_str());
    return false;
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    problem = Reason();
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

}  // namespace beluna
