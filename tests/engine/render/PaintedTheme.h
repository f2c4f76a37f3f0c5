// A theme atlas painted in code, in the colours of the game's look (parchment, gold rims, rose ribbons), so that
// render and widget tests and the benchmark have sprites without the content build.
#pragma once
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/Atlas.h"

namespace PaintedTheme {

inline uint32_t Mix(uint32_t a, uint32_t b, float t) {
  auto ch = [&](int s) {
    float x = float((a >> s) & 255), y = float((b >> s) & 255);
    return uint32_t(std::lround(x + (y - x) * t)) << s;
  };
  return ch(24) | ch(16) | ch(8) | ch(0);
}

// A rounded rectangle with a rim of `rim` pixels, a vertical gradient inside and soft edges.
inline void RoundRect(Image& img, int x0, int y0, int w, int h, float radius, int rim, uint32_t rimColor, uint32_t top,
                      uint32_t bottom) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      float cx = std::clamp(px, radius, w - radius), cy = std::clamp(py, radius, h - radius);
      float d = radius - std::hypot(px - cx, py - cy);  // distance inside the edge
      if (d <= -0.5f) continue;
      float cover = std::clamp(d + 0.5f, 0.f, 1.f);
      uint32_t fill = Mix(top, bottom, float(y) / std::max(1, h - 1));
      uint32_t c = d < rim ? rimColor : fill;
      if (d >= rim && d < rim + 1) c = Mix(rimColor, fill, d - rim);
      uint32_t a = uint32_t(std::lround((c & 255) * cover));
      img.SetPixel(x0 + x, y0 + y, (c & 0xFFFFFF00u) | a);
    }
}

inline void Circle(Image& img, int x0, int y0, int size, uint32_t color, uint32_t rimColor, float rim) {
  float r = size / 2.f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float d = r - std::hypot(x + 0.5f - r, y + 0.5f - r);
      if (d <= -0.5f) continue;
      uint32_t c = d < rim ? rimColor : color;
      uint32_t a = uint32_t(std::lround((c & 255) * std::clamp(d + 0.5f, 0.f, 1.f)));
      img.SetPixel(x0 + x, y0 + y, (c & 0xFFFFFF00u) | a);
    }
}

struct Entry {
  const char* name;
  int x, y, w, h, border;
};

