#include <GLES3/gl3.h>
#include <gtest/gtest.h>
#include <linebreak.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "SentIndices.h"
#include "TestOut.h"
#include "engine/base/Text.h"
#include "engine/render/Atlas.h"
#include "engine/render/PaintedTheme.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/Image.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/TextLayout.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace {

std::string OutDir() { return TestOutDir("mb-render"); }

std::string Plain(const StyledText& t) { return Text::FromUtf32(t.chars); }

}  // namespace

TEST(StyledText, ColourTagsOpenAndClose) {
  Color brown = Color::Rgb(0x956A44);
  StyledText t = StyledText::Parse("a[956A44]b[FF000080]c[-]d[-]e", Color::White());
  ASSERT_EQ(Plain(t), "abcde");
  EXPECT_EQ(t.colors[0], Color::White());
  EXPECT_EQ(t.colors[1], brown);
  EXPECT_FLOAT_EQ(t.colors[2].r, 1);
  EXPECT_NEAR(t.colors[2].a, 128 / 255.f, 1e-6);
  EXPECT_EQ(t.colors[3], brown);  // "[-]" pops back to the enclosing span
  EXPECT_EQ(t.colors[4], Color::White());
}

TEST(StyledText, NonTagsStayAsText) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"[-]x", "x"},               // a stray close is dropped, and nothing breaks
      {"[12345]x", "[12345]x"},    // five digits is no colour
      {"[GGGGGG]x", "[GGGGGG]x"},  // not hex
      {"[ 956A44]x", "[ 956A44]x"},
      {"数量[", "数量["},
      {"[b]粗[/b]", "[b]粗[/b]"},  // the game's texts use colour tags only
      {"[956a44]小写", "小写"},
  };
  for (const Case& c : cases) EXPECT_EQ(Plain(StyledText::Parse(c.in, Color::White())), c.out) << c.in;
  EXPECT_EQ(StyledText::StripTags("[5D411D]背包[-]内没有任何[956A44]道具[-]!"), "背包内没有任何道具!");
  // With tags off the text shows as it stands.
  EXPECT_EQ(Plain(StyledText::Parse("[956A44]x", Color::White(), false)), "[956A44]x");
}

TEST(TextLayout, ChineseBreaksKeepPunctuationOffLineStarts) {
  StyledText t =
      StyledText::Parse("收集了一整夜星光的水晶，角色升阶时需要用到。出售可得金币，使用后增加经验。", Color::White());
  for (float width : {60.f, 85.f, 110.f, 170.f, 230.f}) {
    TextSettings s;
    s.pixelSize = 20;
    s.maxWidth = width;
    TextLayoutResult r = LayoutText(t, s);
    EXPECT_GT(r.lines, 1) << width;
    EXPECT_LE(r.width, width + 0.5f) << width;
    for (size_t li = 1; li < r.lineStarts.size(); ++li) {
      char32_t c = t.chars[size_t(r.lineStarts[li])];
      EXPECT_TRUE(c != U'，' && c != U'。') << "line " << li << " starts with punctuation at width " << width;
    }
  }
}

// Plain Chinese text has its line breaks worked out without the library's tables: every pair and triple of its
// punctuation and of ideographs from across their range, and a text with anything else in it, break as the
// library breaks them.
TEST(TextLayout, ChineseTextBreaksWhereTheLineBreakRulesAllow) {
  init_linebreak();
  auto library = [](const std::u32string& t) {
    std::vector<char> brks(t.size());
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(t.data()), t.size(), "zh", brks.data());
    std::vector<uint8_t> out(t.size());
    for (size_t i = 0; i < t.size(); ++i) out[i] = brks[i] == LINEBREAK_ALLOWBREAK || brks[i] == LINEBREAK_MUSTBREAK;
    return out;
  };
  std::u32string marks = U"，。、．）」』》】！？：；（「『《【";
  std::u32string chars = marks;
  for (char32_t c = 0x4E00; c <= 0x9FFF; c += 397) chars += c;
  chars += char32_t(0x9FFF);
  int checked = 0;
  for (char32_t a : chars)
    for (char32_t b : chars) {
      for (const std::u32string& t : {std::u32string{a, b}, std::u32string{a, b, U'铃'}, std::u32string{U'晨', a, b}}) {
        ASSERT_EQ(BreakOpportunities(t), library(t)) << Text::FromUtf32(t);
        ++checked;
      }
    }
  EXPECT_GT(checked, 10000);
  for (const char* text : {"收集了一整夜星光的水晶，角色升阶时需要用到。", "「晨铃」响起（第一声）：出发！",
                           "Lv.42 星辉水晶", "等级“五十”以上", "铃", "晨铃 物语", "第3章"}) {
    const std::u32string t = Text::ToUtf32(text);
    EXPECT_EQ(BreakOpportunities(t), library(t)) << text;
  }
}

TEST(TextLayout, MeasuresLinesAndAlignment) {
  TextSettings s;
  s.pixelSize = 20;
  TextLayoutResult one = LayoutText(StyledText::Parse("晨铃物语", Color::White()), s);
  EXPECT_EQ(one.lines, 1);
  EXPECT_NEAR(one.width, 80, 4);  // four ideographs at about one em each
  TextLayoutResult two = LayoutText(StyledText::Parse("晨铃\n物语", Color::White()), s);
  EXPECT_EQ(two.lines, 2);
  EXPECT_GT(two.height, one.height * 1.8f);
  // Right alignment in a wide box puts the glyphs at its right edge.
  s.maxWidth = 300;
  s.align = TextAlign::Right;
  TextLayoutResult right = LayoutText(StyledText::Parse("晨铃", Color::White()), s);
  ASSERT_FALSE(right.quads.empty());
  EXPECT_GT(right.quads.front().x, 240);
  // An outline adds one quad per glyph, drawn first, and widens the block.
  s = {};
  s.pixelSize = 20;
  s.outline = 2;
  TextLayoutResult outlined = LayoutText(StyledText::Parse("晨铃", Color::White()), s);
  ASSERT_EQ(outlined.quads.size(), 4u);
  EXPECT_TRUE(outlined.quads[0].outline && outlined.quads[1].outline && !outlined.quads[2].outline);
  EXPECT_GT(outlined.quads[0].w, outlined.quads[2].w);
  // A limit on lines cuts and says so.
  s = {};
  s.pixelSize = 20;
  s.maxWidth = 50;
  s.maxLines = 2;
  TextLayoutResult cut = LayoutText(StyledText::Parse("一二三四五六七八九十", Color::White()), s);
  EXPECT_EQ(cut.lines, 2);
  EXPECT_TRUE(cut.clipped);
}

namespace {

// The outline as a round pen stroked along the glyph's curves draws it, straight from the font: the yardstick for the
// outline that the atlas holds.
struct StrokedGlyph {
  int width = 0, height = 0, left = 0, top = 0;
  std::vector<int> alpha;
  int At(int x, int y) const { return x < 0 || y < 0 || x >= width || y >= height ? 0 : alpha[size_t(y) * width + x]; }
};

StrokedGlyph Stroke(const std::string& fontPath, char32_t cp, int size, int radius) {
  StrokedGlyph out;
  FT_Library lib = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
  FT_Glyph glyph = nullptr;
  if (FT_Init_FreeType(&lib) || FT_New_Face(lib, fontPath.c_str(), 0, &face)) return out;
  FT_Set_Pixel_Sizes(face, 0, FT_UInt(size));
  FT_Stroker_New(lib, &stroker);
  FT_Stroker_Set(stroker, radius * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  if (FT_Load_Glyph(face, FT_Get_Char_Index(face, cp), FT_LOAD_DEFAULT) == 0 &&
      FT_Get_Glyph(face->glyph, &glyph) == 0 && FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1) == 0 &&
      FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
    auto* bg = reinterpret_cast<FT_BitmapGlyph>(glyph);
    out.width = int(bg->bitmap.width), out.height = int(bg->bitmap.rows), out.left = bg->left, out.top = bg->top;
    for (int y = 0; y < out.height; ++y)
      for (int x = 0; x < out.width; ++x) out.alpha.push_back(bg->bitmap.buffer[y * bg->bitmap.pitch + x]);
  }
  if (glyph) FT_Done_Glyph(glyph);
  FT_Stroker_Done(stroker);
  FT_Done_Face(face);
  FT_Done_FreeType(lib);
  return out;
}

}  // namespace

// An outline of r pixels covers what a round pen of r pixels stroked along the glyph's edge covers: the same place,
// the same ink to within a few percent and no pixel far off, and the glyph's own advance.
TEST(TextLayout, AnOutlineCoversWhatARoundPenAlongTheGlyphCovers) {
  Font& f = *Font::Default();
  for (char32_t cp : {U'铃', U'A', U'8'})
    for (int r : {1, 2, 3}) {
      const int size = 23 + r;  // a size no other test asks for, so that the glyphs are made here
      const Glyph outline = f.Get(cp, size, r);
      const Glyph glyph = f.Get(cp, size);
      const StrokedGlyph pen = Stroke(f.path(), cp, size, r);
      ASSERT_GT(pen.width, 0);
      EXPECT_EQ(outline.advance, glyph.advance);
      const Texture& atlas = *Font::Atlas();
      auto ours = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= outline.width || y >= outline.height) return 0;
        const int ax = int(outline.u0 * atlas.width() + 0.5f) + x, ay = int(outline.v0 * atlas.height() + 0.5f) + y;
        return int(atlas.coverage().at(size_t(ay) * size_t(atlas.width()) + size_t(ax)));
      };
      // Compared over the union of both boxes, in the pen's coordinates (x right, y down from its top).
      const int x0 = std::min(0, outline.left - pen.left), y0 = std::min(0, pen.top - outline.top);
      const int x1 = std::max(pen.width, outline.left - pen.left + outline.width);
      const int y1 = std::max(pen.height, pen.top - outline.top + outline.height);
      long inkOurs = 0, inkPen = 0, worst = 0;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          const int a = ours(x - (outline.left - pen.left), y - (pen.top - outline.top)), b = pen.At(x, y);
          inkOurs += a, inkPen += b;
          worst = std::max<long>(worst, std::abs(a - b));
        }
      EXPECT_NEAR(double(inkOurs) / double(inkPen), 1.0, 0.06) << "code point " << int(cp) << ", r " << r;
      EXPECT_LT(worst, 160) << "code point " << int(cp) << ", r " << r;
    }
}

// The outline is exactly the plain glyph with the round pen set on every covered pixel, whatever shortcut growing
// it takes: a large glyph's thick strokes (whose insides are many pixels from any edge) and small ones alike.
TEST(TextLayout, AnOutlineIsThePenSetOnEveryCoveredPixel) {
  Font& f = *Font::Default();
  const Texture& atlas = *Font::Atlas();
  auto bytes = [&](const Glyph& g) {
    std::vector<int> alpha;
    const int x0 = int(g.u0 * atlas.width() + 0.5f), y0 = int(g.v0 * atlas.height() + 0.5f);
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x)
        alpha.push_back(atlas.coverage().at(size_t(y0 + y) * size_t(atlas.width()) + size_t(x0 + x)));
    return alpha;
  };
  struct Case {
    char32_t cp;
    int size, radius;
  } cases[] = {{U'国', 97, 1}, {U'铃', 97, 2}, {U'晨', 61, 3}, {U'A', 19, 1}, {U'8', 29, 2}, {U'。', 33, 4}};
  for (const Case& k : cases) {
    const Glyph outline = f.Get(k.cp, k.size, k.radius);
    const Glyph plain = f.Get(k.cp, k.size);
    const std::vector<int> glyph = bytes(plain), ours = bytes(outline);
    const int pad = k.radius + 1, w = plain.width + 2 * pad, h = plain.height + 2 * pad;
    ASSERT_EQ(outline.width, w);
    ASSERT_EQ(outline.height, h);
    std::vector<int> want(size_t(w) * size_t(h), 0);
    for (int y = 0; y < plain.height; ++y)
      for (int x = 0; x < plain.width; ++x) {
        const float c = float(glyph[size_t(y) * plain.width + x]) / 255.f;
        if (c <= 0) continue;
        for (int dy = -pad; dy <= pad; ++dy)
          for (int dx = -pad; dx <= pad; ++dx) {
            const float d = std::hypot(float(dx), float(dy));
            if (d >= float(pad)) continue;
            const float v = std::clamp(float(k.radius) + c - d, 0.f, 1.f);
            int& o = want[size_t(y + pad + dy) * w + (x + pad + dx)];
            if (v > 0) o = std::max(o, int(static_cast<uint8_t>(v * 255.f + 0.5f)));
          }
      }
    int differing = 0;
    for (size_t i = 0; i < want.size(); ++i) differing += want[i] != ours[i];
    EXPECT_EQ(differing, 0) << "code point " << int(k.cp) << ", size " << k.size << ", r " << k.radius;
  }
}

// Glyphs asked for ahead are made on helper threads with faces of their own and come out as the font makes them
// itself: the same pixels, bearings and advance, whether Advance or Get takes them first, and whether a helper or
// the caller got to them first (many at once, taken straight away, so that both happen).
TEST(TextLayout, AGlyphAskedForAheadIsTheGlyphTheFontMakes) {
  Font& f = *Font::Default();
  const int size = 43;  // a size no other test asks for
  FT_Library lib = nullptr;
  FT_Face face = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&lib), 0);
  ASSERT_EQ(FT_New_Face(lib, f.path().c_str(), 0, &face), 0);
  FT_Set_Pixel_Sizes(face, 0, FT_UInt(size));
  std::vector<char32_t> cps;
  for (char32_t cp = U'乙'; cps.size() < 120; ++cp) cps.push_back(cp);
  cps.push_back(U'A'), cps.push_back(U' '), cps.push_back(U'\U0001F600');  // a letter, a space, one the face lacks
  for (char32_t cp : cps) f.Prefetch(cp, size);
  const Texture& atlas = *Font::Atlas();
  int checked = 0;
  for (size_t i = 0; i < cps.size(); ++i) {
    const char32_t cp = cps[i];
    const float measured = i % 3 == 0 ? f.Advance(cp, size) : -1;
    const Glyph g = f.Get(cp, size);
    ASSERT_EQ(FT_Load_Glyph(face, FT_Get_Char_Index(face, cp), FT_LOAD_DEFAULT), 0);
    ASSERT_EQ(FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL), 0);
    const FT_Bitmap& bm = face->glyph->bitmap;
    EXPECT_EQ(g.found, FT_Get_Char_Index(face, cp) != 0) << int(cp);
    EXPECT_EQ(g.advance, face->glyph->advance.x / 64.f) << int(cp);
    if (measured >= 0) EXPECT_EQ(measured, g.advance) << int(cp);
    ASSERT_EQ(g.width, int(bm.width)) << int(cp);
    ASSERT_EQ(g.height, int(bm.rows)) << int(cp);
    if (g.width == 0) continue;
    EXPECT_EQ(g.left, face->glyph->bitmap_left) << int(cp);
    EXPECT_EQ(g.top, face->glyph->bitmap_top) << int(cp);
    const int x0 = int(g.u0 * atlas.width() + 0.5f), y0 = int(g.v0 * atlas.height() + 0.5f);
    int differing = 0;
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x)
        differing +=
            atlas.coverage().at(size_t(y0 + y) * size_t(atlas.width()) + size_t(x0 + x)) != bm.buffer[y * bm.pitch + x];
    EXPECT_EQ(differing, 0) << int(cp);
    ++checked;
  }
  EXPECT_GT(checked, 100);
  FT_Done_Face(face);
  FT_Done_FreeType(lib);
}

