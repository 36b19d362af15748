// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The settings file on Windows: read within its bound through the file
// operations' plain-file open, and changed under a lock file beside it by a
// flushed new file moved over the old one in one step, so that a crash at
// any moment leaves the old file or the new one whole. Links are followed
// by the system itself; a file marked read-only is left as it is.
#include <windows.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "hosts/os/windows/wide.hpp"
#include "hosts/sdl/settings/settings_file.hpp"
#include "platform/files/system_files.hpp"
#include "platform/files/utf8_path.hpp"

namespace beluna {
namespace {

namespace fs = std::filesystem;

class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return handle_; }
  // Closes now, as a failing close can mean the data never reached the disk.
  bool Close() {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return CloseHandle(handle) != 0;
  }

 private:
  HANDLE handle_;
};

bool WriteAll(HANDLE file, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD written = 0;
    const DWORD chunk = static_cast<DWORD>(bytes.size() - done);
    if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) {
      return false;
    }
    done += written;
  }
  return true;
}

// Puts `bytes` in place of `target` by a new file beside it.
bool Replace(const fs::path& target, const std::string& bytes, std::string& problem) {
  const std::wstring made =
      (target.parent_path() / (L"." + target.filename().wstring() + L".new")).wstring();
  Handle file(CreateFileW(made.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.get() == INVALID_HANDLE_VALUE) {
    problem = windows::LastErrorText();
    return false;
  }
  if (!WriteAll(file.get(), bytes) || !FlushFileBuffers(file.get()) || !file.Close() ||
      !MoveFileExW(made.c_str(), target.wstring().c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    problem = windows::LastErrorText();
    DeleteFileW(made.c_str());
    return false;
  }
  return true;
}

}  // namespace

FileRead ReadSettingsFile(const std::string& path, std::string& text, std::string& problem) {
  const system::Opened file = system::OpenPlainFile(path);
  if (file.refusal == system::Refusal::NotFound) return FileRead::Missing;
  if (file.refusal == system::Refusal::NotPlain || file.refusal == system::Refusal::Directory) {
    problem = "not a plain file";
    return FileRead::Failed;
  }
  if (file.refusal != system::Refusal::None) {
    problem = std::strerror(file.error);
    return FileRead::Failed;
  }
  text.clear();
  std::uint8_t chunk[4096];
  FileRead result = FileRead::Read;
  for (;;) {
    const std::int64_t count = system::Read(file.handle, chunk, sizeof chunk);
    if (count <= 0) {
      if (count < 0) {
        problem = windows::LastErrorText();
        result = FileRead::Failed;
      }
      break;
    }
    text.append(reinterpret_cast<const char*>(chunk), static_cast<std::size_t>(count));
    if (text.size() > kSettingsFileLimit) {
      problem = TooLargeForSettings();
      result = FileRead::Failed;
      break;
    }
  }
  system::Close(file.handle);
  return result;
}

bool EditSettingsFile(const std::string& path, const TextEdit& edit, std::string& problem) {
  const fs::path target = PathFromUtf8(path);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    problem = "cannot make the folder " + Utf8(folder) + ": " + error.message();
    return false;
  }
  // Two windows saving at once take turns: the lock file is held open with
  // no sharing, and waited for while the other save runs.
  const std::wstring lockName = (folder / (L"." + target.filename().wstring() + L".lock")).wstring();
  HANDLE lockHandle = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 200 && lockHandle == INVALID_HANDLE_VALUE; ++attempt) {
    lockHandle = CreateFileW(lockName.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                             FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (lockHandle == INVALID_HANDLE_VALUE && GetLastError() != ERROR_SHARING_VIOLATION) break;
    if (lockHandle == INVALID_HANDLE_VALUE) Sleep(10);
  }
  const Handle lock(lockHandle);
  if (lock.get() == INVALID_HANDLE_VALUE) {
    problem = windows::LastErrorText();
    return false;
  }
  std::string text;
  if (ReadSettingsFile(path, text, problem) == FileRead::Failed) return false;
  const DWORD attributes = GetFileAttributesW(target.wstring().c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    problem = "the file is read-only";
    return false;
  }
  if (!edit(text, problem)) return false;
  return Replace(target, text, problem);
}

}  // namespace beluna
