#include "engine/render/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/gl/Texture.h"

namespace {

FT_Library Library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l)) throw std::runtime_error("FreeType does not start");
    return l;
  }();
  return lib;
}

// Shelf packing into one texture of coverage, one byte a texel, drawn white with the coverage as alpha, so text
// and pictures share a shader. It starts a few shelves tall and doubles its height as shelves fill, up to a
// square: GL holds every row of it, and a session uses about a third of the square. Growing keeps every glyph
// where it was; only their v coordinates shrink.
struct GlyphAtlas {
  static constexpr int kSize = 2048;  // the width, and the most rows
  static constexpr int kFirstHeight = 512;
  static constexpr int kPad = 1;
  Ptr<Texture> texture = Texture::Coverage(kSize, kFirstHeight, "glyphs");
  int height = kFirstHeight;
  int x = kPad, y = kPad, shelf = 0;
  int generation = 1;  // moves on at every clearing and growing: layouts made before are stale
  int clears = 1;      // moves on at every clearing: glyphs placed before are gone

  // Top-left of a free w x h area; false when the atlas is full.
  bool Place(int w, int h, int& outX, int& outY) {
    if (x + w + kPad > kSize) x = kPad, y += shelf + kPad, shelf = 0;
    if (y + h + kPad > height && !Grow(y + h + kPad)) return false;
    outX = x, outY = y;
    x += w + kPad;
    shelf = std::max(shelf, h);
    return true;
  }
  // More rows, at least `rows`, with the glyphs placed so far kept; false when the atlas is at its full height.
  bool Grow(int rows) {
    if (rows > kSize) return false;
    int taller = height;
    while (taller < rows) taller *= 2;
    taller = std::min(taller, kSize);
    PixelBytes grown(size_t(kSize) * size_t(taller));
    const PixelBytes& old = texture->coverage();
    std::memcpy(grown.data(), old.data(), old.size());
    height = taller;
    texture->ResetCoverage(kSize, taller, std::move(grown));
    ++generation;
    return true;
  }
  void Clear() {
    texture->ResetCoverage(kSize, height, PixelBytes(size_t(kSize) * size_t(height)));
    x = y = kPad, shelf = 0;
    ++generation;
    ++clears;
    EngineLog::Info("glyph atlas full: cleared");
  }
  uint8_t& At(int ax, int ay) { return texture->coverage()[size_t(ay) * kSize + size_t(ax)]; }
};

GlyphAtlas& TheAtlas() {
  static GlyphAtlas atlas;
  return atlas;
}

uint64_t Key(char32_t cp, int size, int outline) {
  return (uint64_t(cp) << 32) | (uint64_t(size & 0xFFFF) << 16) | uint64_t(outline & 0xFFFF);
}

// A glyph's coverage, one byte a pixel, placed by its left and top bearings.
struct Coverage {
  int width = 0, height = 0, left = 0, top = 0;
  std::vector<uint8_t> alpha;
};

// One step of a round pen: an offset and its distance from the pen's centre.
struct PenDot {
  int dx, dy;
  float distance;
};

// The offsets that a round pen of `radius` pixels can reach, with the one pixel over which its rim fades.
const std::vector<PenDot>& Pen(int radius) {
  static std::vector<std::vector<PenDot>> pens;
  if (static_cast<size_t>(radius) >= pens.size()) pens.resize(radius + 1);
  std::vector<PenDot>& pen = pens[radius];
  const int reach = radius + 1;
  if (pen.empty())
    for (int dy = -reach; dy <= reach; ++dy)
      for (int dx = -reach; dx <= reach; ++dx) {
        const float d = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
        if (d < static_cast<float>(reach)) pen.push_back({dx, dy, d});
      }
  return pen;
}

