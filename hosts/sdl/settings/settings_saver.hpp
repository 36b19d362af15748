// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The window's saves of its settings, made on a thread of their own, so
// that a slow disk or a lock held elsewhere never holds up a tick of the
// game. Changes asked for while a save runs wait, merged (a later value of
// an entry replaces the one waiting, a section cleared the entries of it
// waiting), and go into the next save together,
// all or none: one thread, and never more changes waiting than the
// settings have entries. What each save came to is kept for the window to
// take on its own thread.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "hosts/sdl/settings/settings.hpp"

namespace beluna {

class SettingsSaver {
 public:
  // Saves into the file at `path` ("" when the system names no place for
  // it, which every save then says).
  explicit SettingsSaver(std::string path) : path_(std::move(path)) {}
  // Waits for the saves still to be made: no change is lost as the window
  // closes.
  ~SettingsSaver();
  SettingsSaver(const SettingsSaver&) = delete;
  SettingsSaver& operator=(const SettingsSaver&) = delete;

  // Asks for `changes` to be saved, all or none, and returns at once.
  void Save(std::span<const SettingChange> changes);
  // Why the last save that failed since the previous call failed, in a few
  // words (SaveSettings's), or "" when none did; its line on standard
  // error is written as it fails.
  std::string TakeFailure();
  // Waits until every change asked for has been saved or has failed.
  void Finish();

 private:
  // One entry to set, held while it waits.
  struct Waiting {
    std::string section;
    std::string name;
    std::string value;
  };

  // The thread's loop: a save of all that waits, until told to stop.
  void Run();

  std::string path_;
  std::mutex mutex_;
  std::condition_variable changed_;   // something waits, or the saver stops
  std::condition_variable finished_;  // a save came to its end
  std::vector<Waiting> waiting_;
  bool saving_ = false;
  bool stopping_ = false;
  std::string failure_;
  std::thread thread_;  // started by the first save
};

}  // namespace beluna
