/*
 * Turns glTF data, text or binary, into a ModelData that the engine can draw, and answers
 * questions about a loaded model such as its rest-pose matrices and bounds. LoadFile reads the
 * bytes and passes them to LoadBytes, which lets tinygltf parse them and then has Convert copy the
 * result over, mirrored into the engine's axes. Convert sets the order: nodes come first because
 * skins and clips check their node indices against them, and meshes and skins must exist before
 * the two are compared. Nodes, meshes, skins and images keep the positions they have in the file,
 * so they can refer to one another by index. Bad data makes the helpers throw Damaged, which
 * LoadBytes turns into an error text and an empty result.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/render/3d/ModelData.h"

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#include <tiny_gltf.h>
#pragma clang diagnostic pop

// glTF is right-handed (+y up, +z forward, +x left); the engine is left-handed with +x right. Mirroring x keeps a
// model's front on +z: positions and normals negate x, rotations negate their y and z parts, matrices become S M S,
// and triangles swap two corners to stay counter-clockwise from the front.

namespace {

// The text given here ends up in front of the caller of LoadBytes, after the model's name, as in
// "crate.glb: node cycle".
class Damaged : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Vec3 Mirror(Vec3 v) { return {-v.x, v.y, v.z}; }
// A turn about x looks the same in a mirror across x, while turns about y and z reverse. A quarter
// turn about y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
Quat Mirror(Quat q) { return {q.x, -q.y, -q.z, q.w}; }
Mat4 Mirror(Mat4 m) {
  // S M S with S = diag(-1, 1, 1, 1) negates row 0 and column 0, the corner twice.
  for (int c = 0; c < 4; ++c) m.m[c * 4] = -m.m[c * 4];
  // m[0] is hit by both loops and so keeps its sign, while the x translation in m[12] is hit by
  // the first loop alone and flips.
  for (int r = 0; r < 4; ++r) m.m[r] = -m.m[r];
  return m;
}

// Reads accessor elements as floats (normalised integers scaled to 0..1), checking every offset against the
// buffer so that a lying file ends in an error, not a read past the end.
struct AccessorReader {
  // Held by reference, so the reader must not outlive the model it was made for.
  const tinygltf::Model& m;

  const tinygltf::Accessor& Get(int index) const {
    if (index < 0 || index >= static_cast<int>(m.accessors.size())) throw Damaged("accessor index out of range");
    return m.accessors[index];
  }

  // Also the gate for unknown types: Read calls it before its element loop, so the default branch
  // of ReadComponent can take whatever is left to be a float.
  static int ComponentSize(int type) {
    switch (type) {
      case TINYGLTF_COMPONENT_TYPE_BYTE:
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return 1;
      case TINYGLTF_COMPONENT_TYPE_SHORT:
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return 2;
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return 4;
      default:
        throw Damaged("unknown component type");
    }
  }

  // Copies with memcpy because an element may sit at an address that is not aligned for its type,
  // where reading through a cast pointer would be undefined. The result is a double so that one
  // return type holds floats and 32-bit integers without rounding.
  static double ReadComponent(const unsigned char* p, int type, bool normalized) {
    switch (type) {
      case TINYGLTF_COMPONENT_TYPE_BYTE: {
        int8_t v;
        std::memcpy(&v, p, 1);
        // Signed values map onto -1..1 by dividing by the largest positive value. The lowest one
        // overshoots, -128 / 127 being about -1.008, so it is clamped to -1.
        return normalized ? std::max(v / 127.0, -1.0) : v;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return normalized ? p[0] / 255.0 : p[0];
      case TINYGLTF_COMPONENT_TYPE_SHORT: {
        int16_t v;
        std::memcpy(&v, p, 2);
        return normalized ? std::max(v / 32767.0, -1.0) : v;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        uint16_t v;
        std::memcpy(&v, p, 2);
        return normalized ? v / 65535.0 : v;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
        uint32_t v;
        std::memcpy(&v, p, 4);
        // Not scaled even when `normalized` is set. This is the type that carries large vertex
        // indices, and a double holds them exactly.
        return v;
      }
      default: {
        float v;
        std::memcpy(&v, p, 4);
        return v;
      }
    }
  }

  // All elements, `width` components each, flattened.
  std::vector<double> Read(int index, int width) const {
    const auto& a = Get(index);
    int comps = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type));
    // The caller states the width it will index by, so a mismatch has to end here: a two-component
    // accessor read as positions would make the caller's i * 3 + 2 point at the wrong values.
    if (comps != width) throw Damaged("accessor has the wrong element type");
    std::vector<double> out(a.count * width, 0.0);
    if (a.bufferView < 0) return out;  // all zeros, as the format says
    if (a.bufferView >= static_cast<int>(m.bufferViews.size())) throw Damaged("buffer view index out of range");
    const auto& view = m.bufferViews[a.bufferView];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(m.buffers.size()))
      throw Damaged("buffer index out of range");
    const auto& buf = m.buffers[view.buffer].data;
    size_t csize = ComponentSize(a.componentType);
    size_t elem = csize * width;
    // A byteStride of 0 means tightly packed. Positions interleaved with normals, three floats
    // each, have an element of 12 bytes and a stride of 24; the same positions packed alone have a
    // stride of 12.
    size_t stride = view.byteStride ? view.byteStride : elem;
    if (stride < elem) throw Damaged("buffer stride too small");
    size_t start = view.byteOffset + a.byteOffset;
    if (view.byteOffset + view.byteLength > buf.size()) throw Damaged("buffer view past the end of its buffer");
    // The last element needs its own bytes but not the gap after it: 3 elements of 12 bytes at a
    // stride of 24 need 2 * 24 + 12 = 60 bytes, not 72. The test for a count above 0 comes first
    // because count - 1 would wrap around on an unsigned 0.
    if (a.count > 0 && start + stride * (a.count - 1) + elem > view.byteOffset + view.byteLength)
      throw Damaged("accessor past the end of its buffer view");
    for (size_t i = 0; i < a.count; ++i) {
      const unsigned char* p = buf.data() + start + stride * i;
      for (int c = 0; c < width; ++c) out[i * width + c] = ReadComponent(p + c * csize, a.componentType, a.normalized);
    }
    return out;
  }

  int Width(int index) const { return tinygltf::GetNumComponentsInType(static_cast<uint32_t>(Get(index).type)); }
};

// Expects positions that are already mirrored, so the box is in engine axes like the vertices it
// encloses.
Bounds PrimitiveBounds(const MeshPrimitive& p) {
  Bounds b;
  for (Vec3 v : p.positions) b.Add(v);
  return b;
}

// Copies one triangle list into engine form. The position count sets the vertex count n, and each
// other attribute that is present must match it, since later code indexes them all by the same
// vertex number. Attributes that are absent leave their vectors empty.
MeshPrimitive LoadPrimitive(const AccessorReader& rd, const tinygltf::Primitive& src) {
  MeshPrimitive p;
  auto attr = [&](const char* name) {
    auto it = src.attributes.find(name);
    // -1 stands for an absent attribute, which the tests below treat as "skip", except for
    // positions.
    return it == src.attributes.end() ? -1 : it->second;
  };
  int pos = attr("POSITION");
  if (pos < 0) throw Damaged("primitive without positions");
  auto v = rd.Read(pos, 3);
  size_t n = v.size() / 3;
  p.positions.resize(n);
  for (size_t i = 0; i < n; ++i)
    p.positions[i] = Mirror(Vec3(float(v[i * 3]), float(v[i * 3 + 1]), float(v[i * 3 + 2])));
  if (int nor = attr("NORMAL"); nor >= 0) {
    auto d = rd.Read(nor, 3);
    if (d.size() != v.size()) throw Damaged("normal count differs from position count");
    p.normals.resize(n);
    for (size_t i = 0; i < n; ++i)
      p.normals[i] = Mirror(Vec3(float(d[i * 3]), float(d[i * 3 + 1]), float(d[i * 3 + 2])));
  }
  if (int uv = attr("TEXCOORD_0"); uv >= 0) {
    auto d = rd.Read(uv, 2);
    if (d.size() != n * 2) throw Damaged("texture coordinate count differs from position count");
    p.uvs.resize(n);
    for (size_t i = 0; i < n; ++i) p.uvs[i] = {float(d[i * 2]), float(d[i * 2 + 1])};
  }
  int joints = attr("JOINTS_0"), weights = attr("WEIGHTS_0");
  // Joints and weights count as a pair: with one of them missing, the part is treated as
  // unskinned. An empty p.joints is how StandsInFor and ComputeBounds recognise such a part, so
  // the two vectors must be filled together.
  if (joints >= 0 && weights >= 0) {
    auto j = rd.Read(joints, 4), w = rd.Read(weights, 4);
    if (j.size() != n * 4 || w.size() != n * 4) throw Damaged("skin attribute count differs from position count");
    p.joints.resize(n);
    p.weights.resize(n);
    for (size_t i = 0; i < n; ++i) {
      for (int c = 0; c < 4; ++c) {
        if (j[i * 4 + c] < 0 || j[i * 4 + c] > 65535) throw Damaged("joint slot out of range");
        p.joints[i][c] = static_cast<uint16_t>(j[i * 4 + c]);
      }
      p.weights[i] = {float(w[i * 4]), float(w[i * 4 + 1]), float(w[i * 4 + 2]), float(w[i * 4 + 3])};
    }
  }
  if (src.indices >= 0) {
    auto d = rd.Read(src.indices, 1);
    p.indices.reserve(d.size());
    for (double x : d) {
      // Later code uses these numbers to index the vertex vectors, so n itself is already too
      // large: with 4 vertices the valid indices are 0 to 3.
      if (x < 0 || x >= static_cast<double>(n)) throw Damaged("vertex index out of range");
      p.indices.push_back(static_cast<uint32_t>(x));
    }
  } else {
    // Without indices the vertices form triangles in the order they are stored. Writing that order
    // out lets the corner swap below serve both cases.
    for (uint32_t i = 0; i < n; ++i) p.indices.push_back(i);
  }
  if (p.indices.size() % 3) throw Damaged("triangle list with a partial triangle");
  // Mirroring reverses the winding, and exchanging the last two corners reverses it back: 0, 1, 2
  // becomes 0, 2, 1. This has to happen once per triangle; a second pass would undo it.
  for (size_t i = 0; i + 2 < p.indices.size(); i += 3) std::swap(p.indices[i + 1], p.indices[i + 2]);
  p.material = src.material;
  p.bounds = PrimitiveBounds(p);
  return p;
}

// Fills out.nodes in file order, links parents to children and collects the roots. Once it
// returns, the nodes form a forest: no node has two parents and no chain loops, which lets
// FindNode and RestWorld walk the tree without marking visited nodes.
void LoadNodes(const tinygltf::Model& m, ModelData& out) {
  int count = static_cast<int>(m.nodes.size());
  // Sized up front because a node may name a child that comes later in the list. Such a child has
  // its parent set before its own turn, so the loop must fill nodes field by field and not assign
  // a fresh one over them.
  out.nodes.resize(count);
  for (int i = 0; i < count; ++i) {
    const auto& s = m.nodes[i];
    auto& d = out.nodes[i];
    d.name = s.name;
    if (s.matrix.size() == 16) {
      Mat4 mat;
      for (int k = 0; k < 16; ++k) mat.m[k] = float(s.matrix[k]);
      mat = Mirror(mat);
      // Takes the mirrored matrix apart. With the translation in elements 12 to 14, the first
      // three columns are the node's axes and their lengths are the scale: a first column of (2,
      // 0, 0) gives a scale.x of 2.
      d.position = {mat.m[12], mat.m[13], mat.m[14]};
      Vec3 cx{mat.m[0], mat.m[1], mat.m[2]}, cy{mat.m[4], mat.m[5], mat.m[6]}, cz{mat.m[8], mat.m[9], mat.m[10]};
      d.scale = {cx.Length(), cy.Length(), cz.Length()};
      // An axis of length zero gives no direction and would divide by zero, so such a node keeps
      // its default rotation.
      if (d.scale.x > 0 && d.scale.y > 0 && d.scale.z > 0)
        d.rotation = Quat::LookRotation(cz / d.scale.z, cy / d.scale.y);
    } else {
      if (s.translation.size() == 3)
        d.position = Mirror(Vec3(float(s.translation[0]), float(s.translation[1]), float(s.translation[2])));
      if (s.rotation.size() == 4)
        d.rotation =
            Mirror(Quat{float(s.rotation[0]), float(s.rotation[1]), float(s.rotation[2]), float(s.rotation[3])})
                .Normalized();
      // Scale is copied without mirroring: S M S leaves a diagonal matrix as it was.
      if (s.scale.size() == 3) d.scale = {float(s.scale[0]), float(s.scale[1]), float(s.scale[2])};
    }
    // Only the upper end is checked here. A negative index means that the node has no mesh or no
    // skin, and later code tests for that.
    if (s.mesh >= static_cast<int>(m.meshes.size())) throw Damaged("node mesh index out of range");
    if (s.skin >= static_cast<int>(m.skins.size())) throw Damaged("node skin index out of range");
    d.mesh = s.mesh;
    d.skin = s.skin;
    for (int c : s.children) {
      if (c < 0 || c >= count || c == i) throw Damaged("node child index out of range");
      // Also catches a child that is listed twice, even by the same parent.
      if (out.nodes[c].parent >= 0) throw Damaged("node with two parents");
      out.nodes[c].parent = i;
      d.children.push_back(c);
    }
  }
  // A parent chain that never reaches a root is a cycle.
  for (int i = 0; i < count; ++i) {
    int steps = 0;
    // A chain without a loop has fewer steps than there are nodes. If two nodes are each other's
    // parent, the third step exceeds a count of 2 and throws, where the walk would otherwise go on
    // for ever.
    for (int p = out.nodes[i].parent; p >= 0; p = out.nodes[p].parent)
      if (++steps > count) throw Damaged("node cycle");
    if (out.nodes[i].parent < 0) out.roots.push_back(i);
  }
}

// Joint slots in vertex data index SkinData::joints, which in turn holds node indices. The order
// of the joints in the file must therefore be kept.
void LoadSkins(const tinygltf::Model& m, const AccessorReader& rd, ModelData& out) {
  for (const auto& s : m.skins) {
    SkinData d;
    d.name = s.name;
    for (int j : s.joints) {
      if (j < 0 || j >= static_cast<int>(out.nodes.size())) throw Damaged("skin joint out of range");
      d.joints.push_back(j);
    }
    // Filled even when the file gives no matrices, so inverseBind can be indexed by the same slot
    // as joints.
    d.inverseBind.assign(d.joints.size(), Mat4{});
    if (s.inverseBindMatrices >= 0) {
      auto v = rd.Read(s.inverseBindMatrices, 16);
      if (v.size() != d.joints.size() * 16) throw Damaged("inverse bind matrix count differs from joint count");
      for (size_t j = 0; j < d.joints.size(); ++j) {
        Mat4 mat;
        for (int k = 0; k < 16; ++k) mat.m[k] = float(v[j * 16 + k]);
        d.inverseBind[j] = Mirror(mat);
      }
    }
    out.skins.push_back(std::move(d));
  }
}

// A missing or mistyped "loop" or "events" is passed over and leaves the clip's defaults, but once
// there is an events array, a malformed entry in it fails the whole load.
void ReadClipExtras(const tinygltf::Value& extras, AnimationClip& clip) {
  if (!extras.IsObject()) return;
  if (extras.Has("loop") && extras.Get("loop").IsBool()) clip.loop = extras.Get("loop").Get<bool>();
  if (!extras.Has("events") || !extras.Get("events").IsArray()) return;
  const auto& events = extras.Get("events");
  for (size_t i = 0; i < events.ArrayLen(); ++i) {
    const auto& e = events.Get(static_cast<int>(i));
    if (!e.IsObject() || !e.Has("time") || !e.Has("name") || !e.Get("name").IsString() || !e.Get("time").IsNumber())
      throw Damaged("clip event without a time and a name");
    double t = e.Get("time").GetNumberAsDouble();
    // Written as !(t >= 0) so that a NaN is refused as well as a negative time.
    if (!(t >= 0) || t > 1e6) throw Damaged("clip event time out of range");
    std::string value;
    if (e.Has("value")) {
      if (!e.Get("value").IsString()) throw Damaged("clip event value that is not text");
      value = e.Get("value").Get<std::string>();
    }
    clip.events.push_back({float(t), e.Get("name").Get<std::string>(), std::move(value)});
  }
  // Insertion keeps events of equal time in file order; clips carry a handful of events.
  for (size_t i = 1; i < clip.events.size(); ++i)
    for (size_t j = i; j > 0 && clip.events[j].time < clip.events[j - 1].time; --j)
      std::swap(clip.events[j], clip.events[j - 1]);
}

// Applies to flat key values what Mirror does to whole vectors and quaternions. For cubic splines
// the tangents lie among the values in groups of the same width, and they need the same sign
// changes, so no special case is required.
void MirrorValues(AnimChannel& ch) {
  if (ch.path == ChannelPath::Scale) return;
  int w = ch.path == ChannelPath::Rotation ? 4 : 3;
  for (size_t i = 0; i + w <= ch.values.size(); i += w) {
    if (w == 3) {
      ch.values[i] = -ch.values[i];
    } else {
      ch.values[i + 1] = -ch.values[i + 1];
      ch.values[i + 2] = -ch.values[i + 2];
    }
  }
}

// Converts each animation into a clip. Target nodes are checked against out.nodes, so LoadNodes
// must have run.
void LoadClips(const tinygltf::Model& m, const AccessorReader& rd, ModelData& out) {
  for (const auto& a : m.animations) {
    auto clip = MakePtr<AnimationClip>();
    clip->name = a.name;
    for (const auto& c : a.channels) {
      if (c.target_node < 0) continue;  // a channel aimed at nothing animates nothing
      if (c.target_node >= static_cast<int>(out.nodes.size())) throw Damaged("animation target out of range");
      if (c.sampler < 0 || c.sampler >= static_cast<int>(a.samplers.size())) throw Damaged("animation sampler missing");
      AnimChannel ch;
      if (c.target_path == "translation")
        ch.path = ChannelPath::Position;
      else if (c.target_path == "rotation")
        ch.path = ChannelPath::Rotation;
      else if (c.target_path == "scale")
        ch.path = ChannelPath::Scale;
      else
        continue;  // morph weights are not used by the engine
      const auto& s = a.samplers[c.sampler];
      // An interpolation name that is not recognised counts as linear.
      ch.interpolation = s.interpolation == "STEP"          ? Interpolation::Step
                         : s.interpolation == "CUBICSPLINE" ? Interpolation::CubicSpline
                                                            : Interpolation::Linear;
      ch.node = c.target_node;
      ch.nodeName = out.nodes[ch.node].name;
      for (double t : rd.Read(s.input, 1)) ch.times.push_back(float(t));
      int w = ch.path == ChannelPath::Rotation ? 4 : 3;
      for (double v : rd.Read(s.output, w)) ch.values.push_back(float(v));
      // A cubic spline stores an in-tangent, a value and an out-tangent for each key. Five
      // rotation keys thus take 5 * 4 * 3 = 60 floats, against 20 for linear or step.
      size_t perKey = static_cast<size_t>(w) * (ch.interpolation == Interpolation::CubicSpline ? 3 : 1);
      // An empty channel is refused too, since times.back() below needs at least one key.
      if (ch.times.empty() || ch.values.size() != ch.times.size() * perKey)
        throw Damaged("animation key count differs from value count");
      for (size_t i = 0; i < ch.times.size(); ++i)
        if (!(ch.times[i] >= 0) || (i > 0 && ch.times[i] < ch.times[i - 1])) throw Damaged("animation times unsorted");
      MirrorValues(ch);
      // The clip lasts as long as its longest channel. Events do not lengthen it.
      clip->length = std::max(clip->length, ch.times.back());
      clip->channels.push_back(std::move(ch));
    }
    ReadClipExtras(a.extras, *clip);
    out.clips.push_back(clip);
  }
}

void LoadMaterials(const tinygltf::Model& m, ModelData& out) {
  for (const auto& s : m.materials) {
    MaterialData d;
    d.name = s.name;
    const auto& f = s.pbrMetallicRoughness.baseColorFactor;
    if (f.size() == 4) d.color = {float(f[0]), float(f[1]), float(f[2]), float(f[3])};
    int tex = s.pbrMetallicRoughness.baseColorTexture.index;
    // A texture or image index that leads nowhere leaves the material without a picture and does
    // not fail the load.
    if (tex >= 0 && tex < static_cast<int>(m.textures.size())) {
      int src = m.textures[tex].source;
      if (src >= 0 && src < static_cast<int>(m.images.size())) d.image = src;
    }
    d.blend = s.alphaMode == "BLEND";
    d.doubleSided = s.doubleSided;
    out.materials.push_back(std::move(d));
  }
  // Copied in file order without gaps, because MaterialData::image is an index into this list.
  // KeepImageBytes has left the encoded bytes in s.image.
  for (const auto& s : m.images) out.images.push_back({s.name, s.mimeType, s.image});
}

// Whether `lod` can be drawn in place of `mesh` wherever a node draws that: a part for each of its parts, skinned
// where they are, with no joint slot beyond the fewest joints of the skins that nodes pose it with (`joints`; -1
// where no node poses it).
bool StandsInFor(const MeshData& lod, const MeshData& mesh, int joints) {
  if (lod.primitives.size() != mesh.primitives.size()) return false;
  for (size_t i = 0; i < lod.primitives.size(); ++i) {
    const MeshPrimitive &a = lod.primitives[i], &b = mesh.primitives[i];
    if (a.joints.empty() != b.joints.empty()) return false;
    // With no skin to compare against there is no slot limit, but the remaining parts must still
    // agree on being skinned or not.
    if (joints < 0) continue;
    for (const auto& j : a.joints)
      for (uint16_t slot : j)
        if (slot >= joints) return false;
  }
  return true;
}

// A mesh whose extras name another as the one it stands in for ("lodOf", with its "error") joins that mesh's
// coarser stand-ins. One that cannot stand in (no such mesh, another count of parts, parts skinned where the
// mesh's are not or posed by joints its skin lacks, a stand-in for a stand-in) is left out: the mesh then draws
// as it is.
void LinkLods(const tinygltf::Model& m, ModelData& out) {
  const int count = static_cast<int>(out.meshes.size());
  // base[i] is the mesh that i stands in for, or -1. It is filled completely before anything is
  // linked, so the outcome does not depend on mesh order: if 1 names 0 and 2 names 1, then 1 joins
  // 0, and 2 is left out because base[1] is set.
  std::vector<int> base(count, -1);
  std::vector<float> error(count, 0);
  for (int i = 0; i < count && i < static_cast<int>(m.meshes.size()); ++i) {
    const tinygltf::Value& x = m.meshes[i].extras;
    if (!x.IsObject() || !x.Has("lodOf") || !x.Get("lodOf").IsNumber() || !x.Has("error") || !x.Get("error").IsNumber())
      continue;
    const double of = x.Get("lodOf").GetNumberAsDouble(), e = x.Get("error").GetNumberAsDouble();
    if (of < 0 || of >= count || of == i || !(e > 0) || !std::isfinite(e)) continue;
    base[i] = static_cast<int>(of);
    error[i] = static_cast<float>(e);
  }
  // The fewest joints of a skin that a node poses each mesh with.
  std::vector<int> joints(count, -1);
  for (const auto& node : out.nodes) {
    if (node.mesh < 0 || node.mesh >= count || node.skin < 0 || node.skin >= static_cast<int>(out.skins.size()))
      continue;
    const int n = static_cast<int>(out.skins[node.skin].joints.size());
    joints[node.mesh] = joints[node.mesh] < 0 ? n : std::min(joints[node.mesh], n);
  }
  for (int i = 0; i < count; ++i) {
    const int of = base[i];
    if (of < 0 || base[of] >= 0 || !StandsInFor(out.meshes[i], out.meshes[of], joints[of])) continue;
    out.meshes[of].lods.push_back({i, error[i]});
  }
  for (auto& mesh : out.meshes)
    std::sort(mesh.lods.begin(), mesh.lods.end(), [](const MeshLod& a, const MeshLod& b) { return a.error < b.error; });
}

void Convert(const tinygltf::Model& m, ModelData& out) {
  AccessorReader rd{m};
  LoadNodes(m, out);
  // A mesh is added even when none of its parts are kept, since skipping it would shift the
  // indices that nodes use.
  for (const auto& s : m.meshes) {
    MeshData d;
    d.name = s.name;
    for (const auto& p : s.primitives) {
      if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) continue;  // lines and points are not drawn
      if (p.material >= static_cast<int>(m.materials.size())) throw Damaged("material index out of range");
      d.primitives.push_back(LoadPrimitive(rd, p));
      d.bounds.Add(d.primitives.back().bounds);
    }
    out.meshes.push_back(std::move(d));
  }
  LoadSkins(m, rd, out);
  LinkLods(m, out);
  // Slots can be checked only now, because the same mesh may be used with different skins.
  // ComputeBounds indexes skin.joints by these slots without a test of its own.
  for (const auto& node : out.nodes) {
    if (node.mesh < 0 || node.skin < 0) continue;
    size_t joints = out.skins[node.skin].joints.size();
    for (const auto& p : out.meshes[node.mesh].primitives)
      for (const auto& j : p.joints)
        for (uint16_t slot : j)
          if (slot >= joints) throw Damaged("joint slot beyond its skin");
  }
  LoadClips(m, rd, out);
  LoadMaterials(m, out);
}

// Keeps pictures encoded; the renderer decodes them when it uploads the model.
bool KeepImageBytes(tinygltf::Image* image, const int, std::string*, std::string*, int, int, const unsigned char* bytes,
                    int size, void*) {
  // The size is checked before it is used to form the end pointer.
  if (size < 0) return false;
  image->image.assign(bytes, bytes + size);
  image->as_is = true;
  return true;
}

// External files may only sit beside the model or below it: a model from a bundle cannot reach elsewhere.
std::string SafeRelativePath(const std::string& uri, void*) {
  // The colon rules out drive letters and URL schemes. Two dots in a row are refused wherever they
  // stand, so a file called a..b.bin is turned away as well.
  if (uri.empty() || uri[0] == '/' || uri[0] == '\\' || uri.find(':') != std::string::npos ||
      uri.find("..") != std::string::npos)
    return "";
  return uri;
}

// SafeRelativePath answers a refused path with an empty string, which counts here as a file that
// does not exist.
bool Exists(const std::string& path, void* user) { return !path.empty() && tinygltf::FileExists(path, user); }

}  // namespace

void Bounds::Add(Vec3 p) {
  min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
  max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

void Bounds::Add(const Bounds& b) {
  // The corners of an empty box are not real points, so adding them would spoil the result.
  if (b.Empty()) return;
  Add(b.min);
  Add(b.max);
}

Bounds Bounds::Transformed(const Mat4& m) const {
  Bounds r;
  if (Empty()) return r;
  // The three bits of i pick the corner: 5 is binary 101, which gives max.x, min.y, max.z. A
  // rotated box needs all eight corners, and the result encloses the turned box, so it can be
  // larger than the contents require.
  for (int i = 0; i < 8; ++i)
    r.Add(m.MultiplyPoint({i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z}));
  return r;
}

ModelData::ModelData() {
  // Shared by all models; the first one constructed gets serial 1.
  static uint64_t next = 0;
  serial = ++next;
}

// Searches depth first, parents before children and siblings in file order, so the first match in
// that order wins when names repeat. Pushing in reverse is what keeps the order, since the stack
// gives back the last entry first.
int ModelData::FindNode(std::string_view name) const {
  std::vector<int> stack(roots.rbegin(), roots.rend());
  while (!stack.empty()) {
    int n = stack.back();
    stack.pop_back();
    if (nodes[n].name == name) return n;
    for (auto it = nodes[n].children.rbegin(); it != nodes[n].children.rend(); ++it) stack.push_back(*it);
  }
  return -1;
}

// Gives the first clip of that name, or an empty pointer if there is none.
Ptr<AnimationClip> ModelData::FindClip(std::string_view name) const {
  for (const auto& c : clips)
    if (c->name == name) return c;
  return {};
}

std::vector<Mat4> ModelData::RestWorld() const {
  std::vector<Mat4> world(nodes.size());
  std::vector<int> stack(roots.begin(), roots.end());
  while (!stack.empty()) {
    int n = stack.back();
    stack.pop_back();
    const auto& nd = nodes[n];
    Mat4 local = Mat4::TRS(nd.position, nd.rotation, nd.scale);
    // A child is pushed only after its parent has been handled, so world[nd.parent] is ready by
    // the time it is read.
    world[n] = nd.parent >= 0 ? world[nd.parent] * local : local;
    for (int c : nd.children) stack.push_back(c);
  }
  return world;
}

Bounds ModelData::ComputeBounds() const {
  auto world = RestWorld();
  Bounds b;
  for (size_t n = 0; n < nodes.size(); ++n) {
    if (nodes[n].mesh < 0) continue;
    const auto& mesh = meshes[nodes[n].mesh];
    if (nodes[n].skin >= 0) {
      // A skinned mesh's vertices are placed by its joints; in the rest pose that is joint * inverse bind.
      const auto& skin = skins[nodes[n].skin];
      for (const auto& p : mesh.primitives)
        for (size_t v = 0; v < p.positions.size(); ++v) {
          if (p.joints.empty()) {
            // A part without joints is placed by its node, even when that node has a skin.
            b.Add(world[n].MultiplyPoint(p.positions[v]));
            continue;
          }
          Vec3 sum;
          // Walks the four weights as an array, relying on x, y, z and w lying next to each other.
          // If joints holding 0.75 and 0.25 of a vertex put it at x = 1 and x = 3, it ends up at
          // 1.5.
          const float* w = &p.weights[v].x;
          for (int k = 0; k < 4; ++k)
            if (w[k] > 0)
              sum += (world[skin.joints[p.joints[v][k]]] * skin.inverseBind[p.joints[v][k]])
                         .MultiplyPoint(p.positions[v]) *
                     w[k];
          b.Add(sum);
        }
    } else {
      // Unskinned meshes need no vertex walk: the box made at load time is transformed, which is
      // cheaper but can be looser.
      b.Add(mesh.bounds.Transformed(world[n]));
    }
  }
  return b;
}

namespace ModelLoader {

Ptr<ModelData> LoadBytes(const std::vector<uint8_t>& bytes, const std::string& name, std::string& error,
                         const std::string& baseDir) {
  tinygltf::TinyGLTF loader;
  loader.SetImageLoader(KeepImageBytes, nullptr);
  // Both callbacks and the image loader must be set before loading starts, as tinygltf calls them
  // while it parses.
  loader.SetFsCallbacks({Exists, SafeRelativePath, tinygltf::ReadWholeFile, nullptr, nullptr});
  tinygltf::Model m;
  std::string err, warn;
  bool ok = false;
  try {
    // Binary glTF begins with these four bytes; anything else is tried as JSON text. The size test
    // keeps memcmp from reading beyond a shorter input.
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "glTF", 4) == 0)
      ok = loader.LoadBinaryFromMemory(&m, &err, &warn, bytes.data(), static_cast<unsigned>(bytes.size()), baseDir);
    else
      ok = loader.LoadASCIIFromString(&m, &err, &warn, reinterpret_cast<const char*>(bytes.data()),
                                      static_cast<unsigned>(bytes.size()), baseDir);
  } catch (const std::exception& e) {
    err = e.what();
    ok = false;
  }
  if (!ok) {
    error = name + ": " + (err.empty() ? "not a glTF file" : err);
    return {};
  }
  auto out = MakePtr<ModelData>();
  out->source = name;
  try {
    Convert(m, *out);
  } catch (const std::exception& e) {
    error = name + ": " + e.what();
    // The partly filled model is dropped here, so callers get either a complete one or nothing.
    return {};
  }
  return out;
}

Ptr<ModelData> LoadFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot open";
    return {};
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Buffers and pictures named in the model are looked up from its own folder: "models/a/b.gltf"
  // gives "models/a", and a bare file name gives the current folder.
  auto slash = path.find_last_of('/');
  return LoadBytes(bytes, path, error, slash == std::string::npos ? "." : path.substr(0, slash));
}

}  // namespace ModelLoader
