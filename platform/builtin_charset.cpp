// Interim blank character set; the asset compiler generates the real one.
#include "platform/builtin_charset.hpp"

namespace beluna {

const std::array<std::uint8_t, 2048> kBuiltinCharset{};

}  // namespace beluna
