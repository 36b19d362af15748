// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The storing step of a picture load: a decoded, remapped picture packed
// into a sprite bank as one image or as a strip of frames.
#pragma once

#include <cstdint>
#include <string_view>

#include "gfx/sprite_bank.hpp"

namespace beluna {

// Ends with a fatal error naming the file unless the picture fits the bank
// (also rejecting frames < 1 and images or frames of more than 32767 pixels).
void CheckPictureFits(ConstBank bank, int mode, int width, int height, int frames,
                      std::string_view fileName);

// Mode 1 writes `image`, any other mode `sprite`; the bank's next free
// element moves past what was stored. CheckPictureFits must have passed.
void StorePicture(Bank bank, ImageRecord& image, SpriteRecord& sprite, int mode,
                  const std::uint8_t* pixels, int width, int height, int frames, int rate);

}  // namespace beluna
