// A 3D model as the engine keeps it after loading: its node tree, meshes, skins, materials, images and animation
// clips, already turned into the engine's left-handed space. It is plain data: loading, bone lookups, bounds and
// animation sampling need no GL context; renderers upload it when they first draw it.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ptr.h"

// An axis-aligned box; empty until something is added.
struct Bounds {
  Vec3 min{1e30f, 1e30f, 1e30f};
  Vec3 max{-1e30f, -1e30f, -1e30f};
  bool Empty() const { return min.x > max.x; }
  void Add(Vec3 p);
  void Add(const Bounds& b);
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return Empty() ? Vec3{} : max - min; }
  // The box around this one after `m`.
  Bounds Transformed(const Mat4& m) const;
};

struct MeshPrimitive {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<std::array<uint16_t, 4>> joints;  // skin joint slots, empty for a rigid mesh
  std::vector<Vec4> weights;
  std::vector<uint32_t> indices;  // triangles, clockwise seen from the front: edge cross products point outwards
  int material = -1;
  Bounds bounds;
};

// A coarser stand-in for a mesh, drawn where the mesh is small on screen: `mesh` indexes the model's meshes (one
// part for each of the mesh's, in the same order), and no point of its surface lies further than `error` model
// units from the mesh's.
struct MeshLod {
  int mesh = -1;
  float error = 0;
};

struct MeshData {
  std::string name;
  std::vector<MeshPrimitive> primitives;
  Bounds bounds;
  std::vector<MeshLod> lods;  // coarser stand-ins, finest first
};

struct SkinData {
  std::string name;
  std::vector<int> joints;        // model node indices
  std::vector<Mat4> inverseBind;  // one per joint
};

struct MaterialData {
  std::string name;
  Color color;
  int image = -1;  // index into ModelData::images
  bool blend = false;
  bool doubleSided = false;
};

// An embedded picture, still encoded (PNG or JPEG); the renderer decodes it when it uploads the model.
struct ImageData {
  std::string name;
  std::string mimeType;
  std::vector<uint8_t> bytes;
};

struct ModelNode {
  std::string name;
  int parent = -1;
  std::vector<int> children;
  Vec3 position;
  Quat rotation;
  Vec3 scale = Vec3::One();
  int mesh = -1;
  int skin = -1;
};

enum class ChannelPath : uint8_t { Position, Rotation, Scale };
enum class Interpolation : uint8_t { Linear, Step, CubicSpline };

// One animated property of one node. Values hold 3 floats a key (4 for rotation); cubic splines store in-tangent,
// value and out-tangent for each key, as the file does.
struct AnimChannel {
  std::string nodeName;
  int node = -1;
  ChannelPath path = ChannelPath::Position;
  Interpolation interpolation = Interpolation::Linear;
  std::vector<float> times;
  std::vector<float> values;
};

// A named moment of a clip at which the animator raises an event ("OnHit" at 0.35 s), with an optional text
// for receivers that take one.
struct ClipEvent {
  float time = 0;
  std::string name;
  std::string value;
};

struct AnimationClip {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<AnimChannel> channels;
  std::vector<ClipEvent> events;  // sorted by time
};

struct ModelData : std::enable_shared_from_this<ModelData> {
  ModelData();
  // Unique for the process: GL caches key on it, never on an address that a later model could reuse.
  uint64_t serial;
  std::string source;  // where it was loaded from, for messages
  std::vector<ModelNode> nodes;
  std::vector<int> roots;
  std::vector<MeshData> meshes;
  std::vector<SkinData> skins;
  std::vector<MaterialData> materials;
  std::vector<ImageData> images;
  std::vector<Ptr<AnimationClip>> clips;

  // The first node with exactly this name, in depth-first order from the roots; -1 when none.
  int FindNode(std::string_view name) const;
  Ptr<AnimationClip> FindClip(std::string_view name) const;
  // Each node's model-space matrix in the rest pose.
  std::vector<Mat4> RestWorld() const;
  // The box around every mesh in the rest pose, in model space.
  Bounds ComputeBounds() const;
};

namespace ModelLoader {

// Loads a glTF 2 file (.gltf with embedded or neighbouring buffers, or .glb). On failure the result is empty and
// `error` says why; a damaged file never crashes, so the caller can show its fallback.
Ptr<ModelData> LoadFile(const std::string& path, std::string& error);
// The same from bytes in memory; `name` only names it in messages, `baseDir` resolves external buffers.
Ptr<ModelData> LoadBytes(const std::vector<uint8_t>& bytes, const std::string& name, std::string& error,
                         const std::string& baseDir = "");

}  // namespace ModelLoader
