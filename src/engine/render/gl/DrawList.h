// DrawList: one frame's 2D drawing as textured triangles in window pixels (origin bottom-left, y up), merged into
// as few draw calls as texture and clip allow. The UI fills it in depth order; a `Pass` item lets another renderer
// (a 3D camera inside a window) draw at its place in that order, inside the clip of the panel that holds it.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/Math.h"

class Texture;

struct DrawVertex {
  float x, y;     // window pixels
  float u, v;     // 0..1, v = 0 at the picture's top row
  uint32_t rgba;  // 0xAABBGGRR in memory order R, G, B, A
  float grey;     // 0 colour, 1 grey
};

// Pixels, origin bottom-left. An empty clip (w or h <= 0 with `on`) hides everything.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool on = false;
  bool operator==(const PixelRect&) const = default;
  PixelRect Intersect(const PixelRect& o) const;
};

// What a pass is told when its turn comes. GL state is the 2D renderer's: the pass may change program, buffers,
// textures, depth test, blending, viewport and scissor, and the 2D renderer sets its own again after the pass
// returns. It must leave the frame buffer it was given bound (draw to a RenderTarget first and show its texture
// with a Picture when a 3D view needs its own buffer). Clear the depth buffer inside the viewport before use.
struct DrawPassContext {
  PixelRect clip;      // the holding panel's clip, already set as the scissor when `on`
  PixelRect viewport;  // where the pass should draw, in target pixels
  int targetWidth = 0, targetHeight = 0;
  float alpha = 1;  // the holding panels' alpha
  // Set for a pass that said it paints all of its viewport, when it comes first over nothing and covers the
  // whole target: the list has not cleared the target then, and the pass clears what it leaves to this colour.
  const Color* underlay = nullptr;
  // Set when the list draws into a frame that it keeps from one frame to the next: only these pixels are drawn
  // anew (the scissor is the clip alone; the pass keeps to them itself), the rest holds the frame before.
  const PixelRect* redraw = nullptr;
  // The kept frame's number that is being drawn, and the one that the target holds now (0 when none): a pass may
  // tell what changed only since a frame that it drew itself.
  uint64_t frame = 0, lastFrame = 0;
  // Drawing into a kept frame: the kept frame since which every draw under the pass, where the pass may paint,
  // has stood as it stands now (0 when the frame is not kept). A pass that paints over what lies under it may
  // keep what it painted there, for as long as this stays the same.
  uint64_t underSince = 0;
  // Drawing into a kept frame: rectangles of the pixels drawn anew that opaque draws over the pass hide this frame
  // (they are drawn after it, to the edge of each). What the pass paints there never shows.
  const std::vector<PixelRect>* hidden = nullptr;
  // Drawing into a kept frame in part: a pass that puts back every pixel of `redraw` from a copy of its own, kept
  // while what lies under it stood as it stands since `underSince`, sets this true. The list then leaves the
  // draws under such a pass to it in the boxes that follow (the pass paints over all they paint); where the pass
  // does not say so again, the list draws the box anew from its start.
  bool* putBack = nullptr;
  // Drawing into a kept frame in several boxes that lie apart, in the first of them: the boxes after it that the
  // list leaves wholly to this pass, nothing drawn under it there. A pass that puts its box back from its copy may
  // put those back with it, before anything it draws is pending; in each of them it is then told `putBackBefore`.
  const std::vector<PixelRect>* later = nullptr;
  const std::vector<std::vector<PixelRect>>* laterHidden = nullptr;  // of each, as `hidden` would tell it there
  // In one of those later boxes: nothing has been drawn in it this frame before the pass.
  bool putBackBefore = false;
};

// A pass: `draw` paints at its turn. `changes`, when set, tells where the pass would paint otherwise than the last
// time it painted into the same place, adding rectangles of target pixels, or answers false when it cannot tell
// (then all of its viewport counts as changed). `moving`, when set, tells whether what it paints this frame is
// already out of date the next (a view that moves under the player's hand): a frame drawn whole for it is worth
// no keeping. Any callable that takes the context converts to one.
struct DrawPass {
  std::function<void(const DrawPassContext&)> draw;
  std::function<bool(const DrawPassContext&, std::vector<PixelRect>&)> changes;
  std::function<bool(const DrawPassContext&)> moving;

