// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Fixture files, the PCX encoder of the tests and error capture.
#include "toolkit_support.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/files/files.hpp"
#include "platform/services/screen_size.hpp"

namespace beluna::testing {

FileFixture::FileFixture() { SetFileRoot(dir_.path().string()); }

FileFixture::~FileFixture() {
  CloseAllFiles();
  SetFilePlaces({});
}

void FileFixture::Write(const std::string& name, std::string_view bytes) const {
  const auto path = dir_.path() / name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> FileFixture::Entries() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_.path())) {
    names.push_back(std::filesystem::relative(entry.path(), dir_.path()).string());
  }
  return names;
}

std::optional<RuntimeError> ErrorOf(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const RuntimeError& error) {
    return error;
  }
  return std::nullopt;
}

int ErrorNumberOf(const std::function<void()>& operation) {
  const auto error = ErrorOf(operation);
  return error ? error->number : 0;
}

namespace {

std::string Header(int width, int height, int bytesPerLine) {
  std::string header(128, '\0');
  auto word = [&](int at, int value) {
    header[static_cast<std::size_t>(at)] = static_cast<char>(value & 0xFF);
    header[static_cast<std::size_t>(at) + 1] = static_cast<char>((value >> 8) & 0xFF);
  };
  header[0] = 10;
  header[1] = 5;
  header[2] = 1;
  header[3] = 8;
  word(8, width - 1);
  word(10, height - 1);
  header[65] = 1;
  word(66, bytesPerLine == 0 ? width : bytesPerLine);
  word(68, 1);
  return header;
}

std::string Trailer(const std::array<Rgb, 256>& palette) {
  std::string trailer(1, '\x0C');
  for (const Rgb& c : palette) {
    trailer.append({static_cast<char>(c[0]), static_cast<char>(c[1]), static_cast<char>(c[2])});
  }
  return trailer;
}

}  // namespace

std::string EncodePcx(const PcxPicture& picture) {
  const int rowBytes = picture.bytesPerLine == 0 ? picture.width : picture.bytesPerLine;
  std::string data;
  for (int y = 0; y < picture.height; ++y) {
    std::vector<std::uint8_t> row(static_cast<std::size_t>(rowBytes), picture.padding);
    for (int x = 0; x < picture.width; ++x) {
      row[static_cast<std::size_t>(x)] =
          picture.pixels[static_cast<std::size_t>(y * picture.width + x)];
    }
    for (std::size_t x = 0; x < row.size();) {
      std::size_t run = 1;
      while (x + run < row.size() && run < 63 && row[x + run] == row[x]) ++run;
      if (run > 1 || row[x] >= 192) data += static_cast<char>(192 + run);
      data += static_cast<char>(row[x]);
      x += run;
    }
  }
  return Header(picture.width, picture.height, picture.bytesPerLine) + data +
         Trailer(picture.palette);
}

PcxPicture ScreenPicture(const std::function<std::uint8_t(int x, int y)>& index) {
  PcxPicture picture;
  picture.width = kScreenWidth;
  picture.height = kScreenHeight;
  picture.pixels.resize(kScreenPixels);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      picture.pixels[static_cast<std::size_t>(y * kScreenWidth + x)] = index(x, y);
    }
  }
  return picture;
}

std::string RawPcx(int width, int height, std::string_view data,
                   const std::array<Rgb, 256>& palette, int bytesPerLine) {
  return Header(width, height, bytesPerLine) + std::string(data) + Trailer(palette);
}

bool Shell(const std::string& command) { return std::system(command.c_str()) == 0; }

}  // namespace beluna::testing
