// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A folder held open on Windows as a handle behind a C runtime descriptor:
// each child is opened by itself (never through a link or a junction,
// which the system calls reparse points) while its parent is held, by the
// whole path walked so far, in the long form that has no length limit.
// While a folder is held open, Windows lets no folder above it be renamed
// or removed, so the path names the held folder for as long as it is held.
// "\" separates folders as "/" does, and a colon in a part names a drive or
// a stream.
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

// `path` made whole in the long form: \\?\C:\... or \\?\UNC\server\...;
// "" with the system's error set when it cannot be.
std::wstring LongForm(const std::string& path) {
  const std::wstring wide = system::Wide(path);
  std::wstring whole(GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr), L'\0');
  const DWORD length =
      GetFullPathNameW(wide.c_str(), static_cast<DWORD>(whole.size()), whole.data(), nullptr);
  if (length == 0 || length >= whole.size()) return {};
  whole.resize(length);
  if (whole.starts_with(L"\\\\?\\") || whole.starts_with(L"\\\\.\\")) return whole;
  if (whole.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + whole.substr(2);
  return L"\\\\?\\" + whole;
}

// The path of `name` in the folder of the long-form path `folder`.
std::wstring PathIn(const std::string& folder, const std::string& name) {
  return system::Wide(folder) + L"\\" + system::Wide(name);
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

// The facts of the open file `handle`; false when the system does not
// tell them.
bool FactsOf(HANDLE handle, FileFacts& facts) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(handle, &information)) return false;
  facts.identity.volume = information.dwVolumeSerialNumber;
  facts.identity.number =
      (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow;
  facts.links = information.nNumberOfLinks;
  return true;
}

// Keeps `file`, just opened for writing, the link itself where there is
// one, when it is a plain file on a disk: its descriptor, with its facts.
// Else -1, `file` closed, with what it is in `found`: a link is never
// written through.
int Kept(HANDLE file, FileFacts& facts, Entry& found, std::string& reason) {
  const Entry kind = KindOf(file);
  if (kind != Entry::PlainFile || GetFileType(file) != FILE_TYPE_DISK || !FactsOf(file, facts)) {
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
  const std::wstring whole = LongForm(path);
  const int fd = OpenFolder(whole, true);
  if (fd < 0) reason = system::LastErrorText();
  Take(fd);
  path_ = fd >= 0 ? system::Narrow(whole) : "";
  return fd >= 0;
}

bool HeldFolder::HoldSame(HeldFolder& copy, std::string& reason) const {
  const int fd = OpenFolder(system::Wide(path_), true);
  if (fd < 0) reason = system::LastErrorText();
  copy.Take(fd);
  copy.path_ = fd >= 0 ? path_ : "";
  return fd >= 0;
}

Entry HeldFolder::Look(const std::string& name, std::string& reason) const {
  const DWORD attributes = GetFileAttributesW(PathIn(path_, name).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    if (IsMissing(GetLastError())) return Entry::Missing;
    reason = system::LastErrorText();
    return Entry::Unknown;
  }
  const Entry found = KindOf(attributes);
  return found == Entry::PlainFile && system::IsWindowsDeviceName(name) ? Entry::Other : found;
}

Entry HeldFolder::Enter(const std::string& name, std::string& reason) {
  const int child = OpenFolder(PathIn(path_, name), false);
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
  path_ += "\\" + name;
  return Entry::Folder;
}

bool HeldFolder::Facts(const std::string& name, FileFacts& facts, std::string& reason) const {
  // Opened for its attributes only, the link itself where there is one.
  const HANDLE file =
      CreateFileW(PathIn(path_, name).c_str(), FILE_READ_ATTRIBUTES,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                  FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  const bool known = file != INVALID_HANDLE_VALUE && FactsOf(file, facts);
  if (!known) reason = system::LastErrorText();
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  return known;
}

int HeldFolder::CreatePlainFile(const std::string& name, FileFacts& facts, Entry& found,
                                std::string& reason) const {
  if (system::IsWindowsDeviceName(name)) {
    found = Entry::Other;
    return -1;
  }
  // CREATE_NEW fails on any name already there, a link included.
  const HANDLE file = CreateFileW(PathIn(path_, name).c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                  nullptr, CREATE_NEW, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    found = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? Look(name, reason)
                                                                        : Entry::Unknown;
    SetLastError(error);
    if (found == Entry::Unknown) reason = system::LastErrorText();
    return -1;
  }
  return Kept(file, facts, found, reason);
}

int HeldFolder::OpenPlainFile(const std::string& name, FileFacts& facts, Entry& found,
                              std::string& reason) const {
  if (system::IsWindowsDeviceName(name)) {
    found = Entry::Other;
    return -1;
  }
  const HANDLE file = CreateFileW(PathIn(path_, name).c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    found = IsMissing(GetLastError()) ? Entry::Missing : Entry::Unknown;
    reason = system::LastErrorText();
    return -1;
  }
  return Kept(file, facts, found, reason);
}

void HeldFolder::Remove(const std::string& name) const { DeleteFileW(PathIn(path_, name).c_str()); }

}  // namespace beluna
