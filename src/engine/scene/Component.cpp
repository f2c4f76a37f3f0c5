/*
 * Ties a component to its node and to the world that drives it: switching it on or off, hosting
 * routines and timers, and binding outlets. Enabling and disabling go through SceneAccess, while
 * routines and timers are handed to W(), tagged with the component's Life(). Outlets record their
 * offsets during construction, and BindOutlets later walks them.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/WorldImpl.h"

Component::Component() = default;

// The copy starts without node, routines, slots or lifecycle flags, so it goes through its own
// create and enable steps. Offsets must be copied here because copying an OutletBase does not
// register it.
Component::Component(const Component& o)
    : Object(o),
      cloner_(o.cloner_),
      enabled_(o.enabled_),
      skipUpdate_(o.skipUpdate_),
      skipLate_(o.skipLate_),
      skipFixed_(o.skipFixed_),
      outletOffsets_(o.outletOffsets_) {}

Component::~Component() = default;

Node& Component::node() const {
  if (!node_ || !IsAlive()) throw EmptyAccess("component " + SceneAccess::TypeName(*this) + " has no node");
  return *node_;
}

Ref<Node> Component::GetNode() const { return IsAlive() ? Ref<Node>(node_) : Ref<Node>(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (enabled) {
    SceneAccess::Activate(*this);
  } else {
    SceneAccess::Deactivate(*this);
  }
}

bool Component::isActiveAndEnabled() const { return live_ && IsAlive(); }

// The base steps mark a component that does not override them, so the world stops calling them.
void Component::Update() {
  // An override must not call this base step, as that would set the flag for it too.
  skipUpdate_ = true;
  W().Unregister(this);
  W().Register(this);
}
void Component::LateUpdate() {
  skipLate_ = true;
  W().Unregister(this);
  W().Register(this);
}
void Component::FixedUpdate() {
  skipFixed_ = true;
  W().Unregister(this);
  W().Register(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!IsAlive() || !node_ || !node_->activeInHierarchy()) {
    EngineLog::Warn("StartRoutine on inactive " + SceneAccess::TypeName(*this) + " ignored");
    return {};
  }
  return RoutineHandle(W().Start(std::move(routine), Life(), true));
}

void Component::StopRoutine(RoutineHandle& handle) { handle.Stop(); }

void Component::StopAllRoutines() {
  // Taken out first, so that stopping a routine cannot change the list being walked.
  auto list = std::move(routines_);
  routines_.clear();
  for (auto& w : list)
    if (auto s = w.lock()) W().Stop(s);
}

void Component::Invoke(Callback<> call, float delay) { InvokeRepeating(std::move(call), delay, -1); }

void Component::InvokeRepeating(Callback<> call, float delay, float rate) {
  auto& w = W();
  w.timers.push_back({w.nextTimerId++, std::move(call), w.gameTime + delay, rate, false, Life(), true, w.frame});
}

void Component::CancelInvoke(const Callback<>& call) {
  // Timers are only flagged, so the list keeps its size even when a timer's call cancels.
  for (auto& t : W().timers)
    if (t.host == Life() && t.call == call) t.cancelled = true;
}

void Component::CancelInvoke() {
  for (auto& t : W().timers)
    if (t.host == Life()) t.cancelled = true;
}

std::shared_ptr<Component> Component::Clone() const { return cloner_ ? cloner_(*this) : nullptr; }

bool Component::BindOutlets(Node& root, std::string* error) {
  bool ok = true;
  for (auto off : outletOffsets_) {
    // An offset from this, unlike a pointer, also holds in a copy of the component.
    auto* o = reinterpret_cast<OutletBase*>(reinterpret_cast<char*>(this) + off);
    if (!o->Bind(root)) {
      ok = false;
      if (error) *error += std::string(error->empty() ? "" : ", ") + o->name();
    }
  }
  return ok;
}

OutletBase::OutletBase(Component& owner, const char* name) : name_(name) {
  owner.outletOffsets_.push_back(reinterpret_cast<char*>(this) - reinterpret_cast<char*>(&owner));
}

namespace callback_detail {
uint64_t NextLambdaKey() {
  static uint64_t next = 1;
  return next++;
}
}  // namespace callback_detail