// The outline of a glyph: its coverage grown by `radius` pixels with round corners, as a round pen drawn along the
// glyph's edge would cover it. A pixel's coverage tells how far inside it the edge lies, so each covered pixel
// reaches `radius` pixels beyond that edge, fading over one pixel. Growing the rasterised glyph costs a small part
// of stroking its curves, which made the first showing of a screen full of outlined text slow.
Coverage Grow(const Coverage& glyph, int radius) {
  const int pad = radius + 1;
  Coverage out;
  out.width = glyph.width + 2 * pad;
  out.height = glyph.height + 2 * pad;
  out.left = glyph.left - pad;
  out.top = glyph.top + pad;
  out.alpha.assign(size_t(out.width) * out.height, 0);
  const std::vector<PenDot>& pen = Pen(radius);
  for (int y = 0; y < glyph.height; ++y)
    for (int x = 0; x < glyph.width; ++x) {
      const float c = static_cast<float>(glyph.alpha[size_t(y) * glyph.width + x]) / 255.f;
      if (c <= 0) continue;
      for (const PenDot& d : pen) {
        const float v = std::clamp(static_cast<float>(radius) + c - d.distance, 0.f, 1.f);
        if (v <= 0) continue;
        uint8_t& o = out.alpha[size_t(y + pad + d.dy) * out.width + (x + pad + d.dx)];
        o = std::max(o, static_cast<uint8_t>(v * 255.f + 0.5f));
      }
    }
  return out;
}

Coverage Plain(const FT_Bitmap& bm, int left, int top) {
  Coverage out;
  out.width = static_cast<int>(bm.width), out.height = static_cast<int>(bm.rows);
  out.left = left, out.top = top;
  out.alpha.resize(size_t(out.width) * out.height);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) out.alpha[size_t(y) * out.width + x] = bm.buffer[y * bm.pitch + x];
  return out;
}

}  // namespace

struct Font::Face {
  FT_Face face = nullptr;
  int currentSize = 0;
  ~Face() {
    if (face) FT_Done_Face(face);
  }
  void Size(int px) {
    if (px != currentSize) FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px)), currentSize = px;
  }
};

Font::~Font() = default;

Ptr<Font> Font::Load(const std::string& path) {
  auto face = std::make_unique<Face>();
  if (FT_New_Face(Library(), path.c_str(), 0, &face->face)) {
    EngineLog::Warn("cannot read font " + path);
    return nullptr;
  }
  Ptr<Font> font(std::shared_ptr<Font>(new Font()));
  font->face_ = std::move(face);
  font->path_ = path;
  return font;
}

const Ptr<Font>& Font::Default() {
  static Ptr<Font> font = [] {
    const char* env = std::getenv("MB_FONT");
    std::string path = env && *env ? env : "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf";
    Ptr<Font> f = Load(path);
    if (!f) throw std::runtime_error("the UI font is missing: " + path + " (package fonts-lxgw-wenkai)");
    return f;
  }();
  return font;
}

Texture* Font::Atlas() { return TheAtlas().texture.get(); }
int Font::AtlasGeneration() { return TheAtlas().generation; }

bool Font::Has(char32_t cp) const { return FT_Get_Char_Index(face_->face, cp) != 0; }

FontMetrics Font::Metrics(int pixelSize) {
  face_->Size(pixelSize);
  const FT_Size_Metrics& m = face_->face->size->metrics;
  return {m.ascender / 64.f, m.descender / 64.f, m.height / 64.f};
}

namespace {

// Copies a glyph's coverage into the atlas and notes where; false when the atlas has no room left.
bool PutInAtlas(GlyphAtlas& atlas, const Coverage& cover, Glyph& g) {
  g.width = cover.width, g.height = cover.height;
  g.left = cover.left, g.top = cover.top;
  if (g.width <= 0 || g.height <= 0) return true;
  int ax = 0, ay = 0;
  if (!atlas.Place(g.width, g.height, ax, ay)) return false;
  for (int yy = 0; yy < g.height; ++yy)
    std::memcpy(&atlas.At(ax, ay + yy), &cover.alpha[size_t(yy) * g.width], size_t(g.width));
  atlas.texture->MarkDirty(ax, ay, g.width, g.height);
  const float su = 1.f / GlyphAtlas::kSize, sv = 1.f / static_cast<float>(atlas.height);
  g.u0 = ax * su, g.v0 = ay * sv, g.u1 = (ax + g.width) * su, g.v1 = (ay + g.height) * sv;
  return true;
}

}  // namespace

