#include "engine/render/text/TextLayout.h"

#include <linebreak.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Text.h"
#include "engine/render/text/Font.h"

namespace {

int HexDigit(char32_t c) {
  if (c >= '0' && c <= '9') return int(c - '0');
  if (c >= 'a' && c <= 'f') return int(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return int(c - 'A' + 10);
  return -1;
}

// Length of the tag at `i` (0 when none), with its colour in `out` or `pop` set for "[-]".
size_t ReadTag(const std::u32string& s, size_t i, Color& out, bool& pop) {
  pop = false;
  if (s[i] != U'[') return 0;
  if (i + 2 < s.size() && s[i + 1] == U'-' && s[i + 2] == U']') return pop = true, 3;
  for (size_t digits : {size_t(6), size_t(8)}) {
    if (i + digits + 1 >= s.size() || s[i + digits + 1] != U']') continue;
    uint32_t v = 0;
    bool ok = true;
    for (size_t k = 0; k < digits && ok; ++k) {
      int d = HexDigit(s[i + 1 + k]);
      ok = d >= 0;
      v = v * 16 + uint32_t(std::max(d, 0));
    }
    if (!ok) continue;
    if (digits == 6)
      out = Color::Rgb(v, out.a);
    else
      out = Color{((v >> 24) & 255) / 255.f, ((v >> 16) & 255) / 255.f, ((v >> 8) & 255) / 255.f, (v & 255) / 255.f};
    return digits + 2;
  }
  return 0;
}

}  // namespace

StyledText StyledText::Parse(std::string_view utf8, const Color& base, bool tags) {
  StyledText out;
  std::u32string s = Text::ToUtf32(utf8);
  out.chars.reserve(s.size());
  out.colors.reserve(s.size());
  std::vector<Color> stack{base};
  for (size_t i = 0; i < s.size();) {
    Color c = stack.back();
    bool pop = false;
    size_t n = tags ? ReadTag(s, i, c, pop) : 0;
    if (n) {
      if (pop) {
        if (stack.size() > 1) stack.pop_back();
      } else {
        if (n == 10) c.a *= base.a;  // an 8-digit tag's alpha is still faded by the label's own
        stack.push_back(c);
      }
      i += n;
      continue;
    }
    if (s[i] != U'\r') out.chars.push_back(s[i]), out.colors.push_back(stack.back());
    ++i;
  }
  return out;
}

std::string StyledText::StripTags(std::string_view utf8) { return Text::FromUtf32(Parse(utf8, Color::White()).chars); }

namespace {

// How the line-break rules treat the characters of plain Chinese text: ideographs, which a line may end after and
// start with, and the full-width punctuation that closes (，。、）」』》】), ends (！？), must not start a line
// (：；) or opens (（「『《【). Anything else is left to the library.
enum class BreakKind : uint8_t { Other, Ideograph, Closing, Opening };

BreakKind BreakKindOf(char32_t c) {
  if (c >= 0x4E00 && c <= 0x9FFF) return BreakKind::Ideograph;
  switch (c) {
    case 0x3001:
    case 0x3002:
    case 0xFF0C:
    case 0xFF0E:
    case 0xFF09:
    case 0x300D:
    case 0x300F:
    case 0x300B:
    case 0x3011:
    case 0xFF01:
    case 0xFF1F:
    case 0xFF1A:
    case 0xFF1B:
      return BreakKind::Closing;
    case 0xFF08:
    case 0x300C:
    case 0x300E:
    case 0x300A:
    case 0x3010:
      return BreakKind::Opening;
    default:
      return BreakKind::Other;
  }
}

// The library's answer for text made only of those, without its table lookups (a list's descriptions are laid out
// by the hundred): a line may end after a character unless it opens, and only where an ideograph or an opening
// mark follows; it must end after the last. False when the text holds anything else.
bool ChineseBreaks(const std::u32string& text, std::vector<uint8_t>& out) {
  for (char32_t c : text)
    if (BreakKindOf(c) == BreakKind::Other) return false;
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    const BreakKind here = BreakKindOf(text[i]), next = BreakKindOf(text[i + 1]);
    out[i] = here != BreakKind::Opening && (next == BreakKind::Ideograph || next == BreakKind::Opening);
  }
  out.back() = 1;
  return true;
}

}  // namespace

std::vector<uint8_t> BreakOpportunities(const std::u32string& text) {
  std::vector<uint8_t> out(text.size());
  if (text.empty() || ChineseBreaks(text, out)) return out;
  static bool ready = (init_linebreak(), true);
  (void)ready;
  std::vector<char> brks(text.size());
  set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), "zh", brks.data());
  for (size_t i = 0; i < text.size(); ++i) out[i] = brks[i] == LINEBREAK_ALLOWBREAK || brks[i] == LINEBREAK_MUSTBREAK;
  return out;
}

namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

struct Line {
  size_t begin, end;  // chars [begin, end), the break char excluded
  float width;
};

// Greedy breaking: each line takes characters until the next would pass maxWidth, then ends at the last break
// opportunity (or before that character when a single word is wider than the line).
std::vector<Line> BreakLines(const std::u32string& s, const std::vector<float>& adv, float maxWidth,
                             const std::vector<uint8_t>& allow) {
  std::vector<Line> lines;
  size_t start = 0, lastBreak = SIZE_MAX;
  float width = 0;
  auto widthOf = [&](size_t b, size_t e) {
    while (e > b && IsSpace(s[e - 1])) --e;  // spaces at the end of a line take no room
    float w = 0;
    for (size_t k = b; k < e; ++k) w += adv[k];
    return w;
  };
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == U'\n') {
      lines.push_back({start, i, widthOf(start, i)});
      start = i + 1, width = 0, lastBreak = SIZE_MAX;
      continue;
    }
    if (maxWidth > 0 && i > start && width + adv[i] > maxWidth + 0.01f && !IsSpace(s[i])) {
      size_t end = lastBreak != SIZE_MAX && lastBreak >= start ? lastBreak + 1 : i;
      lines.push_back({start, end, widthOf(start, end)});
      start = end, lastBreak = SIZE_MAX;
      width = 0;
      for (size_t k = start; k < i; ++k) width += adv[k];
    }
    width += adv[i];
    if (allow[i]) lastBreak = i;
  }
  lines.push_back({start, s.size(), widthOf(start, s.size())});
  return lines;
}

}  // namespace

