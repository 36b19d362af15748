// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A folder held open and walked into one child folder at a time, never
// through a link (a symbolic link, or on Windows any reparse point, a
// junction too), and the plain files written there. Each step tells what
// it met and, where the system refused, the system's words; the callers
// make the messages. Names are UTF-8, one folder's entry each.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "hosts/os/descriptors.hpp"

namespace beluna {

// What stands at a name in a folder, the link itself where there is one.
// Unknown: the system could not tell (its reason says why).
enum class Entry { Missing, Folder, PlainFile, Link, Other, Unknown };

// Which file a plain file is on its system (the disk's number and the
// file's on it, which a rename keeps and no other file shares), and how
// many names (hard links) it has.
struct FileIdentity {
  std::uint64_t volume = 0;
  std::uint64_t number = 0;
  auto operator<=>(const FileIdentity&) const = default;
};
struct FileFacts {
  FileIdentity identity;
  std::uint64_t links = 0;
};

// How the system reads a relative name: the characters that separate its
// folders, and whether a part is read by Windows' rules
// (system/device_names.hpp), where a colon names a drive or a stream rather
// than an entry of the folder and the names of devices stand in every one.
struct NameRules {
  std::string_view separators;
  bool windowsNames;
};
NameRules SystemNameRules();

class HeldFolder {
 public:
  HeldFolder() = default;
  ~HeldFolder() { Take(-1); }
  HeldFolder(HeldFolder&& other) noexcept
      : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}
  HeldFolder& operator=(HeldFolder&& other) noexcept {
    std::swap(fd_, other.fd_);
    std::swap(path_, other.path_);
    return *this;
  }

  // Holds the folder at `path`, links on the way followed (it is the one
  // the player named); false, with the system's reason, when it cannot.
  bool Open(const std::string& path, std::string& reason);
  // A second hold on this folder, to walk from; false with the reason.
  bool HoldSame(HeldFolder& copy, std::string& reason) const;

  // What stands at `name`, a link told as one.
  Entry Look(const std::string& name, std::string& reason) const;
  // Moves this hold into the child folder `name`, never through a link:
  // Folder when it did, else Link or Other for what it met, or Unknown
  // with the reason.
  Entry Enter(const std::string& name, std::string& reason);

  // Makes the plain file `name` for writing, which must not be there yet,
  // without following a link: a descriptor (as descriptors.hpp's) with the
  // file's facts, or -1 with what stands there (PlainFile, Folder, Link,
  // Other) or Unknown and the reason.
  int CreatePlainFile(const std::string& name, FileFacts& facts, Entry& found,
                      std::string& reason) const;
  // Opens the plain file `name` for writing as it stands, neither emptied
  // nor made, without following a link and without waiting on a pipe or a
  // device: a descriptor with the file's facts, for the caller to tell
  // whether it is the file it means, or -1 as CreatePlainFile (Missing too).
  int OpenPlainFile(const std::string& name, FileFacts& facts, Entry& found,
                    std::string& reason) const;
  // The facts of the plain file `name`; false, with the reason, when there
  // are none.
  bool Facts(const std::string& name, FileFacts& facts, std::string& reason) const;
  // Removes the file `name`.
  void Remove(const std::string& name) const;

 private:
  // Holds the folder open as `fd` (-1 for none) in place of the one held.
  void Take(int fd) {
    if (fd_ >= 0) CloseDescriptor(fd_);
    fd_ = fd;
  }

  int fd_ = -1;
  // Windows: the held folder's whole path, in the long form (\\?\C:\...),
  // by which its children are opened.
  std::string path_;
};

}  // namespace beluna
