// A WAV file of 16-bit mono PCM at 48000 Hz, written as samples arrive; the
// header's sizes are filled in when the file is finished.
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

  // Creates the file; false (with `error` set) when it cannot be written.
  bool Open(const std::string& path, std::string& error);
  bool IsOpen() const { return file_ != nullptr; }
  void Write(const std::int16_t* samples, std::size_t count);
  // Completes the header and closes the file; false when something failed
  // to reach the disk. Does nothing when no file is open.
  bool Finish();
  std::uint64_t Samples() const { return samples_; }

 private:
  std::FILE* file_ = nullptr;
  std::string path_;
  std::uint64_t samples_ = 0;
  bool failed_ = false;
};

}  // namespace beluna
