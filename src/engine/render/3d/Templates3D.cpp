/*
 * Turns template elements into components on the element's node. Register hands Templates one
 * builder for each element name; a builder is given the node and its attributes, adds a component
 * and fills it in. Many reads pass the component's current value as the fallback, so an attribute
 * left out keeps the component's own default. Bad input goes to Attributes::Fail, and the code
 * after a failed check counts on that call not returning.
 */
#include "engine/render/3d/Templates3D.h"

#include "engine/base/Text.h"
#include "engine/render/3d/Camera.h"
#include "engine/render/3d/Colliders.h"
#include "engine/render/3d/Effects.h"
#include "engine/render/3d/MeshRenderer.h"
#include "engine/render/3d/ModelData.h"
#include "engine/render/3d/ParticleSystem.h"
#include "engine/scene/Template.h"

namespace {

// Attributes the template loader applies to every node itself.
bool Common(std::string_view key) {
  // BuildParticles skips these, since it hands every other attribute to the particle settings,
  // where a refused key fails the template.
  for (const char* k : {"name", "active", "tag", "layer", "pos", "rot", "scale", "style", "view"})
    if (key == k) return true;
  return false;
}

// Without a mask attribute all layers are chosen; with one, only those listed, so "0 20" gives the
// bits of layers 0 and 20. The bits are joined with OR, so a layer named twice counts once.
LayerMask MaskOf(const Attributes& a) {
  if (!a.Has("mask")) return kAllLayers;
  LayerMask m = 0;
  for (const auto& s : a.List("mask")) {
    auto n = Text::ParseInt(s);
    if (!n || *n < 0 || *n > 31) a.Fail("bad layer \"" + s + "\" in mask");
    m |= LayerBit(*n);
  }
  return m;
}

void BuildCamera(Node& node, const Attributes& a, TemplateContext&) {
  auto& c = node.AddComponent<Camera>();
  c.depth = a.Float("depth", c.depth);
  if (a.Has("rect")) {
    auto v = a.List("rect");
    if (v.size() != 4) a.Fail("rect needs x y w h");
    float f[4];
    for (int i = 0; i < 4; ++i) {
      auto x = Text::ParseFloat(v[i]);
      if (!x) a.Fail("bad rect");
      f[i] = *x;
    }
    c.rect = {f[0], f[1], f[2], f[3]};
  }
  c.aspect = a.Float("aspect", c.aspect);
  c.fieldOfView = a.Float("fov", c.fieldOfView);
  c.keepWidthAspect = a.Float("keep-width", c.keepWidthAspect);
  c.orthographic = a.Bool("ortho", c.orthographic);
  c.orthographicSize = a.Float("size", c.orthographicSize);
  c.nearClip = a.Float("near", c.nearClip);
  c.farClip = a.Float("far", c.farClip);
  // The mask and the clear mode do not fall back on the component's own values: left out, they
  // mean all layers and a clear to colour.
  c.cullingMask = MaskOf(a);
  std::string clear = a.Get("clear", "color");
  if (clear == "color")
    c.clear = ClearMode::Color;
  else if (clear == "depth")
    c.clear = ClearMode::Depth;
  else if (clear == "nothing")
    c.clear = ClearMode::Nothing;
  else
    a.Fail("clear must be color, depth or nothing");
  c.background = a.GetColor("background", c.background);
  c.mirrored = a.Bool("mirrored", c.mirrored);
  c.hostedInUi = a.Bool("inUi", c.hostedInUi);
  c.drawsUi = a.Bool("drawsUi", c.drawsUi);
  c.SetEnabled(a.Bool("enabled", true));
}

void BuildParticles(Node& node, const Attributes& a, TemplateContext&) {
  ParticleSettings s;
  for (const auto& [key, value] : a.all()) {
    if (Common(key)) continue;
    std::string error;
    if (!s.Set(key, a.Get(key), &error)) a.Fail(error);
  }
  node.AddComponent<ParticleSystem>(std::move(s));
}

// A flat mesh of one part, lying in the node's x-z plane (or, with `xy`, its x-y plane), seen from both sides.
// "square" is centred on the node, `size` wide along x and deep along the second axis; "arrow" starts at the node
// and points `size.x` along +x, `size.y` across at its head.
Ptr<ModelData> FlatShape(const std::string& shape, Vec2 size, bool xy) {
  std::vector<Vec2> outline;  // (along x, along the second axis), clockwise seen from +y
  const float w = size.x, d = size.y;
  if (shape == "arrow") {
    // For size 2 by 1 the head is 0.9 long and the stem 0.4 thick: the stem runs from x 0 to 1.1,
    // where the outline steps out from 0.2 to 0.5 on either side and closes at the tip (2, 0).
    const float head = w * 0.45f, stem = d * 0.4f;
    outline = {{0, -stem / 2}, {0, stem / 2},      {w - head, stem / 2}, {w - head, d / 2},
               {w, 0},         {w - head, -d / 2}, {w - head, -stem / 2}};
  } else {
    outline = {{-w / 2, -d / 2}, {-w / 2, d / 2}, {w / 2, d / 2}, {w / 2, -d / 2}};
  }
  auto model = MakePtr<ModelData>();
  model->source = "flat " + shape;
  MeshPrimitive p;
  for (Vec2 q : outline) {
    const Vec3 at = xy ? Vec3{q.x, q.y, 0} : Vec3{q.x, 0, q.y};
    p.positions.push_back(at);
    p.normals.push_back(xy ? Vec3{0, 0, -1} : Vec3{0, 1, 0});
    p.uvs.push_back({w > 0 ? q.x / w + 0.5f : 0, d > 0 ? q.y / d + 0.5f : 0});
    p.bounds.Add(at);
  }
  // The stem and the head of an arrow are each convex, and so is a square: fans from their first corners.
  auto fan = [&](std::initializer_list<uint32_t> corners) {
    const std::vector<uint32_t> c(corners);
    // Four corners give two triangles, the first, second and third corner, then the first, third
    // and fourth.
    for (size_t i = 1; i + 1 < c.size(); ++i) p.indices.insert(p.indices.end(), {c[0], c[i], c[i + 1]});
  };
  if (shape == "arrow") {
    // Corners 0, 1, 2 and 6 are the stem's rectangle, 5, 3 and 4 the head. The numbers follow the
    // order of the outline above and must change with it.
    fan({0, 1, 2, 6});
    fan({5, 3, 4});
  } else {
    fan({0, 1, 2, 3});
  }
  MeshData mesh;
  mesh.name = shape;
  // Copied before the primitive is moved away on the next line.
  mesh.bounds = p.bounds;
  mesh.primitives.push_back(std::move(p));
  model->meshes.push_back(std::move(mesh));
  return model;
}

void BuildFlatShape(Node& node, const Attributes& a, TemplateContext&) {
  const std::string shape = a.Get("shape", "square");
  // FlatShape draws a square for any name other than arrow, so a misspelt shape has to be stopped
  // here.
  if (shape != "square" && shape != "arrow") a.Fail("shape must be square or arrow");
  const std::string plane = a.Get("plane", "xz");
  if (plane != "xz" && plane != "xy") a.Fail("plane must be xz or xy");
  auto& r = node.AddComponent<MeshRenderer>(FlatShape(shape, a.GetVec2("size", {1, 1}), plane == "xy"), 0);
  Material3D& m = r.material();
  m.color = a.GetColor("color", Color::White());
  m.alpha = a.Float("alpha", 1);
  m.lit = false;
  // The mesh is a single layer of triangles with normals to one side; this is what makes it show
  // from behind too.
  m.doubleSided = true;
}

}  // namespace