// Sprites: panel, well, btn_gold, btn_rose, btn_grey, tab_on, tab_off, ribbon, cell, cell_sel, bar_bg, bar_fill,
// thumb, dot, close, white, disc, check_on, check_off, input, digits "num_0".."num_9".
inline Ptr<Atlas> Make() {
  Image img(512, 512);
  const uint32_t gold = 0xD9A441FF, parchTop = 0xFFF8E8FF, parchBottom = 0xF8E6C4FF;
  RoundRect(img, 0, 0, 96, 96, 22, 5, gold, parchTop, parchBottom);             // panel
  RoundRect(img, 96, 0, 64, 64, 14, 2, 0xE3C79AFF, 0xEAD5B0FF, 0xF0DFC0FF);     // well
  RoundRect(img, 160, 0, 120, 48, 22, 3, 0xC98A22FF, 0xFFD766FF, 0xF0A830FF);   // btn_gold
  RoundRect(img, 280, 0, 120, 48, 22, 3, 0xB84E6EFF, 0xF48FB1FF, 0xD9577EFF);   // btn_rose
  RoundRect(img, 400, 0, 96, 48, 22, 3, 0x9A9A9AFF, 0xE0E0E0FF, 0xB8B8B8FF);    // btn_grey
  RoundRect(img, 0, 96, 112, 48, 14, 3, 0xD08A1EFF, 0xFFD46BFF, 0xF3AE3AFF);    // tab_on
  RoundRect(img, 112, 96, 112, 48, 14, 3, 0xD4B080FF, 0xF8E9CEFF, 0xEFD9B4FF);  // tab_off
  RoundRect(img, 224, 96, 200, 56, 8, 3, 0xC2547AFF, 0xF7A6C0FF, 0xE47699FF);   // ribbon
  RoundRect(img, 0, 160, 96, 96, 14, 4, 0xFFFFFFFF, 0xF2E8F8FF, 0xE2D3EEFF);    // cell
  RoundRect(img, 96, 160, 96, 96, 14, 5, 0xFFD23CFF, 0xF2E8F8FF, 0xE2D3EEFF);   // cell_sel
  RoundRect(img, 192, 160, 64, 24, 12, 0, 0, 0xE3D3B8FF, 0xE3D3B8FF);           // bar_bg
  RoundRect(img, 192, 192, 64, 24, 12, 0, 0, 0x7CCBA5FF, 0x4FA883FF);           // bar_fill
  Circle(img, 256, 160, 40, 0xFFD766FF, 0xC98A22FF, 3);                         // thumb
  Circle(img, 296, 160, 20, 0xFF4D4FFF, 0xFFFFFFFF, 2.5f);                      // dot
  Circle(img, 316, 160, 48, 0xE8759AFF, 0xFFFFFFFF, 3);                         // close
  img.Fill(366, 160, 6, 8, 0xFFFFFFFF);                                         // white
  Circle(img, 455, 160, 54, 0xFFFFFFFF, 0xFFFFFFFF, 0);                         // disc
  RoundRect(img, 372, 160, 40, 40, 10, 3, 0xC98A22FF, 0xFFD766FF, 0xF0A830FF);  // check_on
  RoundRect(img, 412, 160, 40, 40, 10, 3, 0xD4B080FF, 0xFFF8E8FF, 0xF8E6C4FF);  // check_off
  RoundRect(img, 256, 208, 96, 40, 12, 2, 0xD4B080FF, 0xFFFDF6FF, 0xFFF8E8FF);  // input
  // The close cross, in white.
  for (int i = 12; i < 36; ++i)
    for (int t = -2; t <= 2; ++t)
      img.SetPixel(316 + i, 160 + i + t, 0xFFFFFFFF), img.SetPixel(316 + i, 160 + 47 - i + t, 0xFFFFFFFF);
  // Seven-segment digits for sprite numbers.
  static const int seg[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  for (int d = 0; d < 10; ++d) {
    int ox = d * 24, oy = 264;
    auto bar = [&](int x, int y, int w, int h) { img.Fill(ox + x, oy + y, w, h, 0xF0A830FF); };
    if (seg[d] & 1) bar(4, 2, 14, 3);
    if (seg[d] & 2) bar(16, 3, 3, 14);
    if (seg[d] & 4) bar(16, 17, 3, 14);
    if (seg[d] & 8) bar(4, 30, 14, 3);
    if (seg[d] & 16) bar(2, 17, 3, 14);
    if (seg[d] & 32) bar(2, 3, 3, 14);
    if (seg[d] & 64) bar(4, 16, 14, 3);
  }
  auto atlas = MakePtr<Atlas>("theme", MakePtr<Texture>(std::move(img), "theme"));
  const Entry entries[] = {
      {"panel", 0, 0, 96, 96, 30},       {"well", 96, 0, 64, 64, 20},        {"btn_gold", 160, 0, 120, 48, 23},
      {"btn_rose", 280, 0, 120, 48, 23}, {"btn_grey", 400, 0, 96, 48, 23},   {"tab_on", 0, 96, 112, 48, 16},
      {"tab_off", 112, 96, 112, 48, 16}, {"ribbon", 224, 96, 200, 56, 20},   {"cell", 0, 160, 96, 96, 18},
      {"cell_sel", 96, 160, 96, 96, 18}, {"bar_bg", 192, 160, 64, 24, 12},   {"bar_fill", 192, 192, 64, 24, 12},
      {"thumb", 256, 160, 40, 40, 0},    {"dot", 296, 160, 20, 20, 0},       {"close", 316, 160, 48, 48, 0},
      {"white", 367, 161, 4, 6, 0},      {"check_on", 372, 160, 40, 40, 12}, {"check_off", 412, 160, 40, 40, 12},
      {"input", 256, 208, 96, 40, 14},   {"disc", 455, 160, 54, 54, 0},
  };
  for (const Entry& e : entries) atlas->Add({e.name, e.x, e.y, e.w, e.h, e.border, e.border, e.border, e.border});
  for (int d = 0; d < 10; ++d) atlas->Add({"num_" + std::to_string(d), d * 24, 264, 22, 36});
  return atlas;
}

}  // namespace PaintedTheme
