/*
 * Finds nodes and cameras by name for the stages, sets the backdrop's field of view, and turns a
 * touched pixel into a slot number; each lookup tolerates a missing node.
 */
#include "battle/screens/lineup/StageParts.h"

#include "engine/base/Text.h"
#include "engine/render/3d/Camera.h"
#include "engine/render/3d/Colliders.h"

namespace StageParts {

Ref<Node> Find(Node& root, const std::string& name) {
  Node* n = root.FindDeep(name);
  return n ? Ref<Node>(n) : Ref<Node>();
}

Ref<Camera> CameraAt(Node& root, const std::string& name) {
  Node* n = root.FindDeep(name);
  return n ? Ref<Camera>(n->GetComponent<Camera>()) : Ref<Camera>();
}

void FitBackdrop(Camera* backdrop) {
  constexpr float kWideFov = 8.3f, kBaseFov = 10;
  const Vec2 screen = Camera::ScreenSize();
  // The small margin keeps an exact 16:9 screen from counting as wide through rounding: 1920x1080
  // keeps the base view, 2340x1080 (about 2.17) gets the narrow one.
  const bool wide = screen.y > 0 && screen.x / screen.y > 16.0f / 9.0f + 1e-4f;
  if (backdrop) backdrop->fieldOfView = wide ? kWideFov : kBaseFov;
}

int32_t SlotAt(Camera* camera, const std::vector<Ref<Node>>& slots, Vec2 pixel) {
  if (!camera) return -1;
  RaycastHit hit;
  if (!camera->Pick(pixel, hit, kRayLength, kAllLayers, kSlotTag) || !hit.collider) return -1;
  auto* c = dynamic_cast<ColliderComponent*>(hit.collider);
  if (!c) return -1;
  // The number comes from the slot's name, not its place in the list, so a slot whose name is not
  // a number gives -1.
  for (const auto& slot : slots)
    if (slot && (slot.get() == &c->node() || slot.get() == c->node().parent()))
      return Text::ParseInt(slot->name).value_or(-1);
  return -1;
}

}  // namespace StageParts
