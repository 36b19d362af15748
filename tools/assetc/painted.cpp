// SPDX-FileCopyrightText: 2026 The BELUNA developers
// SPDX-License-Identifier: MIT
// The logo (the font's letters, enlarged and gilded), the play field's dusk
// (clouds lit by the set sun, the first stars, the rising moon) and the
// intro, the valley at nightfall with the heroine and the logo.
#include "tools/assetc/painted.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "platform/services/screen_size.hpp"
#include "tools/assetc/paint_kit.hpp"

namespace beluna::assetc {
namespace {

constexpr double kPi = 3.14159265358979;
// The screen's pixels are 1.2 times as tall as wide: a round thing has 5/6
// as many rows as columns.
constexpr double kAspect = 5.0 / 6.0;

Picture Logo(const MasterPalette& pal, const FontBytes& font) {
  const Colour black = pal.Named("black");
  Picture p = MakePicture(218, 40, black);
  // Each font pixel becomes 5 x 4: about square on the screen.
  constexpr int kScaleX = 5;
  constexpr int kScaleY = 4;
  constexpr const char* kWord = "BELUNA";
  constexpr int kTop = 5;
  constexpr int kGap = 5;
  constexpr int kStep = 6 * kScaleX + kGap;  // the letters are 6 font pixels wide
  const int left = (p.width - (6 * kStep - kGap)) / 2;
  // The letters' shape, with the outer corners of each enlarged pixel cut.
  std::vector<std::uint8_t> mask(static_cast<std::size_t>(p.width * p.height), 0);
  auto glyphBit = [&](int g, int col, int row) {
    if (col < 0 || col > 7 || row < 0 || row > 7) return false;
    return ((font[static_cast<std::size_t>(g * 8 + row)] >> col) & 1) != 0;
  };
  for (int i = 0; i < 6; ++i) {
    const int g = kWord[i];
    for (int row = 0; row < 7; ++row) {
      for (int col = 0; col < 8; ++col) {
        if (!glyphBit(g, col, row)) continue;
        for (int dy = 0; dy < kScaleY; ++dy) {
          for (int dx = 0; dx < kScaleX; ++dx) {
            const int sx = 2 * dx < kScaleX ? -1 : 1, sy = 2 * dy < kScaleY ? -1 : 1;
            const bool corner = !glyphBit(g, col + sx, row) && !glyphBit(g, col, row + sy);
            const int ex = sx < 0 ? dx : kScaleX - 1 - dx, ey = sy < 0 ? dy : kScaleY - 1 - dy;
            if (corner && ex + ey < 2) continue;
            const int x = left + i * kStep + col * kScaleX + dx, y = kTop + row * kScaleY + dy;
            mask[static_cast<std::size_t>(y * p.width + x)] = 1;
          }
        }
      }
    }
  }
  auto in = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < p.width && y < p.height &&
           mask[static_cast<std::size_t>(y * p.width + x)] != 0;
  };
  const Colour gold = pal.Named("gold"), mid = pal.Named("gold_mid"), dark = pal.Named("gold_dark");
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      if (!in(x, y)) continue;
      const double t = (y - kTop) / 27.0;
      // Three bands of gold, each meeting the next in a short dithered seam.
      Colour c = t < 0.42   ? gold
                 : t < 0.52 ? (Dither(x, y, 0.5) ? mid : gold)
                 : t < 0.74 ? mid
                 : t < 0.84 ? (Dither(x, y, 0.5) ? dark : mid)
                            : dark;
      if (!in(x - 1, y) || !in(x, y - 1)) c = pal.Named("white");
      else if (!in(x + 1, y) || !in(x, y + 1)) c = dark;
      p.At(x, y) = c;
    }
  }
  const Colour outline = pal.Named("outline");
  Outline(p, black, outline);
  Outline(p, black, pal.Named("robe_dark"));
  // A few sparkles around the word.
  const int sparkles[][2] = {{2, 9}, {215, 11}, {214, 32}, {3, 30}, {108, 1}};
  for (const auto& s : sparkles) {
    p.At(s[0], s[1]) = pal.Named("white");
    p.At(s[0] - 1, s[1]) = p.At(s[0] + 1, s[1]) = pal.Named("spark");
    p.At(s[0], s[1] - 1) = p.At(s[0], s[1] + 1) = pal.Named("spark");
  }
  return p;
}

// A cloud's three colours, from its shaded top to its lit underside.
struct CloudColours {
  Colour top, body, underside;
};

