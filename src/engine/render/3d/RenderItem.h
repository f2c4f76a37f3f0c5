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

  float FinalAlpha() const { return color.a * alpha; }
  bool Blended() const { return transparent || FinalAlpha() < 0.999f; }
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
};

struct MeshDraw {
  const ModelData* model = nullptr;
  int mesh = 0, primitive = 0;
  Mat4 world;                               // for rigid meshes
  const std::vector<Mat4>* skin = nullptr;  // joint matrices (world * inverse bind); null for rigid meshes
  const Material3D* material = nullptr;
  float depth = 0;  // distance along the camera's forward axis, for sorting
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
};

struct DrawQueue3D {
  CameraView view;
  std::vector<MeshDraw> opaque, transparent;
  std::vector<EffectDraw> effects;
  std::vector<EffectVertex> vertices;
  std::vector<uint32_t> indices;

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
  virtual Node* ItemNode() const = 0;
  virtual void Collect(DrawQueue3D& queue) = 0;
};

uint32_t PackRgba(const Color& c);
