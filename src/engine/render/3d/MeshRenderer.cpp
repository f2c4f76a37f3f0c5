#include "engine/render/3d/MeshRenderer.h"

#include "engine/render/3d/Scene3D.h"
#include "engine/scene/Clock.h"

namespace {

std::vector<Material3D> MaterialsOf(const ModelData& model, int mesh) {
  std::vector<Material3D> out;
  if (mesh < 0 || mesh >= static_cast<int>(model.meshes.size())) return out;
  for (const auto& p : model.meshes[mesh].primitives) {
    Material3D m;
    if (p.material >= 0 && p.material < static_cast<int>(model.materials.size())) {
      const auto& src = model.materials[p.material];
      m.color = src.color;
      m.transparent = src.blend;
      m.doubleSided = src.doubleSided;
    }
    out.push_back(m);
  }
  return out;
}

}  // namespace

MeshRenderer::MeshRenderer(Ptr<ModelData> model, int mesh) : model_(std::move(model)), mesh_(mesh) {
  if (model_) materials_ = MaterialsOf(*model_, mesh_);
}

void MeshRenderer::SetMesh(Ptr<ModelData> model, int mesh) {
  model_ = std::move(model);
  mesh_ = mesh;
  drawn_ = -1;
  materials_ = model_ ? MaterialsOf(*model_, mesh_) : std::vector<Material3D>{};
}

MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Component(other), model_(other.model_), mesh_(other.mesh_), materials_(other.materials_) {}

void MeshRenderer::SetColor(const Color& c) {
  for (auto& m : materials_) m.color = c;
}

void MeshRenderer::SetAlpha(float alpha) {
  for (auto& m : materials_) m.alpha = alpha;
}

void MeshRenderer::SetTexture(const Ptr<Texture>& texture, Vec2 repeat, Vec2 offset) {
  for (auto& m : materials_) {
    m.texture = texture;
    m.repeat = repeat;
    m.offset = offset;
  }
}

void MeshRenderer::OnEnable() { Scene3D::Add<Renderer3DItem>(Scene3D::Get().items, this); }
void MeshRenderer::OnDisable() { Scene3D::Remove<Renderer3DItem>(Scene3D::Get().items, this); }
void MeshRenderer::OnDestroy() { Scene3D::Remove<Renderer3DItem>(Scene3D::Get().items, this); }

Bounds MeshRenderer::WorldBounds() {
  if (!model_ || mesh_ < 0 || mesh_ >= static_cast<int>(model_->meshes.size())) return {};
  return model_->meshes[mesh_].bounds.Transformed(node().localToWorld());
}

void MeshRenderer::AddDraws(DrawQueue3D& queue, const Mat4& world, const std::vector<Mat4>* skin, Vec3 center,
                            int mesh) {
  const auto& prims = model_->meshes[mesh].primitives;
  float depth = queue.DepthOf(center);
  for (size_t i = 0; i < prims.size() && i < materials_.size(); ++i) {
    const Material3D& m = materials_[i];
    if (m.FinalAlpha() <= 0) continue;
    MeshDraw d{model_.get(), mesh, static_cast<int>(i), world, skin, &m, depth, m.Queue(), sortingOrder};
    (m.Blended() ? queue.transparent : queue.opaque).push_back(d);
  }
}

int MeshRenderer::MeshToDraw(const CameraView& view, const Mat4& world) {
  drawn_ = view.MeshToDraw(*model_, mesh_, world, view.coarse == drawnCoarse_ ? drawn_ : -1);
  drawnCoarse_ = view.coarse;
  return drawn_;
}

void MeshRenderer::Collect(DrawQueue3D& queue) {
  if (!model_ || mesh_ < 0 || mesh_ >= static_cast<int>(model_->meshes.size())) return;
  const Mat4& world = node().localToWorld();
  const Bounds& local = model_->meshes[mesh_].bounds;
  if (queue.view.cullOutside && !queue.view.MaySee(local.Transformed(world))) return;
  // Its coarser stand-ins have a part for each of its own, so each part keeps its material. A mesh whose box
  // reaches into the view from outside may still show nothing of itself.
  const int mesh = MeshToDraw(queue.view, world);
  if (queue.view.cullOutside && !queue.view.MaySee(model_->meshes[mesh], world)) return;
  AddDraws(queue, world, nullptr, world.MultiplyPoint(local.Center()), mesh);
}

SkinnedMeshRenderer::SkinnedMeshRenderer(Ptr<ModelData> model, int mesh, int skin, std::vector<Ref<Node>> bones)
    : MeshRenderer(std::move(model), mesh), skin_(skin), bones_(std::move(bones)) {}

void SkinnedMeshRenderer::OnCloned(const CloneMap& map) {
  for (auto& b : bones_) b = map.Map(b);
  jointsFrame_ = -1;
}

const std::vector<Mat4>& SkinnedMeshRenderer::JointMatrices() {
  if (jointsFrame_ == Time::frameCount() && !joints_.empty()) return joints_;
  jointsFrame_ = Time::frameCount();
  const auto& s = model_->skins.at(skin_);
  joints_.resize(s.joints.size());
  // A destroyed bone leaves its vertices where this renderer's node is.
  const Mat4& fallback = node().localToWorld();
  for (size_t j = 0; j < s.joints.size(); ++j) {
    Node* b = j < bones_.size() ? bones_[j].get() : nullptr;
    joints_[j] = (b ? b->localToWorld() : fallback) * s.inverseBind[j];
  }
  return joints_;
}

void SkinnedMeshRenderer::Collect(DrawQueue3D& queue) {
  if (!model_ || mesh_ < 0 || mesh_ >= static_cast<int>(model_->meshes.size()) || skin_ < 0 ||
      skin_ >= static_cast<int>(model_->skins.size()))
    return;
  // A skinned vertex lies within the mesh's box carried by one of its joints, or between such boxes; a mesh with
  // more joints than the renderer takes is drawn unskinned, where its node puts it.
  if (queue.view.cullOutside) {
    Bounds reach = WorldBounds();
    reach.Add(model_->meshes[mesh_].bounds.Transformed(node().localToWorld()));
    if (!queue.view.MaySee(reach)) return;
  }
  const auto& joints = JointMatrices();
  Vec3 center = joints.empty() ? node().position() : joints[0].MultiplyPoint(model_->meshes[mesh_].bounds.Center());
  // A stand-in is chosen by the mesh's box where its first joint (the figure's root) carries it, so that the
  // limbs' play does not change it; the stand-in then takes the whole skinned path (posing, the triangles that
  // may show, the outline) as the mesh would.
  AddDraws(queue, node().localToWorld(), &joints, center,
           MeshToDraw(queue.view, joints.empty() ? node().localToWorld() : joints[0]));
}

Bounds SkinnedMeshRenderer::WorldBounds() {
  if (!model_ || mesh_ < 0 || mesh_ >= static_cast<int>(model_->meshes.size()) || skin_ < 0 ||
      skin_ >= static_cast<int>(model_->skins.size()))
    return {};
  Bounds b;
  const Bounds& local = model_->meshes[mesh_].bounds;
  for (const Mat4& j : JointMatrices()) b.Add(local.Transformed(j));
  return b;
}
