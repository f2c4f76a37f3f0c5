// Component: behaviour attached to a node. The world calls its steps in the frame order of the engine:
// create (Awake) when the node is first active, enable (OnEnable) at every activation, start (Start) before the first
// update, then FixedUpdate, Update and LateUpdate each frame, OnDisable at deactivation and OnDestroy at the end.
// A component that does not override Update (or LateUpdate, FixedUpdate) costs nothing per frame.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

class Node;
class Component;
class OutletBase;

// Original to copy, for a clone's components to point their references at the copy's own objects.
class CloneMap {
 public:
  void Add(const Object* original, Object* copy) { map_[original] = copy; }
  // The copy of `original`, or `original` itself when it lies outside the cloned tree.
  template <class T>
  T* Map(T* original) const {
    auto it = map_.find(original);
    return it == map_.end() ? original : static_cast<T*>(it->second);
  }
  template <class T>
  Ref<T> Map(const Ref<T>& r) const {
    return Ref<T>(Map(r.raw()));
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

class Component : public Object {
 public:
  Component();
  Component(const Component& other);
  ~Component() override;

  // The node this component is on. Throws EmptyAccess once detached.
  Node& node() const;
  Node* nodePtr() const { return node_; }
  Ref<Node> GetNode() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Routines hosted by this component: they stop when it is destroyed or its node deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

  // Delayed and repeating calls in game time; they survive deactivation and end with the component.
  void Invoke(Callback<> call, float delay);
  void InvokeRepeating(Callback<> call, float delay, float rate);
  void CancelInvoke(const Callback<>& call);
  void CancelInvoke();

  // A copy of this component for a cloned node. The default copies by the copy constructor that AddComponent
  // recorded; a component that cannot be copied that way overrides this.
  virtual std::shared_ptr<Component> Clone() const;
  using Cloner = std::shared_ptr<Component> (*)(const Component&);
  void SetCloner(Cloner c) { cloner_ = c; }
  // Called on the copy after the whole tree was cloned, before its create step.
  virtual void OnCloned(const CloneMap& map) {}

  // Binds this component's outlets under `root`; reports each missing one. Returns whether all bound.
  bool BindOutlets(Node& root, std::string* error = nullptr);

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class World;
  friend class OutletBase;
  friend class SceneAccess;

  Node* node_ = nullptr;
  Cloner cloner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // its enable step ran and its disable step has not
  bool skipUpdate_ = false, skipLate_ = false, skipFixed_ = false;
  int updateSlot_ = -1, lateSlot_ = -1, fixedSlot_ = -1;
  std::vector<std::ptrdiff_t> outletOffsets_;
  std::vector<std::weak_ptr<routine_detail::State>> routines_;
};

// A named child that a component needs: bound by name when the component's template is instantiated.
//   Outlet<Button> sell{*this, "sell"};
class OutletBase {
 public:
  OutletBase(Component& owner, const char* name);
  OutletBase(const OutletBase& other) : name_(other.name_) {}
  OutletBase& operator=(const OutletBase&) = delete;
  virtual ~OutletBase() = default;
  const char* name() const { return name_; }
  // Finds the node by name (a path "a/b" or a name anywhere below root) and takes the component.
  virtual bool Bind(Node& root) = 0;

 private:
  const char* name_;
};
