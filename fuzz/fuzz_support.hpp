// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Shared by the fuzz targets: the input written to a file in a private
// directory that is the only search directory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace beluna::fuzz {

// Writes the bytes to `name` in the fuzz directory and returns the name
// the file rules open it by.
std::string WriteInput(const char* name, const std::uint8_t* data, std::size_t size);

}  // namespace beluna::fuzz
