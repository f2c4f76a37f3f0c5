/*
 * Builds a small skinned model in memory as glTF 2.0 and returns it as a binary container or as
 * JSON text. A Writer grows two halves side by side: raw bytes in bin, and in doc the JSON that
 * describes them through buffer views and accessors. Build fills both with nodes, materials, box
 * meshes, the skin and the clips, and records the buffer length last. Glb and Gltf each call Build
 * afresh and differ just in packaging, so nothing is kept between calls.
 */
#include "figure/TestFigure.h"

#include <array>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

// Written in the file format's own right-handed space; the loader mirrors it into the engine's.

namespace {

using nlohmann::json;

// Offsets in doc point into bin, so add bytes through View and never reorder them afterwards. The
// number each method returns is the index by which other JSON entries refer to the new view or
// accessor.
struct Writer {
  std::vector<uint8_t> bin;
  json doc;

  Writer() {
    doc["asset"] = {{"version", "2.0"}, {"generator", "figure"}};
    doc["bufferViews"] = json::array();
    doc["accessors"] = json::array();
  }

  // Pads before appending, so each view starts on a multiple of 4 as floats need: with 6 bytes in
  // bin, two zeros go in and the view gets offset 8.
  int View(const void* data, size_t bytes, int target = 0) {
    while (bin.size() % 4) bin.push_back(0);
    size_t off = bin.size();
    bin.resize(off + bytes);
    std::memcpy(bin.data() + off, data, bytes);
    json v = {{"buffer", 0}, {"byteOffset", off}, {"byteLength", bytes}};
    if (target) v["target"] = target;
    doc["bufferViews"].push_back(v);
    return static_cast<int>(doc["bufferViews"].size() - 1);
  }

  int Floats(const std::vector<float>& v, const char* type, int width, bool minMax = false) {
    int view = View(v.data(), v.size() * 4);
    json a = {{"bufferView", view}, {"componentType", 5126}, {"count", v.size() / width}, {"type", type}};
    if (minMax) {
      // Extremes are kept per component: with width 3, v[4] has 4 % 3 = 1 and counts towards y.
      // glTF demands min and max for positions and animation times, which is where callers ask for
      // them.
      std::vector<float> lo(width, 1e30f), hi(width, -1e30f);
      for (size_t i = 0; i < v.size(); ++i)
        lo[i % width] = std::min(lo[i % width], v[i]), hi[i % width] = std::max(hi[i % width], v[i]);
      a["min"] = lo;
      a["max"] = hi;
    }
    doc["accessors"].push_back(a);
    return static_cast<int>(doc["accessors"].size() - 1);
  }

