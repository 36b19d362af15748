// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Helpers of the toolkit and file tests: fixture files in a temporary
// directory searched by the file rules, PCX pictures built byte by byte, and
// the run-time error that an operation ends with.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/errors.hpp"
#include "replay_support.hpp"

namespace beluna::testing {

// A temporary directory that is the only search directory while it lives.
class FileFixture {
 public:
  FileFixture();
  ~FileFixture();
  const std::filesystem::path& path() const { return dir_.path(); }
  // Writes `bytes` to `name` (a path relative to the directory).
  void Write(const std::string& name, std::string_view bytes) const;
  std::vector<std::string> Entries() const;

 private:
  TempDir dir_;
};

// The error an operation ends with, if any.
std::optional<RuntimeError> ErrorOf(const std::function<void()>& operation);
// The error number, or 0 when the operation ends normally.
int ErrorNumberOf(const std::function<void()>& operation);

using Rgb = std::array<std::uint8_t, 3>;

// A picture to write as a PCX file with the toolkit's own encoder.
struct PcxPicture {
  int width = 1;
  int height = 1;
  std::vector<std::uint8_t> pixels;  // width x height indices
  std::array<Rgb, 256> palette{};    // 8-bit components
  int bytesPerLine = 0;              // 0: the width
  std::uint8_t padding = 0;          // value of the padding columns
};
std::string EncodePcx(const PcxPicture& picture);
// A picture the size of the screen whose pixel at (x, y) has index(x, y).
PcxPicture ScreenPicture(const std::function<std::uint8_t(int x, int y)>& index);
// A PCX file of the given header size, raw pixel data and palette.
std::string RawPcx(int width, int height, std::string_view data,
                   const std::array<Rgb, 256>& palette = {}, int bytesPerLine = 0);

// Runs a shell command; true when it exits with status 0.
bool Shell(const std::string& command);

}  // namespace beluna::testing
