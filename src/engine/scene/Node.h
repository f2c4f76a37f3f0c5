// Node: a named object in the scene tree with a transform, ordered children and components. Space is
// left-handed, y up, z forward. Nodes are created with Node::Create and die by Destroy (end of frame) or
// DestroyImmediate; a node with no parent is a root of the world.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

// Makes a component for adding with Node::AddComponentInstance; a copyable one can later be cloned.
template <class T, class... A>
std::shared_ptr<T> MakeComponent(A&&... args);

class Node final : public Object {
 public:
  // A new active node under `parent` (or a new root).
  static Ref<Node> Create(std::string name = "Node", Node* parent = nullptr);
  // A deep copy of `original` under `parent`, named after it plus "(Clone)". Its local pose is kept; with
  // `worldPositionStays` it keeps the original's world pose instead.
  static Ref<Node> Instantiate(const Node& original, Node* parent = nullptr, bool worldPositionStays = false);

  explicit Node(std::string name);  // use Create; public only for make_shared
  ~Node() override;

  std::string name;
  std::string tag;
  int layer = 0;

  // Activity.
  void SetActive(bool active);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }

  // Hierarchy.
  Node* parent() const { return parent_; }
  void SetParent(Node* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Node& GetChild(int index) const;  // throws std::out_of_range
  const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Node& ancestor) const;  // true for the node itself too
  Node& root();

  // A descendant by path "a/b/c" (each step a direct child's name), or nullptr.
  Node* Find(std::string_view path) const;
  // The first descendant with this name, depth first, or nullptr.
  Node* FindDeep(std::string_view name) const;
  // The first descendant (or this node) with this tag, or nullptr.
  Node* FindWithTag(std::string_view tag);
  // Visits this node and every descendant, depth first in child order.
  void Walk(const std::function<void(Node&)>& visit);

  // Components.
  template <class T, class... A>
  T& AddComponent(A&&... args) {
    auto c = MakeComponent<T>(std::forward<A>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }
  // Adds an already made component (for templates and clones).
  Component& AddComponentInstance(std::shared_ptr<Component> c) {
    Component& ref = *c;
    Attach(std::move(c));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return t;
    return nullptr;
  }
  template <class T>
  T& GetOrAddComponent() {
    if (T* t = GetComponent<T>()) return *t;
    return AddComponent<T>();
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent_)
      if (T* t = n->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  // Local transform.
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q);
  Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);

  // World transform.
  Vec3 position() const;
  void SetPosition(Vec3 p);
  Quat rotation() const;
  void SetRotation(Quat q);
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
  Vec3 lossyScale() const;
  const Mat4& localToWorld() const;
  Mat4 worldToLocal() const { return localToWorld().Inverse(); }
  Vec3 TransformPoint(Vec3 p) const { return localToWorld().MultiplyPoint(p); }
  Vec3 InverseTransformPoint(Vec3 p) const { return worldToLocal().MultiplyPoint(p); }
  Vec3 forward() const { return rotation() * Vec3::Forward(); }
  Vec3 right() const { return rotation() * Vec3::Right(); }
  Vec3 up() const { return rotation() * Vec3::Up(); }

  void Translate(Vec3 delta, bool inWorld = false);
  void Rotate(Vec3 eulerDegrees, bool inWorld = false);
  void LookAt(Vec3 target, Vec3 worldUp = Vec3::Up());
  void RotateAround(Vec3 point, Vec3 axis, float degrees);

  // Counts every change of this node's world transform (its own or an ancestor's), for caches.
  uint32_t transformVersion() const;

  // A node outside the world (inactive, no steps run) for building a tree before it goes live; Adopt puts it
  // under `parent` (or among the roots), which runs the create and enable steps.
  static std::shared_ptr<Node> CreateDetached(std::string name);
  static Ref<Node> Adopt(std::shared_ptr<Node> detached, Node* parent);

  // Survives scene loads (it must be a root).
  void DontDestroyOnLoad();
  bool survivesSceneLoad() const { return survive_; }

 private:
  friend class World;
  friend class Component;
  friend class SceneAccess;
  void Attach(std::shared_ptr<Component> c);
  void MarkDirty();
  void UpdateActive(bool parentActive);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.push_back(t);
    for (auto& ch : children_) ch->template CollectInChildren<T>(out, includeInactive);
  }
  static std::shared_ptr<Node> CloneTree(const Node& from, CloneMap& map);

  Node* parent_ = nullptr;
  std::vector<std::shared_ptr<Node>> children_;
  std::vector<std::shared_ptr<Component>> components_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_ = Vec3::One();
  mutable Mat4 world_;
  mutable bool dirty_ = true;
  mutable uint32_t version_ = 1;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool inWorld_ = false;  // a root of the world or below one
  bool survive_ = false;
};

template <class T, class... A>
std::shared_ptr<T> MakeComponent(A&&... args) {
  auto c = std::make_shared<T>(std::forward<A>(args)...);
  if constexpr (std::is_copy_constructible_v<T>) {
    c->SetCloner([](const Component& from) -> std::shared_ptr<Component> {
      return std::make_shared<T>(static_cast<const T&>(from));
    });
  }
  return c;
}

// Destroys a node (with its subtree) or a component at the end of the frame, or after `delay` game seconds.
void Destroy(Object* object, float delay = 0);
inline void Destroy(Object& object, float delay = 0) { Destroy(&object, delay); }
template <class T>
void Destroy(const Ref<T>& r, float delay = 0) {
  if (T* t = r.get()) Destroy(static_cast<Object*>(t), delay);
}
// Destroys at once: Refs test false from here on; storage lasts until the frame ends.
void DestroyImmediate(Object* object);
template <class T>
void DestroyImmediate(const Ref<T>& r) {
  if (T* t = r.get()) DestroyImmediate(static_cast<Object*>(t));
}

// Typed outlet, bound by name when the component's template is instantiated.
template <class T>
class Outlet : public OutletBase {
 public:
  Outlet(Component& owner, const char* name) : OutletBase(owner, name) {}
  Outlet(const Outlet& other) : OutletBase(other) {}
  bool Bind(Node& root) override {
    Node* n = root.Find(name());
    if (!n) n = root.FindDeep(name());
    if (!n) return false;
    if constexpr (std::is_same_v<T, Node>) {
      ref_ = Ref<Node>(n);
    } else {
      ref_ = Ref<T>(n->GetComponent<T>());
    }
    return static_cast<bool>(ref_);
  }
  T* operator->() const { return ref_.operator->(); }
  T& operator*() const { return *ref_; }
  T* get() const { return ref_.get(); }
  explicit operator bool() const { return static_cast<bool>(ref_); }
  const Ref<T>& ref() const { return ref_; }
  operator Ref<T>() const { return ref_; }

 private:
  Ref<T> ref_;
};
