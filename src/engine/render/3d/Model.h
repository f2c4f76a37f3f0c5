// A model placed in the scene: Model::Instantiate turns a loaded model into a node tree that mirrors the file's
// (so bones and anchors are nodes, found by name, and effects can hang under them), with a mesh renderer on each
// mesh node and an animator on the top node when the model has clips. ModelInstance on the top node remembers
// which scene node stands for which model node.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/render/3d/ModelData.h"
#include "engine/scene/Node.h"

class ModelInstance : public Component {
 public:
  ModelInstance() = default;
  ModelInstance(const ModelInstance& other) = default;

  const Ptr<ModelData>& model() const { return model_; }
  // The scene node of model node `index`; null when out of range or destroyed.
  Node* NodeAt(int index) const;
  int nodeCount() const { return static_cast<int>(nodes_.size()); }
  // The first node of the model with this name, depth first; null when none.
  Node* FindBone(std::string_view name) const;
  // The model's rest-pose box around its meshes, in this node's space.
  const Bounds& bounds() const { return bounds_; }

  void OnCloned(const CloneMap& map) override;

 private:
  friend struct Model;
  Ptr<ModelData> model_;
  std::vector<Ref<Node>> nodes_;
  Bounds bounds_;
};

struct Model {
  // A new node named `name` under `parent` carrying the model. Layer and tag of the new nodes are `parent`'s.
  static Ref<Node> Instantiate(const Ptr<ModelData>& model, Node* parent, std::string name = "Model");
  // The model from a file, or, when it cannot be loaded, `fallback` (which may be empty) with the error logged.
  static Ptr<ModelData> LoadOr(const std::string& path, const Ptr<ModelData>& fallback, std::string* error = nullptr);
};

// Sets `layer` on `node` and every node below it.
void SetLayerRecursive(Node& node, int layer);
// Gives every mesh renderer at or under `node` a mesh collider of its own mesh (shared by all copies of the model),
// tagged with `tag` when one is given, so that ray casts pick the model's shape rather than its box. A renderer
// that already has a collider keeps it. Returns the number added.
int AddMeshColliders(Node& node, const std::string& tag = "");
