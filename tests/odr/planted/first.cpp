// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// A picture to write: its size.
namespace planted {

struct Picture {
  int width = 1;
  int height = 1;
};

int Area(const Picture& picture) { return picture.width * picture.height; }

}  // namespace planted
