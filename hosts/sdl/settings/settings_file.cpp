// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The settings file read within its bound and changed under a lock, by the
// system's small-file steps, and what went wrong told in words.
#include "hosts/sdl/settings/settings_file.hpp"

#include <utility>

#include "hosts/os/descriptors.hpp"
#include "hosts/os/small_file.hpp"
#include "hosts/sdl/settings/text_encoding.hpp"

namespace beluna {
namespace {

// Why the file could not be read.
std::string Unreadable(WholeRead read, const std::string& reason) {
  switch (read) {
    case WholeRead::NotPlain: return "not a plain file";
    case WholeRead::TooLarge: return TooLargeForSettings();
    default: return reason;
  }
}

}  // namespace

FileRead ReadSettingsFile(const std::string& path, std::string& text, std::string& problem) {
  WholeFile file = ReadWholeFile(path, kSettingsFileLimit);
  if (file.read == WholeRead::Missing) return FileRead::Missing;
  if (file.read != WholeRead::Read) {
    problem = Unreadable(file.read, file.reason);
    return FileRead::Failed;
  }
  TextEncoding encoding = TextEncoding::Utf8;
  if (!DecodeText(file.bytes, encoding, text, problem)) return FileRead::Failed;
  return FileRead::Read;
}

bool EditSettingsFile(const std::string& path, const TextEdit& edit, std::string& problem) {
  if (problem = UnwritableName(path); !problem.empty()) return false;
  // The text edited as UTF-8 and saved in the file's own encoding.
  const EditOutcome outcome = EditUnderLock(path, kSettingsFileLimit, [&](std::string& bytes) {
    TextEncoding encoding = TextEncoding::Utf8;
    std::string text;
    return DecodeText(bytes, encoding, text, problem) && edit(text, problem) &&
           EncodeText(text, encoding, bytes, problem);
  });
  switch (outcome.end) {
    case EditEnd::Saved: return true;
    case EditEnd::Declined: break;  // the edit said why
    case EditEnd::Unread: problem = Unreadable(outcome.read, outcome.reason); break;
    case EditEnd::ReadOnly: problem = "the file is read-only"; break;
    case EditEnd::Busy:
      problem = "the settings cannot be saved now (another save holds its lock)";
      break;
    case EditEnd::NoFolder:
      problem = "cannot make the folder " + outcome.folder + ": " + outcome.reason;
      break;
    case EditEnd::Failed: problem = outcome.reason; break;
  }
  return false;
}

}  // namespace beluna
