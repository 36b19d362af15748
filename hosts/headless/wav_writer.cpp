// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The RIFF/WAVE container: a 44-byte header, then the samples little-endian.
#include "hosts/headless/wav_writer.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <utility>

#include "hosts/common/messages/printable.hpp"
#include "hosts/os/descriptors.hpp"
#include "hosts/os/files.hpp"
#include "platform/sound/speaker_voice.hpp"

namespace beluna {
namespace {

constexpr std::size_t kHeaderBytes = 44;
// The data chunk's size field is 32 bits; samples past it are not written.
constexpr std::uint64_t kMostSamples = (0xFFFFFFFFull - kHeaderBytes) / 2;

void Put16(std::uint8_t* at, std::uint32_t value) {
  at[0] = static_cast<std::uint8_t>(value);
  at[1] = static_cast<std::uint8_t>(value >> 8);
}

void Put32(std::uint8_t* at, std::uint32_t value) {
  Put16(at, value & 0xFFFF);
  Put16(at + 2, value >> 16);
}

std::array<std::uint8_t, kHeaderBytes> Header(std::uint64_t samples) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples * 2);
  std::array<std::uint8_t, kHeaderBytes> h{
      'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 0,   0,   0, 0, 0, 0,
      0,   0,   0,   0,   0, 0, 0, 0, 0,   0,   0,   0,   0,   0,   'd', 'a', 't', 'a', 0, 0, 0, 0};
  Put32(&h[4], 36 + dataBytes);
  Put32(&h[16], 16);  // the fmt chunk's size
  Put16(&h[20], 1);   // PCM
  Put16(&h[22], 1);   // mono
  Put32(&h[24], kAudioSampleRate);
  Put32(&h[28], kAudioSampleRate * 2);  // bytes a second
  Put16(&h[32], 2);                     // bytes a frame
  Put16(&h[34], 16);                    // bits a sample
  Put32(&h[40], dataBytes);
  return h;
}

}  // namespace

WavWriter::~WavWriter() { Finish(); }

bool WavWriter::Check(bool done) {
  if (!done && error_.empty()) {
    const int reason = errno;
    error_ = "cannot write the audio file " + Printable(path_) + ": " + std::strerror(reason);
    // What a failed capture half wrote is no WAV file.
    if (file_ != nullptr) {
      std::fclose(file_);
      file_ = nullptr;
      RemoveFile(path_);
    }
  }
  return error_.empty();
}

bool WavWriter::Open(const std::string& path) {
  Finish();
  path_ = path;
  samples_ = 0;
  error_.clear();
  if (const std::string problem = UnwritableName(path); !problem.empty()) {
    error_ = "cannot write the audio file " + Printable(path) + ": " + problem;
    return false;
  }
  bool made = false;
  const int fd = OpenHeldForWriting(path, made);
  if (fd < 0) {
    if (errno == ENXIO || errno == EBUSY) {
      error_ = "cannot write the audio file " + Printable(path) + ": " +
               (errno == ENXIO ? "it is not a plain file" : "another run is writing it");
      return false;
    }
    return Check(false);
  }
  if (!CutFile(fd, 0)) {
    const int reason = errno;
    CloseDescriptor(fd);
    errno = reason;
    return Check(false);
  }
  file_ = StreamOver(fd, "wb");
  if (!Check(file_ != nullptr)) return false;
  const auto header = Header(0);
  return Check(std::fwrite(header.data(), 1, header.size(), file_) == header.size());
}

bool WavWriter::Write(const std::int16_t* samples, std::size_t count) {
  if (file_ == nullptr || !error_.empty()) return error_.empty();
  count = static_cast<std::size_t>(std::min<std::uint64_t>(count, kMostSamples - samples_));
  if constexpr (std::endian::native == std::endian::little) {
    // The samples in memory are the file's bytes already: one write, with
    // no loop over the bytes (which the integer-only build could not
    // vectorise).
    if (!Check(std::fwrite(samples, 2, count, file_) == count)) return false;
    samples_ += count;
    return true;
  }
  std::array<std::uint8_t, 2048> bytes;
  while (count > 0) {
    const std::size_t run = std::min<std::size_t>(count, bytes.size() / 2);
    for (std::size_t i = 0; i < run; ++i)
      Put16(&bytes[2 * i], static_cast<std::uint16_t>(samples[i]));
    if (!Check(std::fwrite(bytes.data(), 1, 2 * run, file_) == 2 * run)) return false;
    samples += run;
    count -= run;
    samples_ += run;
  }
  return true;
}

bool WavWriter::Finish() {
  if (file_ == nullptr) return error_.empty();
  const auto header = Header(samples_);
  if (!Check(std::fseek(file_, 0, SEEK_SET) == 0) ||
      !Check(std::fwrite(header.data(), 1, header.size(), file_) == header.size()) ||
      !Check(std::fflush(file_) == 0)) {
    return false;
  }
  // Closed before it is told: a close that fails can mean the data never
  // reached the disk.
  const bool closed = std::fclose(std::exchange(file_, nullptr)) == 0;
  if (!closed) {
    const int reason = errno;
    RemoveFile(path_);
    errno = reason;
  }
  return Check(closed);
}

}  // namespace beluna