  DrawPass() = default;
  template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, DrawPass> &&
                                                    std::is_invocable_v<F&, const DrawPassContext&>>>
  DrawPass(F f) : draw(std::move(f)) {}  // NOLINT: as a plain function converts
  void operator()(const DrawPassContext& ctx) const {
    if (draw) draw(ctx);
  }
  explicit operator bool() const { return static_cast<bool>(draw); }
};

inline uint32_t PackColor(const Color& c) {
  auto b = [](float f) { return static_cast<uint32_t>(Mathf::Clamp01(f) * 255.f + 0.5f); };
  return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
}

class DrawList {
 public:
  struct Command {
    Texture* texture = nullptr;  // null for a pass
    PixelRect clip;
    uint32_t firstIndex = 0, indexCount = 0;
    int pass = -1;  // index into passes_
    PixelRect viewport;
    float alpha = 1;
    bool solid = true;            // every vertex fully opaque
    bool paintsViewport = false;  // a pass that leaves no pixel of its viewport as it was

    // Blending changes nothing where an opaque picture is drawn with opaque colours, and costs a read of every
    // pixel on a software rasteriser: such draws go without it.
    bool Blended(const Texture& drawn) const;
  };

  void Clear();
  // Room for this many more vertices and indices, so that a list made whole at once grows its buffers once.
  void Reserve(size_t vertices, size_t indices) {
    vertices_.reserve(vertices_.size() + vertices), indices_.reserve(indices_.size() + indices);
  }
  void SetClip(const PixelRect& clip) { clip_ = clip; }
  const PixelRect& clip() const { return clip_; }

  // Adds vertices and triangles (indices relative to the first added vertex) drawn with `texture`.
  void Add(Texture* texture, const DrawVertex* vertices, int vertexCount, const uint32_t* indices, int indexCount);
  // A quad from four corners in order bottom-left, bottom-right, top-right, top-left.
  void AddQuad(Texture* texture, const DrawVertex (&corners)[4]);
  // A pass drawn at this point of the order, within the current clip. One that `paintsViewport` leaves no pixel
  // of its viewport as it was (see DrawPassContext::underlay).
  void AddPass(DrawPass pass, const PixelRect& viewport, float alpha = 1, bool paintsViewport = false);

  const std::vector<Command>& commands() const { return commands_; }
  const std::vector<DrawVertex>& vertices() const { return vertices_; }
  int DrawCalls() const { return static_cast<int>(commands_.size()); }

  // Draws into the bound frame buffer of that size. Does nothing without a GL context.
  void Render(int targetWidth, int targetHeight) { Render(targetWidth, targetHeight, nullptr); }
  // The same over a target first cleared to `background` (colour only): what no draw covers shows it, and, the
  // start being known, the draws before the first pass can be kept from one frame to the next even where none
  // of them covers the whole target.
  void RenderOnto(int targetWidth, int targetHeight, const Color& background) {
    Render(targetWidth, targetHeight, &background);
  }
  // With it on, RenderOnto draws into a frame of its own that it keeps from one frame to the next, draws there
  // again only the pixels that changed since (the box around what changed), and copies the frame to the bound
  // frame buffer: on a software rasteriser an unchanged screen then costs one copy, and a small change little
  // more. Off where the bound frame buffer has several samples a pixel. Switched off, it lets the frame go.
  // A frame that a moving pass over the whole target changes everywhere is drawn straight into the bound frame
  // buffer instead, as with it off: on a software rasteriser a copy into a window's buffer costs about as much as
  // a draw over the whole window, and the next frame draws all of it again anyway. The first frame after, the
  // pass standing, is kept again.
  void SetKeepFrame(bool on);
  bool keepFrame() const { return keepFrame_; }

