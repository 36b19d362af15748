// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The hosts' written files on Windows: the wide-character API's handles
// behind the C runtime's descriptors.
#include "hosts/os/descriptors.hpp"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>

#include "system/device_names.hpp"
#include "system/windows/wide.hpp"

namespace beluna {
namespace {

int ErrnoOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION: return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    default: return EIO;
  }
}

// The descriptor of a handle; -1 with errno set when there is none.
int Descriptor(HANDLE file) {
  if (file == INVALID_HANDLE_VALUE) {
    errno = ErrnoOf(GetLastError());
    return -1;
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_WRONLY | _O_BINARY);
  if (fd < 0) CloseHandle(file);
  return fd;
}

HANDLE Native(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

}  // namespace

std::string UnwritableName(const std::string& path) {
  return system::IsWindowsFilePath(path) ? "" : std::string(system::kNotAWindowsFileName);
}

// Windows sends no signal: a write past a quota fails by itself.
void FailWritesPastTheSizeLimit() {}

int CreateNewFile(const std::string& path) {
  // A device's name or a stream is never opened (UnwritableName says why).
  if (!system::IsWindowsFilePath(path)) {
    errno = EINVAL;
    return -1;
  }
  // CREATE_NEW fails on any name already there, a symbolic link included.
  return Descriptor(CreateFileW(system::Wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
}

int OpenHeldForWriting(const std::string& path, bool& made) {
  if (!system::IsWindowsFilePath(path)) {
    errno = EINVAL;
    return -1;
  }
  const std::wstring wide = system::Wide(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    errno = ENXIO;
    return -1;
  }
  // Sharing no writing: a second program's open for writing fails. Shared
  // for deletion, so that a record given up is removed while it is held.
  const HANDLE file = CreateFileW(wide.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  const DWORD opened = GetLastError();
  if (file == INVALID_HANDLE_VALUE) {
    errno = opened == ERROR_SHARING_VIOLATION ? EBUSY : ErrnoOf(opened);
    return -1;
  }
  made = opened != ERROR_ALREADY_EXISTS;
  if (GetFileType(file) != FILE_TYPE_DISK) {
    CloseHandle(file);
    errno = ENXIO;
    return -1;
  }
  return Descriptor(file);
}

bool WriteAt(int fd, std::string_view bytes, std::uint64_t offset) {
  while (!bytes.empty()) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset & 0xffffffff);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD written = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
    if (!WriteFile(Native(fd), bytes.data(), chunk, &written, &at)) {
      errno = ErrnoOf(GetLastError());
      return false;
    }
    if (written == 0) {
      errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(written);
    offset += written;
  }
  return true;
}

bool CutFile(int fd, std::uint64_t size) {
  LARGE_INTEGER end{};
  end.QuadPart = static_cast<LONGLONG>(size);
  const HANDLE file = Native(fd);
  if (SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file)) return true;
  errno = ErrnoOf(GetLastError());
  return false;
}

int CloseDescriptor(int fd) { return _close(fd); }

bool RemoveFile(const std::string& path) { return DeleteFileW(system::Wide(path).c_str()) != 0; }

}  // namespace beluna
