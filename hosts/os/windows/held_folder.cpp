// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A folder held open on Windows as a handle behind a C runtime descriptor:
// each child is opened by itself (never through a link or a junction,
// which the system calls reparse points) while its parent is held, found
// by the path the system gives for the held handle. "\" separates folders
// as "/" does, and a colon in a part names a drive or a stream.
#include "hosts/os/held_folder.hpp"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstring>

#include "system/device_names.hpp"
#include "system/windows/wide.hpp"

namespace beluna {
namespace {

HANDLE Native(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

bool IsMissing(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// The path of the folder held open as `fd`, in the long form (\\?\C:\...),
// or "" with the system's error set. The buffer holds the longest path
// Windows has, since Wine answers a shorter one with 0 rather than the
// length it needs.
std::wstring PathOf(int fd) {
  constexpr DWORD kLongestPath = 32768;
  std::wstring path(kLongestPath, L'\0');
  const DWORD length = GetFinalPathNameByHandleW(Native(fd), path.data(), kLongestPath, 0);
  if (length == 0 || length >= kLongestPath) return {};
  path.resize(length);
  return path;
}

// The path of `name` in the folder held open as `fd`, or "" with the
// system's error set: never a name taken from the drive's root instead.
std::wstring PathIn(int fd, const std::string& name) {
  const std::wstring folder = PathOf(fd);
  return folder.empty() ? folder : folder + L"\\" + system::Wide(name);
}

// What an entry with these attributes is.
Entry KindOf(DWORD attributes) {
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return Entry::Link;
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return Entry::Folder;
  return (attributes & FILE_ATTRIBUTE_DEVICE) != 0 ? Entry::Other : Entry::PlainFile;
}

// What the open handle `handle` is; Other when the system does not say.
Entry KindOf(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION information{};
  return GetFileInformationByHandle(handle, &information) ? KindOf(information.dwFileAttributes)
                                                          : Entry::Other;
}

// Opens the folder `path`, the reparse point itself when there is one and
// `followLink` is false: its descriptor, or -1 with the system's error set.
int OpenFolder(const std::wstring& path, bool followLink) {
  if (path.empty()) return -1;
  const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (followLink ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
  const HANDLE folder =
      CreateFileW(path.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                  OPEN_EXISTING, flags, nullptr);
  if (folder == INVALID_HANDLE_VALUE) return -1;
  // A device (NUL) or a plain file opens as well: never held as a folder.
  if (GetFileType(folder) != FILE_TYPE_DISK || (followLink && KindOf(folder) != Entry::Folder)) {
    CloseHandle(folder);
    SetLastError(ERROR_DIRECTORY);
    return -1;
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(folder), _O_RDONLY);
  if (fd < 0) CloseHandle(folder);
  return fd;
}

}  // namespace

NameRules SystemNameRules() { return {"/\\", true}; }

bool HeldFolder::Open(const std::string& path, std::string& reason) {
  const int fd = OpenFolder(system::Wide(path), true);
  if (fd < 0) reason = system::LastErrorText();
  Take(fd);
  return fd >= 0;
}

bool HeldFolder::HoldSame(HeldFolder& copy, std::string& reason) const {
  const int fd = OpenFolder(PathOf(fd_), true);
  if (fd < 0) reason = system::LastErrorText();
  copy.Take(fd);
  return fd >= 0;
}

Entry HeldFolder::Look(const std::string& name, std::string& reason) const {
  const std::wstring path = PathIn(fd_, name);
  if (path.empty()) {
    reason = system::LastErrorText();
    return Entry::Unknown;
  }
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    if (IsMissing(GetLastError())) return Entry::Missing;
    reason = system::LastErrorText();
    return Entry::Unknown;
  }
  const Entry found = KindOf(attributes);
  return found == Entry::PlainFile && system::IsWindowsDeviceName(name) ? Entry::Other : found;
}

Entry HeldFolder::Enter(const std::string& name, std::string& reason) {
  const int child = OpenFolder(PathIn(fd_, name), false);
  if (child < 0) {
    reason = system::LastErrorText();
    return Entry::Unknown;
  }
  // What was opened is the entry itself: a link put there since it was
  // looked at is refused here.
  if (const Entry found = KindOf(Native(child)); found != Entry::Folder) {
    _close(child);
    return found;
  }
  Take(child);
  return Entry::Folder;
}

int HeldFolder::OpenPlainForWriting(const std::string& name, Entry& found,
                                    std::string& reason) const {
  const std::wstring path = PathIn(fd_, name);
  const HANDLE file = path.empty()
                          ? INVALID_HANDLE_VALUE
                          : CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                        OPEN_ALWAYS, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    found = Entry::Unknown;
    reason = system::LastErrorText();
    return -1;
  }
  // The open took a link itself, not what it names: never written through.
  const Entry kind = KindOf(file);
  if (kind == Entry::Link || GetFileType(file) != FILE_TYPE_DISK || !SetEndOfFile(file)) {
    found = kind == Entry::Link ? Entry::Link : Entry::Other;
    CloseHandle(file);
    return -1;
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_WRONLY | _O_BINARY);
  if (fd < 0) {
    CloseHandle(file);
    found = Entry::Unknown;
    reason = std::strerror(errno);
  }
  return fd;
}

void HeldFolder::Remove(const std::string& name) const {
  if (const std::wstring path = PathIn(fd_, name); !path.empty()) DeleteFileW(path.c_str());
}

}  // namespace beluna