// The atlas starts short and grows taller as glyphs fill it: a glyph made before keeps its pixels, found at its
// coordinates for the new height, and layouts made before are told that they are stale.
TEST(TextLayout, TheGlyphAtlasGrowsKeepingTheGlyphsItHolds) {
  Font::ResetAtlas();  // as a new process has it, whatever the tests before filled it with
  Font& f = *Font::Default();
  auto coverage = [](const Glyph& g) {
    const Texture& atlas = *Font::Atlas();
    std::vector<uint8_t> alpha;
    const int x0 = int(g.u0 * atlas.width() + 0.5f), y0 = int(g.v0 * atlas.height() + 0.5f);
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x)
        alpha.push_back(atlas.coverage().at(size_t(y0 + y) * size_t(atlas.width()) + size_t(x0 + x)));
    return alpha;
  };
  const Glyph early = f.Get(U'铃', 31, 2);
  const std::vector<uint8_t> before = coverage(early);
  ASSERT_GT(before.size(), 0u);
  const int height = Font::Atlas()->height(), generation = Font::AtlasGeneration();
  ASSERT_LT(height, 2048) << "the atlas starts shorter than it may grow";
  char32_t cp = U'一';
  while (Font::Atlas()->height() == height && cp < U'一' + 4000) f.Get(cp++, 90);
  ASSERT_GT(Font::Atlas()->height(), height);
  EXPECT_NE(Font::AtlasGeneration(), generation);
  const Glyph& later = f.Get(U'铃', 31, 2);
  EXPECT_EQ(later.v0 * Font::Atlas()->height(), early.v0 * height);
  EXPECT_EQ(coverage(later), before);
}

// A text whose own glyphs grow the atlas is laid out with every glyph where the atlas holds it after the growing,
// not only those made after it: a button's label once showed blots taken from the wrong rows.
TEST(TextLayout, ATextThatGrowsTheAtlasPointsAtItsGlyphsAfterwards) {
  Font::ResetAtlas();  // as a new process has it, whatever the tests before filled it with
  const int height = Font::Atlas()->height();
  std::string text;
  for (char32_t cp = U'丁'; cp < U'丁' + 400; ++cp) {
    char utf8[4] = {char(0xE0 | (cp >> 12)), char(0x80 | ((cp >> 6) & 0x3F)), char(0x80 | (cp & 0x3F)), 0};
    text += utf8;
  }
  const StyledText styled = StyledText::Parse(text, Color::White());
  TextSettings s;
  s.pixelSize = 88;
  const TextLayoutResult laid = LayoutText(styled, s);
  ASSERT_GT(Font::Atlas()->height(), height) << "the text grows the atlas";
  EXPECT_EQ(laid.atlasGeneration, Font::AtlasGeneration());
  Font& f = *Font::Default();
  int checked = 0;
  for (const TextQuad& q : laid.quads) {
    const Glyph& g = f.Get(styled.chars.at(size_t(q.charIndex)), s.pixelSize);
    ASSERT_EQ(q.v0, g.v0) << "char " << q.charIndex;
    ++checked;
  }
  EXPECT_GT(checked, 300);
}

// The least height is what a one-line text lays out to, to the last bit, with or without spacing and an outline, and
// no text of more lines comes out lower: a box below it holds nothing at those settings.
TEST(TextLayout, TheLeastHeightIsAOneLineTextsHeight) {
  const struct {
    int pixelSize, outline;
    float spacingY, maxWidth;
    int maxLines;
  } cases[] = {{15, 0, 0, 0, 0}, {20, 2, 0, 0, 0}, {23, 4, 1.333f, 0, 0}, {17, 3, 0.7f, 60, 1}, {31, 0, 6, 50, 2}};
  for (const auto& k : cases) {
    TextSettings s;
    s.pixelSize = k.pixelSize, s.outline = k.outline, s.spacingY = k.spacingY, s.maxWidth = k.maxWidth;
    s.maxLines = k.maxLines;
    s.measureOnly = true;
    for (const char* text : {"", "晨"})
      EXPECT_EQ(LeastHeight(s), LayoutText(StyledText::Parse(text, Color::White()), s).height)
          << k.pixelSize << " " << text;
    for (const char* text : {"Lv.80", "晨铃\n物语", "收集了一整夜星光的水晶收集了一整夜星光的水晶"})
      EXPECT_LE(LeastHeight(s), LayoutText(StyledText::Parse(text, Color::White()), s).height)
          << k.pixelSize << " " << text;
  }
}

// A layout that is only measured (the sizes a shrinking label tries on its way) gives the size and lines that the
// drawn layout gives, and draws no glyph into the atlas: a screen's first showing made glyphs it never showed.
TEST(TextLayout, AMeasuredLayoutSizesAsTheDrawnOneAndDrawsNothing) {
  Font::ResetAtlas();  // as a new process has it, whatever the tests before filled it with
  const StyledText styled = StyledText::Parse("麒麟踏雪，[956A44]寻梅[-]听松。", Color::White());
  const struct {
    int pixelSize, outline;
    float maxWidth, spacingX;
    int maxLines;
  } cases[] = {{23, 0, 0, 0, 0}, {27, 2, 0, 0, 0}, {25, 0, 90, 1.5f, 0}, {29, 3, 110, 0, 2}, {31, 0, 70, 0, 1}};
  for (const auto& k : cases) {
    TextSettings s;
    s.pixelSize = k.pixelSize, s.outline = k.outline, s.maxWidth = k.maxWidth, s.spacingX = k.spacingX;
    s.maxLines = k.maxLines;
    TextSettings measured = s;
    measured.measureOnly = true;
    const PixelBytes atlas = std::as_const(*Font::Atlas()).coverage();
    const int generation = Font::AtlasGeneration();
    const TextLayoutResult m = LayoutText(styled, measured);
    EXPECT_TRUE(std::as_const(*Font::Atlas()).coverage() == atlas) << k.pixelSize;
    EXPECT_EQ(Font::AtlasGeneration(), generation) << k.pixelSize;
    EXPECT_TRUE(m.quads.empty()) << k.pixelSize;
    const TextLayoutResult drawn = LayoutText(styled, s);
    EXPECT_FALSE(std::as_const(*Font::Atlas()).coverage() == atlas)
        << k.pixelSize << ": these glyphs were new to the atlas";
    EXPECT_EQ(m.width, drawn.width) << k.pixelSize;
    EXPECT_EQ(m.height, drawn.height) << k.pixelSize;
    EXPECT_EQ(m.lines, drawn.lines) << k.pixelSize;
    EXPECT_EQ(m.lineStarts, drawn.lineStarts) << k.pixelSize;
    EXPECT_EQ(m.clipped, drawn.clipped) << k.pixelSize;
    EXPECT_EQ(m.chars, drawn.chars) << k.pixelSize;
  }
}

TEST(TextLayout, GlyphsAreRasterisedAtTheirPixelSize) {
  Font& f = *Font::Default();
  const Glyph& small = f.Get(U'晨', 15);
  const Glyph& large = f.Get(U'晨', 60);
  EXPECT_TRUE(small.found);
  EXPECT_NEAR(float(large.height) / small.height, 4, 0.8f);
  EXPECT_FALSE(f.Get(U'\U0010FFFD', 20).found);
}

namespace {

// Resident memory of this process in megabytes.
double ResidentMb() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

// A big transparent picture (the glyph atlas is one of 16 MB) must not cost its size in memory writes when it is
// made: the first screen that shows text paid for that once. Its bytes still read as zero, also where freed memory
// of an earlier picture is handed out again.
TEST(Image, ANewPictureIsTransparentAndCostsNothingUntilDrawnInto) {
  constexpr int kSide = 2048;
  {
    Image used(kSide, kSide, 0xFFFFFFFF);
    EXPECT_EQ(used.Pixel(kSide - 1, kSide - 1), 0xFFFFFFFFu);
  }
  for (int round = 0; round < 3; ++round) {
    Image small(64, 64);
    small.Fill(0, 0, 64, 64, 0x12345678);
  }
  const double before = ResidentMb();
  Image atlas(kSide, kSide);
  const double grown = ResidentMb() - before;
  EXPECT_LT(grown, 4.0) << "a new " << kSide << " x " << kSide << " picture made " << grown << " MB resident";
  for (int y = 0; y < kSide; y += 97)
    for (int x = 0; x < kSide; x += 89) ASSERT_EQ(atlas.Pixel(x, y), 0u) << x << "," << y;
  Image reused(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) ASSERT_EQ(reused.Pixel(x, y), 0u) << x << "," << y;
  atlas.SetPixel(5, 7, 0xAABBCCDD);
  EXPECT_EQ(atlas.Pixel(5, 7), 0xAABBCCDDu);
  Image copy = atlas;
  EXPECT_EQ(copy.Pixel(5, 7), 0xAABBCCDDu);
  EXPECT_EQ(copy.Pixel(6, 7), 0u);
}

// Memory that a frame's drawing takes in blocks of 64 KB and frees at the frame's end stays in the heap for the
// next frame: it is not handed back to the system (and taken again, page by page) each frame.
TEST(Image, BlocksAFrameFreesStayForTheNext) {
  constexpr size_t kBlock = 64 * 1024 + 16;
  std::vector<void*> blocks;
  blocks.reserve(256);  // taken first: a list grown between the blocks would hold the heap's top itself
  char* const start = static_cast<char*>(sbrk(0));
  // Blocks until the heap's top has grown by a megabyte and more (the first may fill holes lower down).
  while (blocks.size() < 256 && static_cast<char*>(sbrk(0)) - start < (1 << 20)) {
    blocks.push_back(std::malloc(kBlock));
    ASSERT_NE(blocks.back(), nullptr);
    std::memset(blocks.back(), 1, kBlock);
  }
  char* const grown = static_cast<char*>(sbrk(0));
  for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) std::free(*it);
  if (grown - start < (1 << 20)) GTEST_SKIP() << "this allocator takes no memory at the heap's break";
  EXPECT_EQ(static_cast<char*>(sbrk(0)), grown) << "the freed blocks went back to the system";
}

