// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A picture read back: the same name for another type.
#include <vector>

namespace planted {

struct Picture {
  std::vector<unsigned char> file;
  int width = 0;
};

int Bytes(const Picture& picture) { return static_cast<int>(picture.file.size()); }

}  // namespace planted
