// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// SHA-256 of byte strings, for the replay suite's table of expected shots
// and sounds (the WAV hashes can be checked with sha256sum), through
// libmd's sha2.h.
#pragma once

#include <sha2.h>

#include <string>
#include <string_view>

namespace beluna::testing {

class Sha256 {
 public:
  Sha256();
  void Add(std::string_view bytes);
  // The digest as 64 lower-case hex digits; the object is spent after it.
  std::string HexDigest();

 private:
  SHA2_CTX context_;
};

inline std::string Sha256Hex(std::string_view bytes) {
  Sha256 hash;
  hash.Add(bytes);
  return hash.HexDigest();
}

}  // namespace beluna::testing
