// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A small file read whole through the system layer's plain-file open, the
// same on every system.
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "hosts/os/small_file.hpp"
#include "system/system_files.hpp"

namespace beluna {

WholeFile ReadWholeFile(const std::string& path, std::size_t limit) {
  const system::Opened file = system::OpenPlainFile(path);
  switch (file.refusal) {
    case system::Refusal::None: break;
    case system::Refusal::Directory:
    case system::Refusal::NotPlain: return {WholeRead::NotPlain, {}, {}};
    default:
      // A folder on the way that is no folder is told, not taken as missing.
      if (file.refusal == system::Refusal::NotFound && file.error == ENOENT) {
        return {WholeRead::Missing, {}, {}};
      }
      return {WholeRead::Failed, {}, std::strerror(file.error)};
  }
  WholeFile whole{WholeRead::Read, {}, {}};
  std::uint8_t chunk[4096];
  for (;;) {
    const std::int64_t count = system::Read(file.handle, chunk, sizeof chunk);
    if (count == 0) break;
    if (count < 0) {
      whole = {WholeRead::Failed, {}, std::strerror(errno)};
      break;
    }
    whole.bytes.append(reinterpret_cast<const char*>(chunk), static_cast<std::size_t>(count));
    if (whole.bytes.size() > limit) {
      whole = {WholeRead::TooLarge, {}, {}};
      break;
    }
  }
  system::Close(file.handle);
  return whole;
}

}  // namespace beluna