  // What the last Render did, for tests and measurements.
  struct RenderStats {
    int drawn = 0;                 // commands drawn, passes included
    int hidden = 0;                // commands left out under an opaque draw over the whole target
    int covered = 0;               // draws left out (a box at a time) where opaque parts of those over them hide them
    int leftToPass = 0;            // draws left out (a box at a time) under a pass that put all of the box back
    int drawnAgain = 0;            // boxes drawn anew from the start where such a pass did not put the box back
    int blended = 0;               // draws with blending on
    bool backdropKept = false;     // the backdrop came back from its saved copy instead of being drawn
    bool clearLeftToPass = false;  // the first pass painted the whole target, so the target was not cleared
    bool frameKept = false;        // drawn through the kept frame
    bool frameLeft = false;        // drawn whole straight into the bound frame buffer, past the kept one, for a
                                   // moving pass
    PixelRect redrawn;             // of the kept frame, the box round what was drawn anew (empty: nothing; off: all)
    std::vector<PixelRect> boxes;  // of the kept frame drawn in part, the boxes drawn anew, one after another
    long redrawnPixels = 0;        // the pixels of those boxes (all of the target when drawn whole)
    int copies = 0;                // copies between frame buffers: a software rasteriser first finishes the
                                   // drawing pending in either, its workers woken for it
  };
  const RenderStats& lastRender() const { return stats_; }

 private:
  Command& Open(Texture* texture);
  std::vector<DrawVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Command> commands_;
  std::vector<DrawPass> passes_;
  PixelRect clip_;
  void Changed();
  uint64_t version_ = 0;  // unique across lists: the GL buffers are sent again only for content they lack
  RenderStats stats_;

  // Whether command `i` covers the whole target with opaque pixels, so that nothing drawn before it shows.
  bool CoversTarget(size_t i, int targetWidth, int targetHeight) const;
  bool PassPaintsTarget(size_t i, int targetWidth, int targetHeight) const;
  size_t FirstShown(int targetWidth, int targetHeight) const;
  struct Backdrop;
  std::shared_ptr<Backdrop> backdrop_;
  void Render(int targetWidth, int targetHeight, const Color* background);
  size_t KeepBackdrop(size_t first, int targetWidth, int targetHeight, const Color* background);
  void SaveBackdrop(size_t first, size_t end, int targetWidth, int targetHeight);
  void DrawCommand(const Command& c, int targetWidth, int targetHeight, bool& blending, const Color* underlay,
                   uint64_t underSince = 0, const std::vector<PixelRect>* hidden = nullptr, bool* putBack = nullptr);

  struct KeptFrame;
  std::shared_ptr<KeptFrame> kept_;
  bool keepFrame_ = false;
  PixelRect redraw_;                    // while a kept frame is drawn in part: the pixels drawn anew
  uint64_t frame_ = 0, heldFrame_ = 0;  // the kept frame being drawn, and the one the buffer holds
  bool passFailed_ = false;
  bool frameLeft_ = false;
  // Told to the pass drawn next into a kept frame (see DrawPassContext::later and putBackBefore).
  const std::vector<PixelRect>* laterBoxes_ = nullptr;
  const std::vector<std::vector<PixelRect>>* laterHidden_ = nullptr;
  bool putBackBefore_ = false;
  // Whether a pass that shows over all of the target moves this frame, so that all of it is drawn anew and the
  // next frame draws it anew again.
  bool MovingOverTarget(size_t first, int targetWidth, int targetHeight) const;
  // Draws into the kept frame and copies it to the bound frame buffer; false where it cannot (nothing drawn).
  bool RenderKept(int targetWidth, int targetHeight, const Color& background);
};

// The box around a list of rectangles (those with no area left out), and whether `a` holds all of `b`.
PixelRect BoxAround(const std::vector<PixelRect>& rects);

// A few boxes that hold every rectangle of `rects` (those with no area left out), for drawing again: rectangles
// that lie apart stay in boxes of their own, while two boxes whose box round both holds no more than `slack`
// pixels besides their own become one (each box drawn costs a round of draws), and at most `most` are left.
std::vector<PixelRect> BoxesAround(const std::vector<PixelRect>& rects, long slack, size_t most);
