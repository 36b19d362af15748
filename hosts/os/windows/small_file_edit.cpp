// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A small file changed on Windows under a lock file beside it, by a
// flushed new file moved over the old one in one step. Links are followed
// by the system itself.
#include <windows.h>

#include <filesystem>
#include <system_error>

#include "hosts/os/small_file.hpp"
#include "system/utf8_path.hpp"
#include "system/windows/wide.hpp"

namespace beluna {
namespace {

namespace fs = std::filesystem;

EditOutcome Failed() { return {EditEnd::Failed, WholeRead::Read, system::LastErrorText(), {}}; }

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

// The lock of changes to `target`: the file .NAME.lock beside it, held open
// with no sharing (and removed as it closes), tried again a few times while
// another change holds it. Busy in `end` when that one kept it throughout.
HANDLE TakeLock(const fs::path& folder, const fs::path& target, EditEnd& end) {
  const std::wstring name = (folder / (L"." + target.filename().wstring() + L".lock")).wstring();
  for (int attempt = 1;; ++attempt) {
    const HANDLE lock = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (lock != INVALID_HANDLE_VALUE || GetLastError() != ERROR_SHARING_VIOLATION) return lock;
    if (attempt == kLockTries) {
      end = EditEnd::Busy;
      return INVALID_HANDLE_VALUE;
    }
    Sleep(kLockRetryMs);
  }
}

// Puts `bytes` in place of `target` by a new file beside it.
bool Replace(const fs::path& target, const std::string& bytes) {
  const std::wstring made =
      (target.parent_path() / (L"." + target.filename().wstring() + L".new")).wstring();
  Handle file(CreateFileW(made.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.get() == INVALID_HANDLE_VALUE) return false;
  bool done = WriteAll(file.get(), bytes) && FlushFileBuffers(file.get());
  DWORD error = done ? ERROR_SUCCESS : GetLastError();
  // Closed before anything else, so that a new file left unfinished can be
  // removed.
  if (!file.Close() && done) {
    done = false;
    error = GetLastError();
  }
  if (done && !MoveFileExW(made.c_str(), target.wstring().c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    done = false;
    error = GetLastError();
  }
  if (done) return true;
  DeleteFileW(made.c_str());
  SetLastError(error);
  return false;
}

}  // namespace

EditOutcome EditUnderLock(const std::string& path, std::size_t limit, const BytesEdit& edit) {
  const fs::path target = system::PathFromUtf8(path);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return {EditEnd::NoFolder, WholeRead::Read, error.message(), system::Utf8(folder)};
  EditEnd end = EditEnd::Failed;
  const Handle lock(TakeLock(folder, target, end));
  if (lock.get() == INVALID_HANDLE_VALUE) {
    return end == EditEnd::Busy ? EditOutcome{EditEnd::Busy, WholeRead::Read, {}, {}} : Failed();
  }

  WholeFile file = ReadWholeFile(path, limit);
  if (file.read != WholeRead::Read && file.read != WholeRead::Missing) {
    return {EditEnd::Unread, file.read, file.reason, {}};
  }
  const DWORD attributes = GetFileAttributesW(target.wstring().c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    return {EditEnd::ReadOnly, WholeRead::Read, {}, {}};
  }
  if (!edit(file.bytes)) return {EditEnd::Declined, WholeRead::Read, {}, {}};
  return Replace(target, file.bytes) ? EditOutcome{EditEnd::Saved, WholeRead::Read, {}, {}}
                                     : Failed();
}

}  // namespace beluna
