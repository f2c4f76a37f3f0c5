// Texture: a picture for drawing. It keeps its pixels in memory and uploads them (or the changed part) to GL the
// first time it is drawn after a change, so that pictures load and glyphs rasterise without a GL context.
// A picture that can be had again (read from a file, or copied from where it came from) lets go of its pixels once
// GL holds them, and fetches them again only if something reads them or a new context needs them.
#pragma once
#include <cstdint>
#include <functional>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/render/gl/Image.h"

class Texture {
 public:
  Texture() = default;
  explicit Texture(Image image, std::string name = {});
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // A texture made by a render target: it lives in GL only and has no pixels in memory.
  static Ptr<Texture> Wrap(unsigned glName, int width, int height, std::string name);
  static Ptr<Texture> Load(const std::string& path);
  // Load's picture decoded on a thread of its own: the size is read from the file's header at once, so atlases
  // and layouts work before the pixels are in; the first upload or read of the pixels waits for them. A file whose
  // header gives no size is read at once, as Load does.
  static Ptr<Texture> LoadInBackground(const std::string& path);
  // A picture of a file whose size the header gives at once and whose pixels are read only when first needed (an
  // upload or a read) or asked for ahead (Prefetch). A file whose header gives no size is read at once, as Load does.
  static Ptr<Texture> LoadWhenNeeded(const std::string& path);
  // A picture of a known size whose pixels `source` gives when first needed (an upload or a read); they go again
  // once GL holds them.
  static Ptr<Texture> FromSource(int width, int height, std::string name, std::function<Image()> source);
  // A picture of one byte a texel, drawn white with the byte as its alpha (the glyphs): a quarter of the memory of
  // a colour picture, in memory and in GL. Its bytes are written through coverage(), then MarkDirty.
  static Ptr<Texture> Coverage(int width, int height, std::string name);
  // A small texture of one colour, made once: the stand-in for missing pictures and the white of plain quads.
  static const Ptr<Texture>& White();
  // Background decodes still running; letting go of a picture or replacing it never waits for its decode.
  static int DecodesRunning();

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  // The pixels in memory (fetched again when they were let go); after changing them, call MarkDirty with the
  // changed area. A picture changed in memory keeps its pixels from then on.
  Image& image();
  const Image& image() const;
  void MarkDirty(int x, int y, int w, int h);
  void MarkDirty() { MarkDirty(0, 0, width_, height_); }
  // Replaces the whole picture (a new size is fine). The pixels stay in memory.
  void Reset(Image image);
  // Of a coverage picture: its bytes, rows from the top, width() to a row; and the same replaced whole. A coverage
  // picture has no image().
  bool isCoverage() const { return coverage_; }
  PixelBytes& coverage() { return alpha_; }
  const PixelBytes& coverage() const { return alpha_; }
  void ResetCoverage(int width, int height, PixelBytes bytes);
  // Where the picture can be had again; with one, the pixels in memory go once GL holds them.
  void SetSource(std::function<Image()> source) {
    source_ = std::move(source);
    file_.clear();
  }
  // Whether the pixels are in memory now (false while let go or still being decoded).
  bool HoldsPixels() const { return !pending_.valid() && !image_.pixels.empty(); }
  // Whether its decode still runs on its own thread: a frame that drew it now would wait for the rest.
  bool Decoding() const;
  // Whether the context of now holds the picture.
  bool InGl() const;
  // Of a picture read from a file: starts reading the pixels on a thread of their own when neither GL nor memory
  // holds them nor a fetch runs, so that the frame that first draws it does not wait for all of its decode.
  void Prefetch();

