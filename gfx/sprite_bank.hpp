// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Sprite banks: image blocks packed back to back into one array of 16-bit
// elements, described by image records (single pictures) and sprite records
// (animated strips of equal frames), with the draws and the animation step.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "gfx/image_block.hpp"

namespace beluna {

using Bank = std::span<std::uint16_t>;
using ConstBank = std::span<const std::uint16_t>;

struct ImageRecord {
  std::int16_t width = 0;
  std::int16_t height = 0;
  std::int32_t firstElement = 0;
};

struct SpriteRecord {
  std::int16_t frameWidth = 0;
  std::int16_t height = 0;
  std::int32_t firstElement = 0;
  std::int16_t frameCount = 0;
  std::int16_t currentFrame = 0;
  std::int16_t rate = 0;
  std::int16_t tickCounter = 0;
  std::int16_t elementsPerFrame = 0;
};

// Bank upkeep.
void ResetBank(Bank bank);
// "Handle: " used " /" capacity " (" percent " %)", numbers in the game's form.
std::string BankUsage(ConstBank bank, std::int32_t capacity);

// Loads (through LoadPicture); tx = -1 means no transparent colour.
void LoadImage(Bank bank, ImageRecord& image, std::string_view fileName, int tx, int ty);
void LoadImageGrey(Bank bank, ImageRecord& image, std::string_view fileName, int tx, int ty);
void LoadImageOpaque(Bank bank, ImageRecord& image, std::string_view fileName);
void LoadStrip(Bank bank, SpriteRecord& sprite, std::string_view fileName, int frames, int rate,
               int tx, int ty);
void LoadStripOpaque(Bank bank, SpriteRecord& sprite, std::string_view fileName, int frames,
                     int rate);

// Draws of the block at a bank element (a record's first element).
void DrawImage(Block target, ConstBank bank, int element, int x, int y);
void DrawImageMirrored(Block target, ConstBank bank, int element, int x, int y);
void DrawImageTransparent(Block target, ConstBank bank, int element, int x, int y);
void DrawImageMirroredTransparent(Block target, ConstBank bank, int element, int x, int y);

// Draws of a strip's current frame.
void DrawSprite(Block target, ConstBank bank, const SpriteRecord& sprite, int x, int y);
void DrawSpriteMirrored(Block target, ConstBank bank, const SpriteRecord& sprite, int x, int y);
void DrawSpriteTransparent(Block target, ConstBank bank, const SpriteRecord& sprite, int x, int y);
void DrawSpriteMirroredTransparent(Block target, ConstBank bank, const SpriteRecord& sprite, int x,
                                   int y);

// One animation step: the frame advances when the tick counter reaches
// 18 / rate (compared as reals).
void AnimateSprite(SpriteRecord& sprite);

}  // namespace beluna
