/*
 * Builds one mesh, one atlas and one material out of the rigid meshes below a node. CombineMesh
 * collects the usable renderers, gets a picture for each from PictureOf and lets PackTextures
 * place them, with Shelve testing one scale at a time. The lists of parts, pictures and rectangles
 * share one order, so index k means the same child in all three. The merged geometry then goes to
 * the object's own renderer, which is added if it has none.
 */
#include "core/RuntimeCombine.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/3d/MeshRenderer.h"
#include "engine/render/3d/ModelData.h"
#include "engine/render/gl/Texture.h"
#include "engine/scene/Node.h"

namespace {

// A picture's place in the atlas, in pixels after scaling.
struct Placed {
  int x = 0, y = 0, w = 0, h = 0;
};

// Shelf packing of the sizes scaled by `scale`; false when they do not fit in `maxSize` a side.
bool Shelve(const std::vector<Image>& images, float scale, int padding, int maxSize, std::vector<Placed>& out,
            int& usedW, int& usedH) {
  out.clear();
  int x = 0, y = 0, shelf = 0;
  usedW = usedH = 0;
  for (const Image& img : images) {
    Placed p;
    // A side never drops below one pixel, however small the scale, so a place has an area to
    // divide by later.
    p.w = std::max(1, static_cast<int>(std::floor(static_cast<float>(img.width) * scale)));
    p.h = std::max(1, static_cast<int>(std::floor(static_cast<float>(img.height) * scale)));
    if (p.w > maxSize || p.h > maxSize) return false;
    // Opens a new shelf below the tallest picture of the current one. The test x > 0 keeps the
    // first picture of a shelf from opening another.
    if (x > 0 && x + p.w > maxSize) {
      x = 0;
      y += shelf + padding;
      shelf = 0;
    }
    p.x = x, p.y = y;
    // Only the height can still fail here, as the width was settled by the tests above.
    if (y + p.h > maxSize) return false;
    x += p.w + padding;
    shelf = std::max(shelf, p.h);
    usedW = std::max(usedW, p.x + p.w);
    usedH = std::max(usedH, p.y + p.h);
    out.push_back(p);
  }
  return true;
}

// Doubles from 1 until `n` is reached, with `most` as the ceiling: 300 gives 512, and 930 with a
// ceiling of 1024 gives 1024.
int PowerOfTwoAtLeast(int n, int most) {
  int p = 1;
  while (p < n && p < most) p *= 2;
  return std::min(p, most);
}

// The picture that a renderer's first material shows: its own texture, else the model's picture of that part, else
// a small patch of the material's colour.
Image PictureOf(MeshRenderer& r) {
  const Material3D* m = r.materials().empty() ? nullptr : &r.material(0);
  if (m && m->texture && m->texture->width() > 0) {
    Image img = m->texture->image();
    if (!img.Empty()) return img;
  }
  const Ptr<ModelData>& model = r.model();
  const int mesh = r.meshIndex();
  // The first primitive's material stands for the whole mesh. Each index is checked before use,
  // and a failed check falls through to the colour patch.
  if (model && mesh >= 0 && size_t(mesh) < model->meshes.size() && !model->meshes[size_t(mesh)].primitives.empty()) {
    const int part = model->meshes[size_t(mesh)].primitives[0].material;
    if (part >= 0 && size_t(part) < model->materials.size()) {
      const int image = model->materials[size_t(part)].image;
      if (image >= 0 && size_t(image) < model->images.size()) {
        const auto& bytes = model->images[size_t(image)].bytes;
        Image img = Image::Decode(bytes.data(), bytes.size());
        if (!img.Empty()) return img;
      }
    }
  }
  const Color c = m ? m->color : Color::White();
  // Holds a channel to 0..1 and rounds it to a byte, so 0.5 becomes 128. The bytes are packed with
  // red highest and alpha lowest.
  auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  return Image(4, 4, byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a));
}

}  // namespace

std::vector<Rect> RuntimeCombine::PackTextures(const std::vector<Image>& images, int padding, int maxSize,
                                               Image& atlas) {
  // Three pictures of 512 by 512 with padding 10 and a limit of 1024 fail at scale 1, as the
  // second would end at 1034. At 0.9 they are 460 wide: two share the first shelf, at x 0 and 470,
  // and the third starts at y 470. The used area is 930 by 930, so the atlas is 1024 by 1024.
  std::vector<Placed> placed;
  int usedW = 0, usedH = 0;
  float scale = 1;
  while (!Shelve(images, scale, padding, maxSize, placed, usedW, usedH)) scale *= 0.9f;
  const int w = PowerOfTwoAtLeast(std::max(usedW, 1), maxSize), h = PowerOfTwoAtLeast(std::max(usedH, 1), maxSize);
  atlas = Image(w, h);
  std::vector<Rect> rects;
  for (size_t k = 0; k < images.size(); ++k) {
    const Image& src = images[k];
    const Placed& p = placed[k];
    for (int y = 0; y < p.h; ++y)
      for (int x = 0; x < p.w; ++x) {
        // Nearest-pixel sampling: column 459 of a place 460 wide reads source column 510 of 512.
        // For an empty picture the index becomes -1, and the Contains test skips the pixel.
        const int sx = std::min(src.width - 1, x * src.width / p.w),
                  sy = std::min(src.height - 1, y * src.height / p.h);
        if (src.Contains(sx, sy)) atlas.SetPixel(p.x + x, p.y + y, src.Pixel(sx, sy));
      }
    rects.push_back({static_cast<float>(p.x) / static_cast<float>(w), static_cast<float>(p.y) / static_cast<float>(h),
                     static_cast<float>(p.w) / static_cast<float>(w), static_cast<float>(p.h) / static_cast<float>(h)});
  }
  return rects;
}

