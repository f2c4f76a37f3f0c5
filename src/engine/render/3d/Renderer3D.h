// Renderer3D: draws the 3D scene with GL. Each frame it runs the enabled cameras in depth order; a camera that
// draws the widget layer hands its turn to the UI, and cameras hosted in UI panels draw through the panel's
// draw-list pass instead. Meshes get soft toon shading from the ambient colour and the one directional light;
// effects (particles, billboards, lines, blob shadows) are blended on top. Without a GL context it draws nothing.
#pragma once
#include <algorithm>
#include <functional>
#include <unordered_map>

#include "engine/render/3d/Camera.h"
#include "engine/render/gl/DrawList.h"

class Renderer3D {
 public:
  static Renderer3D& Get();

  struct Stats {
    int cameras = 0, drawCalls = 0, triangles = 0;
    int keptViews = 0;           // cameras whose still scene came back from the copy kept of it
    int smoothed = 0;            // views whose edges were smoothed
    int rough = 0;               // views drawn at a fraction of their size, moving
    int posed = 0;               // skinned parts whose vertices were posed anew (those posed as before draw from that)
    int posedVertices = 0;       // the vertices of those (a part poses only the vertices its triangles name)
    int unseen = 0;              // parts and triangles left out, wholly under opaque draws over their view
    int edgeBlocks = 0;          // blocks of 8x8 pixels tested for edges before smoothing
    int64_t smoothedPixels = 0;  // pixels the smoothing was drawn over
    int copies = 0;              // copies between frame buffers: each has a software rasteriser finish what is
                                 // pending in either first
    int flat = 0;                // triangles of one colour and one normal drawn by the flat program
  };

  // Whether the edges of what a view draws are smoothed: after a view with meshes has drawn at full strength, one
  // more pass over its box turns the stair steps along edges into ramps. Off until the graphics level asks for
  // it; frame buffers with several samples a pixel smooth their own edges and are left alone. Switched off, it lets
  // go of the copy that it reads.
  void SetSmoothEdges(bool on);
  bool smoothEdges() const { return smoothEdges_; }
  // Whether smoothing first finds the blocks of pixels that hold edges and is drawn over those alone, where it
  // reads at least `fromPixels` (the same pixels for less work on a software rasteriser; on unless switched off).
  void SetSmoothEdgesInBlocks(bool on, int fromPixels = 100000);
  // Whether a skinned figure's edges are smoothed over the bands of rows round its outline (its triangles as posed,
  // with the pixels next to them) instead of the whole box round it, where what lies behind it shows, smoothed as
  // it was drawn (on unless switched off). The same pixels, but where what shows behind holds edges of its own in
  // that box: those are then smoothed once, as everywhere else, and not a second time.
  void SetSmoothOutlines(bool on);
  // Whether a rigid one-sided part's faces of one colour and one normal (a field, a stage) are drawn by a program
  // that lights each of them once, at a vertex, instead of at every pixel: the same pixels within a step of a
  // channel, for far less work a pixel on a software rasteriser (on unless switched off).
  void SetFlatFaces(bool on);

  // Draws every enabled camera that is not hosted in the UI, lowest depth first, into the bound frame buffer of
  // `width` x `height` pixels (cameras with a render target draw into it). `drawUi` runs at the turn of the first
  // camera that draws the widget layer, or after all cameras when none does.
  void RenderFrame(int width, int height, const std::function<void()>& drawUi = {});
  // Draws one camera into the bound frame buffer within `pixels` of a `targetWidth` x `targetHeight` target;
  // `alpha` fades everything it draws (a panel that fades out takes its model with it). With an `underlay`, what
  // the view would leave as it was (it clears no colour of its own, fades, or cannot draw) is cleared to that
  // colour first, so that it paints every pixel of `pixels`.
  // Drawing into a frame that a draw list keeps, `kept` is the pass's context: only its `redraw` pixels are drawn,
  // and the camera remembers what it drew, so that the next frame can tell what it would draw otherwise.
  void RenderCamera(Camera& camera, const Rect& pixels, int targetWidth, int targetHeight, bool clear = true,
                    float alpha = 1, const Color* underlay = nullptr, const DrawPassContext* kept = nullptr);
  // Where `camera`, drawn through a pass with this context, would draw otherwise than it did into the kept frame
  // that the context names as the last: rectangles of target pixels; false when it cannot tell.
  bool Changes(Camera& camera, const DrawPassContext& ctx, std::vector<PixelRect>& changed);
  // Whether `camera`, drawn through a pass with this context now, moves under the player's hand (and is drawn
  // roughly for it), or has moved in each of the last kFramesMovingOn frames, this one too (a camera running to
  // another place, a shake): what it draws then is out of date the next frame.
  bool Moving(Camera& camera, const DrawPassContext& ctx);
  // Drawn whole every frame anyway, such a view over the whole target is drawn past a kept frame, whose copy to
  // the target and upkeep it would not use. A view that changes for a frame or two (a cut to another place) stays
  // with the kept frame: the first frames after a view goes past it are drawn whole into it again.
  static constexpr int kFramesMovingOn = 3;
  // A draw-list pass that draws `camera` into the panel's viewport, at the panel's alpha; for a model standing
  // inside a window. It honours the context's underlay: a view that shows it may say it paints its viewport. It
  // tells what it changes, so a kept frame draws again only there, and when it moves under the hand.
  static DrawPass PassFor(Ref<Camera> camera);
  // One pass for several cameras drawn in turn into one viewport: the first takes the underlay, those after it
  // draw over; what changes is what any of them changes, and it moves while any of them does.
  static DrawPass PassFor(std::vector<Ref<Camera>> cameras);