namespace {

TextLayoutResult LayoutOnce(const StyledText& text, const TextSettings& st, std::vector<uint8_t>* breakCache) {
  TextLayoutResult r;
  Font& font = st.font ? *st.font : *Font::Default();
  const std::u32string& s = text.chars;
  r.chars = static_cast<int>(s.size());
  FontMetrics m = font.Metrics(st.pixelSize);
  float lineHeight = std::round(m.ascender - m.descender) + st.spacingY;
  // Working rows kept between layouts (one text is laid out at a time on a thread): a screen lays out hundreds.
  thread_local std::vector<float> adv;
  thread_local std::vector<Glyph> glyphs;  // copies: a full atlas may drop the cache while this text is laid out
  adv.assign(s.size(), 0.f);
  glyphs.assign(s.size(), Glyph{});
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == U'\n') continue;
    if (st.measureOnly) {
      adv[i] = font.Advance(s[i], st.pixelSize) + st.spacingX;
      continue;
    }
    glyphs[i] = font.Get(s[i], st.pixelSize);
    adv[i] = glyphs[i].advance + st.spacingX;
  }
  float total = 0;
  bool hardBreak = false;
  for (size_t i = 0; i < s.size(); ++i) total += adv[i], hardBreak |= s[i] == U'\n';
  std::vector<Line> lines;
  if (!hardBreak && (st.maxWidth <= 0 || total <= st.maxWidth + 0.01f)) {
    lines.push_back({0, s.size(), total - (s.empty() ? 0 : (IsSpace(s.back()) ? adv.back() : 0))});  // one line
  } else {
    std::vector<uint8_t> own;
    std::vector<uint8_t>* breaks = breakCache ? breakCache : &own;
    if (breaks->size() != s.size()) *breaks = BreakOpportunities(s);
    lines = BreakLines(s, adv, st.maxWidth, *breaks);
  }
  if (st.maxLines > 0 && static_cast<int>(lines.size()) > st.maxLines)
    lines.resize(size_t(st.maxLines)), r.clipped = true;
  r.lines = static_cast<int>(lines.size());
  r.height = lines.empty() ? 0 : lineHeight * r.lines - st.spacingY;
  for (const Line& l : lines) r.width = std::max(r.width, l.width);
  float blockWidth = st.maxWidth > 0 ? st.maxWidth : r.width;
  if (!st.measureOnly) r.quads.reserve(s.size() * (st.outline > 0 ? 2 : 1));
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& l = lines[li];
    r.lineStarts.push_back(static_cast<int>(l.begin));
    if (st.measureOnly) continue;
    float x0 = st.align == TextAlign::Left     ? 0
               : st.align == TextAlign::Center ? (blockWidth - l.width) / 2
                                               : blockWidth - l.width;
    x0 = std::round(x0) + st.outline;
    float baseline = std::round(li * lineHeight + m.ascender) + st.outline;
    for (int pass = st.outline > 0 ? 0 : 1; pass < 2; ++pass) {
      float pen = x0;
      for (size_t i = l.begin; i < l.end; ++i) {
        bool outline = pass == 0;
        const Glyph& g = outline ? font.Get(s[i], st.pixelSize, st.outline) : glyphs[i];
        Color c = text.colors[i];
        if (outline) c = {st.outlineColor.r, st.outlineColor.g, st.outlineColor.b, st.outlineColor.a * c.a};
        if (g.width > 0 && !IsSpace(s[i]))
          r.quads.push_back({std::round(pen) + g.left, baseline - g.top, float(g.width), float(g.height), g.u0, g.v0,
                             g.u1, g.v1, c, static_cast<int>(i), outline});
        pen += adv[i];
      }
    }
  }
  if (st.outline > 0) r.width += 2.f * st.outline, r.height += 2.f * st.outline;
  return r;
}

}  // namespace

// As LayoutOnce works a one-line text's height out, to the last bit.
float LeastHeight(const TextSettings& st) {
  Font& font = st.font ? *st.font : *Font::Default();
  FontMetrics m = font.Metrics(st.pixelSize);
  float lineHeight = std::round(m.ascender - m.descender) + st.spacingY;
  float height = lineHeight * 1 - st.spacingY;
  if (st.outline > 0) height += 2.f * st.outline;
  return height;
}

// A glyph made for this text may grow or clear the atlas under the glyphs fetched before it, whose places then no
// longer hold: the text is laid out again until a pass leaves the atlas as it found it (the next pass finds its
// glyphs made). A layout that never got there carries the generation it began with, so that it is redone.
TextLayoutResult LayoutText(const StyledText& text, const TextSettings& st, std::vector<uint8_t>* breakCache) {
  constexpr int kPasses = 3;
  for (int pass = 1;; ++pass) {
    const int generation = Font::AtlasGeneration();
    TextLayoutResult r = LayoutOnce(text, st, breakCache);
    if (generation == Font::AtlasGeneration() || pass == kPasses) {
      r.atlasGeneration = generation;
      return r;
    }
  }
}
