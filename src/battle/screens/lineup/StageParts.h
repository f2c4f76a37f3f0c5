// What the two line-up editors' 3D stages share: the names their models go by, finding a model on its slot, the
// drag layer, and the touches that reach the editor through the stage view.
#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Events.h"

namespace StageParts {

// The name a model goes by on its slot: "M" and its model id.
inline std::string ModelName(int32_t modelId) { return "M" + std::to_string(modelId); }

// The direct child of `parent` called `name`, or none.
inline Node* ChildNamed(Node* parent, const std::string& name) {
  if (!parent) return nullptr;
  for (const auto& c : parent->children())
    if (c->name == name) return c.get();
  return nullptr;
}

inline void SetLayerDeep(Node& n, int layer) {
  n.layer = layer;
  for (const auto& c : n.children()) SetLayerDeep(*c, layer);
}

// The stage's touches reach the editor `View` through the stage view: a widget above it takes its own. A drag is
// the editor's while it holds a model (`selecting`).
template <class View, bool View::* selecting>
class StageTouches : public Component, public PointerReceiver {
 public:
  bool OnPointer(PointerKind kind, const PointerInfo& p) override {
    View* v = View::Instance();
    if (!v) return false;
    switch (kind) {
      case PointerKind::Press:
        v->StagePress(p.pixel);
        return true;
      case PointerKind::DragStart:
        return v->*selecting;
      case PointerKind::Drag:
        v->StageMove(p.pixel);
        return true;
      case PointerKind::Release:
        v->StageRelease(p.pixel);
        return true;
      default:
        return false;
    }
  }
};

}  // namespace StageParts
