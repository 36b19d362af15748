// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A WAV file of 16-bit mono PCM at 48000 Hz, written as samples arrive; the
// header's sizes are filled in when the file is finished. It is opened as a
// record is: a plain file only (a pipe or a device is refused without
// waiting for it), held by this run alone; and a capture that fails (a full
// disk) removes what it half wrote.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace beluna {

class WavWriter {
 public:
  WavWriter() = default;
  ~WavWriter();
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;

  // Opens the file and empties it; false when it cannot be written (see
  // Error).
  bool Open(const std::string& path);
  bool IsOpen() const { return file_ != nullptr; }
  // False once a write has failed; nothing more is written then.
  bool Write(const std::int16_t* samples, std::size_t count);
  // Completes the header and closes the file; false, with the file
  // removed, when something failed to reach the disk. Does nothing when no
  // file is open.
  bool Finish();
  std::uint64_t Samples() const { return samples_; }
  // What went wrong, with the system's reason: "cannot write the audio file
  // PATH: REASON".
  const std::string& Error() const { return error_; }

 private:
  // Keeps the first failure's reason and removes the file; true while
  // nothing has failed.
  bool Check(bool done);

  std::FILE* file_ = nullptr;
  std::string path_;
  std::uint64_t samples_ = 0;
  std::string error_;  // empty while everything reached the file
};

}  // namespace beluna
