// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A small file the player keeps (a page of text), read whole within a
// bound, and changed under a lock so that two programs changing it at once
// both keep their change. The steps tell what they met and the system's
// words; the callers make the messages.
//
// A change takes a lock, reads the file, hands its bytes to an edit and
// puts the new bytes into a new file beside it, flushed to the disk and
// renamed over the old one in one step, so that a crash or a full disk at
// any moment leaves the old file or the new one whole. A file that may not
// be written is left as it is.
// - POSIX: symbolic links are followed to the file they name (a missing
//   file there is made, the links stay links); the lock is flock on the
//   file .NAME.lock beside it, made for its owner alone (mode 0600) and
//   kept: a lock on the file would not outlive the rename, and one on its
//   folder could be taken by any user who may read the folder. A file
//   system without locks still saves. The new file has the old one's mode,
//   owner, group and extended attributes (a new file's mode as the umask
//   says); where it could not carry all of them, or the file has further
//   hard links, the bytes are written into the file itself instead, its
//   new length taken on the disk first and the old bytes put back when the
//   disk takes the new ones only in part. A file without write permission
//   is left alone, for root too. The new files of changes killed before
//   their rename (.NAME.XXXXXX, the user's own) are removed under the lock.
// - Windows: the lock is a hidden file .NAME.lock beside it, held open
//   without sharing; the system follows links itself; a file marked
//   read-only is left alone.
//
// A lock another change holds is never waited for long: the change tries
// again kLockTries times, kLockRetryMs apart, then gives up (Busy).
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace beluna {

enum class WholeRead { Read, Missing, NotPlain, TooLarge, Failed };

struct WholeFile {
  WholeRead read = WholeRead::Failed;
  std::string bytes;   // all of them, when Read
  std::string reason;  // the system's words, when Failed
};

// Reads the file at `path` whole, when it holds at most `limit` bytes. A
// folder, a pipe or a device is NotPlain, refused without waiting.
WholeFile ReadWholeFile(const std::string& path, std::size_t limit);

// Changes the bytes of the file (none when it is missing) in place; false
// leaves the file as it is.
using BytesEdit = std::function<bool(std::string& bytes)>;

inline constexpr int kLockTries = 10;
inline constexpr int kLockRetryMs = 20;

enum class EditEnd {
  Saved,     // the new bytes are in place
  Busy,      // another change holds the lock: the file is as it was
  Unread,    // the file could not be read, as `read` (and `reason`) say
  ReadOnly,  // the file may not be written: left as it is
  Declined,  // the edit left it as it is
  NoFolder,  // `folder`, where the file goes, could not be made: `reason`
  Failed,    // the system refused a step: `reason`
};

struct EditOutcome {
  EditEnd end = EditEnd::Failed;
  WholeRead read = WholeRead::Read;
  std::string reason;
  std::string folder;
};

// Changes the file at `path` by `edit`, as above, reading at most `limit`
// bytes; the edit runs only on a file that was read (or is missing) and
// may be written.
EditOutcome EditUnderLock(const std::string& path, std::size_t limit, const BytesEdit& edit);

}  // namespace beluna
