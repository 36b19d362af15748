// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Key strings and the 15-key type-ahead buffer.
#include "platform/services/keyboard.hpp"

namespace beluna {

std::string ExtendedKey(char code) { return std::string{'\0', code}; }

bool KeyBuffer::Push(std::string_view key) {
  if (count_ == kCapacity || key.empty() || key.size() > 2) return false;
  Key& slot = keys_[(head_ + count_) % kCapacity];
  slot.length = static_cast<std::uint8_t>(key.size());
  slot.text[0] = key[0];
  slot.text[1] = key.size() > 1 ? key[1] : '\0';
  ++count_;
  return true;
}

std::string KeyBuffer::Pop() {
  if (count_ == 0) return {};
  const Key& slot = keys_[head_];
  head_ = (head_ + 1) % kCapacity;
  --count_;
  return std::string(slot.text, slot.length);
}

}  // namespace beluna