  // A picture that can be had again may leave GL, and memory, while nothing draws it (the sheets of an atlas that
  // only some screens use): see LeaveUnused.
  void SetLeavesWhenUnused(bool leaves);
  bool leavesWhenUnused() const { return leavesWhenUnused_; }
  // A hold keeps a picture that may leave from leaving while nothing draws it (the page of a screen hidden under
  // another, which shows it again when it comes back); LetGo ends one. Of a picture no longer among those that may
  // leave (gone meanwhile), LetGo does nothing.
  void Hold() { ++holds_; }
  static void LetGo(const Texture* t);
  int holds() const { return holds_; }
  // Of the pictures that may leave, those that `inUse` has not named since frame `frame - afterFrames` leave GL
  // and let go of their pixels (they are fetched again when next drawn); call it once a frame. The number that left.
  static int LeaveUnused(const std::function<bool(const Texture*)>& inUse, int frame, int afterFrames);
  // The pictures that take one turn in the drawing order together (the pages of one atlas): the UI draws the
  // widgets of one depth a picture at a time, and the pages of an atlas keep the order that one picture gave.
  const void* drawGroup() const { return drawGroup_ ? drawGroup_ : this; }
  void SetDrawGroup(const void* group) { drawGroup_ = group; }
  void SetSmooth(bool smooth) { smooth_ = smooth; }
  // True for render-target textures, whose rows start at the bottom: drawers flip v for them.
  bool upsideDown() const { return external_; }
  // Whether every pixel that GL holds is fully opaque, so that drawing it needs no blending. Known from the first
  // upload on; a partial update keeps it only while the new rows are opaque too. Never for render targets, whose
  // pixels nobody here has seen.
  bool opaque() const { return opaque_; }
  // Whether every texel of the part from (x0, y0) to (x1, y1) (texels, origin top-left, the far ends excluded) is
  // fully opaque in what GL holds; parts reaching outside the picture are not. Known, as opaque() is, from the
  // first upload on, for pictures with opaque and clear parts alike (the middle of a frame with round corners), so
  // that what such a part hides need not be drawn.
  bool OpaqueWithin(int x0, int y0, int x1, int y1) const;
  // Whether any texel is fully opaque, so that asking OpaqueWithin may be worth it.
  bool anyOpaque() const { return opaque_ || !opaqueBits_.empty(); }
  // Of the part from (x0, y0) to (x1, y1), the widest run of columns [column0, column1) opaque from its top row to
  // its bottom, and the tallest run of rows [row0, row1) opaque from its left end to its right (empty runs when
  // none is): the opaque band of a frame's side stretched along it, whose outer edge is soft.
  struct OpaqueRuns {
    int column0 = 0, column1 = 0, row0 = 0, row1 = 0;
    bool operator==(const OpaqueRuns&) const = default;
  };
  OpaqueRuns OpaqueRunsWithin(int x0, int y0, int x1, int y1) const;
  // Changes whenever the picture that GL holds changes (an upload, a partial update, a new context), and differs
  // between any two textures: what was drawn from it may be kept while it stays the same. A render target's
  // changes nobody counts, so drawers keep nothing drawn from one.
  uint64_t contentVersion() const { return contentVersion_; }

  // The GL name, creating or updating the GL texture first; 0 when no context is current.
  unsigned Bind();
  // Frees the GL side only (the pixels stay and are uploaded again on the next draw).
  void ReleaseGl();

 private:
  // Waits for a decode running in the background, or fetches let-go pixels again.
  void Settle() const;
  void ReleasePixels();
  // Fetches the pixels from `source` on a thread of its own; the first upload or read waits for them.
  void FetchInBackground(std::function<std::pair<Image, std::string>()> source);

  mutable Image image_;
  mutable std::future<std::pair<Image, std::string>> pending_;  // the pixels, or why there are none
  std::function<Image()> source_;
  std::string file_;  // the picture file that the source reads, when it is one: a fetch may read it on its own thread
  std::string name_;
  int width_ = 0, height_ = 0;
  unsigned gl_ = 0;
  int glGeneration_ = 0;
  bool external_ = false, smooth_ = true, opaque_ = false;
  bool leavesWhenUnused_ = false;
  bool coverage_ = false;
  PixelBytes alpha_;  // a coverage picture's bytes
  // Whether the texel's alpha, in what is in memory, is 255.
  bool OpaqueTexel(const uint8_t* row, int x) const { return row[coverage_ ? x : 4 * x + 3] == 255; }
  const void* drawGroup_ = nullptr;  // only compared, never followed
  int holds_ = 0;                    // the holds that keep it from leaving while nothing draws it
  int unusedSince_ = -1;             // the frame since which LeaveUnused has not found it in use (-1: in use)
  uint64_t contentVersion_ = 0;
  // One bit a texel, rows from the top, set where the texel is fully opaque; empty when none is or all are.
  std::vector<uint64_t> opaqueBits_;
  void NoteOpacity(int y0, int y1);
  int dirtyX0_ = 0, dirtyY0_ = 0, dirtyX1_ = 0, dirtyY1_ = 0;
};
