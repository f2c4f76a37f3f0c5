/*
 * Builds, moves, switches, copies and destroys the trees of nodes that make up the scene. A
 * parent, or the world's root list, owns its nodes through shared pointers, while parent_ is a
 * plain pointer back. Create, SetActive, SetParent and Adopt end in UpdateActive, which runs the
 * enable and disable steps for the subtree. Transform changes go through MarkDirty, and matrices
 * are rebuilt when next read. Destroy only queues, while DestroyNodeNow and DestroyComponentNow do
 * the work and leave the objects in the graveyard.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/WorldImpl.h"

Node::Node(std::string n) : name(std::move(n)) {}
Node::~Node() = default;

Ref<Node> Node::Create(std::string name, Node* parent) {
  auto n = std::make_shared<Node>(std::move(name));
  Node* raw = n.get();
  auto& world = World::Get();
  if (parent) {
    raw->parent_ = parent;
    raw->inWorld_ = parent->inWorld_;
    parent->children_.push_back(std::move(n));
    raw->UpdateActive(parent->activeInHierarchy_);
  } else {
    raw->inWorld_ = true;
    world.roots_.push_back(std::move(n));
    raw->UpdateActive(true);
  }
  return Ref<Node>(raw);
}

// --- activity ----------------------------------------------------------------------------------------------------

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  UpdateActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Node::UpdateActive(bool parentActive) {
  bool now = inWorld_ && IsAlive() && activeSelf_ && parentActive;
  // An unchanged node ends the descent, as its children depend only on this result and their own
  // state.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  auto comps = components_;  // steps may add or remove components
  for (auto& c : comps) {
    if (!c->IsAlive() || c->node_ != this) continue;
    if (now) {
      SceneAccess::Activate(*c);
    } else {
      SceneAccess::Deactivate(*c);
      // SetEnabled makes no such call when a component alone is disabled.
      c->StopAllRoutines();
    }
    if (activeInHierarchy_ != now) return;  // a step changed it again; that call finished the work
  }
  auto kids = children_;
  for (auto& ch : kids)
    if (ch->parent_ == this) ch->UpdateActive(activeInHierarchy_);
}

// --- hierarchy ---------------------------------------------------------------------------------------------------

Node& Node::GetChild(int index) const {
  if (index < 0 || index >= static_cast<int>(children_.size()))
    throw std::out_of_range("Node::GetChild: no child " + std::to_string(index) + " of '" + name + "'");
  return *children_[static_cast<size_t>(index)];
}

bool Node::IsChildOf(const Node& ancestor) const {
  // Starts at the node itself, so a node counts as its own child; SetParent relies on this to
  // refuse a node as its own parent.
  for (const Node* n = this; n; n = n->parent_)
    if (n == &ancestor) return true;
  return false;
}

Node& Node::root() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  return *n;
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(*this))
    throw std::logic_error("Node::SetParent: '" + name + "' cannot go under its own descendant");
  // The world pose must be read before parent_ changes, as it is computed through the old parent.
  Vec3 pos = position();
  Quat rot = rotation();
  Vec3 scale = lossyScale();
  auto& world = World::Get();
  auto& from = parent_ ? parent_->children_ : world.roots_;
  std::shared_ptr<Node> self;
  for (auto it = from.begin(); it != from.end(); ++it)
    if (it->get() == this) {
      self = *it;
      from.erase(it);
      break;
    }
  // A node built by CreateDetached is in neither list, so its ownership comes from its current
  // holder.
  if (!self) self = std::static_pointer_cast<Node>(shared_from_this());
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(self);
  } else {
    world.roots_.push_back(self);
  }
  bool inWorld = parent ? parent->inWorld_ : true;
  // UpdateActive below reads inWorld_, so the whole subtree needs it first.
  Walk([inWorld](Node& n) { n.inWorld_ = inWorld; });
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    Vec3 ps = parent ? parent->lossyScale() : Vec3::One();
    // Per axis, a world scale of 6 under a parent scale of 2 becomes 3; under 0 the world value is
    // kept to avoid dividing by zero.
    localScale_ = {ps.x ? scale.x / ps.x : scale.x, ps.y ? scale.y / ps.y : scale.y, ps.z ? scale.z / ps.z : scale.z};
  }
  // Needed even if the setters ran: they return early when the local value is equal, and the scale
  // was written directly.
  MarkDirty();
  UpdateActive(parent ? parent->activeInHierarchy_ : true);
}

int Node::GetSiblingIndex() const {
  auto& list = parent_ ? parent_->children_ : World::Get().roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Node::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : World::Get().roots_;
  int from = GetSiblingIndex();
  // GetSiblingIndex also gives 0 for a node that is not in the list.
  if (from >= static_cast<int>(list.size()) || list[static_cast<size_t>(from)].get() != this) return;
  auto self = list[static_cast<size_t>(from)];
  list.erase(list.begin() + from);
  // Clamped after the removal: in a list of 4, index 4 becomes 3, the last place, which is how
  // SetAsLastSibling works.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, self);
  MarkDirty();  // drawing order follows sibling order
}

void Node::SetAsLastSibling() {
  auto& list = parent_ ? parent_->children_ : World::Get().roots_;
  SetSiblingIndex(static_cast<int>(list.size()));
}

// Each part of the path names a direct child. For "a/b" the first living child "a" is taken and
// searched for "b", without trying a second child "a". An empty path gives null.
Node* Node::Find(std::string_view path) const {
  const Node* n = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    auto head = path.substr(0, slash);
    const Node* next = nullptr;
    for (auto& ch : n->children_)
      if (ch->IsAlive() && ch->name == head) {
        next = ch.get();
        break;
      }
    if (!next) return nullptr;
    n = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return n == this ? nullptr : const_cast<Node*>(n);
}

// Direct children win over deeper nodes; after that the search goes branch by branch, so a deep
// match in the first branch comes before a shallower one in the second.
Node* Node::FindDeep(std::string_view n) const {
  for (auto& ch : children_)
    if (ch->IsAlive() && ch->name == n) return ch.get();
  for (auto& ch : children_)
    if (ch->IsAlive())
      if (Node* f = ch->FindDeep(n)) return f;
  return nullptr;
}

Node* Node::FindWithTag(std::string_view t) {
  if (tag == t) return this;
  for (auto& ch : children_)
    if (ch->IsAlive())
      if (Node* f = ch->FindWithTag(t)) return f;
  return nullptr;
}

void Node::Walk(const std::function<void(Node&)>& visit) {
  visit(*this);
  auto kids = children_;
  for (auto& ch : kids) ch->Walk(visit);
}

// --- components --------------------------------------------------------------------------------------------------

void Node::Attach(std::shared_ptr<Component> c) {
  if (!IsAlive()) throw std::logic_error("AddComponent on destroyed node '" + name + "'");
  c->node_ = this;
  Component* raw = c.get();
  // Room for the few a node mostly has (a widget, its anchor, a control), taken at once instead of doubling up.
  if (components_.capacity() == 0) components_.reserve(4);
  components_.push_back(std::move(c));
  if (activeInHierarchy_) SceneAccess::Activate(*raw);
}

// --- transform ---------------------------------------------------------------------------------------------------

void Node::MarkDirty() {
  dirty_ = true;
  ++version_;
  // Goes down even when this node was already dirty, so that the version of each descendant
  // changes too.
  for (auto& ch : children_) ch->MarkDirty();
}

// Setting what a node already has changes nothing: its transform's version stays, so that what was built from it
// (the UI's draw list, a collider's bounds) is not built again.
void Node::SetLocalPosition(Vec3 p) {
  if (p == localPosition_) return;
  localPosition_ = p;
  MarkDirty();
}
void Node::SetLocalRotation(Quat q) {
  q = q.Normalized();
  if (q == localRotation_) return;
  localRotation_ = q;
  MarkDirty();
}
void Node::SetLocalScale(Vec3 s) {
  if (s == localScale_) return;
  localScale_ = s;
  MarkDirty();
}

const Mat4& Node::localToWorld() const {
  // The parent is brought up to date first by recursion. This holds only while each change to
  // local values or parent_ is followed by MarkDirty.
  if (dirty_) {
    Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
    world_ = parent_ ? parent_->localToWorld() * local : local;
    dirty_ = false;
  }
  return world_;
}

uint32_t Node::transformVersion() const { return version_; }

Vec3 Node::position() const {
  const Mat4& m = localToWorld();
  return {m.m[12], m.m[13], m.m[14]};
}
void Node::SetPosition(Vec3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }
Quat Node::rotation() const { return parent_ ? (parent_->rotation() * localRotation_).Normalized() : localRotation_; }
void Node::SetRotation(Quat q) { SetLocalRotation(parent_ ? parent_->rotation().Inverse() * q : q); }
Vec3 Node::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Node::Translate(Vec3 d, bool inWorld) { SetPosition(position() + (inWorld ? d : rotation() * d)); }
// Multiplying on the left turns about world axes, on the right about the node's own.
void Node::Rotate(Vec3 e, bool inWorld) {
  if (inWorld) {
    SetRotation(Quat::Euler(e) * rotation());
  } else {
    SetLocalRotation(localRotation_ * Quat::Euler(e));
  }
}
void Node::LookAt(Vec3 target, Vec3 worldUp) {
  Vec3 dir = target - position();
  if (dir.Length() < 1e-6f) return;
  SetRotation(Quat::LookRotation(dir, worldUp));
}
void Node::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  Quat q = Quat::AngleAxis(degrees, axis);
  // With point (1, 0, 0), axis y and 180 degrees, a node at (2, 0, 0) moves to the origin; the
  // next line turns it by the same angle.
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Node::DontDestroyOnLoad() {
  if (parent_) SetParent(nullptr, true);
  survive_ = true;
}

// --- cloning -----------------------------------------------------------------------------------------------------

std::shared_ptr<Node> Node::CloneTree(const Node& from, CloneMap& map) {
  // The copy is not linked into the scene while it is being built, so a throw below leaves no
  // half-made node there.
  auto n = std::make_shared<Node>(from.name);
  n->tag = from.tag;
  n->layer = from.layer;
  n->activeSelf_ = from.activeSelf_;
  n->localPosition_ = from.localPosition_;
  n->localRotation_ = from.localRotation_;
  n->localScale_ = from.localScale_;
  map.Add(&from, n.get());
  for (auto& c : from.components_) {
    if (!c->IsAlive()) continue;
    auto copy = c->Clone();
    if (!copy)
      throw std::logic_error("component " + SceneAccess::TypeName(*c) + " on '" + from.name + "' cannot be cloned");
    // Set directly instead of through Attach, which could run steps before the tree is complete.
    copy->node_ = n.get();
    map.Add(c.get(), copy.get());
    n->components_.push_back(std::move(copy));
  }
  for (auto& ch : from.children_) {
    if (!ch->IsAlive()) continue;
    auto k = CloneTree(*ch, map);
    k->parent_ = n.get();
    n->children_.push_back(std::move(k));
  }
  return n;
}

Ref<Node> Node::Instantiate(const Node& original, Node* parent, bool worldPositionStays) {
  CloneMap map;
  auto n = CloneTree(original, map);
  n->name = original.name + "(Clone)";
  // Runs once the map holds the entire tree, so references to nodes cloned later also resolve.
  // Outlets need binding again, since OutletBase's copy constructor takes only the name.
  n->Walk([&](Node& node) {
    for (auto& c : node.components_) {
      c->OnCloned(map);
      c->BindOutlets(node);
    }
  });
  if (worldPositionStays) {
    // Pose in world terms under the new parent, set before the steps run.
    Mat4 parentInv = parent ? parent->worldToLocal() : Mat4{};
    n->localPosition_ = parentInv.MultiplyPoint(original.position());
    n->localRotation_ = parent ? parent->rotation().Inverse() * original.rotation() : original.rotation();
    Vec3 s = original.lossyScale(), ps = parent ? parent->lossyScale() : Vec3::One();
    n->localScale_ = {ps.x ? s.x / ps.x : s.x, ps.y ? s.y / ps.y : s.y, ps.z ? s.z / ps.z : s.z};
  }
  return Adopt(std::move(n), parent);
}

// --- destruction -------------------------------------------------------------------------------------------------

void Destroy(Object* obj, float delay) {
  if (!obj || !obj->IsAlive()) return;
  auto& w = W();
  if (delay > 0) {
    // A timed object is not marked as destroying, so an undelayed Destroy may still come first.
    w.timedDestroy.push_back({obj->Life(), w.gameTime + delay});
    return;
  }
  if (obj->IsDestroying()) return;
  obj->destroying_ = true;
  w.pendingDestroy.push_back({obj->Life(), 0});
}

void DestroyImmediate(Object* obj) { W().DestroyNow(obj); }

void World::Impl::DestroyNodeNow(Node* n) {
  if (!n->IsAlive()) return;
  // Holds the node while it is taken out of the list that owns it.
  auto keep = std::static_pointer_cast<Node>(n->shared_from_this());
  // Disable steps first (the subtree goes inactive), then destroy steps, then the objects die.
  bool wasInWorld = n->inWorld_;
  // Cleared first, so that UpdateActive gives false for the subtree even if a step calls
  // SetActive(true).
  n->Walk([](Node& x) { x.inWorld_ = false; });
  n->UpdateActive(false);
  // A separate walk, so that destroy steps can still reach the rest of the subtree before the next
  // one marks it dead.
  n->Walk([](Node& x) {
    for (auto& c : std::vector(x.components_)) {
      if (!c->IsAlive()) continue;
      c->StopAllRoutines();
      SceneAccess::OnDestroy(*c);
    }
  });
  n->Walk([this](Node& x) {
    for (auto& c : x.components_) {
      if (c->IsAlive()) {
        Unregister(c.get());
        c->MarkDead();
      }
      // The graveyard keeps the objects allocated, so pointers held by callers up the stack stay
      // valid for now.
      graveyard.push_back(c);
    }
    x.MarkDead();
  });
  auto& world = World::Get();
  auto& list = n->parent_ ? n->parent_->children_ : world.roots_;
  if (wasInWorld || n->parent_) {
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->get() == n) {
        list.erase(it);
        break;
      }
  }
  n->parent_ = nullptr;
  graveyard.push_back(keep);
}

void World::Impl::DestroyComponentNow(Component* c) {
  if (!c->IsAlive()) return;
  auto keep = std::static_pointer_cast<Component>(c->shared_from_this());
  SceneAccess::Deactivate(*c);
  c->StopAllRoutines();
  SceneAccess::OnDestroy(*c);
  Unregister(c);
  c->MarkDead();
  // node_ stays set, but node() throws from here on because it checks IsAlive.
  if (Node* n = c->node_)
    std::erase_if(n->components_, [c](const std::shared_ptr<Component>& x) { return x.get() == c; });
  graveyard.push_back(keep);
}

// --- building outside the world ----------------------------------------------------------------------------------

std::shared_ptr<Node> Node::CreateDetached(std::string name) { return std::make_shared<Node>(std::move(name)); }

Ref<Node> Node::Adopt(std::shared_ptr<Node> n, Node* parent) {
  Node* raw = n.get();
  raw->parent_ = parent;
  bool inWorld = parent ? parent->inWorld_ : true;
  raw->Walk([inWorld](Node& x) { x.inWorld_ = inWorld; });
  if (parent) {
    parent->children_.push_back(std::move(n));
  } else {
    World::Get().roots_.push_back(std::move(n));
  }
  // The parent is new and Instantiate writes the local pose directly, so cached matrices must be
  // dropped before a step run by UpdateActive reads them.
  raw->MarkDirty();
  raw->UpdateActive(parent ? parent->activeInHierarchy_ : true);
  return Ref<Node>(raw);
}
