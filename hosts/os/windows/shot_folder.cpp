// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Shots written below a folder held open on Windows: each folder on the way
// is opened by itself (never through a link or a junction, which the
// system calls reparse points), held open while the next is looked up, and
// a shot only ever replaces a plain file. "\" separates folders as "/"
// does, and a part with a drive's colon is no relative name.
#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "hosts/common/messages/printable.hpp"
#include "hosts/common/shots/png_shot.hpp"
#include "hosts/common/shots/shot_folder.hpp"
#include "hosts/os/windows/wide.hpp"
#include "platform/files/system_files.hpp"

namespace beluna {
namespace {

HANDLE Native(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

// The path of the folder held open as `fd`.
std::wstring PathOf(int fd) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetFinalPathNameByHandleW(Native(fd), path.data(),
                                                   static_cast<DWORD>(path.size()), 0);
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(length + 1);
  }
}

// Opens the folder `path`: the reparse point itself when there is one and
// `followLink` is false; -1 when it cannot.
int OpenFolder(const std::wstring& path, bool followLink = false) {
  const DWORD flags =
      FILE_FLAG_BACKUP_SEMANTICS | (followLink ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
  const HANDLE folder = CreateFileW(path.c_str(), FILE_LIST_DIRECTORY,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                    flags, nullptr);
  if (folder == INVALID_HANDLE_VALUE) return -1;
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(folder), _O_RDONLY);
  if (fd < 0) CloseHandle(folder);
  return fd;
}

enum class Kind { Folder, PlainFile };

// What stands at `name` in the folder `folder`: "" when it is `kind` (or
// missing and `missingIsFine`), else why it will not do.
std::string Unfit(int folder, const std::string& name, Kind kind, bool missingIsFine) {
  if (name.find(':') != std::string::npos) return Quoted(name) + " is not a relative name";
  const DWORD attributes =
      GetFileAttributesW((PathOf(folder) + L"\\" + windows::Wide(name)).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    if (missing && missingIsFine) return {};
    return Quoted(name) + (missing ? " is missing" : ": " + windows::LastErrorText());
  }
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return Quoted(name) + " is a symbolic link";
  const bool isFolder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  if (kind == Kind::Folder && isFolder) return {};
  if (kind == Kind::PlainFile && !isFolder && !system::IsDeviceName(name) &&
      (attributes & FILE_ATTRIBUTE_DEVICE) == 0) {
    return {};
  }
  return Quoted(name) + (kind == Kind::Folder ? " is not a folder" : " is not a plain file");
}

// Writes the shot `leaf` in `folder`; "" or why it failed.
std::string WriteIn(int folder, const std::string& leaf, const Screen& screen) {
  const std::wstring path = PathOf(folder) + L"\\" + windows::Wide(leaf);
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                  OPEN_ALWAYS, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return windows::LastErrorText();
  if (GetFileType(file) != FILE_TYPE_DISK || !SetEndOfFile(file)) {
    CloseHandle(file);
    return Quoted(leaf) + " is not a plain file";
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_WRONLY | _O_BINARY);
  if (fd < 0) {
    CloseHandle(file);
    return std::strerror(errno);
  }
  std::string problem;
  if (WritePngFile(fd, screen, ShotScale{}, kShotDeflateLevel, problem)) return {};
  // A shot half written is no shot.
  DeleteFileW(path.c_str());
  return problem;
}

}  // namespace

ShotFolder::~ShotFolder() {
  if (fd_ >= 0) _close(fd_);
}

bool ShotFolder::Open(const std::string& directory, std::string& error) {
  const std::string path = directory.empty() ? "." : directory;
  fd_ = OpenFolder(windows::Wide(path), true);
  if (fd_ < 0) error = "cannot write shots in " + Printable(path) + ": " + windows::LastErrorText();
  return fd_ >= 0;
}

int ShotFolder::OpenParent(const std::string& name, std::string& leaf, std::string& problem) const {
  int folder = OpenFolder(PathOf(fd_), true);
  std::size_t begin = 0;
  for (std::size_t end; folder >= 0 && (end = name.find_first_of("/\\", begin)) != std::string::npos;
       begin = end + 1) {
    const std::string part = name.substr(begin, end - begin);
    if (part.empty() || part == ".") continue;
    problem = part == ".." ? Quoted(part) + " climbs out of the folder"
                           : Unfit(folder, part, Kind::Folder, false);
    const int next =
        problem.empty() ? OpenFolder(PathOf(folder) + L"\\" + windows::Wide(part)) : -1;
    if (problem.empty() && next < 0) problem = Quoted(part) + ": " + windows::LastErrorText();
    _close(folder);
    folder = next;
  }
  leaf = name.substr(begin);
  return folder;
}

std::string ShotFolder::UnfitShot(int folder, const std::string& leaf) {
  return Unfit(folder, leaf, Kind::PlainFile, true);
}

std::string ShotFolder::WriteShot(int folder, const std::string& leaf, const Screen& screen) {
  return WriteIn(folder, leaf, screen);
}

void ShotFolder::CloseFolder(int folder) { _close(folder); }

}  // namespace beluna
