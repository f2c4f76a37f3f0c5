// What a 3D camera draws, described without GL: renderers, effects and particles add mesh draws and camera-facing
// geometry to a queue for one camera, and the GL side (Renderer3D) turns the queue into draw calls. Keeping the
// description plain lets tests check what would be drawn without a context.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ptr.h"
#include "engine/render/3d/ModelData.h"

class Texture;
class Node;

// A renderer's own material: tint, alpha, texture with offset and repeat. Changing one renderer's material never
// changes another's.
struct Material3D {
  Color color;
  float alpha = 1;           // multiplies color.a
  Ptr<Texture> texture;      // overrides the model's picture when set
  Vec2 offset{0, 0};         // texture offset
  Vec2 repeat{1, 1};         // texture scale; more than 1 repeats
  bool transparent = false;  // blended and drawn after opaque things, back to front
  bool lit = true;           // false: the colour as it stands, no light
  bool doubleSided = false;
  // The drawing pass: lower queues draw first; from kBlendedQueue on a draw is blended after the opaque ones.
  // -1 takes the pass from the material: opaque or blended.
  int renderQueue = -1;
  static constexpr int kOpaqueQueue = 2000, kBlendedQueue = 2500, kTransparentQueue = 3000;

  float FinalAlpha() const { return color.a * alpha; }
  bool Blended() const { return transparent || FinalAlpha() < 0.999f || renderQueue >= kBlendedQueue; }
  int Queue() const { return renderQueue >= 0 ? renderQueue : Blended() ? kTransparentQueue : kOpaqueQueue; }
};

// The view of one camera while its queue is collected.
struct CameraView {
  Mat4 view;        // world to camera (left-handed, looking along +z)
  Mat4 projection;  // camera to clip
  Mat4 viewProjection;
  Vec3 position, forward, right, up;
  uint32_t cullingMask = 0xffffffffu;
  bool mirrored = false;
  bool orthographic = false;
  // Whether renderers leave out what lies wholly outside the view (set when a camera collects its queue).
  bool cullOutside = false;
  // The height in pixels of the picture drawn: the viewport's, or that of the smaller picture a moving view is
  // drawn into (Renderer3D::kRoughScale).
  float pixelsHigh = 0;
  // Whether meshes may draw their coarser stand-ins where those differ from them by less than `kLodPixels` of
  // the picture drawn: set for a view that moves under the player's hand, whose first frame standing still draws
  // every mesh at the fine bound again.
  bool coarse = false;
  static constexpr float kLodPixels = 3.0f;
  // Every view draws a stand-in whose error shows under this: less than anyone can tell on a flat-coloured,
  // outlined figure (a battle's figures, some 110 to 125 pixels a unit, take theirs).
  static constexpr float kFineLodPixels = 1.0f;
  // A stand-in drawn the frame before stays until its error shows this much over the bound, so that a figure
  // breathing at the bound does not switch back and forth.
  static constexpr float kLodHold = 1.2f;

  // False only when `world` lies wholly outside one side of the view, so that nothing of it can show.
  bool MaySee(const Bounds& world) const;
  // False only when `mesh`, put in the world by `world`, lies wholly outside one side of the view: its own box
  // turned with it, and where that reaches into the view, its vertices.
  bool MaySee(const MeshData& mesh, const Mat4& world) const;
  // How many pixels one unit of length spans on screen at `world` (0 where it lies behind the eye).
  float PixelsPerUnit(Vec3 world) const;
  // The mesh to draw for mesh `index` of `model` standing at `world` (for a skinned mesh, as its first joint
  // carries it): its coarsest stand-in whose error shows smaller than the bound (`kLodPixels` on a coarse view,
  // else `kFineLodPixels`), or the mesh itself. `drawn`, the mesh drawn in its place the frame before, is kept
  // while its error shows under the bound times `kLodHold`.
  int MeshToDraw(const ModelData& model, int index, const Mat4& world, int drawn = -1) const;
};

struct MeshDraw {
  const ModelData* model = nullptr;
  int mesh = 0, primitive = 0;
  Mat4 world;                               // for rigid meshes
  const std::vector<Mat4>* skin = nullptr;  // joint matrices (world * inverse bind); null for rigid meshes
  const Material3D* material = nullptr;
  float depth = 0;                       // distance along the camera's forward axis, for sorting
  int queue = Material3D::kOpaqueQueue;  // the material's pass
  int order = 0;                         // the renderer's order among blended draws of one pass: higher later
};

struct EffectVertex {
  Vec3 position;
  Vec2 uv;
  uint32_t rgba;  // 0xAABBGGRR, memory order R, G, B, A
};

enum class BlendMode : uint8_t { Alpha, Additive };

// Camera-facing geometry: particles, billboards, lines, blob shadows. Drawn after opaque meshes, depth-tested
// but not depth-written, in the order of their depth (far first).
struct EffectDraw {
  Texture* texture = nullptr;  // null: plain colour
  BlendMode blend = BlendMode::Alpha;
  uint32_t firstVertex = 0, vertexCount = 0;
  uint32_t firstIndex = 0, indexCount = 0;
  float depth = 0;
  bool depthTest = true;
  int queue = Material3D::kTransparentQueue, order = 0;  // as a mesh draw's
};

struct DrawQueue3D {
  CameraView view;
  std::vector<MeshDraw> opaque, transparent;
  std::vector<EffectDraw> effects;
  std::vector<EffectVertex> vertices;
  std::vector<uint32_t> indices;
  // Stamped on the effect draws added from now on: an item sets them while it adds its own and puts them back.
  int effectQueue = Material3D::kTransparentQueue, effectOrder = 0;

  void Clear();
  float DepthOf(Vec3 world) const { return Dot(world - view.position, view.forward); }
  // Adds a quad facing the camera, centred at `center`, `size` wide and high, turned by `degrees` in the view.
  void AddBillboard(Texture* texture, BlendMode blend, Vec3 center, Vec2 size, float degrees, uint32_t rgba,
                    Vec4 uvRect = {0, 0, 1, 1});
  // Adds a quad lying in the plane spanned by `axisU` and `axisV` (half extents) at `center`.
  void AddQuad(Texture* texture, BlendMode blend, Vec3 center, Vec3 axisU, Vec3 axisV, uint32_t rgba);
  // Adds a strip `width` wide along `points`, turned to face the camera.
  void AddLine(const std::vector<Vec3>& points, float width, uint32_t rgba, Texture* texture = nullptr);

 private:
  EffectDraw& Open(Texture* texture, BlendMode blend, float depth, int vertices, int indices);
};

// Anything a 3D camera draws. It adds its draws for a camera whose culling mask takes its node's layer.
class Renderer3DItem {
 public:
  virtual ~Renderer3DItem() = default;
  // Among blended draws of one pass, a higher order draws later (over the lower), whatever the depth.
  int sortingOrder = 0;
  virtual Node* ItemNode() const = 0;
  virtual void Collect(DrawQueue3D& queue) = 0;
};

uint32_t PackRgba(const Color& c);
