// Text layout: colour tags, line breaking (Unicode line-break rules, which also keep Chinese punctuation off the
// start of a line), alignment, outline and measuring. Works in pixels at the size the text is drawn, so a label's
// layout matches what is on screen; the label converts to design units.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ptr.h"

class Font;

enum class TextAlign { Left, Center, Right };

// A text with its colour tags taken out: "[956A44]" or "[956A44FF]" opens a span, "[-]" closes the innermost.
// Anything else in brackets is shown as it stands.
struct StyledText {
  std::u32string chars;
  std::vector<Color> colors;  // one per char; `base` where no tag applies
  static StyledText Parse(std::string_view utf8, const Color& base, bool tags = true);
  // The text without tags, for the layout report and measuring.
  static std::string StripTags(std::string_view utf8);
};

struct TextSettings {
  Ptr<Font> font;      // null: Font::Default()
  int pixelSize = 20;  // glyph size in pixels
  int outline = 0;     // outline width in pixels, 0 none
  Color outlineColor = Color::Black();
  float spacingX = 0;  // extra pixels after each character
  float spacingY = 0;  // extra pixels between lines
  float maxWidth = 0;  // pixels; 0 = one line per hard break
  int maxLines = 0;    // 0 = no limit
  TextAlign align = TextAlign::Left;
  // The block's size and lines alone, for a layout that is only measured: no quads, and no glyph made for the atlas.
  bool measureOnly = false;
};

struct TextQuad {
  float x, y, w, h;  // pixels from the block's top-left, y down
  float u0, v0, u1, v1;
  Color color;
  int charIndex;  // position in the styled text, for the typewriter
  bool outline;
};

struct TextLayoutResult {
  std::vector<TextQuad> quads;  // outline quads of a line come before its fill quads
  float width = 0, height = 0;  // pixels: widest line, and lines times line height
  int lines = 0;
  std::vector<int> lineStarts;  // the char index that begins each line
  int chars = 0;                // characters after tags are removed
  bool clipped = false;         // maxLines cut text off
  int atlasGeneration = 0;
};

// Lays the text out. Quads refer to Font::Atlas(); the result is stale once Font::AtlasGeneration() moves on.
// Line breaks are found only for text that must wrap; `breakCache` (empty, or filled by an earlier call for the
// same text) keeps them for the next layout of that text at another size.
TextLayoutResult LayoutText(const StyledText& text, const TextSettings& settings,
                            std::vector<uint8_t>* breakCache = nullptr);

// The height of the shortest layout of any text at these settings: one line, the outline round it. A box lower than
// this holds no text at these settings, which is known without measuring a glyph.
float LeastHeight(const TextSettings& settings);

// Line breaks of a text: out[i] is true where a line may end after char i (libunibreak, with Chinese rules).
std::vector<uint8_t> BreakOpportunities(const std::u32string& text);
