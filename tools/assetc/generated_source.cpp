// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Files written whole, generated sources only when they change.
#include "tools/assetc/generated_source.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace beluna::assetc {

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void WriteSource(const std::string& source, const std::filesystem::path& out) {
  std::ifstream current(out, std::ios::binary);
  std::stringstream held;
  held << current.rdbuf();
  if (current && held.str() == source) return;
  std::filesystem::create_directories(out.parent_path());
  const std::filesystem::path staged = out.string() + ".tmp";
  WriteFile(staged, source);
  std::filesystem::rename(staged, out);
}

}  // namespace beluna::assetc
