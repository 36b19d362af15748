// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A small file changed under flock on a lock file of its owner's beside it,
// with its links followed and its mode, owner, group, extended attributes
// and hard links kept.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <string_view>
#include <system_error>
#include <utility>

#include "hosts/os/descriptors.hpp"
#include "hosts/os/small_file.hpp"

namespace beluna {
namespace {

namespace fs = std::filesystem;

// Links followed before a loop is assumed, as the system's own limit.
constexpr int kMostLinks = 40;
// The letters of a new file's random name: .NAME.XXXXXX.
constexpr std::string_view kNameLetters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kRandomLetters = 6;
// The most bytes of a file's extended attributes' names, and of one value,
// as Linux allows them.
constexpr std::size_t kMostAttributeBytes = 64 * 1024;

std::string Reason() { return std::strerror(errno); }

EditOutcome Failed() { return {EditEnd::Failed, WholeRead::Read, Reason(), {}}; }

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Hands the descriptor over, to be kept open.
  int Release() { return std::exchange(fd_, -1); }
  // Closes now, as a failing close can mean the data never reached the disk.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// The file that `path` names once every symbolic link on the way to it is
// followed (a link to a missing file names that missing file); false when
// the links go round.
bool FollowLinks(fs::path path, fs::path& target) {
  for (int hop = 0; hop < kMostLinks; ++hop) {
    std::error_code error;
    const fs::path folder =
        fs::weakly_canonical(path.parent_path().empty() ? "." : path.parent_path(), error);
    if (!error) path = folder / path.filename();
    if (!fs::is_symlink(path, error)) {
      target = path;
      return true;
    }
    const fs::path next = fs::read_symlink(path, error);
    if (error) return false;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  errno = ELOOP;
  return false;
}

// The name a killed change leaves behind: .NAME.XXXXXX.
bool IsLeftOver(std::string_view entry, std::string_view prefix) {
  if (entry.size() != prefix.size() + kRandomLetters || !entry.starts_with(prefix)) return false;
  return entry.substr(prefix.size()).find_first_not_of(kNameLetters) == std::string_view::npos;
}

// Removes what earlier changes, killed before their rename, left in the
// folder: no other change runs while the lock is held.
void RemoveLeftOvers(int folder, const std::string& prefix) {
  const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* entries = listing >= 0 ? ::fdopendir(listing) : nullptr;
  if (entries == nullptr) {
    if (listing >= 0) ::close(listing);
    return;
  }
  while (const dirent* entry = ::readdir(entries)) {
    struct stat status {};
    if (IsLeftOver(entry->d_name, prefix) &&
        ::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(status.st_mode) && status.st_uid == ::geteuid()) {
      ::unlinkat(folder, entry->d_name, 0);
    }
  }
  ::closedir(entries);
}

// Writes `bytes` into the open file `fd` as its whole content, flushed.
bool WriteContent(int fd, std::string_view bytes) {
  return WriteAt(fd, bytes, 0) && CutFile(fd, bytes.size()) && ::fsync(fd) == 0;
}

// A new file in `folder` named `prefix` and random letters, open for
// writing, its mode as the umask leaves it; its name in `made`.
int MakeNewFile(int folder, const std::string& prefix, std::string& made) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    made = prefix;
    for (std::size_t i = 0; i < kRandomLetters; ++i)
      made += kNameLetters[random() % kNameLetters.size()];
    const int fd =
        ::openat(folder, made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Gives the new file `to` the extended attributes of the file `name` of
// `folder` (the user's own, a security label, an access list); false when
// one of them cannot be read or set.
bool CopyAttributes(int folder, const std::string& name, int to) {
  Descriptor from(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (from.get() < 0) return false;
  std::string names(kMostAttributeBytes, '\0');
  const ssize_t listed = ::flistxattr(from.get(), names.data(), names.size());
  if (listed < 0) return errno == ENOTSUP;  // a file system without them has none to keep
  std::string value(kMostAttributeBytes, '\0');
  for (std::size_t at = 0; at < static_cast<std::size_t>(listed);) {
    const char* attribute = names.c_str() + at;
    at += std::strlen(attribute) + 1;
    const ssize_t size = ::fgetxattr(from.get(), attribute, value.data(), value.size());
    if (size < 0 ||
        ::fsetxattr(to, attribute, value.data(), static_cast<std::size_t>(size), 0) != 0)
      return false;
  }
  return true;
}

// Puts `bytes` in place of the file `name` of `folder` (`old` its state,
// null when there is none) by a new file renamed over it. Sets `carried`
// to false, and does nothing, when the new file cannot carry the old one's
// owner, group and extended attributes.
bool Replace(int folder, const std::string& name, const struct stat* old, std::string_view bytes,
             bool& carried) {
  std::string made;
  Descriptor file(MakeNewFile(folder, "." + name + ".", made));
  if (file.get() < 0) return false;
  const auto abandon = [&] {
    const int reason = errno;
    ::unlinkat(folder, made.c_str(), 0);
    errno = reason;
    return false;
  };
  if (old != nullptr) {
    if (::fchown(file.get(), old->st_uid, old->st_gid) != 0 ||
        !CopyAttributes(folder, name, file.get())) {
      carried = false;
      ::unlinkat(folder, made.c_str(), 0);
      return false;
    }
    if (::fchmod(file.get(), old->st_mode & 07777) != 0) return abandon();
  }
  if (!WriteContent(file.get(), bytes) || !file.Close()) return abandon();
  if (::renameat(folder, made.c_str(), folder, name.c_str()) != 0) return abandon();
  // Makes the rename itself last; a folder that cannot be synced loses
  // nothing but that promise.
  ::fsync(folder);
  return true;
}

// Writes `bytes` into the file `name` of `folder` itself, whose bytes are
// `old`. Its new length is taken on the disk first, so that a full disk
// refuses the change before a byte of it is written; a write the disk
// takes only in part all the same (a copy-on-write file system) puts the
// old bytes back.
bool Overwrite(int folder, const std::string& name, std::string_view old, std::string_view bytes) {
  Descriptor file(::openat(folder, name.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
  if (file.get() < 0) return false;
  if (bytes.size() > old.size()) {
    const int reserved = ::posix_fallocate(file.get(), 0, static_cast<off_t>(bytes.size()));
    // A file system that cannot reserve room is written as it is.
    if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL) {
      errno = reserved;
      return false;
    }
  }
  if (WriteContent(file.get(), bytes) && file.Close()) return true;
  const int reason = errno;
  if (file.get() >= 0) WriteContent(file.get(), old);
  errno = reason;
  return false;
}

// Puts `bytes` in place of the file `name` of `folder` whose state is `old`
// and whose bytes are `oldBytes`.
bool PutInPlace(int folder, const std::string& name, const struct stat& old,
                std::string_view oldBytes, std::string_view bytes) {
  bool carried = true;
  if (old.st_nlink == 1 && Replace(folder, name, &old, bytes, carried)) return true;
  if (old.st_nlink == 1 && carried) return false;
  return Overwrite(folder, name, oldBytes, bytes);
}

// The lock of changes to the file `name` of `folder`: flock on .NAME.lock
// beside it, a file its owner alone may open, made so when missing and
// kept. Taken without waiting for long: kLockTries tries kLockRetryMs
// apart. Its descriptor (-1 for none on a file system without locks), or
// the outcome that ends the change.
int TakeLock(int folder, const std::string& name, EditOutcome& outcome) {
  const std::string lockName = "." + name + ".lock";
  Descriptor lock(::openat(folder, lockName.c_str(),
                           O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
  struct stat status {};
  if (lock.get() < 0 || ::fstat(lock.get(), &status) != 0) {
    outcome = Failed();
    return -1;
  }
  if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid() || (status.st_mode & 077) != 0) {
    outcome = {EditEnd::Failed,
               WholeRead::Read,
               "its lock file " + lockName + " is not one that only its owner may open",
               {}};
    return -1;
  }
  for (int attempt = 1;; ++attempt) {
    if (::flock(lock.get(), LOCK_EX | LOCK_NB) == 0) return lock.Release();
    // A file system without locks still saves; only two changes at once
    // could then lose one.
    if (errno == ENOLCK || errno == EOPNOTSUPP) return -1;
    if (errno != EWOULDBLOCK) {
      outcome = Failed();
      return -1;
    }
    if (attempt == kLockTries) {
      outcome = {EditEnd::Busy, WholeRead::Read, {}, {}};
      return -1;
    }
    ::usleep(kLockRetryMs * 1000);
  }
}

}  // namespace

EditOutcome EditUnderLock(const std::string& path, std::size_t limit, const BytesEdit& edit) {
  fs::path target;
  if (!FollowLinks(path, target)) return Failed();
  const fs::path folderPath = target.parent_path();
  std::error_code error;
  fs::create_directories(folderPath, error);
  if (error) return {EditEnd::NoFolder, WholeRead::Read, error.message(), folderPath.string()};
  Descriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0) return Failed();
  const std::string name = target.filename().string();
  EditOutcome refused{EditEnd::Saved, WholeRead::Read, {}, {}};
  const Descriptor lock(TakeLock(folder.get(), name, refused));
  if (refused.end != EditEnd::Saved) return refused;
  RemoveLeftOvers(folder.get(), "." + name + ".");

  WholeFile file = ReadWholeFile(target.string(), limit);
  if (file.read != WholeRead::Read && file.read != WholeRead::Missing) {
    return {EditEnd::Unread, file.read, file.reason, {}};
  }
  struct stat old {};
  const bool exists = ::fstatat(folder.get(), name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists && errno != ENOENT) return Failed();
  if (exists &&
      ((old.st_mode & 0222) == 0 || ::faccessat(folder.get(), name.c_str(), W_OK, 0) != 0)) {
    return {EditEnd::ReadOnly, WholeRead::Read, {}, {}};
  }
  const std::string oldBytes = file.bytes;
  if (!edit(file.bytes)) return {EditEnd::Declined, WholeRead::Read, {}, {}};
  bool carried = true;
  const bool put = exists ? PutInPlace(folder.get(), name, old, oldBytes, file.bytes)
                          : Replace(folder.get(), name, nullptr, file.bytes, carried);
  return put ? EditOutcome{EditEnd::Saved, WholeRead::Read, {}, {}} : Failed();
}

}  // namespace beluna