  // Collects what `camera` would draw, without drawing; the queue stays valid until the next collect. `rough`: the
  // view is to be drawn at a `kRoughScale`th of its size, so stand-ins are chosen for the picture drawn into.
  const DrawQueue3D& Collect(Camera& camera, bool rough = false);

  const Stats& lastFrame() const { return stats_; }

  Renderer3D();
  ~Renderer3D();

 private:
  struct Gl;
  // `clear` clears the view when it is drawn anew; `keep` names a camera whose still scene may be kept, inside
  // `box` (x, y, w, h) of a target of that size. `smoothing` smooths the edges of the meshes drawn through
  // `viewport` (x, y, w, h): around them, or only on their own pixels where the view draws over what the target
  // held.
  enum class Smoothing { Off, Around, OnMeshes };
  void DrawQueue(const DrawQueue3D& q, float alpha, const std::function<void()>& clear, Camera* keep,
                 const int (&box)[4], int targetWidth, int targetHeight, Smoothing smoothing, const int (&viewport)[4],
                 KeptView* kept, const int (&whole)[4]);
  Smoothing SmoothingFor(const Camera& camera, const CameraView& view, bool clear, float alpha) const;
  // Whether `view` differs from the one `camera` was drawn with the frame before (false when it was not drawn then).
  static bool Moves(const Camera& camera, const CameraView& view);
  // The frames running, this one too, whose view differed from the frame before's; counted once a frame.
  static int FramesMoving(Camera& camera, const CameraView& view);
  static bool DrawnJustBefore(const Camera& camera);
  // Of a view that clears depth alone, drawn at full strength into a kept frame whose draws under it have stood
  // since `underSince`: that mark, under which its still scene may be kept; 0 for every other view.
  static uint64_t KeepsOver(const Camera& camera, float alpha, uint64_t underSince);
  // A view turned by hand that paints its whole viewport is drawn, while it moves, at a `kRoughScale`th of its
  // width and height and stretched over its viewport: on a software rasteriser shading its pixels is most of a
  // frame. Its first frame standing still is drawn at full size again.
  static constexpr int kRoughScale = 2;
  // The width or height of the picture a view of `pixels` is drawn into while it moves.
  static int RoughSize(int pixels) { return std::max(1, (pixels + kRoughScale - 1) / kRoughScale); }
  bool DrawsRough(const Camera& camera, const CameraView& view, bool clear, float alpha) const;
  // Draws `q` so into the box of the viewport; false, having drawn nothing, where GL gives no buffer for it.
  bool DrawRough(const DrawQueue3D& q, Camera& camera, const int (&viewport)[4], const int (&box)[4]);
  // Where a skinned part lies as posed now, and the picture a part shows.
  Bounds SkinnedWorldBounds(const MeshDraw& d);
  Texture* TextureOf(const MeshDraw& d);
  Gl* gl_;
  DrawQueue3D queue_;
  std::unordered_map<const void*, float> nearest_;  // of each picture, its nearest opaque part's depth
  Stats stats_;
  bool smoothEdges_ = false;
  // While a camera draws into a kept frame: the parts of its box that opaque draws over it hide.
  std::vector<PixelRect> hidden_;
  bool* putBack_ = nullptr;  // told true where a view drawn into a kept frame puts all of its box back
  // The later boxes of the kept frame that the view may put back with its first, and whether the box drawn now is
  // one it may have put back already (see DrawPassContext).
  const std::vector<PixelRect>* laterBoxes_ = nullptr;
  const std::vector<std::vector<PixelRect>>* laterHidden_ = nullptr;
  bool putBackBefore_ = false;
};
