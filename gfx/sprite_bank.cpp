// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// Sprite banks: the counter elements, storing pictures, the loads, the
// draws of images and strip frames, the animation step and the usage text.
#include "gfx/sprite_bank.hpp"

#include <array>
#include <string>

#include "gfx/bank_store.hpp"
#include "gfx/pcx.hpp"
#include "platform/numbers/number_text.hpp"
#include "platform/numbers/real.hpp"
#include "platform/services/errors.hpp"

namespace beluna {
namespace {

// Element numbers and block sizes are 16-bit quantities.
constexpr std::int64_t kMaxElements = 32767;
constexpr std::int64_t kMaxBlockPixels = 32767;
constexpr int kTicksPerSecond = 18;

constexpr std::uint16_t kSiteBankTooSmall = 0x0440;
constexpr std::uint16_t kSiteBadFrames = 0x0441;
constexpr std::uint16_t kSiteBlockTooLarge = 0x0442;
constexpr std::uint16_t kSiteDoesNotFit = 0x0443;

std::int64_t NextFree(ConstBank bank) {
  return bank.size() < 2 ? 0 : static_cast<std::int64_t>(bank[0]) * 256 + bank[1];
}

void SetNextFree(Bank bank, std::int64_t next) {
  bank[0] = static_cast<std::uint16_t>(next / 256);
  bank[1] = static_cast<std::uint16_t>(next % 256);
}

[[noreturn]] void Reject(std::uint16_t site, std::string_view fileName, const char* what) {
  Fail(ErrorCode::IllegalFunctionCall, site, std::string(fileName) + ": " + what);
}

// Writes one block of `width` x `height` taken from `pixels` (rows `stride`
// apart) at element `at`.
void WriteBlock(Bank bank, std::int64_t at, const std::uint8_t* pixels, int stride, int width,
                int height) {
  const Block block = bank.subspan(static_cast<std::size_t>(at));
  block[0] = static_cast<std::uint16_t>(width * 8);
  block[1] = static_cast<std::uint16_t>(height);
  std::uint8_t* out = Pixels(block);
  for (int row = 0; row < height; ++row) {
    const std::uint8_t* in = pixels + static_cast<std::ptrdiff_t>(row) * stride;
    for (int i = 0; i < width; ++i) *out++ = in[i];
  }
}

void Draw(Block target, ConstBank bank, std::int64_t element, int x, int y, bool mirrored,
          bool transparent) {
  if (element < 0 || element + 2 > static_cast<std::int64_t>(bank.size())) return;
  const ConstBlock block = bank.subspan(static_cast<std::size_t>(element));
  if (mirrored) {
    DrawBlockMirrored(target, block, x, y, transparent);
  } else {
    DrawBlock(target, block, x, y, transparent);
  }
}

// The tick count at which a strip of `rate` steps to its next frame: the
// count whose single equals 18 / rate rounded to a single, which is there
// only when that quotient is a whole number (kNever, which no 16-bit count
// reaches, otherwise). Worked out with the reals once for each rate, since
// every strip asks at every step.
constexpr int kNever = 1 << 16;

int StepCount(int rate) {
  const auto workOut = [](int r) {
    const Single steps = Single::Quotient(kTicksPerSecond, r);
    const std::int64_t whole = steps.RoundToInt();
    return Single::FromInt(whole) == steps ? static_cast<int>(whole) : kNever;
  };
  static std::array<int, 64> known{};  // 0: not worked out yet
  if (rate >= static_cast<int>(known.size())) return workOut(rate);
  int& count = known[static_cast<std::size_t>(rate)];
  if (count == 0) count = workOut(rate);
  return count;
}

std::int64_t FrameElement(const SpriteRecord& sprite) {
  return static_cast<std::int64_t>(sprite.firstElement) +
         static_cast<std::int64_t>(sprite.elementsPerFrame) * sprite.currentFrame;
}

}  // namespace

void CheckPictureFits(ConstBank bank, int mode, int width, int height, int frames,
                      std::string_view fileName) {
  const std::int64_t next = NextFree(bank);
  if (bank.size() < 2 || next < 2 || next > static_cast<std::int64_t>(bank.size())) {
    Reject(kSiteBankTooSmall, fileName, "sprite bank not reset or too small");
  }
  std::int64_t end = 0;
  if (mode == 1) {
    const std::int64_t pixels = static_cast<std::int64_t>(width) * height;
    if (pixels > kMaxBlockPixels) {
      Reject(kSiteBlockTooLarge, fileName, "picture of more than 32767 pixels");
    }
    end = next + pixels / 2 + 3;
  } else {
    if (frames < 1) Reject(kSiteBadFrames, fileName, "strip of fewer than one frame");
    const std::int64_t pixels = static_cast<std::int64_t>(width / frames) * height;
    if (pixels > kMaxBlockPixels) {
      Reject(kSiteBlockTooLarge, fileName, "frame of more than 32767 pixels");
    }
    end = next + frames * (pixels / 2 + 3);
  }
  if (end > static_cast<std::int64_t>(bank.size()) || end > kMaxElements) {
    Reject(kSiteDoesNotFit, fileName, "picture does not fit its sprite bank");
  }
}

void StorePicture(Bank bank, ImageRecord& image, SpriteRecord& sprite, int mode,
                  const std::uint8_t* pixels, int width, int height, int frames, int rate) {
  std::int64_t next = NextFree(bank);
  if (mode == 1) {
    image.firstElement = static_cast<std::int32_t>(next);
    image.width = static_cast<std::int16_t>(width);
    image.height = static_cast<std::int16_t>(height);
    WriteBlock(bank, next, pixels, width, width, height);
    next += (width * height) / 2 + 3;
  } else {
    const int frameWidth = width / frames;
    sprite.frameWidth = static_cast<std::int16_t>(frameWidth);
    sprite.height = static_cast<std::int16_t>(height);
    sprite.firstElement = static_cast<std::int32_t>(next);
    sprite.frameCount = static_cast<std::int16_t>(frames);
    sprite.rate = static_cast<std::int16_t>(rate);
    sprite.tickCounter = 0;
    sprite.elementsPerFrame = static_cast<std::int16_t>((frameWidth * height) / 2 + 3);
    for (int f = 0; f < frames; ++f) {
      WriteBlock(bank, next, pixels + f * frameWidth, width, frameWidth, height);
      next += sprite.elementsPerFrame;
    }
  }
  SetNextFree(bank, next);
}

void ResetBank(Bank bank) {
  if (bank.size() < 2) return;
  SetNextFree(bank, 2);
}

std::string BankUsage(ConstBank bank, std::int32_t capacity) {
  const std::int64_t used = NextFree(bank);
  std::int64_t percent = 0;
  if (capacity > 0) {
    percent = Single::Quotient(used * 100, capacity).RoundToInt();
  } else if (capacity < 0) {
    percent = -Single::Quotient(used * 100, -static_cast<std::int64_t>(capacity)).RoundToInt();
  }
  return "Handle: " + NumberText(used) + " /" + NumberText(static_cast<std::int64_t>(capacity)) +
         " (" + NumberText(percent) + " %)";
}

void LoadImage(Bank bank, ImageRecord& image, std::string_view fileName, int tx, int ty) {
  SpriteRecord unused;
  LoadPicture(bank, image, unused, 1, fileName, 1, 1, tx, ty, 0);
}

void LoadImageGrey(Bank bank, ImageRecord& image, std::string_view fileName, int tx, int ty) {
  SpriteRecord unused;
  LoadPicture(bank, image, unused, 1, fileName, 1, 1, tx, ty, 1);
}

void LoadImageOpaque(Bank bank, ImageRecord& image, std::string_view fileName) {
  LoadImage(bank, image, fileName, -1, -1);
}

void LoadStrip(Bank bank, SpriteRecord& sprite, std::string_view fileName, int frames, int rate,
               int tx, int ty) {
  ImageRecord unused;
  LoadPicture(bank, unused, sprite, 2, fileName, frames, rate, tx, ty, 0);
}

void LoadStripOpaque(Bank bank, SpriteRecord& sprite, std::string_view fileName, int frames,
                     int rate) {
  LoadStrip(bank, sprite, fileName, frames, rate, -1, -1);
}

void DrawImage(Block target, ConstBank bank, int element, int x, int y) {
  Draw(target, bank, element, x, y, false, false);
}
void DrawImageMirrored(Block target, ConstBank bank, int element, int x, int y) {
  Draw(target, bank, element, x, y, true, false);
}
void DrawImageTransparent(Block target, ConstBank bank, int element, int x, int y) {
  Draw(target, bank, element, x, y, false, true);
}
void DrawImageMirroredTransparent(Block target, ConstBank bank, int element, int x, int y) {
  Draw(target, bank, element, x, y, true, true);
}

void DrawSprite(Block target, ConstBank bank, const SpriteRecord& sprite, int x, int y) {
  Draw(target, bank, FrameElement(sprite), x, y, false, false);
}
void DrawSpriteMirrored(Block target, ConstBank bank, const SpriteRecord& sprite, int x, int y) {
  Draw(target, bank, FrameElement(sprite), x, y, true, false);
}
void DrawSpriteTransparent(Block target, ConstBank bank, const SpriteRecord& sprite, int x, int y) {
  Draw(target, bank, FrameElement(sprite), x, y, false, true);
}
void DrawSpriteMirroredTransparent(Block target, ConstBank bank, const SpriteRecord& sprite, int x,
                                   int y) {
  Draw(target, bank, FrameElement(sprite), x, y, true, true);
}

void AnimateSprite(SpriteRecord& sprite) {
  // The counter wraps instead of overflowing on strips whose rate never
  // divides 18 evenly.
  sprite.tickCounter = static_cast<std::int16_t>(sprite.tickCounter + 1);
  if (sprite.rate <= 0) return;  // no count of steps equals 18 / 0 or a negative quotient
  if (sprite.tickCounter == StepCount(sprite.rate)) {
    sprite.tickCounter = 0;
    sprite.currentFrame = static_cast<std::int16_t>(sprite.currentFrame + 1);
    if (sprite.currentFrame == sprite.frameCount) sprite.currentFrame = 0;
  }
}

}  // namespace beluna
