#include "core/CoreFixture.h"
#include "core/RuntimeCombine.h"
#include "engine/render/3d/MeshRenderer.h"
#include "engine/render/3d/ModelData.h"
#include "engine/render/gl/Texture.h"
#include "engine/scene/Node.h"

namespace {

// A unit quad facing -z with texture coordinates over the whole picture.
Ptr<ModelData> Quad() {
  auto model = MakePtr<ModelData>();
  MeshPrimitive p;
  p.positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
  p.normals.assign(4, {0, 0, -1});
  p.uvs = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  p.indices = {0, 1, 2, 0, 2, 3};
  p.material = 0;
  MeshData mesh;
  mesh.primitives.push_back(p);
  model->meshes.push_back(mesh);
  model->materials.push_back({});
  return model;
}

Ref<Node> Prop(Node& parent, const char* name, Vec3 at, uint32_t rgba, int size) {
  Ref<Node> n = Node::Create(name, &parent);
  n->SetLocalPosition(at);
  MeshRenderer& r = n->AddComponent<MeshRenderer>(Quad(), 0);
  r.material().texture = MakePtr<Texture>(Image(size, size, rgba), name);
  return n;
}

// The atlas's colour under a texture coordinate of the combined mesh.
uint32_t Under(const Image& atlas, Vec2 uv) {
  const int x = std::clamp(static_cast<int>(uv.x * atlas.width), 0, atlas.width - 1);
  const int y = std::clamp(static_cast<int>(uv.y * atlas.height), 0, atlas.height - 1);
  return atlas.Pixel(x, y);
}

}  // namespace

TEST_F(CoreTest, RuntimeCombineMergesTheChildMeshesOntoOnePackedPicture) {
  Ref<Node> shelf = Node::Create("shelf");
  shelf->SetPosition({10, 0, 0});
  Ref<Node> red = Prop(*shelf, "red", {-1, 0, 0}, 0xff0000ffu, 64);
  Ref<Node> blue = Prop(*shelf, "blue", {1, 2, 0}, 0x0000ffffu, 32);
  shelf->AddComponent<RuntimeCombine>();

  EXPECT_FALSE(red->activeSelf());
  EXPECT_FALSE(blue->activeSelf());
  MeshRenderer* own = shelf->GetComponent<MeshRenderer>();
  ASSERT_TRUE(own);
  ASSERT_TRUE(own->model());
  const MeshPrimitive& merged = own->model()->meshes.at(0).primitives.at(0);
  ASSERT_EQ(merged.positions.size(), 8u);
  EXPECT_EQ(merged.indices.size(), 12u);
  EXPECT_EQ(merged.indices[6], 4u);  // the second quad's triangles point at its own vertices
  // In the shelf's own space, so that the merged mesh stands where the props stood.
  EXPECT_EQ(merged.positions[0], (Vec3{-1.5f, -0.5f, 0}));
  EXPECT_EQ(merged.positions[6], (Vec3{1.5f, 2.5f, 0}));

  ASSERT_EQ(own->materials().size(), 1u);
  ASSERT_TRUE(own->material().texture);
  const Image& atlas = own->material().texture->image();
  EXPECT_LE(atlas.width, RuntimeCombine::kMaxAtlasSize);
  // Each quad's corners and centre still show its own picture.
  for (size_t v = 0; v < 8; ++v) {
    const Vec2 uv = merged.uvs[v];
    const Vec2 inward =
        (uv - (v < 4 ? (merged.uvs[0] + merged.uvs[2]) * 0.5f : (merged.uvs[4] + merged.uvs[6]) * 0.5f));
    EXPECT_EQ(Under(atlas, uv - inward * 0.05f), v < 4 ? 0xff0000ffu : 0x0000ffffu) << v;
  }
}

TEST_F(CoreTest, PackedPicturesKeepTheirSpacingAndShrinkToFit) {
  std::vector<Image> pictures{Image(600, 600, 0xff0000ffu), Image(600, 600, 0x00ff00ffu), Image(100, 50, 0x0000ffffu)};
  Image atlas;
  const std::vector<Rect> rects = RuntimeCombine::PackTextures(pictures, 10, 1024, atlas);
  ASSERT_EQ(rects.size(), 3u);
  EXPECT_LE(atlas.width, 1024);
  EXPECT_LE(atlas.height, 1024);
  for (size_t a = 0; a < rects.size(); ++a) {
    EXPECT_GE(rects[a].x, 0);
    EXPECT_LE(rects[a].xMax(), 1.0001f);
    EXPECT_LE(rects[a].yMax(), 1.0001f);
    for (size_t b = a + 1; b < rects.size(); ++b) {
      const Rect& p = rects[a];
      const Rect& q = rects[b];
      const float gapX = std::max(q.x - p.xMax(), p.x - q.xMax()) * atlas.width;
      const float gapY = std::max(q.y - p.yMax(), p.y - q.yMax()) * atlas.height;
      EXPECT_GE(std::max(gapX, gapY), 10 - 1e-3) << a << " " << b;  // apart by the spacing at least
    }
  }
  // Two pictures of the same size stay the same size, shrunk alike.
  EXPECT_FLOAT_EQ(rects[0].w * atlas.width, rects[1].w * atlas.width);
  EXPECT_LT(rects[0].w * atlas.width, 600);

  Ref<Node> empty = Node::Create("empty");
  empty->AddComponent<RuntimeCombine>();  // nothing below it: nothing to merge
  EXPECT_FALSE(empty->GetComponent<MeshRenderer>());
}
