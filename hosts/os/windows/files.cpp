// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The hosts' files on Windows, through the wide-character API: read within
// a bound, and replaced by a flushed new file moved over the old one in one
// step, so that a crash at any moment leaves the old file or the new one.
#include "hosts/os/files.hpp"

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "hosts/os/windows/wide.hpp"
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

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

// A name for the new file beside the old one that no other file has.
std::wstring Temporary(const fs::path& target) {
  return (target.parent_path() / (L"." + target.filename().wstring() + L"." +
                                  std::to_wstring(GetCurrentProcessId()) + L".new"))
      .wstring();
}

}  // namespace

std::FILE* OpenStream(const std::string& path, const char* mode) {
  return _wfopen(windows::Wide(path).c_str(), windows::Wide(mode).c_str());
}

FileRead ReadPlainFile(const std::string& path, std::size_t limit, std::string& text,
                       std::string& problem) {
  const system::Opened opened = system::OpenPlainFile(path);
  if (opened.refusal == system::Refusal::NotFound) return FileRead::Missing;
  if (opened.refusal == system::Refusal::NotPlain) {
    problem = "not a plain file";
    return FileRead::Failed;
  }
  if (opened.refusal != system::Refusal::None) {
    problem = windows::LastErrorText();
    return FileRead::Failed;
  }
  text.clear();
  std::uint8_t chunk[4096];
  for (;;) {
    const std::int64_t count = system::Read(opened.handle, chunk, sizeof chunk);
    if (count <= 0 || text.size() + static_cast<std::size_t>(count) > limit) {
      if (count < 0) problem = windows::LastErrorText();
      if (count > 0) problem = "larger than " + std::to_string(limit / 1024) + " KiB";
      system::Close(opened.handle);
      return count == 0 ? FileRead::Read : FileRead::Failed;
    }
    text.append(reinterpret_cast<const char*>(chunk), static_cast<std::size_t>(count));
  }
}

bool ReplaceWholeFile(const std::string& path, std::string_view bytes, std::string& problem) {
  const fs::path target = PathFromUtf8(path);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    problem = "cannot make the folder " + Utf8(folder) + ": " + error.message();
    return false;
  }
  const std::wstring temporary = Temporary(target);
  Handle file(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.get() == INVALID_HANDLE_VALUE) {
    problem = windows::LastErrorText();
    return false;
  }
  if (!WriteAll(file.get(), bytes) || !FlushFileBuffers(file.get()) || !file.Close()) {
    problem = windows::LastErrorText();
    DeleteFileW(temporary.c_str());
    return false;
  }
  if (!MoveFileExW(temporary.c_str(), target.wstring().c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    problem = windows::LastErrorText();
    DeleteFileW(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace beluna