  int Shorts(const std::vector<uint16_t>& v, const char* type, int width) {
    int view = View(v.data(), v.size() * 2);
    doc["accessors"].push_back(
        {{"bufferView", view}, {"componentType", 5123}, {"count", v.size() / width}, {"type", type}});
    return static_cast<int>(doc["accessors"].size() - 1);
  }
};

// The box is given in model space at rest, not relative to its joint.
struct Part {
  std::array<float, 3> center, size;
  int joint, material;
};

struct PrimBuild {
  std::vector<float> pos, nor;
  std::vector<uint16_t> joints, idx;
  std::vector<float> weights;
};

// Adds 24 vertices and 36 indices. Each face gets its own four corners, since a corner shared by
// three faces could not carry three normals. Every vertex follows one joint with weight 1, so a
// box moves rigidly.
void AddBox(PrimBuild& p, const Part& b) {
  for (int axis = 0; axis < 3; ++axis)
    for (int sign : {1, -1}) {
      std::array<float, 3> n{0, 0, 0}, u{0, 0, 0}, v{0, 0, 0};
      n[axis] = float(sign);
      // u x v = n keeps every face counter-clockwise from outside.
      u[(axis + 1) % 3] = float(sign);
      v[(axis + 2) % 3] = 1;
      auto base = static_cast<uint16_t>(p.pos.size() / 3);
      const float cu[4] = {-1, 1, 1, -1}, cv[4] = {-1, -1, 1, 1};
      for (int k = 0; k < 4; ++k) {
        for (int c = 0; c < 3; ++c) {
          float h = b.size[c] / 2;
          // In each component exactly one of n, u and v is non-zero, so the corner lies half a
          // size from the centre. For the head's +x face, x is 0.21, y is 1.2 plus or minus 0.2,
          // and z is plus or minus 0.19.
          p.pos.push_back(b.center[c] + (n[c] + u[c] * cu[k] + v[c] * cv[k]) * h);
          p.nor.push_back(n[c]);
        }
        p.joints.insert(p.joints.end(), {uint16_t(b.joint), 0, 0, 0});
        p.weights.insert(p.weights.end(), {1, 0, 0, 0});
      }
      for (uint16_t i : {0, 1, 2, 0, 2, 3}) p.idx.push_back(base + i);
    }
}

std::array<float, 4> AxisAngle(int axis, float degrees) {
  // Half the angle, in radians, because a quaternion is built from it: 90 degrees gives 0.785, and
  // 0.707 for both sine and cosine.
  float h = degrees * 3.14159265f / 360.f;
  std::array<float, 4> q{0, 0, 0, std::cos(h)};
  q[axis] = std::sin(h);
  return q;
}

struct Clip {
  std::string name;
  bool loop;
  json events = json::array();
  struct Track {
    int node;
    const char* path;
    std::vector<float> times, values;
  };
  std::vector<Track> tracks;
};

void WriteClip(Writer& w, const Clip& c) {
  json anim = {{"name", c.name}, {"samplers", json::array()}, {"channels", json::array()}};
  for (const auto& t : c.tracks) {
    // values must hold width numbers for each entry of times: three times need 12 values for a
    // rotation, or 9 for a translation.
    int width = std::string(t.path) == "rotation" ? 4 : 3;
    int in = w.Floats(t.times, "SCALAR", 1, true);
    int out = w.Floats(t.values, width == 4 ? "VEC4" : "VEC3", width);
    anim["samplers"].push_back({{"input", in}, {"output", out}, {"interpolation", "LINEAR"}});
    anim["channels"].push_back(
        {{"sampler", anim["samplers"].size() - 1}, {"target", {{"node", t.node}, {"path", t.path}}}});
  }
  // glTF has no animation field for looping or events, so both travel in extras, which the format
  // leaves to applications.
  anim["extras"] = {{"loop", c.loop}, {"events", c.events}};
  w.doc["animations"].push_back(anim);
}

std::vector<float> Rotations(int axis, std::initializer_list<float> degrees) {
  std::vector<float> v;
  for (float d : degrees) {
    auto q = AxisAngle(axis, d);
    v.insert(v.end(), q.begin(), q.end());
  }
  return v;
}

Writer Build(const TestFigure::Options& o) {
  Writer w;
  // These numbers serve as node indices, joint indices and positions in the nodes array, so all
  // three must keep one order. Body is the mesh node appended after the array, at index 10.
  enum { Root, Hips, Spine, Head, ArmL, ArmR, LegL, LegR, HeadTop, HandR, Body };
  struct NodeDef {
    const char* name;
    std::array<float, 3> local, world;
    std::vector<int> children;
  };
  // local goes into the file and world feeds the bind matrices. With no rotations at rest, world
  // must equal the parent's world plus local: HandR has y 0.95 - 0.3 = 0.65.
  NodeDef nodes[] = {
      {"Root", {0, 0, 0}, {0, 0, 0}, {Hips}},
      {"Hips", {0, 0.5f, 0}, {0, 0.5f, 0}, {Spine, LegL, LegR}},
      {"Spine", {0, 0.25f, 0}, {0, 0.75f, 0}, {Head, ArmL, ArmR}},
      {"Head", {0, 0.25f, 0}, {0, 1.0f, 0}, {HeadTop}},
      {"ArmL", {0.18f, 0.2f, 0}, {0.18f, 0.95f, 0}, {}},
      {"ArmR", {-0.18f, 0.2f, 0}, {-0.18f, 0.95f, 0}, {HandR}},
      {"LegL", {0.08f, 0, 0}, {0.08f, 0.5f, 0}, {}},
      {"LegR", {-0.08f, 0, 0}, {-0.08f, 0.5f, 0}, {}},
      {"HeadTop", {0, 0.5f, 0}, {0, 1.5f, 0}, {}},
      {"HandR", {0, -0.3f, 0}, {-0.18f, 0.65f, 0}, {}},
  };
  w.doc["nodes"] = json::array();
  for (const auto& n : nodes) {
    json j = {{"name", n.name}, {"translation", n.local}};
    if (!n.children.empty()) j["children"] = n.children;
    w.doc["nodes"].push_back(j);
  }
  w.doc["nodes"].push_back({{"name", "Body"}, {"mesh", 0}, {"skin", 0}});
  w.doc["scenes"] = {{{"nodes", {Root, Body}}}};
  w.doc["scene"] = 0;

  auto rgb = [](uint32_t c) {
    return std::vector<float>{((c >> 16) & 255) / 255.f, ((c >> 8) & 255) / 255.f, (c & 255) / 255.f, 1.f};
  };
  w.doc["materials"] = {
      {{"name", "Skin"}, {"pbrMetallicRoughness", {{"baseColorFactor", rgb(0xFFE3CC)}}}},
      {{"name", "Hair"}, {"pbrMetallicRoughness", {{"baseColorFactor", rgb(o.hair)}}}},
      {{"name", "Dress"}, {"pbrMetallicRoughness", {{"baseColorFactor", rgb(o.dress)}}}},
      {{"name", "Eyes"}, {"pbrMetallicRoughness", {{"baseColorFactor", rgb(0x2F2117)}}}},
  };
  const Part parts[] = {
      {{0, 1.2f, 0}, {0.42f, 0.4f, 0.38f}, Head, 0},
      {{0, 1.36f, -0.03f}, {0.46f, 0.18f, 0.42f}, Head, 1},
      {{0, 1.22f, -0.2f}, {0.44f, 0.36f, 0.08f}, Head, 1},
      {{0.08f, 1.2f, 0.19f}, {0.05f, 0.08f, 0.02f}, Head, 3},
      {{-0.08f, 1.2f, 0.19f}, {0.05f, 0.08f, 0.02f}, Head, 3},
      {{0, 0.82f, 0}, {0.26f, 0.28f, 0.18f}, Spine, 2},
      {{0, 0.58f, 0}, {0.4f, 0.2f, 0.3f}, Hips, 2},
      {{0.2f, 0.82f, 0}, {0.08f, 0.28f, 0.08f}, ArmL, 0},
      {{-0.2f, 0.82f, 0}, {0.08f, 0.28f, 0.08f}, ArmR, 0},
      {{0.08f, 0.25f, 0}, {0.09f, 0.5f, 0.09f}, LegL, 0},
      {{-0.08f, 0.25f, 0}, {0.09f, 0.5f, 0.09f}, LegR, 0},
  };
  json prims = json::array();
  // One primitive per material, as a primitive can name just one. Skin collects five boxes, so 120
  // vertices.
  for (int mat = 0; mat < 4; ++mat) {
    PrimBuild p;
    for (const auto& part : parts)
      if (part.material == mat) AddBox(p, part);
    json attrs = {{"POSITION", w.Floats(p.pos, "VEC3", 3, true)},
                  {"NORMAL", w.Floats(p.nor, "VEC3", 3)},
                  {"JOINTS_0", w.Shorts(p.joints, "VEC4", 4)},
                  {"WEIGHTS_0", w.Floats(p.weights, "VEC4", 4)}};
    prims.push_back({{"attributes", attrs}, {"indices", w.Shorts(p.idx, "SCALAR", 1)}, {"material", mat}});
  }
  w.doc["meshes"] = {{{"name", "Doll"}, {"primitives", prims}}};

  // Each column-major matrix moves by minus the joint's rest position, -1.0 in y for Head, so at
  // rest it cancels the joint's own transform and vertices stay where AddBox put them. The order
  // must match the joints list below.
  std::vector<float> ibm;
  for (int j = Root; j <= LegR; ++j) {
    const auto& p = nodes[j].world;
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -p[0], -p[1], -p[2], 1};
    ibm.insert(ibm.end(), m, m + 16);
  }
  w.doc["skins"] = {{{"name", "DollSkin"},
                     {"joints", {Root, Hips, Spine, Head, ArmL, ArmR, LegL, LegR}},
                     {"inverseBindMatrices", w.Floats(ibm, "MAT4", 16)},
                     {"skeleton", Root}}};

