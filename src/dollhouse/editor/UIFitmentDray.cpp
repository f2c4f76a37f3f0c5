/*
 * Gives the dragged copy the cell's piece and, on release, casts a ray at the drop point to clear
 * the selection of the floor under it.
 */
#include "dollhouse/editor/UIFitmentDray.h"

#include "dollhouse/floor/DollHouseFloor.h"
#include "dollhouse/items/HouseLinks.h"
#include "engine/render/3d/Camera.h"
#include "engine/render/3d/Colliders.h"
#include "engine/render/3d/Physics.h"
#include "model/DollHouseRecords.h"

void UIFitmentDray::OnDragDropStart() {
  DragDropItem::OnDragDropStart();
  // The copy under the finger carries the cell's piece.
  Node* copy = dragged();
  // With no separate copy there is nothing to hand over.
  if (!copy || copy == &node()) return;
  if (auto* d = copy->GetComponent<UIFitmentDray>()) {
    d->view = view;
    d->item = item;
  }
}

void UIFitmentDray::OnDragDropRelease(Node* surface) {
  DragDropItem::OnDragDropRelease(surface);
  DropOnFloor(releasedAt());
}

bool UIFitmentDray::DropOnFloor(Vec2 pixel) const {
  HouseEditorLink* editor = view ? view : HouseEditorLink::Current();
  DollHouseFloor* floor = editor ? editor->currHouseFloor() : nullptr;
  Camera* cam = Camera::main();
  if (!floor || !cam) return false;
  const Vec3 from = cam->node().position();
  // The pixel at depth 1 gives a second point of the ray, so `at - from` is its direction.
  const Vec3 at = cam->ScreenToWorldPoint({pixel.x, pixel.y, 1});
  RaycastHit hit;
  if (!PhysicsWorld::Main().Raycast({from, (at - from) * DollHouseFloor::kRayStretch}, hit, DollHouseFloor::kRayLength,
                                    LayerBit(Layers::kDollHouse)))
    return false;
  auto* c = dynamic_cast<ColliderComponent*>(hit.collider);
  Node* hitNode = c ? c->nodePtr() : nullptr;
  // Another house's floor, or anything without the floor tag that the ray meets first, leaves the
  // selection as it is.
  if (!hitNode || hitNode->tag != kFloorTag || hitNode->GetComponentInParent<DollHouseFloor>() != floor) return false;
  floor->UnSelect();
  return true;
}