TEST(Atlas, ParsesSpritesAndRefusesBadFiles) {
  std::string error;
  auto a = Atlas::Parse("t", R"({"texture":"t.png","sprites":[
      {"name":"btn_gold","x":0,"y":0,"w":120,"h":48,"border":[20,10,20,12]},
      {"name":"dot","x":120,"y":0,"w":8,"h":8}]})",
                        MakePtr<Texture>(Image(128, 48)), &error);
  ASSERT_TRUE(a) << error;
  EXPECT_EQ(a->Names(), (std::vector<std::string>{"btn_gold", "dot"}));
  const SpriteFrame* b = a->Find("btn_gold");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->left, 20);
  EXPECT_EQ(b->bottom, 10);
  EXPECT_EQ(b->top, 12);
  EXPECT_FALSE(a->Find("dot")->HasBorder());
  EXPECT_FALSE(a->Has("missing"));
  for (const char* bad : {"", "{}", R"({"sprites":[{"name":"x","x":0,"y":0,"w":0,"h":4}]})",
                          R"({"sprites":[{"name":"x","y":0,"w":4,"h":4}]})"}) {
    error.clear();
    EXPECT_FALSE(Atlas::Parse("t", bad, nullptr, &error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

TEST(SpriteMesh, SlicesFillsAndFlips) {
  SpriteFrame f{"p", 0, 0, 40, 40, 10, 10, 10, 10};
  SpriteDraw s;
  s.frame = &f;
  s.textureWidth = s.textureHeight = 40;
  s.width = 200, s.height = 100;
  s.kind = SpriteKind::Sliced;
  Geometry g;
  BuildSprite(s, g);
  EXPECT_EQ(g.indices.size(), 9u * 6);
  // The corners keep their picture size: the first quad ends 10 pixels in.
  EXPECT_FLOAT_EQ(g.vertices[1].x, 10);
  // Borders wider than the widget shrink instead of overlapping.
  s.width = 10;
  g.Clear();
  BuildSprite(s, g);
  for (const DrawVertex& v : g.vertices) EXPECT_LE(v.x, 10.001f);

  // Radial fill of a half turn covers only the right half (it starts at the top and turns clockwise).
  s = {};
  s.width = s.height = 100;
  s.kind = SpriteKind::Filled;
  s.fill = FillMethod::Radial;
  s.fillAmount = 0.5f;
  g.Clear();
  BuildSprite(s, g);
  ASSERT_FALSE(g.Empty());
  for (const DrawVertex& v : g.vertices) EXPECT_GE(v.x, 49.999f);
  s.fillInvert = true;
  g.Clear();
  BuildSprite(s, g);
  for (const DrawVertex& v : g.vertices) EXPECT_LE(v.x, 50.001f);
  s.fillAmount = 0;
  g.Clear();
  BuildSprite(s, g);
  EXPECT_TRUE(g.Empty());

  // A horizontal fill of 0.3 ends at 30% of the width; a flip swaps the picture's u.
  s = {};
  s.width = 100, s.height = 10;
  s.kind = SpriteKind::Filled;
  s.fillAmount = 0.3f;
  s.flip = SpriteFlip::Horizontal;
  g.Clear();
  BuildSprite(s, g);
  ASSERT_EQ(g.vertices.size(), 4u);
  EXPECT_FLOAT_EQ(g.vertices[1].x, 30);
  EXPECT_FLOAT_EQ(g.vertices[0].u, 1);
}

// The rasteriser's workers are chosen only where neither the environment nor the settings file gives them, and
// then only on a machine of more CPUs than the most the client asks for.
TEST(GlContext, ChoosesTheRasteriserWorkersOnlyWhereNobodyGaveThem) {
  constexpr int most = GlContext::kMostRasteriserWorkers;
  struct {
    const char* environment;
    int setting, cpus;
    std::optional<int> chosen;
  } cases[] = {
      {nullptr, 0, 15, most},
      {nullptr, 0, 8, most},
      {nullptr, 0, most + 1, most},
      {nullptr, 0, most, std::nullopt},
      {nullptr, 0, 2, std::nullopt},
      {nullptr, 0, 0, std::nullopt},
      {nullptr, 3, 15, 3},
      {nullptr, 12, 4, 12},
      {"", 0, 15, most},
      {"2", 0, 15, std::nullopt},
      {"2", 5, 15, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GlContext::RasteriserWorkers(c.environment, c.setting, c.cpus), c.chosen)
        << (c.environment ? c.environment : "unset") << " " << c.setting << " " << c.cpus;

  // Into the environment that the driver reads, never over the player's own count.
  const char* before = std::getenv("LP_NUM_THREADS");
  const std::string kept = before ? before : "";
  unsetenv("LP_NUM_THREADS");
  GlContext::rasteriserWorkersSetting = 3;
  GlContext::ChooseRasteriserWorkers();
  ASSERT_NE(std::getenv("LP_NUM_THREADS"), nullptr);
  EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "3");
  setenv("LP_NUM_THREADS", "5", 1);
  GlContext::ChooseRasteriserWorkers();
  EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "5");
  GlContext::rasteriserWorkersSetting = 0;
  if (before)
    setenv("LP_NUM_THREADS", kept.c_str(), 1);
  else
    unsetenv("LP_NUM_THREADS");
}

TEST(DrawList, MergesByTextureAndClip) {
  Texture a(Image(4, 4)), b(Image(4, 4));
  DrawList list;
  DrawVertex q[4] = {};
  list.AddQuad(&a, q);
  list.AddQuad(&a, q);
  EXPECT_EQ(list.DrawCalls(), 1);
  list.AddQuad(&b, q);
  EXPECT_EQ(list.DrawCalls(), 2);
  list.SetClip({0, 0, 10, 10, true});
  list.AddQuad(&b, q);
  EXPECT_EQ(list.DrawCalls(), 3);
  list.AddPass([](const DrawPassContext&) {}, {0, 0, 10, 10, true});
  list.AddQuad(&b, q);  // a pass splits the batch around it
  EXPECT_EQ(list.DrawCalls(), 5);
  list.SetClip({0, 0, 0, 0, true});
  list.AddQuad(&b, q);  // nothing shows through an empty clip
  EXPECT_EQ(list.DrawCalls(), 5);
  EXPECT_EQ(list.commands()[0].indexCount, 12u);
}

// Draws sprites and text offscreen, checks pixels, and leaves a PNG to look at.
TEST(Offscreen, DrawsSpritesTextAndAPassAndReadsThemBack) {
  std::string error;
  auto gl = GlContext::Headless(&error);
  ASSERT_TRUE(gl) << error;
  RenderTarget target;
  ASSERT_TRUE(target.Resize(480, 270));
  target.Bind();
  Ptr<Atlas> theme = PaintedTheme::Make();
  DrawList list;
  Geometry g;
  auto sprite = [&](const char* name, float x, float y, float w, float h, SpriteKind kind = SpriteKind::Sliced) {
    SpriteDraw s;
    s.frame = theme->Find(name);
    ASSERT_TRUE(s.frame) << name;
    s.textureWidth = s.textureHeight = 512;
    s.width = w, s.height = h;
    s.transform = Affine2::Translate(x, y);
    s.kind = kind;
    s.borderScale = 0.5f;
    g.Clear();
    BuildSprite(s, g);
    g.Append(list, theme->texture().get());
  };
  sprite("white", 0, 0, 480, 270, SpriteKind::Simple);
  sprite("panel", 20, 20, 440, 230);
  sprite("btn_gold", 300, 40, 140, 48);
  sprite("btn_rose", 150, 40, 140, 48);
  TextSettings ts;
  ts.pixelSize = 24;
  ts.outline = 2;
  ts.outlineColor = Color::Rgb(0x8A5A1E);
  TextLayoutResult text =
      LayoutText(StyledText::Parse("[5D411D]背包[-] 晨铃物语 [956A44]星辉水晶[-]", Color::White()), ts);
  for (const TextQuad& q : text.quads) {
    DrawVertex v[4];
    float x = 40 + q.x, top = 220 - q.y;
    uint32_t c = PackColor(q.color);
    v[0] = {x, top - q.h, q.u0, q.v1, c, 0};
    v[1] = {x + q.w, top - q.h, q.u1, q.v1, c, 0};
    v[2] = {x + q.w, top, q.u1, q.v0, c, 0};
    v[3] = {x, top, q.u0, q.v0, c, 0};
    list.AddQuad(Font::Atlas(), v);
  }
  bool passRan = false;
  list.SetClip({400, 200, 40, 40, true});
  list.AddPass([&](const DrawPassContext& ctx) { passRan = ctx.clip.w == 40; }, {400, 200, 40, 40, true});
  list.Render(480, 270);
  Image shot = target.Read();
  EXPECT_TRUE(passRan);
  ASSERT_EQ(shot.width, 480);
  // The gold button's centre (row 0 at the top, so y = 270 - 64) is gold; the corner outside the panel is white.
  uint32_t gold = shot.Pixel(370, 270 - 64);
  EXPECT_GT(gold >> 24, 0xD0u);
  EXPECT_LT((gold >> 8) & 255, 0x90u);
  EXPECT_EQ(shot.Pixel(5, 5), 0xFFFFFFFFu);
  // The text row holds dark brown pixels.
  int dark = 0;
  for (int x = 40; x < 440; ++x)
    for (int y = 45; y < 80; ++y) dark += (shot.Pixel(x, y) >> 24) < 0x70;
  EXPECT_GT(dark, 50);
  std::string path = OutDir() + "/offscreen.png";
  EXPECT_TRUE(shot.SavePng(path, &error)) << error;
  Image back = Image::Load(path, &error);
  ASSERT_FALSE(back.Empty()) << error;
  EXPECT_EQ(back.Pixel(370, 270 - 64), gold);
}

// Pictures saved over one name while someone reads it: each read finds a whole picture, old or new.
TEST(ImageFile, SavingOverAPictureNeverShowsHalfOfOne) {
  std::string path = OutDir() + "/replaced.png";
  Image a(256, 256), b(256, 256);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {  // noisy, so that each file is large and written in many pieces
      uint32_t n = uint32_t(x * 2654435761u ^ y * 40503u);
      a.SetPixel(x, y, (n << 8) | 0xFF);
      b.SetPixel(x, y, (~n << 8) | 0xFF);
    }
  std::string error;
  ASSERT_TRUE(a.SavePng(path, &error)) << error;
  ASSERT_FALSE(Image::Load(path).Empty());
  std::atomic<bool> stop{false};
  std::atomic<int> saved{0};
  std::thread writer([&] {
    for (int i = 0; !stop && i < 400; ++i) saved += (i % 2 ? a : b).SavePng(path);
  });
  int reads = 0, torn = 0;
  std::string firstError;
  for (; reads < 400 && saved < 400; ++reads) {
    std::string e;
    Image got = Image::Load(path, &e);
    bool whole = !got.Empty() && (got.pixels == a.pixels || got.pixels == b.pixels);
    if (!whole && torn++ == 0) firstError = e;
  }
  stop = true;
  writer.join();
  EXPECT_EQ(torn, 0) << "of " << reads << " reads; first: " << firstError;
  EXPECT_GT(saved, 0);
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(OutDir(), ec))  // no temporary files left behind
    EXPECT_EQ(entry.path().filename().string().find("replaced.png.tmp"), std::string::npos) << entry.path();
}

// A render target's picture (rows from the bottom) shown through a sprite mesh stays the right way up.
TEST(Offscreen, ARenderTargetShownAsAPictureIsUpright) {
  std::string error;
  auto gl = GlContext::Headless(&error);
  ASSERT_TRUE(gl) << error;
  RenderTarget scene, screen;
  ASSERT_TRUE(scene.Resize(64, 64));
  ASSERT_TRUE(screen.Resize(64, 64));
  auto quad = [](DrawList& list, Texture* t, float y0, float y1, uint32_t rgba, const SpriteDraw* s = nullptr) {
    Geometry g;
    if (s) {
      BuildSprite(*s, g);
    } else {
      SpriteDraw d;
      d.width = 64, d.height = y1 - y0;
      d.transform = Affine2::Translate(0, y0);
      d.rgba = rgba;
      BuildSprite(d, g);
    }
    g.Append(list, t);
  };
  DrawList a;
  quad(a, Texture::White().get(), 32, 64, 0xFF0000FFu);  // red on top (y up)
  quad(a, Texture::White().get(), 0, 32, 0xFFFF0000u);   // blue below
  scene.Bind();
  a.Render(64, 64);
  DrawList b;
  SpriteDraw pic;
  pic.width = pic.height = 64;
  pic.textureWidth = pic.textureHeight = 64;
  pic.upsideDown = scene.texture()->upsideDown();
  quad(b, scene.texture().get(), 0, 0, 0, &pic);
  screen.Bind();
  b.Render(64, 64);
  Image shot = screen.Read();
  RenderTarget::Unbind(64, 64);
  EXPECT_EQ(shot.Pixel(32, 8) >> 8, 0xFF0000u);   // row 8 from the top: red
  EXPECT_EQ(shot.Pixel(32, 56) >> 8, 0x0000FFu);  // near the bottom: blue
}

TEST(Image, PlacesOutsideThePictureThrowInsteadOfReadingPastIt) {
  Image img(3, 2, 0x11223344);
  EXPECT_EQ(img.Pixel(2, 1), 0x11223344u);
  for (auto [x, y] : {std::pair{3, 0}, {0, 2}, {-1, 0}, {0, -1}, {1 << 30, 1 << 30}}) {
    EXPECT_THROW(img.Pixel(x, y), std::out_of_range) << x << "," << y;
    EXPECT_THROW(img.SetPixel(x, y, 0), std::out_of_range) << x << "," << y;
    EXPECT_THROW(img.At(x, y), std::out_of_range) << x << "," << y;
  }
  Image empty;
  EXPECT_THROW(empty.At(0, 0), std::out_of_range);
  img.Fill(-5, -5, 100, 100, 0xFF0000FF);  // filling and copying clip, as before
  EXPECT_EQ(img.Pixel(0, 0), 0xFF0000FFu);
  img.Blit(Image(2, 2, 0x00FF00FF), 2, 1);
  EXPECT_EQ(img.Pixel(2, 1), 0x00FF00FFu);
}

namespace {

Image Noise(int w, int h, uint32_t seed) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.SetPixel(x, y, (uint32_t(x * 2654435761u ^ y * 40503u ^ seed) << 8) | 0xFF);
  return img;
}

}  // namespace

// A picture decoded on a thread of its own: its size is there at once, its pixels are Load's, and a file that
// is no picture still loads the way Load refuses it.
TEST(TextureLoading, InTheBackgroundGivesTheSizeAtOnceAndLoadsPixels) {
  const std::string path = OutDir() + "/background.png";
  const Image picture = Noise(300, 120, 7);
  ASSERT_TRUE(picture.SavePng(path));
  Ptr<Texture> t = Texture::LoadInBackground(path);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->width(), 300);
  EXPECT_EQ(t->height(), 120);
  EXPECT_EQ(t->image().pixels, picture.pixels);
  EXPECT_TRUE(t->HoldsPixels());

  const std::string junk = OutDir() + "/junk.png";
  {
    std::ofstream(junk) << "not a picture";
  }
  EXPECT_FALSE(Texture::LoadInBackground(junk));
  EXPECT_FALSE(Texture::LoadInBackground(OutDir() + "/missing.png"));

  // A header that gives a size but a file that then does not decode (here the header's checksum is wrong): a
  // clear picture of the size it gave.
  std::string bytes;
  {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  bytes.at(29) = static_cast<char>(bytes.at(29) ^ 0x5A);
  const std::string cut = OutDir() + "/cut.png";
  {
    std::ofstream(cut, std::ios::binary) << bytes;
  }
  Ptr<Texture> broken = Texture::LoadInBackground(cut);
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->image().width, 300);
  EXPECT_EQ(broken->image().Pixel(299, 119), 0u);
}

// A picture let go while its decode still runs goes at once: the decode ends on its own, and nothing waits for it
// (a screen that closed while its backdrop decoded used to hold up the next frame for the rest of the decode).
TEST(TextureLoading, LettingGoOfAPictureNeverWaitsForItsDecode) {
  const std::string path = OutDir() + "/large.png";
  ASSERT_TRUE(Noise(2048, 1024, 5).SavePng(path));
  auto since = [](std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
  };
  auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(Texture::Load(path));
  const double decode = since(start);
  Ptr<Texture> t = Texture::LoadInBackground(path);
  ASSERT_TRUE(t);
  start = std::chrono::steady_clock::now();
  t.reset();
  const double letGo = since(start);
  EXPECT_LT(letGo, decode / 4) << "letting go took " << letGo << " ms of a " << decode << " ms decode";
  for (int i = 0; i < 1000 && Texture::DecodesRunning() > 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(Texture::DecodesRunning(), 0);
  // A picture replaced while it decodes takes the new pixels at once, as well.
  t = Texture::LoadInBackground(path);
  start = std::chrono::steady_clock::now();
  t->Reset(Image(4, 4, 0xFF0000FF));
  EXPECT_LT(since(start), decode / 4);
  EXPECT_EQ(t->image().Pixel(3, 3), 0xFF0000FFu);
  std::filesystem::remove(path);
}

// Once GL holds a picture that can be had again, the copy in memory goes; a read or a new context brings it back,
// and a picture that is written in memory (the glyphs) keeps its pixels.
TEST(TextureLoading, PixelsThatCanBeHadAgainGoOnceUploaded) {
  std::string error;
  auto gl = GlContext::Headless(&error);
  ASSERT_TRUE(gl) << error;
  const Image picture = Noise(64, 32, 3);
  int fetched = 0;
  Ptr<Texture> t = Texture::FromSource(64, 32, "noise", [&] {
    ++fetched;
    return picture;
  });
  EXPECT_FALSE(t->HoldsPixels());
  EXPECT_EQ(fetched, 0) << "nothing is fetched before it is needed";
  EXPECT_NE(t->Bind(), 0u);
  EXPECT_EQ(fetched, 1);
  EXPECT_FALSE(t->HoldsPixels());
  EXPECT_NE(t->Bind(), 0u);
  EXPECT_EQ(fetched, 1) << "an uploaded picture is not fetched again to be drawn";
  EXPECT_EQ(std::as_const(*t).image().Pixel(10, 5), picture.Pixel(10, 5));
  EXPECT_EQ(fetched, 2);

  // A source that no longer has the picture: a clear one of the same size, not a crash.
  Ptr<Texture> gone = Texture::FromSource(8, 8, "gone", [] { return Image(); });
  EXPECT_NE(gone->Bind(), 0u);
  EXPECT_EQ(std::as_const(*gone).image().Pixel(7, 7), 0u);

  // Pictures made from pixels alone, or written into, keep them.
  Texture own(Image(4, 4, 0xFFFFFFFF));
  own.Bind();
  EXPECT_TRUE(own.HoldsPixels());
  const std::string path = OutDir() + "/written.png";
  ASSERT_TRUE(picture.SavePng(path));
  Ptr<Texture> written = Texture::Load(path);
  written->image().SetPixel(0, 0, 0x01020304);
  written->MarkDirty(0, 0, 1, 1);
  written->Bind();
  EXPECT_TRUE(written->HoldsPixels());
  EXPECT_EQ(std::as_const(*written).image().Pixel(0, 0), 0x01020304u);

  // A new context needs the pixels again: a file's texture reads its file again.
  Ptr<Texture> fromFile = Texture::Load(path);
  fromFile->Bind();
  EXPECT_FALSE(fromFile->HoldsPixels());
  gl.reset();
  gl = GlContext::Headless(&error);
  ASSERT_TRUE(gl) << error;
  EXPECT_NE(fromFile->Bind(), 0u);
  EXPECT_EQ(std::as_const(*fromFile).image().pixels, picture.pixels);
}

// A coverage picture (the glyphs' atlas, one byte a texel) draws as white with its bytes as alpha, tinted by the
// vertex colour as a colour picture would, and a part written later reaches GL when marked.
TEST(TextureLoading, ACoveragePictureDrawsWhiteWithItsBytesAsAlpha) {
  std::string error;
  auto gl = GlContext::Headless(&error);
  ASSERT_TRUE(gl) << error;
  RenderTarget target;
  ASSERT_TRUE(target.Resize(64, 16));
  target.Bind();
  Ptr<Texture> cover = Texture::Coverage(64, 16, "cover");
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 32; ++x) cover->coverage()[size_t(y) * 64 + size_t(x)] = uint8_t(x < 16 ? 255 : 128);
  auto draw = [&] {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawList list;
    DrawVertex v[4];
    const uint32_t c = PackColor(Color::Rgb(0xFF8040));
    v[0] = {0, 0, 0, 1, c, 0}, v[1] = {64, 0, 1, 1, c, 0}, v[2] = {64, 16, 1, 0, c, 0}, v[3] = {0, 16, 0, 0, c, 0};
    list.AddQuad(cover.get(), v);
    list.Render(64, 16);
    return target.Read();
  };
  Image shot = draw();
  auto near = [](uint32_t got, uint32_t want) {
    for (int shift : {24, 16, 8})
      if (std::abs(int((got >> shift) & 255) - int((want >> shift) & 255)) > 2) return false;
    return true;
  };
  EXPECT_TRUE(near(shot.Pixel(4, 8), 0xFF8040FF)) << std::hex << shot.Pixel(4, 8);    // full coverage: the tint
  EXPECT_TRUE(near(shot.Pixel(24, 8), 0x804020FF)) << std::hex << shot.Pixel(24, 8);  // half: half over black
  EXPECT_TRUE(near(shot.Pixel(56, 8), 0x000000FF)) << std::hex << shot.Pixel(56, 8);  // none: the black under it
  for (int x = 48; x < 64; ++x) cover->coverage()[size_t(8) * 64 + size_t(x)] = 255;
  cover->MarkDirty(48, 8, 16, 1);
  shot = draw();
  EXPECT_TRUE(near(shot.Pixel(56, 8), 0xFF8040FF)) << std::hex << shot.Pixel(56, 8);
  EXPECT_TRUE(near(shot.Pixel(56, 2), 0x000000FF)) << "only the row written changes";
  EXPECT_TRUE(cover->isCoverage());
  EXPECT_EQ(cover->coverage().size(), 64u * 16u) << "one byte a texel";
}