// Brings this font's glyphs up to the atlas: none left after a clearing, and v coordinates for its present height
// after a growing (the heights are powers of two, so the scaling is exact).
void Font::FollowAtlas() {
  const GlyphAtlas& atlas = TheAtlas();
  if (clears_ != atlas.clears) {
    glyphs_.clear();
    clears_ = atlas.clears;
    atlasHeight_ = atlas.height;
    return;
  }
  if (atlasHeight_ == atlas.height) return;
  const float k = static_cast<float>(atlasHeight_) / static_cast<float>(atlas.height);
  for (auto& [key, g] : glyphs_) g.v0 *= k, g.v1 *= k;
  atlasHeight_ = atlas.height;
}

const Glyph& Font::Get(char32_t cp, int pixelSize, int outline) {
  FollowAtlas();
  uint64_t key = Key(cp, pixelSize, outline);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  return outline > 0 ? MakeOutlined(cp, pixelSize, outline) : MakePlain(cp, pixelSize);
}

float Font::Advance(char32_t cp, int pixelSize) {
  const uint64_t key = Key(cp, pixelSize, 0);
  if (auto drawn = glyphs_.find(key); drawn != glyphs_.end()) return drawn->second.advance;
  auto [it, added] = advances_.try_emplace(key, 0.f);
  if (!added) return it->second;
  Face& f = *face_;
  f.Size(pixelSize);
  if (FT_Load_Glyph(f.face, FT_Get_Char_Index(f.face, cp), FT_LOAD_DEFAULT) == 0)
    it->second = f.face->glyph->advance.x / 64.f;
  return it->second;
}

const Glyph& Font::MakePlain(char32_t cp, int pixelSize) {
  GlyphAtlas& atlas = TheAtlas();
  Glyph g;
  Face& f = *face_;
  f.Size(pixelSize);
  FT_UInt index = FT_Get_Char_Index(f.face, cp);
  g.found = index != 0;
  FT_Glyph ftGlyph = nullptr;
  if (FT_Load_Glyph(f.face, index, FT_LOAD_DEFAULT) == 0 && FT_Get_Glyph(f.face->glyph, &ftGlyph) == 0) {
    g.advance = f.face->glyph->advance.x / 64.f;
    if (FT_Glyph_To_Bitmap(&ftGlyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
      auto* bg = reinterpret_cast<FT_BitmapGlyph>(ftGlyph);
      if (!PutInAtlas(atlas, Plain(bg->bitmap, bg->left, bg->top), g)) {
        FT_Done_Glyph(ftGlyph);
        atlas.Clear();  // every cached glyph of every font is now stale
        return Get(cp, pixelSize, 0);
      }
    }
  }
  if (ftGlyph) FT_Done_Glyph(ftGlyph);
  FollowAtlas();  // placing it may have grown the atlas under the glyphs made before
  return glyphs_.emplace(Key(cp, pixelSize, 0), g).first->second;
}

// The outline is grown from the plain glyph's coverage as the atlas holds it, so outlined text, which draws both,
// rasterises each glyph once. A font of fixed bitmaps has no outline to grow: its glyph stands for its outline.
const Glyph& Font::MakeOutlined(char32_t cp, int pixelSize, int outline) {
  GlyphAtlas& atlas = TheAtlas();
  const int clears = atlas.clears;
  const Glyph plain = Get(cp, pixelSize, 0);
  Glyph g = plain;
  if (FT_IS_SCALABLE(face_->face) && plain.width > 0 && plain.height > 0) {
    Coverage cover;
    cover.width = plain.width, cover.height = plain.height, cover.left = plain.left, cover.top = plain.top;
    cover.alpha.resize(size_t(cover.width) * cover.height);
    const int x0 = static_cast<int>(plain.u0 * GlyphAtlas::kSize + 0.5f);
    const int y0 = static_cast<int>(plain.v0 * static_cast<float>(atlas.height) + 0.5f);
    for (int y = 0; y < cover.height; ++y)
      std::memcpy(&cover.alpha[size_t(y) * cover.width], &atlas.At(x0, y0 + y), size_t(cover.width));
    if (!PutInAtlas(atlas, Grow(cover, outline), g)) {
      // A full atlas once more after it was cleared for the plain glyph: the outline goes without.
      if (clears != atlas.clears) return glyphs_.emplace(Key(cp, pixelSize, outline), plain).first->second;
      atlas.Clear();  // every cached glyph of every font is now stale
      return Get(cp, pixelSize, outline);
    }
    FollowAtlas();
  }
  return glyphs_.emplace(Key(cp, pixelSize, outline), g).first->second;
}
