// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The file operations' system calls on Windows, through the wide-character
// API: plain disk files only, device names (CON, NUL, COM1 ...) refused as a
// FIFO is on Linux.
#include "system/system_files.hpp"

#include <windows.h>

#include <algorithm>
#include <cerrno>

#include "system/device_names.hpp"
#include "system/windows/wide.hpp"

namespace beluna::system {
namespace {

Refusal RefusalOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_DIRECTORY: return Refusal::NotFound;
    case ERROR_TOO_MANY_OPEN_FILES:
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return Refusal::NoRoom;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return Refusal::Denied;
    default: return Refusal::Other;
  }
}

int ErrnoOf(Refusal refusal) {
  switch (refusal) {
    case Refusal::NotFound: return ENOENT;
    case Refusal::Directory: return EISDIR;
    case Refusal::NoRoom: return EMFILE;
    case Refusal::Denied: return EACCES;
    default: return EIO;
  }
}

Opened Refused(Refusal refusal) { return {kNoFile, 0, refusal, ErrnoOf(refusal)}; }

HANDLE Native(Handle file) { return reinterpret_cast<HANDLE>(file); }

// The last part of a path, either separator.
std::string_view LastPart(std::string_view path) {
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool Ordinary(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
         (attributes & FILE_ATTRIBUTE_DEVICE) == 0;
}

std::int64_t Transfer(Handle file, std::uint8_t* target, std::size_t size, OVERLAPPED* at) {
  DWORD got = 0;
  const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
  if (ReadFile(Native(file), target, wanted, &got, at)) return got;
  if (GetLastError() == ERROR_HANDLE_EOF) return 0;
  errno = EIO;
  return -1;
}

}  // namespace

Opened OpenPlainFile(const std::string& path) {
  if (IsDeviceName(LastPart(path))) return Refused(Refusal::NotPlain);
  const std::wstring wide = Wide(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return Refused(RefusalOf(GetLastError()));
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return Refused(Refusal::Directory);
  if (!Ordinary(attributes)) return Refused(Refusal::NotPlain);
  const HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return Refused(RefusalOf(GetLastError()));
  LARGE_INTEGER size{};
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size)) {
    CloseHandle(file);
    return Refused(Refusal::NotPlain);
  }
  return {reinterpret_cast<Handle>(file), size.QuadPart, Refusal::None, 0};
}

std::int64_t Read(Handle file, std::uint8_t* target, std::size_t size) {
  return Transfer(file, target, size, nullptr);
}

std::int64_t ReadAt(Handle file, std::uint8_t* target, std::size_t size, std::int64_t offset) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset & 0xffffffff);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return Transfer(file, target, size, &at);
}

void Close(Handle file) { CloseHandle(Native(file)); }

bool IsPlainFile(const std::string& path) {
  return !IsDeviceName(LastPart(path)) && Ordinary(GetFileAttributesW(Wide(path).c_str()));
}

Refusal CreationRefusal(const std::string& directory) {
  const std::wstring wide = Wide(directory);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return RefusalOf(GetLastError());
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return Refusal::NotFound;
  ULARGE_INTEGER free{};
  if (GetDiskFreeSpaceExW(wide.c_str(), &free, nullptr, nullptr) && free.QuadPart == 0) {
    return Refusal::NoRoom;
  }
  return Refusal::None;
}

bool IsDeviceName(std::string_view part) { return IsWindowsDeviceName(part); }

}  // namespace beluna::system
