// A furniture cell of the store that can be dragged out as a copy. Let go over a room floor of the house being
// decorated, it puts nothing down (a piece is taken into the house by a tap on its cell) but lets go of the piece
// selected there.
#pragma once
#include "engine/base/Ptr.h"
#include "engine/widgets/DragDrop.h"

class DollHouseItem;
class HouseEditorLink;

class UIFitmentDray : public DragDropItem {
 public:
  UIFitmentDray() = default;
  UIFitmentDray(const UIFitmentDray&) = default;

  static constexpr const char* kFloorTag = "floor";

  HouseEditorLink* view = nullptr;
  // The owned record of the cell's kind; none for a kind the player does not own.
  Ptr<DollHouseItem> item;

  // A drop at a screen point: when a ray from the main camera through it meets a room floor of the editor's
  // floor first (the house's own layer only), that floor's selection is cleared. True when it was.
  bool DropOnFloor(Vec2 pixel) const;

 protected:
  void OnDragDropStart() override;
  void OnDragDropRelease(Node* surface) override;
};
