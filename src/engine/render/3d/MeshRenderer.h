// Mesh renderers: MeshRenderer draws one mesh of a loaded model at its node; SkinnedMeshRenderer draws a skinned
// mesh whose vertices follow bone nodes. Each keeps its own materials (one per part of the mesh), so tinting or
// re-texturing one figure leaves every other copy of the model alone.
#pragma once
#include <vector>

#include "engine/render/3d/RenderItem.h"
#include "engine/scene/Node.h"

class MeshRenderer : public Component, public Renderer3DItem {
 public:
  MeshRenderer() = default;
  MeshRenderer(Ptr<ModelData> model, int mesh);
  MeshRenderer(const MeshRenderer& other);

  const Ptr<ModelData>& model() const { return model_; }
  int meshIndex() const { return mesh_; }
  // Draws another mesh from now on, with that mesh's own materials.
  void SetMesh(Ptr<ModelData> model, int mesh);
  // One material for each part (primitive) of the mesh, first taken from the model's.
  std::vector<Material3D>& materials() { return materials_; }
  Material3D& material(size_t part = 0) { return materials_.at(part); }
  // Tint of every part at once; alpha below 1 makes them transparent.
  void SetColor(const Color& c);
  void SetAlpha(float alpha);
  void SetTexture(const Ptr<Texture>& texture, Vec2 repeat = {1, 1}, Vec2 offset = {0, 0});

  // The mesh's box in world space, as it stands now.
  virtual Bounds WorldBounds();

  Node* ItemNode() const override { return nodePtr(); }
  void Collect(DrawQueue3D& queue) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // The draws of the parts of `mesh`: this renderer's own or one of its coarser stand-ins.
  void AddDraws(DrawQueue3D& queue, const Mat4& world, const std::vector<Mat4>* skin, Vec3 center, int mesh);

  Ptr<ModelData> model_;
  int mesh_ = -1;
  std::vector<Material3D> materials_;
  // The mesh drawn last in this one's place (itself or a stand-in), which a view of the same bound (coarse or
  // not) keeps a little past it.
  int drawn_ = -1;
  bool drawnCoarse_ = false;
  int MeshToDraw(const CameraView& view, const Mat4& world);
};

class SkinnedMeshRenderer : public MeshRenderer {
 public:
  SkinnedMeshRenderer() = default;
  SkinnedMeshRenderer(Ptr<ModelData> model, int mesh, int skin, std::vector<Ref<Node>> bones);
  SkinnedMeshRenderer(const SkinnedMeshRenderer& other) = default;

  const std::vector<Ref<Node>>& bones() const { return bones_; }
  void Collect(DrawQueue3D& queue) override;
  void OnCloned(const CloneMap& map) override;
  // Around the mesh as each joint carries it: loose, but it follows the pose.
  Bounds WorldBounds() override;
  // The joint matrices of this frame (world * inverse bind), computed once a frame.
  const std::vector<Mat4>& JointMatrices();

 private:
  int skin_ = -1;
  std::vector<Ref<Node>> bones_;
  std::vector<Mat4> joints_;
  int jointsFrame_ = -1;
};