// A cloud of puffs between `left` and `left + width`, resting on row
// `bottom`, lit from below and from the west by the sun that has just set.
void DuskCloud(Picture& p, const CloudColours& c, int left, int bottom, int width, double height,
               std::uint32_t seed) {
  Random rnd(seed);
  const int puffs = std::max(2, width / 12);
  for (int i = 0; i < puffs; ++i) {
    const double t = (i + 0.5) / puffs;
    const double r = height * (0.5 + 0.5 * std::sin(t * kPi)) + rnd.Next() * 2;
    const double cx = left + r + t * (width - 2 * r) + rnd.Next() * 4 - 2;
    const double cy = bottom - r * kAspect * 0.3 - rnd.Next() * 2;
    FillEllipse(p, cx, cy, r * 1.5, r * kAspect, [&](int x, int y) {
      const double u = (x + 0.5 - cx) / (r * 1.5), v = (y + 0.5 - cy) / (r * kAspect);
      const double lit = v - 0.3 * u;
      if (lit > 0.1 || (lit > -0.05 && Dither(x, y, 0.5))) return c.underside;
      return lit < -0.6 ? c.top : c.body;
    });
  }
  for (int y = bottom + 1; y < p.height; ++y) {
    for (int x = std::max(0, left); x < std::min(p.width, left + width); ++x)
      p.At(x, y) = p.At(0, 0);
  }
}

// The first stars of the evening: a few points and one brighter twinkle.
void FirstStars(Picture& p, const MasterPalette& pal,
                std::initializer_list<std::array<int, 2>> points) {
  bool first = true;
  for (const auto& [x, y] : points) {
    if (!(p.At(x, y) == pal.Key())) continue;  // behind a cloud
    p.At(x, y) = pal.Named("white");
    if (first) {
      p.At(x - 1, y) = p.At(x + 1, y) = p.At(x, y - 1) = p.At(x, y + 1) = pal.Named("moon_mid");
      first = false;
    }
  }
}

// The sky pictures are drawn over the sky bands at (40, 15), (120, 2) and
// (240, 20); the upper platform hides rows 42 to 57 from x 24 to 296 and
// the middle lane's grass starts at row 102.

CloudColours HighCloud(const MasterPalette& pal) {
  return {pal.Named("cloud_high"), pal.Named("cloud_high"), pal.Named("cloud")};
}

CloudColours LowCloud(const MasterPalette& pal) {
  return {pal.Named("cloud_shade"), pal.Named("cloud"), pal.Named("cloud_glow")};
}

// Streaks high up, a long bank low over the western hills, the first stars.
Picture WestSky(const MasterPalette& pal) {
  Picture p = MakePicture(280, 87, pal.Key());
  DuskCloud(p, HighCloud(pal), 8, 13, 90, 4, 1);  // on the backdrop's row 28
  DuskCloud(p, LowCloud(pal), 150, 62, 56, 6, 3);
  DuskCloud(p, LowCloud(pal), 6, 86, 226, 9, 2);  // the bank, on row 101
  FirstStars(p, pal, {{{34, 2}}, {{12, 24}}, {{66, 20}}, {{104, 6}}});
  return p;
}

// The full moon rising in the east under a streak of cloud.
Picture EastSky(const MasterPalette& pal) {
  Picture p = MakePicture(200, 96, pal.Key());
  DuskCloud(p, HighCloud(pal), 40, 16, 110, 4.5, 5);  // on the backdrop's row 18
  const double cx = 156, cy = 76, r = 17;             // on the backdrop's rows 64 to 92
  const Colour light = pal.Named("moon"), mid = pal.Named("moon_mid"),
               dark = pal.Named("moon_dark");
  FillEllipse(p, cx, cy, r, r * kAspect, [&](int x, int y) {
    const double u = (x + 0.5 - cx) / r, v = (y + 0.5 - cy) / (r * kAspect);
    const double l = -0.7 * u - 0.5 * v;
    return l > -0.35 ? light : (l > -0.7 || Dither(x, y, 0.5) ? mid : dark);
  });
  const double craters[][3] = {{151, 74, 2.6}, {160, 81, 3.2}, {150, 83, 1.8}, {162, 72, 1.5}};
  for (const auto& c : craters) {
    FillEllipse(p, c[0], c[1], c[2], c[2] * kAspect, mid);
    FillEllipse(p, c[0] + 0.5, c[1] + 0.4, c[2] * 0.6, c[2] * 0.6 * kAspect, dark);
  }
  FirstStars(p, pal, {{{118, 10}}, {{20, 4}}, {{64, 20}}, {{150, 26}}, {{186, 8}}, {{94, 2}}});
  return p;
}