  w.doc["animations"] = json::array();
  Clip idle{"f_Idle", true};
  // A translation track replaces the node's own translation, so every key repeats the rest height
  // of 0.5. Equal first and last keys let the loop close without a jump.
  idle.tracks = {{Hips, "translation", {0, 1, 2}, {0, 0.5f, 0, 0, 0.53f, 0, 0, 0.5f, 0}},
                 {Head, "rotation", {0, 1, 2}, Rotations(2, {-5, 5, -5})},
                 {ArmL, "rotation", {0, 1, 2}, Rotations(2, {8, 14, 8})},
                 {ArmR, "rotation", {0, 1, 2}, Rotations(2, {-8, -14, -8})}};
  WriteClip(w, idle);
  float h = o.hitLength;
  Clip hit{"f_Hit", false};
  // OnHit stays at 0.35 s while the keys and OnOver scale with h. At the default 0.8 the arm
  // swings farthest at 0.32 s, just before OnHit.
  hit.events = {{{"time", 0.35}, {"name", "OnHit"}}, {{"time", h}, {"name", "OnOver"}, {"value", "f_Hit"}}};
  hit.tracks = {{ArmR, "rotation", {0, h * 0.4f, h}, Rotations(0, {0, -100, 0})},
                {Spine, "rotation", {0, h * 0.4f, h}, Rotations(1, {0, -25, 0})},
                {Hips, "translation", {0, h * 0.4f, h}, {0, 0.5f, 0, 0, 0.5f, 0.08f, 0, 0.5f, 0}}};
  WriteClip(w, hit);
  Clip tiny{"f_TinyIdle", false};
  tiny.events = {{{"time", 1.0}, {"name", "OnOver"}}};
  tiny.tracks = {{Head, "rotation", {0, 0.5f, 1}, Rotations(0, {0, 18, 0})}};
  WriteClip(w, tiny);
  // Set after the last clip, since each accessor written above grows bin.
  w.doc["buffers"] = {{{"byteLength", w.bin.size()}}};
  return w;
}

