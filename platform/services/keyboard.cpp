// Key strings and the 15-key type-ahead buffer.
#include "platform/services/keyboard.hpp"

#include "platform/services/same_name.hpp"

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

namespace {

struct NamedKey {
  std::string_view name;
  std::string_view key;
};
constexpr NamedKey kNamedKeys[] = {
    {"esc", "\x1b"},
    {"enter", "\r"},
    {"space", " "},
    {"up", std::string_view("\0H", 2)},
    {"down", std::string_view("\0P", 2)},
    {"left", std::string_view("\0K", 2)},
    {"right", std::string_view("\0M", 2)},
    {"f10", std::string_view("\0D", 2)},
};

}  // namespace

std::optional<std::string> KeyFromName(std::string_view name) {
  for (const auto& named : kNamedKeys) {
    if (SameName(named.name, name)) return std::string(named.key);
  }
  if (name.size() == 1 && name[0] > 32 && name[0] < 127) return std::string(name);
  return std::nullopt;
}

std::string KnownKeyNames() {
  std::string names;
  for (const auto& named : kNamedKeys) names += std::string(named.name) + ", ";
  return names + "or one printable character";
}

}  // namespace beluna
