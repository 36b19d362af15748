// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Writing the C++ sources the tools generate, and the files they build.
#pragma once

#include <filesystem>
#include <string>

namespace beluna::assetc {

// Writes `bytes` to `path`; throws when it cannot.
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

// Writes a generated C++ source. An unchanged file keeps its time stamp, so
// the libraries that compile it are not rebuilt for every asset edit.
void WriteSource(const std::string& source, const std::filesystem::path& out);

}  // namespace beluna::assetc