// A picture that may leave GL goes, from GL and from memory, only once nothing has named it in use for the frames
// given, and is fetched again, the same, when next drawn; one in use, or one that may not leave, stays.
TEST(TextureLoading, APictureThatMayLeaveGoesOnceUnusedForItsFrames) {
  std::string error;
  auto gl = GlContext::Headless(&error);
  ASSERT_TRUE(gl) << error;
  const Image picture = Noise(64, 32, 11);
  int fetched = 0;
  Ptr<Texture> page = Texture::FromSource(64, 32, "page", [&] {
    ++fetched;
    return picture;
  });
  page->SetLeavesWhenUnused(true);
  Ptr<Texture> stays = Texture::FromSource(64, 32, "stays", [&] { return picture; });
  ASSERT_NE(page->Bind(), 0u);
  ASSERT_NE(stays->Bind(), 0u);
  bool used = false;
  auto inUse = [&](const Texture* t) { return used && t == page.get(); };
  struct Step {
    int frame;
    bool used, inGl;
  } steps[] = {
      {10, true, true},     // in use: it stays however long
      {500, true, true},    //
      {501, false, true},   // unused from here on
      {620, false, true},   // 119 frames later
      {621, false, false},  // 120 frames: gone
      {700, false, false},
  };
  for (const Step& s : steps) {
    used = s.used;
    Texture::LeaveUnused(inUse, s.frame, 120);
    EXPECT_EQ(page->InGl(), s.inGl) << "frame " << s.frame;
    EXPECT_TRUE(stays->InGl()) << "a picture that may not leave stays, frame " << s.frame;
  }
  EXPECT_FALSE(page->HoldsPixels());
  EXPECT_EQ(fetched, 1);
  ASSERT_NE(page->Bind(), 0u);
  EXPECT_EQ(fetched, 2) << "drawn again, it is fetched again";
  EXPECT_EQ(std::as_const(*page).image().pixels, picture.pixels);

  // A picture of a file read ahead but never drawn lets go of its pixels the same way, and a picture let go of
  // while it may leave is forgotten by the sweep.
  const std::string path = OutDir() + "/page.png";
  ASSERT_TRUE(picture.SavePng(path));
  Ptr<Texture> ahead = Texture::LoadWhenNeeded(path);
  ASSERT_TRUE(ahead);
  EXPECT_EQ(ahead->width(), 64);
  EXPECT_FALSE(ahead->HoldsPixels()) << "nothing is read before it is needed";
  ahead->SetLeavesWhenUnused(true);
  ahead->Prefetch();
  for (int i = 0; i < 1000 && Texture::DecodesRunning() > 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_EQ(std::as_const(*ahead).image().pixels, picture.pixels);
  EXPECT_TRUE(ahead->HoldsPixels());
  page.reset();
  Texture::LeaveUnused([](const Texture*) { return false; }, 1000, 120);
  EXPECT_GE(Texture::LeaveUnused([](const Texture*) { return false; }, 1120, 120), 1);
  EXPECT_FALSE(ahead->HoldsPixels());
  EXPECT_EQ(std::as_const(*ahead).image().pixels, picture.pixels) << "read again from its file";
  std::filesystem::remove(path);
}

// An atlas in pages: each sprite is found on its own page; the first page is read at once and stays, the others
// are read only when needed and may leave again. A page that does not exist is refused.
TEST(Atlas, PagesAreReadEachWhenNeeded) {
  const std::string dir = OutDir() + "/paged";
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(Noise(32, 16, 1).SavePng(dir + "/sheet.png"));
  ASSERT_TRUE(Noise(48, 24, 2).SavePng(dir + "/sheet_house.png"));
  {
    std::ofstream(dir + "/sheet.json") << R"({"pages":["sheet.png","sheet_house.png"],"sprites":[
        {"name":"btn","x":0,"y":0,"w":16,"h":16},{"name":"sofa","x":8,"y":4,"w":40,"h":20,"page":1}]})";
  }
  std::string error;
  Ptr<Atlas> atlas = Atlas::Load(dir + "/sheet.json", &error);
  ASSERT_TRUE(atlas) << error;
  ASSERT_EQ(atlas->pageCount(), 2);
  const SpriteFrame* btn = atlas->Find("btn");
  const SpriteFrame* sofa = atlas->Find("sofa");
  ASSERT_TRUE(btn && sofa);
  EXPECT_EQ(atlas->texture(*btn)->width(), 32);
  EXPECT_EQ(atlas->texture(*sofa)->width(), 48);
  EXPECT_EQ(atlas->texture(*sofa)->height(), 24);
  EXPECT_FALSE(atlas->texture(0)->leavesWhenUnused());
  EXPECT_TRUE(atlas->texture(1)->leavesWhenUnused());
  EXPECT_FALSE(atlas->texture(1)->HoldsPixels()) << "a page is not read before a sprite of it shows";
  EXPECT_EQ(std::as_const(*atlas->texture(1)).image().Pixel(47, 23), Noise(48, 24, 2).Pixel(47, 23));

  for (const char* bad : {R"({"pages":["sheet.png"],"sprites":[{"name":"x","x":0,"y":0,"w":4,"h":4,"page":1}]})",
                          R"({"pages":[],"sprites":[]})", R"({"pages":["sheet.png","gone.png"],"sprites":[]})"}) {
    {
      std::ofstream(dir + "/bad.json") << bad;
    }
    error.clear();
    EXPECT_FALSE(Atlas::Load(dir + "/bad.json", &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
  std::filesystem::remove_all(dir);
}

// A round sprite (a head in a round frame) covers the ellipse inside its rectangle and nothing beyond it; its
// picture is laid on as it would be on the rectangle, and only the last window pixel of the edge fades out.
TEST(SpriteMesh, ARoundSpriteShowsTheEllipseInsideItsRectangle) {
  SpriteFrame f{"head", 64, 0, 64, 64, 8, 8, 8, 8};
  for (SpriteKind kind : {SpriteKind::Simple, SpriteKind::Sliced}) {
    SpriteDraw s;
    s.frame = &f;
    s.textureWidth = 128, s.textureHeight = 64;
    s.width = 100, s.height = 60;  // an ellipse of half axes 50 and 30 about (60, 50)
    s.transform = Affine2::Translate(10, 20);
    s.kind = kind;  // a nine-slice is cut round as a whole picture
    s.round = true;
    Geometry g;
    BuildSprite(s, g);
    ASSERT_FALSE(g.Empty());
    int rim = 0, solid = 0;
    for (const DrawVertex& v : g.vertices) {
      const float ex = (v.x - 60) / 50, ey = (v.y - 50) / 30;
      EXPECT_LE(ex * ex + ey * ey, 1.001f) << v.x << "," << v.y;
      // The picture lies on the rectangle: u runs over the frame's columns 64 to 128 with x.
      EXPECT_NEAR(v.u, (64 + (v.x - 10) / 100 * 64) / 128, 1e-4f);
      EXPECT_NEAR(v.v, 1 - (v.y - 20) / 60, 1e-4f);
      if ((v.rgba >> 24) == 0) {
        ++rim;
        EXPECT_NEAR(ex * ex + ey * ey, 1, 0.001f);
      } else {
        ++solid;
        // Full colour reaches to within a pixel of the edge along the narrow axis.
        EXPECT_TRUE(ex * ex + ey * ey < 0.94f || std::fabs(std::hypot(v.x - 60, (v.y - 50) * 50 / 30) - 50) < 2);
      }
    }
    EXPECT_GE(rim, 32);
    EXPECT_EQ(solid, rim + 1);  // the centre and a full-colour ring inside the fading one
    // The centre shows the middle of the frame.
    EXPECT_FLOAT_EQ(g.vertices[0].x, 60);
    EXPECT_FLOAT_EQ(g.vertices[0].u, 0.75f);
  }
}

// The fading edge of a round sprite is one window pixel wide all round: along an ellipse's long axis as along its
// short one, and however the sprite's transform scales, stretches or turns it.
TEST(SpriteMesh, ARoundSpriteFadesOverOneWindowPixelAllRound) {
  const float turn = 0.5f;  // radians
  const Affine2 turned{
      std::cos(turn) * 1.5f, std::sin(turn) * 1.5f, -std::sin(turn) * 1.5f, std::cos(turn) * 1.5f, 40, 30};
  struct Case {
    const char* what;
    float w, h;
    Affine2 transform;
  } cases[] = {
      {"wider than tall", 100, 60, Affine2::Translate(10, 20)},
      {"stretched by its transform", 60, 60, Affine2::Scale(2, 0.5f)},
      {"scaled up", 40, 40, Affine2::Scale(3, 3)},
      {"turned and scaled", 50, 30, turned},
  };
  for (const Case& k : cases) {
    SpriteDraw s;
    s.width = k.w, s.height = k.h;
    s.transform = k.transform;
    s.round = true;
    Geometry g;
    BuildSprite(s, g);
    ASSERT_GT(g.vertices.size(), 3u) << k.what;
    // After the centre, the vertices come in pairs: the full-colour ring, then the clear edge at the same angle.
    for (size_t i = 1; i + 1 < g.vertices.size(); i += 2) {
      const DrawVertex &in = g.vertices[i], &edge = g.vertices[i + 1];
      ASSERT_EQ(edge.rgba >> 24, 0u) << k.what;
      EXPECT_NEAR(std::hypot(edge.x - in.x, edge.y - in.y), 1, 0.02f) << k.what << " at vertex " << i;
    }
  }
}

// Drawn, the corners of a round sprite's rectangle keep what was under them and its middle and edges show it.
TEST(Offscreen, ARoundSpriteLeavesItsCornersAsTheyWere) {
  std::string error;
  auto gl = GlContext::Headless(&error);
  ASSERT_TRUE(gl) << error;
  RenderTarget target;
  ASSERT_TRUE(target.Resize(120, 120));
  target.Bind();
  Ptr<Atlas> theme = PaintedTheme::Make();
  DrawList list;
  auto white = [&](float x, float y, float size, bool round, uint32_t rgba) {
    SpriteDraw s;
    s.frame = theme->Find("white");
    ASSERT_TRUE(s.frame);
    s.textureWidth = s.textureHeight = 512;
    s.width = s.height = size;
    s.transform = Affine2::Translate(x, y);
    s.round = round;
    s.rgba = rgba;
    Geometry g;
    BuildSprite(s, g);
    g.Append(list, theme->texture().get());
  };
  white(0, 0, 120, false, 0xFF000000u);   // black under everything
  white(10, 10, 100, true, 0xFFFFFFFFu);  // a white disc of radius 50 about (60, 60)
  list.Render(120, 120);
  Image shot = target.Read();
  auto bright = [&](int x, int y) { return shot.Pixel(x, 119 - y) >> 24; };  // red, rows from the bottom
  EXPECT_EQ(bright(60, 60), 0xFFu);
  EXPECT_EQ(bright(60, 106), 0xFFu);  // 46 up: inside the edge
  EXPECT_EQ(bright(14, 60), 0xFFu);
  EXPECT_EQ(bright(13, 13), 0u);  // the rectangle's corners stay black
  EXPECT_EQ(bright(106, 106), 0u);
  EXPECT_EQ(bright(60, 112), 0u);  // beyond the edge
}

TEST(SpriteMesh, AWhollyTransparentSpriteBuildsNothing) {
  SpriteDraw s;
  s.width = s.height = 10;
  Geometry g;
  s.rgba = 0x00FFFFFF;
  BuildSprite(s, g);
  EXPECT_TRUE(g.Empty());
  s.rgba = 0x01FFFFFF;
  BuildSprite(s, g);
  EXPECT_FALSE(g.Empty());
}

namespace {

// An upright quad from (x0, y0) to (x1, y1) in target pixels, in one colour (0xAABBGGRR).
void AddRect(DrawList& list, Texture* t, float x0, float y0, float x1, float y1, uint32_t rgba = 0xFFFFFFFFu) {
  DrawVertex v[4] = {
      {x0, y0, 0, 1, rgba, 0}, {x1, y0, 1, 1, rgba, 0}, {x1, y1, 1, 0, rgba, 0}, {x0, y1, 0, 0, rgba, 0}};
  list.AddQuad(t, v);
}

}  // namespace

TEST(DrawList, OnlyWhatCanShowThroughIsBlended) {
  std::string error;
  auto gl = GlContext::Headless(&error);
  ASSERT_TRUE(gl) << error;
  Image half(4, 4, 0x336699FFu);
  half.SetPixel(1, 2, 0x33669980u);
  Texture opaque(Image(4, 4, 0x336699FFu)), translucent(std::move(half)), later(Image(4, 4, 0x336699FFu));
  RenderTarget picture;
  ASSERT_TRUE(picture.Resize(4, 4));
  later.Bind();
  later.image().SetPixel(0, 3, 0x33669900u);  // a clear pixel comes in an update after the first upload
  later.MarkDirty(0, 3, 1, 1);
  struct Case {
    const char* what;
    Texture* texture;
    uint32_t rgba;
    bool blended;
  } cases[] = {
      {"an opaque picture in opaque colours", &opaque, 0xFFFFFFFFu, false},
      {"an opaque picture faded", &opaque, 0xFEFFFFFFu, true},
      {"a picture with one translucent pixel", &translucent, 0xFFFFFFFFu, true},
      {"a picture made clear in places later", &later, 0xFFFFFFFFu, true},
      {"a render target's picture", picture.texture().get(), 0xFFFFFFFFu, true},
  };
  for (const Case& c : cases) {
    DrawList list;
    AddRect(list, c.texture, 0, 0, 8, 8, c.rgba);
    c.texture->Bind();
    EXPECT_EQ(list.commands()[0].Blended(*c.texture), c.blended) << c.what;
  }
  // One faded corner makes the whole batch blend.
  DrawList list;
  AddRect(list, &opaque, 0, 0, 8, 8);
  AddRect(list, &opaque, 8, 0, 16, 8, 0x80FFFFFFu);
  ASSERT_EQ(list.DrawCalls(), 1);
  EXPECT_TRUE(list.commands()[0].Blended(opaque));
}

TEST(DrawList, AnOpaqueDrawOverTheWholeTargetHidesWhatIsUnder) {
  std::string error;
  auto gl = GlContext::Headless(&error);
  ASSERT_TRUE(gl) << error;
  RenderTarget target;
  ASSERT_TRUE(target.Resize(32, 16));
  target.Bind();
  Image spotted(4, 4, 0x204060FFu);
  spotted.SetPixel(0, 0, 0x20406000u);
  Texture wall(Image(4, 4, 0x336699FFu)), glass(std::move(spotted)), badge(Image(4, 4, 0xFFCC0080u));
  struct Case {
    const char* what;
    float x0, y0, x1, y1;
    uint32_t rgba;
    Texture* texture;
    PixelRect clip;
    int hidden;
  } cases[] = {
      {"the whole target", 0, 0, 32, 16, 0xFFFFFFFFu, &wall, {}, 2},
      {"beyond the target", -5, -5, 40, 20, 0xFFFFFFFFu, &wall, {}, 2},
      {"a clip as large as the target", 0, 0, 32, 16, 0xFFFFFFFFu, &wall, {0, 0, 32, 16, true}, 2},
      {"a pixel short", 0, 0, 31, 16, 0xFFFFFFFFu, &wall, {}, 0},
      {"clipped to a part", 0, 0, 32, 16, 0xFFFFFFFFu, &wall, {0, 0, 16, 16, true}, 0},
      {"faded", 0, 0, 32, 16, 0xF0FFFFFFu, &wall, {}, 0},
      {"a picture with a clear pixel", 0, 0, 32, 16, 0xFFFFFFFFu, &glass, {}, 0},
  };
  for (const Case& c : cases) {
    DrawList list;
    AddRect(list, &glass, 2, 2, 10, 10);
    bool passRan = false;
    list.AddPass([&](const DrawPassContext&) { passRan = true; }, {0, 0, 32, 16, true});
    list.SetClip(c.clip);
    AddRect(list, c.texture, c.x0, c.y0, c.x1, c.y1, c.rgba);
    list.SetClip({});
    AddRect(list, &badge, 4, 4, 8, 8);
    list.Render(32, 16);
    EXPECT_EQ(list.lastRender().hidden, c.hidden) << c.what;
    EXPECT_EQ(passRan, c.hidden == 0) << c.what;
    EXPECT_EQ(list.lastRender().drawn, 4 - c.hidden) << c.what;
  }
  RenderTarget::Unbind(32, 16);
}

// The backdrop under a 3D view, kept from one frame to the next: the frames look as if it were drawn each time,
// and any change to it is drawn.
TEST(DrawList, AnUnchangedBackdropIsCopiedBackAndAChangedOneDrawn) {
  std::string error;
  auto gl = GlContext::Headless(&error);
  ASSERT_TRUE(gl) << error;
  RenderTarget target;
  ASSERT_TRUE(target.Resize(32, 16));
  Texture sky(Image(4, 4, 0x3366CCFFu)), badge(Image(4, 4, 0xFFCC0080u));
  int passes = 0;
  auto build = [&](DrawList& list, float badgeX) {
    list.Clear();
    AddRect(list, &sky, 0, 0, 32, 16);
    AddRect(list, &badge, badgeX, 2, badgeX + 6, 8);
    list.SetClip({20, 0, 12, 16, true});
    list.AddPass(
        [&](const DrawPassContext&) {
          ++passes;
          glClearColor(0, 1, 0, 1);  // inside the clip that is set as the scissor
          glClear(GL_COLOR_BUFFER_BIT);
        },
        {20, 0, 12, 16, true});
    list.SetClip({});
    AddRect(list, &badge, 24, 10, 30, 14);
  };
  // Each frame starts from red, as a window's frame starts from whatever was left in it.
  auto frame = [&](DrawList& list) {
    target.Bind();
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    list.Render(32, 16);
    return target.Read();
  };
  DrawList list;
  build(list, 2);
  Image first = frame(list);
  EXPECT_FALSE(list.lastRender().backdropKept);
  frame(list);  // the same again: now it is kept
  EXPECT_FALSE(list.lastRender().backdropKept);
  build(list, 2);  // built anew the same way, as the UI does after any change
  Image kept = frame(list);
  EXPECT_TRUE(list.lastRender().backdropKept);
  EXPECT_EQ(kept.pixels, first.pixels);
  EXPECT_EQ(kept.Pixel(25, 8) >> 8, 0x00FF00u);  // the pass still drew over it
  EXPECT_EQ(passes, 3);

  // A moved badge is drawn where it now is.
  build(list, 10);
  Image moved = frame(list);
  EXPECT_FALSE(list.lastRender().backdropKept);
  EXPECT_NE(moved.Pixel(12, 10), first.Pixel(12, 10));
  EXPECT_EQ(moved.Pixel(4, 10), first.Pixel(1, 1));
  frame(list);
  EXPECT_EQ(frame(list).pixels, moved.pixels);
  EXPECT_TRUE(list.lastRender().backdropKept);

  // New pixels in the sky's picture are drawn at once.
  sky.image().Fill(0, 0, 4, 4, 0x884422FFu);
  sky.MarkDirty();
  Image repainted = frame(list);
  EXPECT_FALSE(list.lastRender().backdropKept);
  EXPECT_EQ(repainted.Pixel(1, 1), 0x884422FFu);
  RenderTarget::Unbind(32, 16);
}

// Over a target cleared first, draws that cover only part of it are kept too, and what they leave shows the colour.
TEST(DrawList, DrawsOverAClearedTargetAreKeptWithoutCoveringIt) {
  std::string error;
  auto gl = GlContext::Headless(&error);
  ASSERT_TRUE(gl) << error;
  RenderTarget target;
  ASSERT_TRUE(target.Resize(32, 16));
  Texture badge(Image(4, 4, 0xFFCC0080u));
  DrawList list;
  AddRect(list, &badge, 2, 2, 10, 10);
  auto frame = [&](const Color& background) {
    target.Bind();
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    list.RenderOnto(32, 16, background);
    return target.Read();
  };
  Image first = frame(Color::Black());
  EXPECT_EQ(first.Pixel(20, 4), 0x000000FFu);
  frame(Color::Black());
  Image kept = frame(Color::Black());
  EXPECT_TRUE(list.lastRender().backdropKept);
  EXPECT_EQ(kept.pixels, first.pixels);
  // Another colour under the same draws is drawn anew.
  Image white = frame(Color::White());
  EXPECT_FALSE(list.lastRender().backdropKept);
  EXPECT_EQ(white.Pixel(20, 4), 0xFFFFFFFFu);
  // Without a clear, draws that leave part of the target uncovered are drawn every frame.
  for (int i = 0; i < 3; ++i) {
    list.Render(32, 16);
    EXPECT_FALSE(list.lastRender().backdropKept);
  }
  RenderTarget::Unbind(32, 16);
}

// A pass that says it paints all of its viewport takes the screen's clear over when it comes first and covers the
// whole target: the target is not cleared under it, and it is told the colour to clear what it leaves to. Anywhere
// else the target is cleared as before, and the pass is told nothing.
TEST(DrawList, APassThatPaintsTheWholeTargetFirstTakesTheClearOver) {
  std::string error;
  auto gl = GlContext::Headless(&error);
  ASSERT_TRUE(gl) << error;
  RenderTarget target;
  ASSERT_TRUE(target.Resize(32, 16));
  Texture badge(Image(4, 4, 0xFFCC0080u));
  struct Case {
    const char* what;
    bool paints;
    PixelRect viewport, clip;
    bool badgeFirst;
    bool takesOver;
  } cases[] = {
      {"a painting pass over the whole target", true, {0, 0, 32, 16, true}, {}, false, true},
      {"one reaching past the target", true, {-4, -2, 40, 20, true}, {}, false, true},
      {"one clipped to the target", true, {0, 0, 32, 16, true}, {0, 0, 32, 16, true}, false, true},
      {"a pass that does not say it paints", false, {0, 0, 32, 16, true}, {}, false, false},
      {"a painting pass a pixel short", true, {0, 0, 31, 16, true}, {}, false, false},
      {"one clipped to a part", true, {0, 0, 32, 16, true}, {0, 0, 16, 16, true}, false, false},
      {"one after a draw", true, {0, 0, 32, 16, true}, {}, true, false},
  };
  for (const Case& c : cases) {
    DrawList list;
    if (c.badgeFirst) AddRect(list, &badge, 2, 2, 6, 6);
    std::vector<const Color*> told;
    list.SetClip(c.clip);
    // It paints nothing itself, so what the target held before shows wherever the list did not clear.
    list.AddPass([&](const DrawPassContext& ctx) { told.push_back(ctx.underlay); }, c.viewport, 1, c.paints);
    list.SetClip({});
    AddRect(list, &badge, 24, 10, 30, 14);
    target.Bind();
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const Color white = Color::White();
    list.RenderOnto(32, 16, white);
    Image img = target.Read();
    ASSERT_EQ(told.size(), 1u) << c.what;
    EXPECT_EQ(told[0] != nullptr, c.takesOver) << c.what;
    if (told[0]) EXPECT_EQ(PackColor(*told[0]), PackColor(white)) << c.what;
    EXPECT_EQ(list.lastRender().clearLeftToPass, c.takesOver) << c.what;
    EXPECT_EQ(img.Pixel(20, 4), c.takesOver ? 0xFF0000FFu : 0xFFFFFFFFu) << c.what;
  }

  // A pass that fails leaves the colour it was told, not the frame before.
  DrawList list;
  list.AddPass([](const DrawPassContext&) { throw std::runtime_error("no scene"); }, {0, 0, 32, 16, true}, 1, true);
  target.Bind();
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  list.RenderOnto(32, 16, Color::White());
  EXPECT_EQ(target.Read().Pixel(20, 4), 0xFFFFFFFFu);
  RenderTarget::Unbind(32, 16);
}

// Rectangles apart keep boxes of their own; those near enough, or overlapping, share one; too many boxes join where
// joining costs least.
TEST(DrawList, BoxesAroundChangesJoinOnlyWhatLiesNear) {
  struct Case {
    const char* what;
    std::vector<PixelRect> rects;
    long slack;
    size_t most;
    std::vector<PixelRect> boxes;
  } cases[] = {
      {"nothing", {}, 10, 4, {}},
      {"no area", {{5, 5, 0, 4, true}, {1, 1, 3, -1, true}}, 10, 4, {}},
      {"apart", {{0, 0, 4, 4, true}, {50, 50, 4, 4, true}}, 10, 4, {{0, 0, 4, 4, true}, {50, 50, 4, 4, true}}},
      {"overlapping", {{0, 0, 4, 4, true}, {1, 0, 4, 4, true}}, 0, 4, {{0, 0, 5, 4, true}}},
      {"a cross: drawing the middle twice costs less",
       {{0, 4, 12, 4, true}, {4, 0, 4, 12, true}},
       0,
       4,
       {{0, 4, 12, 4, true}, {4, 0, 4, 12, true}}},
      {"near enough", {{0, 0, 4, 4, true}, {5, 0, 4, 4, true}}, 4, 4, {{0, 0, 9, 4, true}}},
      {"a box that grows takes in one it reaches now",
       {{0, 0, 4, 4, true}, {20, 0, 4, 4, true}, {4, 0, 16, 4, true}},
       0,
       4,
       {{0, 0, 24, 4, true}}},
      {"too many: the nearest two join",
       {{0, 0, 2, 2, true}, {100, 0, 2, 2, true}, {0, 100, 2, 2, true}, {100, 100, 2, 2, true}, {104, 100, 2, 2, true}},
       0,
       4,
       {{0, 0, 2, 2, true}, {100, 0, 2, 2, true}, {0, 100, 2, 2, true}, {100, 100, 6, 2, true}}},
  };
  for (const Case& c : cases) EXPECT_EQ(BoxesAround(c.rects, c.slack, c.most), c.boxes) << c.what;
}

// A kept frame draws again only around what changed since the frame before, in a box for each change that lies
// apart from the others, and always ends as the same list drawn whole would, whatever the target held before.
TEST(DrawList, AKeptFrameDrawsAgainOnlyAroundWhatChanged) {
  std::string error;
  auto gl = GlContext::Headless(&error);
  ASSERT_TRUE(gl) << error;
  constexpr int kW = 64, kH = 32;
  RenderTarget target;
  ASSERT_TRUE(target.Resize(kW, kH));
  Texture sky(Image(4, 4, 0x3366CCFFu)), badge(Image(4, 4, 0xFFCC0080u)), flag(Image(4, 4, 0x22AA44FFu));
  struct Scene {
    float badgeX = 4, flagX = 40;
    uint32_t badgeTint = 0xFFFFFFFFu;
    bool passTells = true;
    PixelRect passChange{0, 0, 0, 0, true};  // what the pass says it changes
    PixelRect passChange2{0, 0, 0, 0, true};
    bool passFails = false;
  };
  int passDraws = 0;
  auto build = [&](DrawList& list, const Scene& s) {
    list.Clear();
    AddRect(list, &sky, 0, 0, kW, kH);
    AddRect(list, &badge, s.badgeX, 2, s.badgeX + 6, 8, s.badgeTint);
    AddRect(list, &flag, s.flagX, 20, s.flagX + 4, 28);
    list.SetClip({48, 0, 16, 16, true});
    DrawPass pass = [&passDraws, s](const DrawPassContext&) {
      ++passDraws;
      if (s.passFails) throw std::runtime_error("no scene");
      glClearColor(0, 1, 0, 1);  // inside the clip that is set as the scissor
      glClear(GL_COLOR_BUFFER_BIT);
    };
    if (s.passTells)
      pass.changes = [s](const DrawPassContext&, std::vector<PixelRect>& changed) {
        changed.push_back(s.passChange);
        changed.push_back(s.passChange2);
        return true;
      };
    list.AddPass(pass, {48, 0, 16, 16, true});
    list.SetClip({});
  };
  // Each frame starts from red, as a window's frame starts from whatever was left in it.
  auto draw = [&](DrawList& list) {
    target.Bind();
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    list.RenderOnto(kW, kH, Color::Black());
    Image img = target.Read();
    RenderTarget::Unbind(kW, kH);
    return img;
  };
  auto whole = [&](const Scene& s) {
    DrawList plain;
    build(plain, s);
    return draw(plain);
  };
  DrawList list;
  list.SetKeepFrame(true);
  Scene s;
  build(list, s);
  EXPECT_EQ(draw(list).pixels, whole(s).pixels);
  EXPECT_TRUE(list.lastRender().frameKept);
  EXPECT_FALSE(list.lastRender().redrawn.on);  // the first frame is drawn whole
  build(list, s);                              // built anew the same way, as the UI does after any change
  passDraws = 0;
  EXPECT_EQ(draw(list).pixels, whole(s).pixels);
  EXPECT_TRUE(list.lastRender().redrawn.on);
  EXPECT_EQ(list.lastRender().redrawn.w, 0);
  EXPECT_EQ(passDraws, 1) << "only the reference drew the pass";

  // x, y, w, h of the box round what is drawn again (in GL's pixels, y up), or all of it, and the boxes drawn.
  struct Case {
    const char* what;
    std::function<void(Scene&)> change;
    PixelRect redrawn;  // off: all of the target
    std::vector<PixelRect> boxes;
  } cases[] = {
      {"a moved badge: its old place and its new",
       [](Scene& s) { s.badgeX = 10; },
       {3, 1, 14, 8, true},
       {{3, 1, 14, 8, true}}},
      {"a new tint", [](Scene& s) { s.badgeTint = 0xFF8080FFu; }, {9, 1, 8, 8, true}, {{9, 1, 8, 8, true}}},
      {"what the pass says",
       [](Scene& s) { s.passChange = {50, 4, 6, 6, true}; },
       {50, 4, 6, 6, true},
       {{50, 4, 6, 6, true}}},
      {"a pass's change kept to its clip",
       [](Scene& s) { s.passChange = {40, 10, 20, 20, true}; },
       {48, 10, 12, 6, true},
       {{48, 10, 12, 6, true}}},
      {"a pass that cannot tell: its viewport",
       [](Scene& s) { s.passTells = false; },
       {48, 0, 16, 16, true},
       {{48, 0, 16, 16, true}}},
      {"two changes apart: a box for each",
       [](Scene& s) { s.badgeX = 12, s.flagX = 30; },
       {9, 1, 36, 28, true},
       {{9, 1, 10, 8, true}, {29, 19, 16, 10, true}}},
      {"two changes of one pass: one box, the pass drawn once",
       [](Scene& s) { s.passChange = {49, 1, 2, 2, true}, s.passChange2 = {61, 13, 2, 2, true}; },
       {49, 1, 14, 14, true},
       {{49, 1, 14, 14, true}}},
      {"a flag moved a little way: one box round its old place and its new",
       [](Scene& s) { s.flagX = 46; },
       {29, 19, 22, 10, true},
       {{29, 19, 22, 10, true}}},
  };
  Scene before = s;
  for (const Case& c : cases) {
    s = before;
    build(list, s);
    draw(list);  // as it was
    c.change(s);
    build(list, s);
    passDraws = 0;
    Image img = draw(list);
    const PixelRect r = list.lastRender().redrawn;
    EXPECT_EQ(r, c.redrawn) << c.what << ": " << r.x << "," << r.y << " " << r.w << "x" << r.h;
    EXPECT_EQ(list.lastRender().boxes, c.boxes) << c.what;
    long pixels = 0;
    for (const PixelRect& b : c.boxes) pixels += long(b.w) * b.h;
    EXPECT_EQ(list.lastRender().redrawnPixels, pixels) << c.what;
    EXPECT_EQ(img.pixels, whole(s).pixels) << c.what;
    before = s;
    before.passTells = true, before.passChange = before.passChange2 = {0, 0, 0, 0, true};
  }

  // New pixels in a picture: where it is drawn.
  s = {};
  build(list, s);
  draw(list);
  flag.image().Fill(0, 0, 4, 4, 0x884422FFu);
  flag.MarkDirty();
  Image repainted = draw(list);
  EXPECT_EQ(list.lastRender().redrawn, (PixelRect{39, 19, 6, 10, true}));
  EXPECT_EQ(repainted.pixels, whole(s).pixels);

  // A pass that fails leaves the next frame to be drawn whole; another background is drawn whole at once.
  s.passFails = true;
  s.passTells = false;
  build(list, s);
  draw(list);
  s.passFails = false;
  s.passTells = true;
  build(list, s);
  EXPECT_EQ(draw(list).pixels, whole(s).pixels);
  EXPECT_FALSE(list.lastRender().redrawn.on);
  target.Bind();
  list.RenderOnto(kW, kH, Color::White());
  RenderTarget::Unbind(kW, kH);
  EXPECT_FALSE(list.lastRender().redrawn.on);

  // Switched off, the list draws straight to the target again.
  list.SetKeepFrame(false);
  draw(list);
  EXPECT_FALSE(list.lastRender().frameKept);
}

// A pass asked what it changes may reach GL on the way, as a 3D view does when it sends a model new to it, and
// leave vertex arrays and buffers of its own bound: the kept frame's draws after it still draw the list's own.
TEST(DrawList, AKeptFrameDrawsItsOwnAfterAPassToldWhatChanged) {
  std::string error;
  auto gl = GlContext::Headless(&error);
  ASSERT_TRUE(gl) << error;
  constexpr int kW = 32, kH = 32;
  RenderTarget target;
  ASSERT_TRUE(target.Resize(kW, kH));
  Texture sky(Image(4, 4, 0x3366CCFFu)), badge(Image(4, 4, 0xFFCC00FFu));
  // Another renderer's arrays: one vertex at the origin, and indices that all name it.
  GLuint vao = 0, buffers[2] = {};
  glGenVertexArrays(1, &vao);
  glGenBuffers(2, buffers);
  glBindVertexArray(vao);
  const float origin[4] = {};
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, sizeof(origin), origin, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  const std::vector<uint32_t> none(1024, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(none.size() * 4), none.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  float badgeX = 2;
  auto build = [&](DrawList& list) {
    list.Clear();
    AddRect(list, &sky, 0, 0, kW, kH);
    AddRect(list, &badge, badgeX, 2, badgeX + 6, 8);
    DrawPass pass = [](const DrawPassContext&) {};
    pass.changes = [&](const DrawPassContext&, std::vector<PixelRect>&) {
      glBindVertexArray(vao);
      glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
      return true;
    };
    list.AddPass(pass, {24, 24, 8, 8, true});
  };
  auto draw = [&](DrawList& list) {
    target.Bind();
    list.RenderOnto(kW, kH, Color::Black());
    Image img = target.Read();
    RenderTarget::Unbind(kW, kH);
    return img;
  };
  DrawList list, plain;
  list.SetKeepFrame(true);
  build(list);
  draw(list);
  badgeX = 12;
  build(list);
  build(plain);
  Image kept = draw(list);
  EXPECT_TRUE(list.lastRender().redrawn.on);
  EXPECT_GT(list.lastRender().redrawn.w, 0);
  EXPECT_EQ(kept.pixels, draw(plain).pixels);
  glDeleteVertexArrays(1, &vao);
  glDeleteBuffers(2, buffers);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// A pass that moves over all of the target goes, with what is drawn over it, straight to the target and shows
// what the list shows without a kept frame; one that moves over part of it, or stands, is drawn through the kept
// frame as ever.
TEST(DrawList, AFrameAMovingPassChangesWhollyGoesPastTheKeptFrame) {
  std::string error;
  auto gl = GlContext::Headless(&error);
  ASSERT_TRUE(gl) << error;
  constexpr int kW = 32, kH = 32;
  RenderTarget target;
  ASSERT_TRUE(target.Resize(kW, kH));
  Texture badge(Image(4, 4, 0xFFCC00FFu));
  struct Case {
    const char* what;
    PixelRect viewport, clip;
    bool moving, left;
  } cases[] = {
      {"moving over the whole target", {0, 0, kW, kH, true}, {}, true, true},
      {"standing over the whole target", {0, 0, kW, kH, true}, {}, false, false},
      {"moving over half of it", {0, 0, kW / 2, kH, true}, {}, true, false},
      {"moving, clipped to half of it", {0, 0, kW, kH, true}, {0, 0, kW, kH / 2, true}, true, false},
  };
  for (const Case& c : cases) {
    float shade = 0;
    auto build = [&](DrawList& list) {
      list.Clear();
      list.SetClip(c.clip);
      DrawPass pass = [&](const DrawPassContext& ctx) {
        PixelRect r = ctx.viewport.Intersect(ctx.clip);
        if (ctx.redraw && ctx.redraw->on) r = r.Intersect(*ctx.redraw);
        glEnable(GL_SCISSOR_TEST);
        glScissor(r.x, r.y, r.w, r.h);
        glClearColor(shade, 0.5f, 1 - shade, 1);
        glClear(GL_COLOR_BUFFER_BIT);
      };
      pass.moving = [&](const DrawPassContext&) { return c.moving; };
      list.AddPass(pass, c.viewport, 1, true);
      list.SetClip({});
      AddRect(list, &badge, 4, 4, 12, 12);
    };
    auto draw = [&](DrawList& list) {
      target.Bind();
      list.RenderOnto(kW, kH, Color::Black());
      Image img = target.Read();
      RenderTarget::Unbind(kW, kH);
      return img;
    };
    DrawList list, plain;
    list.SetKeepFrame(true);
    for (int frame = 0; frame < 3; ++frame) {
      shade = 0.25f * static_cast<float>(frame);
      build(list);
      build(plain);
      const Image kept = draw(list);
      EXPECT_EQ(list.lastRender().frameLeft, c.left) << c.what << ", frame " << frame;
      EXPECT_EQ(list.lastRender().frameKept, !c.left) << c.what << ", frame " << frame;
      EXPECT_EQ(kept.pixels, draw(plain).pixels) << c.what << ", frame " << frame;
    }
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// A pass drawn into a kept frame is told since which frame the draws under it, where it paints, stand as they
// do: a change beside it or over it leaves the mark, one under it (a draw moved in, one gone) sets it anew.
TEST(DrawList, APassIsToldSinceWhenWhatLiesUnderItStands) {
  std::string error;
  auto gl = GlContext::Headless(&error);
  ASSERT_TRUE(gl) << error;
  constexpr int kW = 32, kH = 32;
  RenderTarget target;
  ASSERT_TRUE(target.Resize(kW, kH));
  Texture sky(Image(4, 4, 0x3366CCFFu)), badge(Image(4, 4, 0xFFCC00FFu));
  struct Scene {
    float badgeX = 2;  // the badge under the pass, from x 16 on, or beside it
    bool badgeShown = true;
    float overX = 18;  // a mark drawn over the pass
  };
  uint64_t told = 0, frame = 0;
  DrawList list;
  list.SetKeepFrame(true);
  auto draw = [&](const Scene& s) {
    list.Clear();
    AddRect(list, &sky, 0, 0, kW, kH);
    if (s.badgeShown) AddRect(list, &badge, s.badgeX, 18, s.badgeX + 6, 24);
    DrawPass pass = [&](const DrawPassContext& ctx) { told = ctx.underSince, frame = ctx.frame; };
    // It changes all of its viewport every frame, so that each frame draws it.
    pass.changes = [](const DrawPassContext& ctx, std::vector<PixelRect>& changed) {
      changed.push_back(ctx.viewport);
      return true;
    };
    list.AddPass(pass, {16, 16, 16, 16, true});
    AddRect(list, &badge, s.overX, 26, s.overX + 4, 30);
    target.Bind();
    list.RenderOnto(kW, kH, Color::Black());
    RenderTarget::Unbind(kW, kH);
  };
  struct Step {
    const char* what;
    Scene scene;
    bool anew;  // the mark is this frame's
  };
  const Step steps[] = {
      {"the first frame", {}, true},
      {"the same again", {}, false},
      {"the badge moved beside the pass", {4, true, 18}, false},
      {"the mark over the pass moved", {4, true, 22}, false},
      {"the badge moved under the pass", {18, true, 22}, true},
      {"the same again", {18, true, 22}, false},
      {"the badge gone from under it", {18, false, 22}, true},
      {"the same again", {18, false, 22}, false},
  };
  uint64_t mark = 0;
  for (const Step& step : steps) {
    draw(step.scene);
    ASSERT_NE(frame, 0u) << step.what << ": the pass was not drawn into a kept frame";
    if (step.anew) {
      EXPECT_EQ(told, frame) << step.what;
      mark = told;
    } else {
      EXPECT_EQ(told, mark) << step.what;
    }
  }
  // A frame drawn straight to the target, not kept, tells nothing.
  list.SetKeepFrame(false);
  draw(steps[0].scene);
  EXPECT_EQ(told, 0u);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(TextureOpacity, OnlyPartsWhollyOpaqueInWhatGlHoldsCount) {
  std::string error;
  auto gl = GlContext::Headless(&error);
  ASSERT_TRUE(gl) << error;
  // A frame with a clear ring two texels wide round an opaque middle; a wide strip opaque from 10 to 130, across
  // words of the bits kept; a picture opaque everywhere; one translucent everywhere.
  Image ring(16, 8, 0x33669900u);
  ring.Fill(2, 2, 12, 4, 0x336699FFu);
  Image strip(150, 2, 0x33669900u);
  strip.Fill(10, 0, 120, 2, 0x336699FFu);
  Texture frame(std::move(ring)), wide(std::move(strip)), solid(Image(8, 8, 0x336699FFu)),
      glass(Image(8, 8, 0x336699FEu));
  RenderTarget picture;
  ASSERT_TRUE(picture.Resize(8, 8));
  EXPECT_FALSE(solid.OpaqueWithin(0, 0, 8, 8)) << "nothing is known before the first upload";
  for (Texture* t : {&frame, &wide, &solid, &glass}) t->Bind();
  struct Case {
    const char* what;
    Texture* texture;
    int x0, y0, x1, y1;
    bool opaque;
  } cases[] = {
      {"the frame's middle", &frame, 2, 2, 14, 6, true},
      {"one texel of its middle", &frame, 13, 5, 14, 6, true},
      {"its middle and a texel of the ring", &frame, 1, 2, 14, 6, false},
      {"its middle and a row of the ring below", &frame, 2, 2, 14, 7, false},
      {"the whole frame", &frame, 0, 0, 16, 8, false},
      {"the strip's opaque run", &wide, 10, 0, 130, 2, true},
      {"a texel before it", &wide, 9, 0, 130, 2, false},
      {"a texel after it", &wide, 10, 0, 131, 2, false},
      {"across a word's end", &wide, 60, 1, 70, 2, true},
      {"a word's last texel alone", &wide, 63, 0, 64, 2, true},
      {"an opaque picture", &solid, 0, 0, 8, 8, true},
      {"beyond the picture", &solid, 0, 0, 9, 8, false},
      {"before it", &solid, -1, 0, 4, 4, false},
      {"no texel at all", &solid, 3, 3, 3, 5, false},
      {"a translucent picture", &glass, 0, 0, 1, 1, false},
      {"a render target's picture", picture.texture().get(), 0, 0, 1, 1, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.texture->OpaqueWithin(c.x0, c.y0, c.x1, c.y1), c.opaque) << c.what;
  EXPECT_TRUE(frame.anyOpaque());
  EXPECT_FALSE(glass.anyOpaque());
  // The widest run of columns opaque over every row of a part, and the tallest of rows opaque all along.
  using Runs = Texture::OpaqueRuns;
  EXPECT_EQ(frame.OpaqueRunsWithin(0, 0, 16, 8), Runs{}) << "every column and row crosses the ring";
  EXPECT_EQ(frame.OpaqueRunsWithin(0, 2, 16, 6), (Runs{2, 14, 0, 0})) << "the middle's rows, their clear ends";
  EXPECT_EQ(frame.OpaqueRunsWithin(2, 0, 14, 8), (Runs{0, 0, 2, 6})) << "the middle's columns, their clear ends";
  EXPECT_EQ(frame.OpaqueRunsWithin(4, 3, 10, 5), (Runs{4, 10, 3, 5})) << "inside the middle";
  EXPECT_EQ(wide.OpaqueRunsWithin(0, 0, 150, 2), (Runs{10, 130, 0, 0})) << "across words of bits";
  EXPECT_EQ(solid.OpaqueRunsWithin(1, 2, 5, 6), (Runs{1, 5, 2, 6}));
  EXPECT_EQ(solid.OpaqueRunsWithin(1, 2, 9, 6), Runs{}) << "beyond the picture";

  // Updates after the first upload: a clear texel in the frame's middle, a clear corner in the opaque picture, and
  // the translucent picture made opaque in its top rows.
  frame.image().SetPixel(8, 3, 0x33669980u);
  frame.MarkDirty(8, 3, 1, 1);
  solid.image().SetPixel(0, 0, 0x33669900u);
  solid.MarkDirty(0, 0, 1, 1);
  glass.image().Fill(0, 0, 8, 2, 0x336699FFu);
  glass.MarkDirty(0, 0, 8, 2);
  for (Texture* t : {&frame, &solid, &glass}) t->Bind();
  EXPECT_FALSE(frame.OpaqueWithin(2, 2, 14, 6));
  EXPECT_TRUE(frame.OpaqueWithin(9, 2, 14, 6));
  EXPECT_FALSE(solid.opaque());
  EXPECT_FALSE(solid.OpaqueWithin(0, 0, 8, 8));
  EXPECT_TRUE(solid.OpaqueWithin(1, 0, 8, 8));
  EXPECT_TRUE(glass.OpaqueWithin(0, 0, 8, 2));
  EXPECT_FALSE(glass.OpaqueWithin(0, 0, 8, 3));
}

namespace {
// A window's frame: a 16x16 picture with a clear ring two texels wide (its round corners) and nine-slice borders of
// four, so that only its middle slice is opaque; drawn over `x0, y0` to `x1, y1`.
// A picture of `size` (with borders of `border`) has the same ring.
Image WindowPicture(int size = 16) {
  Image img(size, size, 0x00000000u);
  img.Fill(2, 2, size - 4, size - 4, 0xE0D0B0FFu);
  return img;
}
void AddWindow(DrawList& list, Texture* t, float x0, float y0, float x1, float y1, int border = 4) {
  const int size = t->width();
  const SpriteFrame frame{"window", 0, 0, size, size, border, border, border, border};
  SpriteDraw d;
  d.frame = &frame;
  d.textureWidth = d.textureHeight = size;
  d.kind = SpriteKind::Sliced;
  d.width = x1 - x0, d.height = y1 - y0;
  d.transform = Affine2::Translate(x0, y0);
  Geometry g;
  BuildSprite(d, g);
  g.Append(list, t);
}
}  // namespace

// A 3D pass's stand-in: its viewport (within the box to redraw) in dark blue, with a red figure in it.
static void PaintViewWithFigure(const DrawPassContext& ctx, const PixelRect& figure) {
  PixelRect box = ctx.viewport;
  if (ctx.redraw && ctx.redraw->on) box = box.Intersect(*ctx.redraw);
  glEnable(GL_SCISSOR_TEST);
  glScissor(box.x, box.y, box.w, box.h);
  glClearColor(0, 0, 0.5f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  const PixelRect f = box.Intersect(figure);
  glScissor(f.x, f.y, std::max(0, f.w), std::max(0, f.h));
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

// The list drawn, kept frame or not, onto `target` cleared to magenta first (what no draw paints), read back.
static Image DrawOntoCleared(RenderTarget& target, DrawList& list, int w, int h) {
  target.Bind();
  glClearColor(1, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  list.RenderOnto(w, h, Color::Black());
  Image img = target.Read();
  RenderTarget::Unbind(w, h);
  return img;
}

// Keeps `list`'s frame and draws scene `s` into it, as `build(list, scene, tells)` lays a scene out, until the frame
// stands. Returns how a scene is drawn whole into a fresh list: the pixels that each kept frame must show.
template <class Scene, class Build>
auto SettleKept(DrawList& list, RenderTarget& target, const Build& build, const Scene& s, int w, int h) {
  list.SetKeepFrame(true);
  for (int i = 0; i < 3; ++i) build(list, s, true), DrawOntoCleared(target, list, w, h);
  return [&target, &build, w, h](const Scene& scene) {
    DrawList plain;
    build(plain, scene, false);
    return DrawOntoCleared(target, plain, w, h);
  };
}

// A view over the whole target that paints `figure` (PaintViewWithFigure), counting its draws in `draws`. One that
// `tells` keeps where it last drew the figure in `drawn` and names the old place and the new as what changed.
static void AddFigureView(DrawList& list, int& draws, PixelRect& drawn, const PixelRect& figure, bool tells, int w,
                          int h) {
  DrawPass pass = [&draws, &drawn, figure, tells](const DrawPassContext& ctx) {
    ++draws;
    if (tells) drawn = figure;
    PaintViewWithFigure(ctx, figure);
  };
  if (tells)
    pass.changes = [&drawn, figure](const DrawPassContext&, std::vector<PixelRect>& changed) {
      if (!(drawn == figure)) changed.push_back(drawn), changed.push_back(figure);
      return true;
    };
  list.AddPass(pass, {0, 0, w, h, true}, 1, true);
}

// A 3D view's stand-in under a window whose middle is opaque: what changes under the middle is not drawn, nor is
// the view where the window hides it, and every frame shows what a whole frame shows.
TEST(DrawList, AKeptFrameLeavesOutWhatAnOpaqueWindowHides) {
  std::string error;
  auto gl = GlContext::Headless(&error);
  ASSERT_TRUE(gl) << error;
  constexpr int kW = 64, kH = 32;
  RenderTarget target;
  ASSERT_TRUE(target.Resize(kW, kH));
  Texture window(WindowPicture()), line(Image(4, 4, 0x20202080u));
  // The view paints its viewport dark blue with a red figure of 8 by 8 at `figure`; it tells where the figure was
  // when it last drew and where it is now. The window spans x 16 to 64: its middle, 20 to 60 by 4 to 28, is opaque.
  struct Scene {
    int figureX = 30, figureY = 10;
    float lineY = 8;
    bool window = true;
  };
  int passDraws = 0;
  PixelRect drawnFigure{0, 0, 0, 0, true};
  auto build = [&](DrawList& list, const Scene& s, bool tells) {
    list.Clear();
    const PixelRect figure{s.figureX, s.figureY, 8, 8, true};
    AddFigureView(list, passDraws, drawnFigure, figure, tells, kW, kH);
    if (s.window) {
      AddWindow(list, &window, 16, 0, 64, 32);
      AddRect(list, &line, 24, s.lineY, 56, s.lineY + 4);  // a line of the window's list
    }
  };
  auto draw = [&](DrawList& list) { return DrawOntoCleared(target, list, kW, kH); };
  DrawList list;
  Scene s;
  auto whole = SettleKept(list, target, build, s, kW, kH);
  ASSERT_EQ(list.lastRender().redrawn.w, 0);

  struct Case {
    const char* what;
    std::function<void(Scene&)> change;
    std::vector<PixelRect> boxes;
    int passDraws;
    int covered = 0;  // draws left out
  } cases[] = {
      {"the figure moves under the window's middle", [](Scene& s) { s.figureX = 36, s.figureY = 14; }, {}, 0},
      {"it moves again, still hidden", [](Scene& s) { s.figureX = 40; }, {}, 0},
      {"a line of the window moves: the view under it is not drawn",
       [](Scene& s) { s.lineY = 12; },
       {{23, 7, 34, 10, true}},
       0,
       1},
      {"the figure comes out past the middle's edge: only its part that shows",
       [](Scene& s) { s.figureX = 14; },
       {{14, 14, 6, 8, true}},
       1},
      {"the figure goes back under: only where it was", [](Scene& s) { s.figureX = 32; }, {{14, 14, 6, 8, true}}, 1},
      {"a line moves as the figure comes out left of the window: a box each, the view run only in the figure's",
       [](Scene& s) { s.figureX = 4, s.lineY = 16; },
       {{4, 14, 8, 8, true}, {23, 11, 34, 10, true}},
       1,
       1},
  };
  for (const Case& c : cases) {
    c.change(s);
    build(list, s, true);
    passDraws = 0;
    Image img = draw(list);
    EXPECT_EQ(list.lastRender().boxes, c.boxes) << c.what;
    EXPECT_EQ(passDraws, c.passDraws) << c.what;
    EXPECT_EQ(list.lastRender().covered, c.covered) << c.what;
    EXPECT_EQ(img.pixels, whole(s).pixels) << c.what;
  }

  // Under the window the figure moved on while nothing of it was drawn: with the window gone it shows where it is.
  s.figureX = 44, s.figureY = 6;
  build(list, s, true);
  draw(list);
  s.window = false;
  build(list, s, true);
  EXPECT_EQ(draw(list).pixels, whole(s).pixels);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// A box round a figure that moves from beside a window's opaque middle to below it reaches under the middle: there
// the kept frame holds the window as it stands, so the window's draws are spared and what the view paints there is
// put back as it was, and each frame shows what a whole frame shows. A change over the middle inside the box is
// drawn as before.
TEST(DrawList, ABoxReachingUnderAStandingWindowPutsBackWhatTheWindowHolds) {
  std::string error;
  auto gl = GlContext::Headless(&error);
  ASSERT_TRUE(gl) << error;
  constexpr int kW = 256, kH = 128;
  RenderTarget target;
  ASSERT_TRUE(target.Resize(kW, kH));
  Texture window(WindowPicture()), line(Image(4, 4, 0x20202080u)), mark(Image(4, 4, 0x30C04080u));
  // The window spans x 80 to 256; its middle, 84 to 252 by 4 to 124, is opaque. Over the middle, a translucent line
  // of its list reaches into the box, and a mark lies inside the part of the box that the middle hides.
  struct Scene {
    int figureX = 40, figureY = 88;
    float lineY = 92;
  };
  PixelRect drawnFigure{0, 0, 0, 0, true};
  int passDraws = 0;
  auto build = [&](DrawList& list, const Scene& s, bool tells) {
    list.Clear();
    const PixelRect figure{s.figureX, s.figureY, 32, 32, true};
    AddFigureView(list, passDraws, drawnFigure, figure, tells, kW, kH);
    AddWindow(list, &window, 80, 0, 256, 128);
    AddRect(list, &line, 96, s.lineY, 240, s.lineY + 8);
    AddRect(list, &mark, 100, 104, 124, 112);
  };
  auto draw = [&](DrawList& list) { return DrawOntoCleared(target, list, kW, kH); };
  DrawList list;
  Scene s;
  auto whole = SettleKept(list, target, build, s, kW, kH);
  ASSERT_EQ(list.lastRender().redrawn.w, 0);

  struct Case {
    const char* what;
    std::function<void(Scene&)> change;
    PixelRect box;
    int drawn;  // draws drawn, one for each part of the box it is drawn in
  } cases[] = {
      {"the figure goes below the middle: the window is drawn only round its middle, the mark not at all",
       [](Scene& s) { s.figureX = 100, s.figureY = 116; },
       {40, 88, 92, 40, true},
       3},
      {"it comes back beside the middle", [](Scene& s) { s.figureX = 40, s.figureY = 88; }, {40, 88, 92, 40, true}, 3},
      {"it goes below again as the line over the middle moves: all of the box is drawn",
       [](Scene& s) { s.figureX = 100, s.figureY = 116, s.lineY = 100; },
       {40, 88, 201, 40, true},
       4},
  };
  for (const Case& c : cases) {
    c.change(s);
    build(list, s, true);
    passDraws = 0;
    Image img = draw(list);
    ASSERT_EQ(list.lastRender().boxes, std::vector<PixelRect>{c.box}) << c.what;
    EXPECT_EQ(list.lastRender().drawn, c.drawn) << c.what;
    EXPECT_EQ(passDraws, 1) << c.what;
    EXPECT_EQ(img.pixels, whole(s).pixels) << c.what;
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// A box drawn anew hands the rasteriser only the triangles of each draw that may reach into it, in their order:
// a batch of pictures spread over the frame costs the box its few there, whether they lie together in the batch or
// apart, and the draws after them take the list's own triangles again. The frame shows what a whole frame shows.
TEST(DrawList, AKeptBoxSendsOnlyTheTrianglesReachingIntoIt) {
  std::string error;
  auto gl = GlContext::Headless(&error);
  ASSERT_TRUE(gl) << error;
  constexpr int kW = 128, kH = 64;
  RenderTarget target;
  ASSERT_TRUE(target.Resize(kW, kH));
  Texture chip(Image(4, 4, 0x20C0A080u)), flag(Image(4, 4, 0xE0402080u));
  constexpr int kFar = 30;  // chips along the bottom, far from the figure
  struct Scene {
    int figureX = 40;
    bool together = true;  // the chips near the figure come one after the other in the batch, or at its two ends
  };
  PixelRect drawnFigure{0, 0, 0, 0, true};
  int passDraws = 0;
  auto build = [&](DrawList& list, const Scene& s, bool tells) {
    list.Clear();
    AddFigureView(list, passDraws, drawnFigure, {s.figureX, 32, 16, 16, true}, tells, kW, kH);
    auto nearChips = [&] {
      AddRect(list, &chip, 44, 36, 52, 44);
      AddRect(list, &chip, 56, 36, 64, 44);
    };
    if (s.together) nearChips();
    for (int i = 0; i < kFar; ++i) AddRect(list, &chip, float(i * 4), 2, float(i * 4 + 3), 8);
    if (!s.together) {
      AddRect(list, &chip, 44, 36, 52, 44);
      for (int i = 0; i < kFar; ++i) AddRect(list, &chip, float(i * 4), 10, float(i * 4 + 3), 14);
      AddRect(list, &chip, 56, 36, 64, 44);
    }
    AddRect(list, &flag, 50, 40, 58, 46);
  };
  auto draw = [&](DrawList& list) { return DrawOntoCleared(target, list, kW, kH); };
  struct Case {
    const char* what;
    bool together;
    long indices;  // handed to GL in the kept frame: two chips and the flag, six each
  } cases[] = {
      {"the chips near the figure lie together in the batch", true, 3 * 6},
      {"they lie at its two ends, far chips between", false, 3 * 6},
  };
  for (const Case& c : cases) {
    DrawList list;
    Scene s;
    s.together = c.together;
    auto whole = SettleKept(list, target, build, s, kW, kH);
    s.figureX = 48;
    build(list, s, true);
    const long before = SentIndices::Count();
    Image img = draw(list);
    EXPECT_EQ(SentIndices::Count() - before, c.indices) << c.what;
    ASSERT_EQ(list.lastRender().boxes, (std::vector<PixelRect>{{40, 32, 24, 16, true}})) << c.what;
    EXPECT_EQ(img.pixels, whole(s).pixels) << c.what;
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Two opaque panels side by side, both standing, hold the parts of a box that reach under them as one rectangle:
// it is set aside and put back in one copy each, and the frame shows what a whole frame shows.
TEST(DrawList, PartsHeldSideBySideAreSetAsideInOneCopy) {
  std::string error;
  auto gl = GlContext::Headless(&error);
  ASSERT_TRUE(gl) << error;
  constexpr int kW = 256, kH = 128;
  RenderTarget target;
  ASSERT_TRUE(target.Resize(kW, kH));
  Texture left(Image(4, 4, 0xC0A080FFu)), right(Image(4, 4, 0x6080C0FFu));
  struct Scene {
    int figureX = 16, figureY = 88;
  };
  PixelRect drawnFigure{0, 0, 0, 0, true};
  int passDraws = 0;
  // The panels meet at x 128 and stop 8 rows short of the top, where a figure going behind them pokes out.
  auto build = [&](DrawList& list, const Scene& s, bool tells) {
    list.Clear();
    AddFigureView(list, passDraws, drawnFigure, {s.figureX, s.figureY, 64, 32, true}, tells, kW, kH);
    AddRect(list, &left, 80, 0, 128, 120);
    AddRect(list, &right, 128, 0, 256, 120);
  };
  DrawList list;
  Scene s;
  auto whole = SettleKept(list, target, build, s, kW, kH);
  ASSERT_EQ(list.lastRender().redrawn.w, 0);
  ASSERT_EQ(list.lastRender().copies, 1) << "an unchanged frame: its copy to the target alone";

  s.figureX = 100, s.figureY = 110;
  build(list, s, true);
  Image img = DrawOntoCleared(target, list, kW, kH);
  ASSERT_EQ(list.lastRender().boxes, (std::vector<PixelRect>{{16, 88, 148, 40, true}}));
  EXPECT_EQ(list.lastRender().copies, 3) << "one aside, one back, and the frame to the target";
  EXPECT_EQ(img.pixels, whole(s).pixels);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// A 3D view's stand-in that keeps its still scene over what lies under it: over its whole viewport it paints a
// green ground along the bottom (the rest of the viewport shows what lies under) and a red figure. Drawn whole, it
// keeps a copy of the target with the ground painted, under the list's mark of what lies under it; drawn in part
// under the same mark, it puts the copy back in its box and says so, then paints the figure. One that `forgets`
// paints its ground again instead, over whatever the box holds, for that many draws.
struct GroundView {
  static constexpr int kGround = 8;
  RenderTarget copy;
  uint64_t copiedUnder = 0;
  int forget = 0, putBacks = 0, draws = 0;
  PixelRect figure, drawnFigure;

  void Draw(const DrawPassContext& ctx) {
    ++draws;
    drawnFigure = figure;
    PixelRect box = ctx.viewport;
    if (ctx.redraw && ctx.redraw->on) box = box.Intersect(*ctx.redraw);
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    auto blit = [&](bool save) {
      copy.Bind();
      GLint own = 0;
      glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &own);
      glDisable(GL_SCISSOR_TEST);
      glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(save ? bound : own));
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(save ? own : bound));
      glBlitFramebuffer(box.x, box.y, box.x + box.w, box.y + box.h, box.x, box.y, box.x + box.w, box.y + box.h,
                        GL_COLOR_BUFFER_BIT, GL_NEAREST);
      glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    };
    auto paint = [&](const PixelRect& r, float red, float green) {
      const PixelRect c = box.Intersect(r);
      if (c.w <= 0 || c.h <= 0) return;
      glEnable(GL_SCISSOR_TEST);
      glScissor(c.x, c.y, c.w, c.h);
      glClearColor(red, green, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
    };
    const bool inPart = ctx.redraw && ctx.redraw->on;
    if (inPart && forget == 0 && copiedUnder && copiedUnder == ctx.underSince) {
      blit(false);
      if (ctx.putBack) *ctx.putBack = true;
      ++putBacks;
    } else {
      paint({ctx.viewport.x, ctx.viewport.y, ctx.viewport.w, kGround, true}, 0, 0.6f);
      if (!inPart && ctx.underSince && copy.Resize(ctx.targetWidth, ctx.targetHeight))
        blit(true), copiedUnder = ctx.underSince;
    }
    forget = std::max(0, forget - 1);
    paint(figure, 1, 0);
  }
};

// Where a pass over all of a box put all of it back from its own copy the last time it drew, the draws under it
// are left to it in the next boxes; every frame shows what a whole frame shows, also where the pass paints over
// the box without putting it back (the box is drawn again from its start) and where what lies under it changes.
TEST(DrawList, ThePassThatPutsItsBoxBackTakesTheDrawsUnderIt) {
  std::string error;
  auto gl = GlContext::Headless(&error);
  ASSERT_TRUE(gl) << error;
  constexpr int kW = 64, kH = 32;
  RenderTarget target;
  ASSERT_TRUE(target.Resize(kW, kH));
  Texture sky(Image(4, 4, 0x3366CCFFu)), badge(Image(4, 4, 0xFFCC00FFu)), mark(Image(4, 4, 0x30C04080u));
  struct Scene {
    int figureX = 4;
    float badgeX = 40;  // a badge under the view
  };
  auto build = [&](DrawList& list, GroundView& view, const Scene& s, bool tells) {
    list.Clear();
    AddRect(list, &sky, 0, 10, kW, kH);  // over all but the bottom, where the clear shows above the ground
    AddRect(list, &badge, s.badgeX, 20, s.badgeX + 8, 28);
    view.figure = {s.figureX, 4, 8, 12, true};
    DrawPass pass = [&view](const DrawPassContext& ctx) { view.Draw(ctx); };
    if (tells)
      pass.changes = [&view](const DrawPassContext& ctx, std::vector<PixelRect>& changed) {
        // What lies under it changed since its copy: it cannot tell, and is drawn whole.
        if (ctx.underSince != view.copiedUnder) return false;
        if (!(view.drawnFigure == view.figure)) changed.push_back(view.drawnFigure), changed.push_back(view.figure);
        return true;
      };
    list.AddPass(pass, {0, 0, kW, kH, true});
    AddRect(list, &mark, 2, 2, 62, 6);  // a translucent line over the view, across the figure's feet
  };
  auto whole = [&](const Scene& s) {
    DrawList plain;
    GroundView fresh;
    build(plain, fresh, s, false);
    return DrawOntoCleared(target, plain, kW, kH);
  };
  DrawList list;
  list.SetKeepFrame(true);
  GroundView view;
  Scene s;
  for (int i = 0; i < 3; ++i) build(list, view, s, true), DrawOntoCleared(target, list, kW, kH);

  struct Case {
    const char* what;
    std::function<void(Scene&, GroundView&)> change;
    int leftToPass, drawnAgain, putBacks;
  } cases[] = {
      {"the figure moves: the view puts its box back", [](Scene& s, GroundView&) { s.figureX = 8; }, 0, 0, 1},
      {"it moves on: the sky under it is left to the view", [](Scene& s, GroundView&) { s.figureX = 12; }, 1, 0, 1},
      {"the view paints its ground again over the box: the box is drawn again, and then it puts it back",
       [](Scene& s, GroundView& v) { s.figureX = 16, v.forget = 1; }, 0, 1, 1},
      {"so the sky is left to it again", [](Scene& s, GroundView&) { s.figureX = 20; }, 1, 0, 1},
      {"it paints its ground in both rounds: the second over the box cleared",
       [](Scene& s, GroundView& v) { s.figureX = 24, v.forget = 2; }, 0, 1, 0},
      {"the next box with the sky", [](Scene& s, GroundView&) { s.figureX = 26; }, 0, 0, 1},
      {"and without", [](Scene& s, GroundView&) { s.figureX = 22; }, 1, 0, 1},
      {"the badge under the view moves: drawn whole", [](Scene& s, GroundView&) { s.badgeX = 44; }, 0, 0, 0},
      {"the figure moves: the box with the sky", [](Scene& s, GroundView&) { s.figureX = 28; }, 0, 0, 1},
      {"and then without", [](Scene& s, GroundView&) { s.figureX = 32; }, 1, 0, 1},
  };
  for (const Case& c : cases) {
    c.change(s, view);
    build(list, view, s, true);
    view.putBacks = 0;
    Image img = DrawOntoCleared(target, list, kW, kH);
    EXPECT_EQ(list.lastRender().leftToPass, c.leftToPass) << c.what;
    EXPECT_EQ(list.lastRender().drawnAgain, c.drawnAgain) << c.what;
    EXPECT_EQ(view.putBacks, c.putBacks) << c.what;
    EXPECT_EQ(img.pixels, whole(s).pixels) << c.what;
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Drawing whole, a pass that opaque parts over it hide wholly is not run; a first pass that takes the clear over
// leaves the clear to the list again when it is left out.
TEST(DrawList, APassHiddenWhollyByOpaquePartsOverItIsLeftOut) {
  std::string error;
  auto gl = GlContext::Headless(&error);
  ASSERT_TRUE(gl) << error;
  constexpr int kW = 64, kH = 32;
  RenderTarget target;
  ASSERT_TRUE(target.Resize(kW, kH));
  // The wide window's sides are 12 pixels wide and opaque from 2 pixels in: over x 16 to 64 its opaque middle,
  // 28 to 52 by 12 to 20, has the opaque bands of its left and right sides beside it from x 18 to 62.
  Texture window(WindowPicture()), wide(WindowPicture(32)), solid(Image(4, 4, 0x336699FFu)),
      glass(Image(4, 4, 0x336699F0u));
  using Over = std::function<void(DrawList&)>;
  auto rect = [](Texture* t, float x0, float y0, float x1, float y1) -> Over {
    return [=](DrawList& list) { AddRect(list, t, x0, y0, x1, y1); };
  };
  struct Case {
    const char* what;
    PixelRect viewport;
    Over over;
    bool hidden;
  } cases[] = {
      {"under the window's middle",
       {24, 8, 16, 16, true},
       [&](DrawList& list) { AddWindow(list, &window, 16, 0, 64, 32); },
       true},
      {"reaching its frame",
       {16, 8, 16, 16, true},
       [&](DrawList& list) { AddWindow(list, &window, 16, 0, 64, 32); },
       false},
      {"under a wide frame's middle and the opaque band of its side",
       {18, 12, 40, 8, true},
       [&](DrawList& list) { AddWindow(list, &wide, 16, 0, 64, 32, 12); },
       true},
      {"reaching the side's soft outer edge",
       {17, 12, 16, 8, true},
       [&](DrawList& list) { AddWindow(list, &wide, 16, 0, 64, 32, 12); },
       false},
      {"the whole target under an opaque picture over half", {0, 0, kW, kH, true}, rect(&solid, 0, 0, 32, 32), false},
      {"under a translucent picture", {0, 0, 16, 16, true}, rect(&glass, 0, 0, 32, 32), false},
      {"under an opaque one", {0, 0, 16, 16, true}, rect(&solid, 0, 0, 32, 32), true},
      {"the whole target under two opaque halves",
       {0, 0, kW, kH, true},
       [&](DrawList& list) {
         AddRect(list, &solid, 0, 0, 32, 32);
         AddRect(list, &glass, 30, 0, 34, 32);
         AddRect(list, &solid, 32, 0, 64, 32);
       },
       true},
      {"under two opaque halves of one draw meeting between pixels: the pixel across the seam is painted",
       {0, 0, kW, kH, true},
       [&](DrawList& list) {
         AddRect(list, &solid, 0, 0, 32.25f, 32);
         AddRect(list, &solid, 32.25f, 0, 64, 32);
       },
       true},
  };
  for (const Case& c : cases) {
    for (bool paints : {false, true}) {
      bool ran = false;
      DrawList list;
      list.AddPass(
          [&ran](const DrawPassContext& ctx) {
            ran = true;
            if (ctx.underlay) glClearColor(0, 1, 0, 1), glClear(GL_COLOR_BUFFER_BIT);
          },
          c.viewport, 1, paints);
      c.over(list);
      Image img = DrawOntoCleared(target, list, kW, kH);
      EXPECT_EQ(ran, !c.hidden) << c.what;
      EXPECT_EQ(list.lastRender().covered, c.hidden ? 1 : 0) << c.what;
      int left = 0;  // pixels that still show what the target held before
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) left += img.Pixel(x, y) >> 8 == 0xFF00FFu;
      EXPECT_EQ(left, 0) << c.what;
    }
  }
}

// A window's body hides the 3D view under it however many small opaque parts lie beside it: a list line that moves
// on the body and a figure that moves beside the window are drawn in a box each, and the view runs only in the
// figure's (were the body taken as showing the view, the two boxes would be joined round the pixels between them).
TEST(DrawList, AWindowBodyAmongManySmallOpaquePartsStillHidesTheViewUnderIt) {
  std::string error;
  auto gl = GlContext::Headless(&error);
  ASSERT_TRUE(gl) << error;
  constexpr int kW = 128, kH = 64;
  RenderTarget target;
  ASSERT_TRUE(target.Resize(kW, kH));
  Texture body(Image(4, 4, 0xE0D0B0FFu)), chip(Image(4, 4, 0x336699FFu)), line(Image(4, 4, 0x20202080u));
  int passDraws = 0;
  PixelRect drawnFigure{0, 0, 0, 0, true};
  auto build = [&](DrawList& list, int figureX, float lineY) {
    list.Clear();
    const PixelRect figure{figureX, 8, 8, 8, true};
    DrawPass pass = [&passDraws, figure](const DrawPassContext& ctx) {
      ++passDraws;
      PaintViewWithFigure(ctx, figure);
    };
    pass.changes = [&drawnFigure, figure](const DrawPassContext&, std::vector<PixelRect>& changed) {
      if (!(drawnFigure == figure)) changed.push_back(drawnFigure), changed.push_back(figure);
      drawnFigure = figure;
      return true;
    };
    list.AddPass(pass, {0, 0, kW, kH, true}, 1, true);
    AddRect(list, &body, 16, 8, 80, 40);
    AddRect(list, &line, 24, lineY, 72, lineY + 6);  // a line of the window's list
    // Two rows of buttons below the window, drawn over it all.
    for (float y : {52.f, 41.f})
      for (int i = 0; i < 7; ++i) AddRect(list, &chip, float(4 + 16 * i), y, float(12 + 16 * i), y + 8);
  };
  auto draw = [&](DrawList& list) { return DrawOntoCleared(target, list, kW, kH); };
  DrawList list;
  list.SetKeepFrame(true);
  for (int i = 0; i < 3; ++i) build(list, 100, 20), draw(list);
  ASSERT_EQ(list.lastRender().redrawn.w, 0);
  build(list, 104, 22);
  passDraws = 0;
  Image img = draw(list);
  EXPECT_EQ(list.lastRender().boxes.size(), 2u);
  EXPECT_EQ(passDraws, 1) << "the view runs in the figure's box only";
  DrawList plain;
  build(plain, 104, 22);
  EXPECT_EQ(img.pixels, draw(plain).pixels);
}