void Templates3D::Register() {
  // One element stands for the whole set, since all are registered together below. It has to stay
  // among them, or a second call would register everything again.
  if (Templates::HasElement("particles")) return;
  Templates::RegisterElement("camera", BuildCamera);
  Templates::RegisterElement("particles", BuildParticles);
  Templates::RegisterElement("light", [](Node& node, const Attributes& a, TemplateContext&) {
    auto& l = node.AddComponent<DirectionalLight>();
    l.color = a.GetColor("color", l.color);
    l.intensity = a.Float("intensity", l.intensity);
    if (a.Has("ambient")) l.SetAmbient(a.GetColor("ambient"));
  });
  Templates::RegisterElement("box-collider", [](Node& node, const Attributes& a, TemplateContext&) {
    node.AddComponent<BoxCollider>(a.GetVec3("center"), a.GetVec3("size", Vec3::One()));
  });
  Templates::RegisterElement("blob-shadow", [](Node& node, const Attributes& a, TemplateContext&) {
    auto& b = node.AddComponent<BlobShadow>();
    b.radius = a.Float("radius", b.radius);
    b.opacity = a.Float("opacity", b.opacity);
    b.color = a.GetColor("color", b.color);
    b.groundY = a.Float("ground", b.groundY);
    b.followGround = a.Bool("followGround", b.followGround);
  });
  Templates::RegisterElement("billboard", [](Node& node, const Attributes& a, TemplateContext&) {
    auto& b = node.AddComponent<Billboard>();
    b.size = a.GetVec2("size", b.size);
    b.color = a.GetColor("color", b.color);
    // Any word other than additive means alpha blending; it is not refused as a wrong clear or
    // shape is.
    b.blend = a.Get("blend", "alpha") == "additive" ? BlendMode::Additive : BlendMode::Alpha;
  });
  Templates::RegisterElement("flat-shape", BuildFlatShape);
  Templates::RegisterElement("line", [](Node& node, const Attributes& a, TemplateContext&) {
    auto& l = node.AddComponent<LineRenderer>();
    auto v = a.List("points");
    // An empty list passes and adds nothing; "0 0 0 1 0 2" makes two points, (0, 0, 0) and (1, 0,
    // 2).
    if (v.size() % 3) a.Fail("points come in threes");
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
      auto x = Text::ParseFloat(v[i]), y = Text::ParseFloat(v[i + 1]), z = Text::ParseFloat(v[i + 2]);
      if (!x || !y || !z) a.Fail("bad point");
      l.points.push_back({*x, *y, *z});
    }
    l.width = a.Float("width", l.width);
    l.color = a.GetColor("color", l.color);
    l.local = a.Bool("local", true);
  });
}