// A bank of cloud in front of the moon's lower edge.
Picture MoonCloud(const MasterPalette& pal) {
  Picture p = MakePicture(80, 80, pal.Key());
  DuskCloud(p, LowCloud(pal), 4, 79, 72, 5, 4);
  return p;
}

// ---- the intro --------------------------------------------------------

Colour Rgb(int r, int g, int b) {
  return {static_cast<std::uint8_t>(r / 4), static_cast<std::uint8_t>(g / 4),
          static_cast<std::uint8_t>(b / 4)};
}

// Height of a ridge at x: a sum of waves.
double Ridge(double x, double base, double a, double f, double phase) {
  return base - a * (0.55 * std::sin(x * f + phase) + 0.3 * std::sin(x * f * 2.3 + phase * 1.7) +
                     0.15 * std::sin(x * f * 5.1 + phase * 0.3));
}

Picture Intro(const std::map<std::string, Picture>& earlier, const MasterPalette& pal) {
  Picture p = MakePicture(kScreenWidth, kScreenHeight, Colour{});
  // Sky: deep blue at the top to a warm glow at the horizon, in dithered
  // bands.
  const Colour stops[] = {Rgb(8, 8, 36),     Rgb(20, 16, 64),   Rgb(48, 28, 96),
                          Rgb(112, 52, 112), Rgb(200, 96, 100), Rgb(240, 160, 110)};
  constexpr int kBands = 28;
  std::vector<Colour> band;
  for (int i = 0; i < kBands; ++i) {
    const double t = i / (kBands - 1.0) * 5.0;
    const int s = std::min(4, static_cast<int>(t));
    band.push_back(Mix(stops[s], stops[s + 1], t - s));
  }
  for (int y = 0; y < kScreenHeight; ++y) {
    const double t = std::min(1.0, y / 150.0) * (kBands - 1);
    const int b = std::min(kBands - 2, static_cast<int>(t));
    for (int x = 0; x < kScreenWidth; ++x)
      p.At(x, y) = band[static_cast<std::size_t>(b + (Dither(x, y, t - b) ? 1 : 0))];
  }
  // The first stars, thinning out towards the horizon.
  Random rnd(5);
  for (int i = 0; i < 90; ++i) {
    const int x = static_cast<int>(rnd.Next() * kScreenWidth),
              y = static_cast<int>(rnd.Next() * rnd.Next() * 110);
    const double b = rnd.Next();
    p.At(x, y) =
        b > 0.7 ? Rgb(255, 255, 255) : (b > 0.35 ? Rgb(200, 210, 255) : Rgb(140, 140, 200));
    if (b > 0.93 && x > 1 && x < 318 && y > 1) {
      p.At(x - 1, y) = p.At(x + 1, y) = p.At(x, y - 1) = p.At(x, y + 1) = Rgb(150, 170, 240);
    }
  }
  // The moon rising behind the far ridge, with its halo.
  const double mx = 250, my = 96, mr = 27;
  // Each ring lightens the sky under it a little more.
  for (int ring = 3; ring >= 1; --ring) {
    const double r = mr + 1 + ring * 6;
    FillEllipse(p, mx, my, r, r * kAspect,
                [&](int x, int y) { return Mix(p.At(x, y), Rgb(255, 240, 210), 0.07); });
  }
  FillEllipse(p, mx, my, mr, mr * kAspect, [&](int x, int y) {
    const double u = (x + 0.5 - mx) / mr, v = (y + 0.5 - my) / (mr * kAspect);
    const double l = -0.6 * u - 0.6 * v;
    return l > -0.2 ? Rgb(255, 246, 218) : (l > -0.55 ? Rgb(244, 222, 166) : Rgb(214, 180, 124));
  });
  const double craters[][3] = {
      {-10, -6, 5}, {10, 5, 7}, {-12, 10, 3.5}, {12, -10, 3}, {0, 16, 2.6}};
  for (const auto& c : craters) {
    const double cx = mx + c[0], cy = my + c[1] * kAspect;
    FillEllipse(p, cx, cy, c[2], c[2] * kAspect, Rgb(228, 204, 146));
    FillEllipse(p, cx + 1, cy + 0.8, c[2] * 0.6, c[2] * 0.6 * kAspect, Rgb(200, 172, 116));
  }
  // Mountains, far to near, each lit along its crest by the moon.
  struct Layer {
    double base, amp, freq, phase;
    Colour body, crest;
  };
  const Layer layers[] = {
      {128, 30, 0.021, 1.0, Rgb(88, 56, 112), Rgb(128, 92, 140)},
      {150, 24, 0.033, 4.0, Rgb(52, 32, 80), Rgb(92, 64, 112)},
      {172, 16, 0.05, 2.2, Rgb(28, 18, 48), Rgb(60, 44, 84)},
  };
  int li = 0;
  for (const Layer& l : layers) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const int top = static_cast<int>(Ridge(x, l.base, l.amp, l.freq, l.phase));
      for (int y = std::max(0, top); y < kScreenHeight; ++y) {
        p.At(x, y) = y < top + 2 && x > 120 + li * 20 ? l.crest : l.body;
      }
    }
    // The castle stands on the middle ridge.
    if (li == 1) {
      const Colour wall = Rgb(36, 22, 58), lit = Rgb(255, 210, 110);
      const int base = static_cast<int>(Ridge(196, l.base, l.amp, l.freq, l.phase)) + 6;
      auto rect = [&](int x0, int y0, int x1, int y1, Colour c) {
        for (int y = y0; y <= y1; ++y)
          for (int x = x0; x <= x1; ++x) p.At(x, y) = c;
      };
      rect(176, base - 20, 216, base, wall);
      for (int x = 176; x <= 214; x += 6) rect(x, base - 23, x + 2, base - 21, wall);
      const int towers[][3] = {{170, 34, 8}, {190, 50, 12}, {212, 30, 8}};  // x, height, width
      for (const auto& t : towers) {
        const int top = base - t[1], cx = t[0] + t[2] / 2, roof = t[2] + 6;
        rect(t[0], top, t[0] + t[2], base, wall);
        for (int k = 0; k < roof; ++k) {
          const int half = (t[2] / 2 + 2) * k / (roof - 1);
          rect(cx - half, top - roof + k, cx + half, top - roof + k, wall);
        }
        rect(cx - 1, top + 6, cx, top + 9, lit);
      }
      rect(182, base - 11, 183, base - 9, lit);
      rect(206, base - 13, 207, base - 11, lit);
    }
    ++li;
  }
  // The foreground hill, dark enough for the white prompt at the bottom right.
  for (int x = 0; x < kScreenWidth; ++x) {
    const int top = static_cast<int>(166 - 26 * std::exp(-((x - 40) * (x - 40)) / 4000.0) +
                                     2 * std::sin(x * 0.2));
    for (int y = top; y < kScreenHeight; ++y)
      p.At(x, y) = y < top + 1 ? Rgb(40, 30, 64) : Rgb(14, 10, 26);
  }
  // The heroine on the hill, twice her size, in the moonlight.
  const Picture& hero = earlier.at("bln_wait");
  const Colour key = pal.Key();
  const int hx = 30, hy = 143 - hero.height * 2;
  for (int y = 0; y < hero.height; ++y) {
    for (int x = 0; x < hero.width; ++x) {
      const Colour c = hero.At(x, y);
      if (c == key) continue;
      const Colour night = Mix(c, Rgb(40, 30, 90), 0.35);
      for (int d = 0; d < 4; ++d) p.At(hx + x * 2 + d % 2, hy + y * 2 + d / 2) = night;
    }
  }
  // The logo across the sky, without its black ground.
  const Picture& logo = earlier.at("logo");
  const Colour black = pal.Named("black");
  for (int y = 0; y < logo.height; ++y) {
    for (int x = 0; x < logo.width; ++x) {
      const Colour c = logo.At(x, y);
      if (!(c == black) && !(c == pal.Named("robe_dark"))) p.At(x + 8, y + 6) = c;
    }
  }
  return p;
}

}  // namespace

std::optional<Picture> PaintPicture(std::string_view name, const MasterPalette& palette,
                                    const FontBytes& font,
                                    const std::map<std::string, Picture>& earlier) {
  if (name == "logo") return Logo(palette, font);
  if (name == "sky1") return WestSky(palette);
  if (name == "sky2") return EastSky(palette);
  if (name == "sky4") return MoonCloud(palette);
  if (name == "intro") return Intro(earlier, palette);
  return std::nullopt;
}

}  // namespace beluna::assetc
