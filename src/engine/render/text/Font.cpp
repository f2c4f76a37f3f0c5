#include "engine/render/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cstdlib>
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

// Shelf packing into one RGBA texture: white with coverage in alpha, so text and pictures share a shader.
struct GlyphAtlas {
  static constexpr int kSize = 2048;
  static constexpr int kPad = 1;
  Ptr<Texture> texture = MakePtr<Texture>(Image(kSize, kSize), "glyphs");
  int x = kPad, y = kPad, shelf = 0, generation = 1;

  // Top-left of a free w x h area; false when the atlas is full.
  bool Place(int w, int h, int& outX, int& outY) {
    if (x + w + kPad > kSize) x = kPad, y += shelf + kPad, shelf = 0;
    if (y + h + kPad > kSize) return false;
    outX = x, outY = y;
    x += w + kPad;
    shelf = std::max(shelf, h);
    return true;
  }
  void Clear() {
    texture->Reset(Image(kSize, kSize));
    x = y = kPad, shelf = 0;
    ++generation;
    EngineLog::Info("glyph atlas full: cleared");
  }
};

GlyphAtlas& TheAtlas() {
  static GlyphAtlas atlas;
  return atlas;
}

uint64_t Key(char32_t cp, int size, int outline) {
  return (uint64_t(cp) << 32) | (uint64_t(size & 0xFFFF) << 16) | uint64_t(outline & 0xFFFF);
}

}  // namespace

struct Font::Face {
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
  int currentSize = 0;
  ~Face() {
    if (stroker) FT_Stroker_Done(stroker);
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
  FT_Stroker_New(Library(), &face->stroker);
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

const Glyph& Font::Get(char32_t cp, int pixelSize, int outline) {
  GlyphAtlas& atlas = TheAtlas();
  if (generation_ != atlas.generation) glyphs_.clear(), generation_ = atlas.generation;
  uint64_t key = Key(cp, pixelSize, outline);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;

  Glyph g;
  Face& f = *face_;
  f.Size(pixelSize);
  FT_UInt index = FT_Get_Char_Index(f.face, cp);
  g.found = index != 0;
  FT_Glyph ftGlyph = nullptr;
  if (FT_Load_Glyph(f.face, index, FT_LOAD_DEFAULT) == 0 && FT_Get_Glyph(f.face->glyph, &ftGlyph) == 0) {
    g.advance = f.face->glyph->advance.x / 64.f;
    if (outline > 0 && ftGlyph->format == FT_GLYPH_FORMAT_OUTLINE) {
      FT_Stroker_Set(f.stroker, outline * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
      FT_Glyph_StrokeBorder(&ftGlyph, f.stroker, 0, 1);
    }
    if (FT_Glyph_To_Bitmap(&ftGlyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
      auto* bg = reinterpret_cast<FT_BitmapGlyph>(ftGlyph);
      const FT_Bitmap& bm = bg->bitmap;
      g.width = static_cast<int>(bm.width), g.height = static_cast<int>(bm.rows);
      g.left = bg->left, g.top = bg->top;
      int ax = 0, ay = 0;
      if (g.width > 0 && g.height > 0 && !atlas.Place(g.width, g.height, ax, ay)) {
        FT_Done_Glyph(ftGlyph);
        atlas.Clear();  // every cached glyph of every font is now stale
        return Get(cp, pixelSize, outline);
      }
      Image& img = atlas.texture->image();
      for (int yy = 0; yy < g.height; ++yy)
        for (int xx = 0; xx < g.width; ++xx) {
          uint8_t* p = img.At(ax + xx, ay + yy);
          p[0] = p[1] = p[2] = 255;
          p[3] = bm.buffer[yy * bm.pitch + xx];
        }
      if (g.width > 0) atlas.texture->MarkDirty(ax, ay, g.width, g.height);
      float s = 1.f / GlyphAtlas::kSize;
      g.u0 = ax * s, g.v0 = ay * s, g.u1 = (ax + g.width) * s, g.v1 = (ay + g.height) * s;
    }
  }
  if (ftGlyph) FT_Done_Glyph(ftGlyph);
  return glyphs_.emplace(key, g).first->second;
}