void RuntimeCombine::CombineMesh() {
  MeshRenderer* own = node().GetComponent<MeshRenderer>();
  std::vector<MeshRenderer*> parts;
  for (MeshRenderer* r : node().GetComponentsInChildren<MeshRenderer>()) {
    // The object's own renderer is left out because it receives the result.
    if (r == own || dynamic_cast<SkinnedMeshRenderer*>(r)) continue;  // a skinned mesh follows its bones
    const Ptr<ModelData>& model = r->model();
    // Parts without a valid mesh are dropped here, so the merging loop can index the meshes
    // without testing again.
    if (!model || r->meshIndex() < 0 || size_t(r->meshIndex()) >= model->meshes.size()) continue;
    parts.push_back(r);
  }
  if (parts.empty()) return;

  std::vector<Image> pictures;
  for (MeshRenderer* r : parts) pictures.push_back(PictureOf(*r));
  Image atlas;
  const std::vector<Rect> rects = PackTextures(pictures, kPadding, kMaxAtlasSize, atlas);

  // One mesh in the object's own space: each part's vertices through its place relative to the object.
  auto model = MakePtr<ModelData>();
  model->source = node().name + " (combined)";
  MeshData mesh;
  mesh.name = node().name;
  MeshPrimitive merged;
  merged.material = 0;
  // A vertex goes from the child's space to the world and from there into this object's space, so
  // the result still follows the object when it moves.
  const Mat4 toObject = node().localToWorld().Inverse();
  for (size_t k = 0; k < parts.size(); ++k) {
    MeshRenderer& r = *parts[k];
    const Mat4 m = toObject * r.node().localToWorld();
    const Rect& place = rects[k];
    for (const MeshPrimitive& p : r.model()->meshes[size_t(r.meshIndex())].primitives) {
      // Indices count from the start of their own primitive, so they are shifted by the vertices
      // merged before it: after 24 vertices, index 3 becomes 27.
      const auto base = static_cast<uint32_t>(merged.positions.size());
      for (size_t v = 0; v < p.positions.size(); ++v) {
        merged.positions.push_back(m.MultiplyPoint(p.positions[v]));
        // A missing normal points up. The others are brought back to length one, since scale in
        // the matrix changes it, and a zero normal is kept to avoid dividing by zero.
        const Vec3 n = v < p.normals.size() ? m.MultiplyVector(p.normals[v]) : Vec3{0, 1, 0};
        merged.normals.push_back(n.Length() > 0 ? n * (1 / n.Length()) : n);
        const Vec2 uv = v < p.uvs.size() ? p.uvs[v] : Vec2{};
        // With a place starting at 0.25 and 0.5 wide, a u of 0.5 lands at 0.25 + 0.5 * 0.5 = 0.5
        // in the atlas.
        merged.uvs.push_back({place.x + uv.x * place.w, place.y + uv.y * place.h});
      }
      for (uint32_t i : p.indices) merged.indices.push_back(base + i);
      // A primitive without indices uses its vertices in order, so matching indices are written
      // out for it.
      if (p.indices.empty())
        for (uint32_t i = 0; i < p.positions.size(); ++i) merged.indices.push_back(base + i);
    }
    r.node().SetActive(false);
  }
  for (const Vec3& p : merged.positions) merged.bounds.Add(p);
  // The bounds must be copied before the next line moves `merged` away.
  mesh.bounds = merged.bounds;
  mesh.primitives.push_back(std::move(merged));
  model->meshes.push_back(std::move(mesh));
  MaterialData look;
  look.name = "combined";
  model->materials.push_back(look);
  ModelNode top;
  top.name = node().name;
  top.mesh = 0;
  model->nodes.push_back(top);
  model->roots.push_back(0);

  // The first part's material sets the look of the whole result. Its offset and repeat are reset
  // below because the coordinates already point into the atlas.
  Material3D material = parts[0]->materials().empty() ? Material3D{} : parts[0]->material(0);
  material.texture = MakePtr<Texture>(std::move(atlas), node().name + " atlas");
  material.offset = {0, 0};
  material.repeat = {1, 1};
  MeshRenderer& combined = own ? *own : node().AddComponent<MeshRenderer>();
  combined.SetMesh(model, 0);
  combined.materials() = {material};
  EngineLog::Debug("combined " + std::to_string(parts.size()) + " meshes under " + node().name);
}
