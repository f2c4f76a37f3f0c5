// What the two line-up editors' 3D stages share: the names their models go by, finding a model on its slot, the
// drag layer, and the touches that reach the editor through the stage view.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/widgets/Events.h"

class Camera;

namespace StageParts {

// The slots' colliders carry this tag; the stage's cameras pick them along a ray of this length.
inline constexpr const char* kSlotTag = "role";
inline constexpr float kRayLength = 99999;
// The stage cameras are fitted to the screen from this design size.
inline constexpr float kDesignWidth = 960, kDesignHeight = 540;

// The node called `name` anywhere below `root`, or none.
Ref<Node> Find(Node& root, const std::string& name);
// The camera on the node called `name` below `root`, or none.
Ref<Camera> CameraAt(Node& root, const std::string& name);
// The backdrop camera narrows its view on screens wider than 16:9, so that the backdrop still fills them.
void FitBackdrop(Camera* backdrop);
// The slot under `pixel` as `camera` sees it: the number in the name of the slot (or of the slot above the collider
// that was hit), or -1.
int32_t SlotAt(Camera* camera, const std::vector<Ref<Node>>& slots, Vec2 pixel);

inline void Show(const Ref<Node>& n, bool on) {
  if (n) n->SetActive(on);
}

inline bool InRange(const std::vector<int32_t>& v, int32_t i) { return i >= 0 && size_t(i) < v.size(); }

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
