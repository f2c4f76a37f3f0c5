// Drag and drop: a DragDropItem lifts (itself or a clone of itself) onto the UI's drag layer when dragged, follows
// the pointer, and on release asks what it landed on. A DragDropSurface marks where items may land; the default
// release puts the item on the surface (under its grid, when it has one) or back where it came from.
#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/widgets/Events.h"

enum class DragRestriction { None, Horizontal, Vertical, PressAndHold };

// Marks where items may land. It catches touches like any hit area, so that a drop finds it.
class DragDropSurface : public Component, public PointerReceiver {
 public:
  bool OnPointer(PointerKind, const PointerInfo&) override { return false; }
};

class DragDropItem : public Component, public PointerReceiver {
 public:
  DragRestriction restriction = DragRestriction::None;
  bool cloneOnDrag = false;
  bool interactable = true;

  Signal<Node&> onDragStart;  // the node that moves (the clone or this one)
  // Where it was released: the surface node under the pointer, or null. When a handler is set it decides what
  // happens; otherwise the item goes to a DragDropSurface or back home (a clone is removed in every case).
  std::function<void(Node* surface)> onRelease;

  Node* dragged() const { return moving_.get(); }
  // Where the finger let go, in the pointer's pixels: valid while the release is handled.
  Vec2 releasedAt() const { return releasedAt_; }
  bool OnPointer(PointerKind kind, const PointerInfo& p) override;

 protected:
  virtual void OnDragDropStart();
  virtual void OnDragDropRelease(Node* surface);

 private:
  void Follow(const PointerInfo& p);
  Ref<Node> moving_;
  Node* home_ = nullptr;
  int homeIndex_ = 0;
  Vec3 homePos_;
  bool longPressed_ = false;
  Vec2 releasedAt_;
};
