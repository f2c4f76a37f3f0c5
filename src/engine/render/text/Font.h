// Font: a typeface and its glyph cache. Glyphs are rasterised at the pixel size they are drawn at (design size
// times the UI scale), with or without an outline, into one shared atlas texture, so text is sharp at any window
// size and every label draws from the same texture.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/base/Ptr.h"

class Texture;

struct Glyph {
  int width = 0, height = 0;  // bitmap pixels
  int left = 0, top = 0;      // bitmap offset from the pen: right, and up from the baseline
  float advance = 0;          // pixels
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  bool found = false;  // false for a code point the face lacks (drawn as its .notdef box)
};

struct FontMetrics {
  float ascender = 0, descender = 0, lineHeight = 0;  // pixels; descender is negative
};

class Font {
 public:
  ~Font();
  // Reads a font file; null (logged) when it cannot be read.
  static Ptr<Font> Load(const std::string& path);
  // The UI's font: LXGW WenKai (MB_FONT overrides the path). Throws when it is missing: nothing can show text.
  static const Ptr<Font>& Default();
  // The atlas every font draws from; it grows taller as it fills, and is cleared and refilled when it runs full at
  // its full height (see AtlasGeneration).
  static Texture* Atlas();
  // Bumped each time the atlas is cleared or grows: layouts made before refer to glyphs that are gone or moved.
  static int AtlasGeneration();
  // Forgets every glyph and starts the atlas again at its first height, as a new process has it (the same
  // texture; layouts made before are stale, as after a clearing).
  static void ResetAtlas();

  // The glyph at this pixel size; `outline` > 0 gives the outline of that many pixels drawn behind the glyph.
  const Glyph& Get(char32_t codePoint, int pixelSize, int outline = 0);
  // The glyph's advance at this pixel size, as Get gives it, without drawing the glyph.
  float Advance(char32_t codePoint, int pixelSize);
  // Starts rasterising the plain glyph on a helper thread, with a face of its own, for a Get or Advance to come:
  // they take what it made (the same pixels), or make it themselves if no helper has begun.
  void Prefetch(char32_t codePoint, int pixelSize);
  FontMetrics Metrics(int pixelSize);
  bool Has(char32_t codePoint) const;
  const std::string& path() const { return path_; }

  struct Face;
  struct Job;

 private:
  Font() = default;
  const Glyph& MakePlain(char32_t codePoint, int pixelSize);
  const Glyph& MakeOutlined(char32_t codePoint, int pixelSize, int outline);

  std::unique_ptr<Face> face_;
  std::string path_;
  void FollowAtlas();

  std::unordered_map<uint64_t, Glyph> glyphs_;
  std::unordered_map<uint64_t, float> advances_;  // of glyphs measured and not drawn
  std::unordered_map<int, FontMetrics> metrics_;  // by pixel size
  static constexpr size_t kMostPending = 2048;
  std::unordered_map<uint64_t, std::shared_ptr<Job>> pending_;  // prefetched plain glyphs not yet taken
  int clears_ = 0, atlasHeight_ = 0;  // the atlas's clearing and height that glyphs_ was made for
};
