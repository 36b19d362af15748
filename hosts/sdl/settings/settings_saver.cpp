// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The settings saves' thread and the window's side of it, under one lock.
#include "hosts/sdl/settings/settings_saver.hpp"

#include <algorithm>
#include <utility>

namespace beluna {

SettingsSaver::~SettingsSaver() {
  {
    const std::lock_guard<std::mutex> hold(mutex_);
    stopping_ = true;
  }
  changed_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void SettingsSaver::Save(std::span<const SettingChange> changes) {
  {
    const std::lock_guard<std::mutex> hold(mutex_);
    for (const SettingChange& change : changes) {
      // A section's entries all going takes the place of what waits for it.
      if (change.name.empty()) {
        std::erase_if(waiting_,
                      [&](const Waiting& entry) { return entry.section == change.section; });
      }
      const auto same = std::find_if(waiting_.begin(), waiting_.end(), [&](const Waiting& entry) {
        return entry.section == change.section && entry.name == change.name;
      });
      if (same != waiting_.end()) {
        same->value = change.value;
      } else {
        waiting_.push_back({std::string(change.section), std::string(change.name), change.value});
      }
    }
    if (!thread_.joinable()) thread_ = std::thread(&SettingsSaver::Run, this);
  }
  changed_.notify_one();
}

std::string SettingsSaver::TakeFailure() {
  const std::lock_guard<std::mutex> hold(mutex_);
  return std::exchange(failure_, {});
}

void SettingsSaver::Finish() {
  std::unique_lock<std::mutex> hold(mutex_);
  finished_.wait(hold, [this] { return waiting_.empty() && !saving_; });
}

void SettingsSaver::Run() {
  std::unique_lock<std::mutex> hold(mutex_);
  for (;;) {
    // What waits is saved before the thread stops.
    changed_.wait(hold, [this] { return !waiting_.empty() || stopping_; });
    if (waiting_.empty()) return;
    const std::vector<Waiting> batch = std::exchange(waiting_, {});
    saving_ = true;
    hold.unlock();
    std::vector<SettingChange> changes;
    for (const Waiting& entry : batch) changes.push_back({entry.section, entry.name, entry.value});
    std::string failure = SaveSettings(path_, changes);
    hold.lock();
    saving_ = false;
    if (!failure.empty()) failure_ = std::move(failure);
    finished_.notify_all();
  }
}

}  // namespace beluna
