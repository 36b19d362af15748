// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// SHA-256 through libmd.
#include "support/sha256.hpp"

#include <cstdint>

namespace beluna::testing {

Sha256::Sha256() { SHA256Init(&context_); }

void Sha256::Add(std::string_view bytes) {
  SHA256Update(&context_, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::string Sha256::HexDigest() {
  char hex[SHA256_DIGEST_STRING_LENGTH];
  SHA256End(&context_, hex);
  return hex;
}

}  // namespace beluna::testing