const char* kB64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64(const std::vector<uint8_t>& in) {
  std::string out;
  for (size_t i = 0; i < in.size(); i += 3) {
    // Bytes past the end count as zero and their characters become '=': the single byte 0xFF gives
    // "/w==".
    uint32_t v = in[i] << 16 | (i + 1 < in.size() ? in[i + 1] << 8 : 0) | (i + 2 < in.size() ? in[i + 2] : 0);
    out += kB64[v >> 18 & 63];
    out += kB64[v >> 12 & 63];
    out += i + 1 < in.size() ? kB64[v >> 6 & 63] : '=';
    out += i + 2 < in.size() ? kB64[v & 63] : '=';
  }
  return out;
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

}  // namespace

namespace TestFigure {

std::vector<uint8_t> Glb(const Options& options) {
  Writer w = Build(options);
  std::string text = w.doc.dump();
  while (text.size() % 4) text += ' ';
  while (w.bin.size() % 4) w.bin.push_back(0);
  std::vector<uint8_t> out;
  Put32(out, 0x46546C67);  // "glTF"
  Put32(out, 2);
  // A 12-byte file header, then 8 bytes of header before each chunk's payload. Computed after the
  // padding, which the lengths must include; the JSON is padded with spaces so that it still
  // parses.
  Put32(out, static_cast<uint32_t>(12 + 8 + text.size() + 8 + w.bin.size()));
  Put32(out, static_cast<uint32_t>(text.size()));
  Put32(out, 0x4E4F534A);  // "JSON"
  out.insert(out.end(), text.begin(), text.end());
  Put32(out, static_cast<uint32_t>(w.bin.size()));
  Put32(out, 0x004E4942);  // "BIN"
  out.insert(out.end(), w.bin.begin(), w.bin.end());
  return out;
}

std::string Gltf(const Options& options) {
  Writer w = Build(options);
  w.doc["buffers"][0]["uri"] = "data:application/octet-stream;base64," + Base64(w.bin);
  return w.doc.dump();
}

}  // namespace TestFigure
