/*
 * Builds a scene tree from loaded model data and later finds its nodes by model index or name.
 * Instantiate creates all nodes first, then the renderers that refer to them, then the animator.
 * The slots of nodes_ follow the model's node order, which lookups, skins and cloning rely on.
 */
#include "engine/render/3d/Model.h"

#include <map>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/3d/Animator.h"
#include "engine/render/3d/Colliders.h"
#include "engine/render/3d/MeshRenderer.h"

Node* ModelInstance::NodeAt(int index) const {
  if (index < 0 || index >= static_cast<int>(nodes_.size())) return nullptr;
  return nodes_[index].get();
}

Node* ModelInstance::FindBone(std::string_view name) const {
  if (!model_) return nullptr;
  // An unknown name gives -1, which NodeAt turns into null.
  return NodeAt(model_->FindNode(name));
}

void ModelInstance::OnCloned(const CloneMap& map) {
  // Points each slot at the clone's own node; the order stays, so model indices still fit.
  for (auto& n : nodes_) n = map.Map(n);
}

Ref<Node> Model::Instantiate(const Ptr<ModelData>& model, Node* parent, std::string name) {
  Ref<Node> top = Node::Create(std::move(name), parent);
  if (parent) top->layer = parent->layer, top->tag = parent->tag;
  auto& inst = top->AddComponent<ModelInstance>();
  // Without a model the caller still gets a node, with an empty ModelInstance.
  if (!model) return top;
  inst.model_ = model;
  inst.bounds_ = model->ComputeBounds();
  inst.nodes_.resize(model->nodes.size());
  // Parents before children: walk from the roots.
  std::vector<std::pair<int, Node*>> stack;
  // Pushed in reverse because the stack pops the last first: roots 0, 1 go on as 1, 0 and are
  // created as 0, 1. Children are handled likewise.
  for (auto it = model->roots.rbegin(); it != model->roots.rend(); ++it) stack.push_back({*it, top.get()});
  while (!stack.empty()) {
    auto [index, under] = stack.back();
    stack.pop_back();
    const ModelNode& src = model->nodes[index];
    Ref<Node> n = Node::Create(src.name, under);
    n->layer = top->layer;
    n->tag = top->tag;
    n->SetLocalPosition(src.position);
    n->SetLocalRotation(src.rotation);
    n->SetLocalScale(src.scale);
    inst.nodes_[index] = n;
    for (auto it = src.children.rbegin(); it != src.children.rend(); ++it) stack.push_back({*it, n.get()});
  }
  // A second pass, because a skin may name joints that the walk creates after the mesh's node.
  for (size_t i = 0; i < model->nodes.size(); ++i) {
    const ModelNode& src = model->nodes[i];
    if (src.mesh < 0) continue;
    Node& n = *inst.nodes_[i];
    if (src.skin >= 0) {
      std::vector<Ref<Node>> bones;
      for (int j : model->skins[src.skin].joints) bones.push_back(inst.nodes_[j]);
      n.AddComponent<SkinnedMeshRenderer>(model, src.mesh, src.skin, std::move(bones));
    } else {
      n.AddComponent<MeshRenderer>(model, src.mesh);
    }
  }
  if (!model->clips.empty()) top->AddComponent<Animator>().SetClips(ClipSet::FromModel(*model));
  return top;
}

Ptr<ModelData> Model::LoadOr(const std::string& path, const Ptr<ModelData>& fallback, std::string* error) {
  std::string why;
  auto m = ModelLoader::LoadFile(path, why);
  if (m) return m;
  EngineLog::Warn("model not loaded, using its stand-in: " + why);
  // Written only on failure; after a successful load the caller's string keeps its old text.
  if (error) *error = why;
  return fallback;
}

int AddMeshColliders(Node& node, const std::string& tag) {
  // One triangle list for each mesh of each model, whichever copy asks first; kept while a collider holds it.
  static std::map<std::pair<uint64_t, int>, std::weak_ptr<TriangleMesh>> shared;
  int added = 0;
  for (MeshRenderer* r : node.GetComponentsInChildren<MeshRenderer>(true)) {
    if (!r->model() || r->meshIndex() < 0 || r->meshIndex() >= static_cast<int>(r->model()->meshes.size())) continue;
    Node& n = r->node();
    // Makes a repeated call harmless: it adds nothing to these nodes and returns 0 for them.
    if (n.GetComponent<ColliderComponent>()) continue;
    auto key = std::make_pair(r->model()->serial, r->meshIndex());
    // Empty for a new key and also once the last holder is gone; either way the list is built
    // again below.
    Ptr<TriangleMesh> mesh(shared[key].lock());
    if (!mesh) {
      mesh = TriangleMesh::FromMesh(r->model()->meshes[r->meshIndex()]);
      shared[key] = mesh.shared();
    }
    n.AddComponent<MeshCollider>(mesh);
    if (!tag.empty()) n.tag = tag;
    ++added;
  }
  return added;
}

void SetLayerRecursive(Node& node, int layer) {
  node.Walk([layer](Node& n) { n.layer = layer; });
}
