/*
 * Runs a drag from the first pointer event to the drop. OnPointer drives it: DragStart checks the
 * restriction and lifts a node onto a layer shared by the whole UI root, Drag moves it, and
 * DragEnd finds what lies under the pointer and settles the item. moving_ links these steps and is
 * null when nothing was lifted; the home_ fields hold the way back for an item that finds no
 * surface.
 */
#include "engine/widgets/DragDrop.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/UiRoot.h"
#include "engine/widgets/Widget.h"

namespace {
constexpr int kDragLayerDepth = 100000;  // above every screen

Node& DragLayer(UiRoot& root) {
  if (Node* n = root.node().Find("DragLayer")) return *n;
  Node& n = *Node::Create("DragLayer", &root.node());
  n.AddComponent<Panel>().SetDepth(kDragLayerDepth);
  return n;
}

void Relayout(Node* n) {
  if (!n) return;
  if (LayoutGroup* g = n->GetComponent<LayoutGroup>()) g->Reposition();
}
}  // namespace

bool DragDropItem::OnPointer(PointerKind kind, const PointerInfo& p) {
  if (!interactable) return false;
  switch (kind) {
    case PointerKind::Press:
      longPressed_ = false;
      return false;
    case PointerKind::LongPress:
      longPressed_ = true;
      return false;
    case PointerKind::DragStart: {
      Vec2 d = p.totalDelta;
      // Only a strictly larger cross movement refuses the drag: (3, 5) fails Horizontal, while (5,
      // 5) passes both directions.
      if (restriction == DragRestriction::Horizontal && std::fabs(d.x) < std::fabs(d.y)) return false;
      if (restriction == DragRestriction::Vertical && std::fabs(d.y) < std::fabs(d.x)) return false;
      if (restriction == DragRestriction::PressAndHold && !longPressed_) return false;
      OnDragDropStart();
      Follow(p);
      return true;
    }
    case PointerKind::Drag:
      Follow(p);
      return true;
    case PointerKind::DragEnd: {
      UiRoot* root = UiRoot::For(node());
      Node* surface = root && moving_ ? root->HitTest(p.pixel, moving_.get()) : nullptr;
      // A drop on the item's own subtree counts as landing on nothing, which matters for a clone,
      // whose original stays in place.
      if (surface && surface->IsChildOf(node())) surface = nullptr;
      // Stored before the handlers run, so that they can read releasedAt(); moving_ is likewise
      // cleared only after them.
      releasedAt_ = p.pixel;
      if (onRelease)
        onRelease(surface);
      else
        OnDragDropRelease(surface);
      if (cloneOnDrag && moving_) DestroyImmediate(moving_);
      moving_ = nullptr;
      if (ScrollView* s = node().GetComponentInParent<ScrollView>()) s->SetEnabled(true);
      return true;
    }
    default:
      return false;
  }
}

void DragDropItem::OnDragDropStart() {
  UiRoot* root = UiRoot::For(node());
  if (!root) return;
  if (ScrollView* s = node().GetComponentInParent<ScrollView>()) s->SetEnabled(false);  // the list holds still
  Node& layer = DragLayer(*root);
  // Parent, index and position must be read before SetParent below, which replaces the parent with
  // the drag layer.
  home_ = node().parent();
  homeIndex_ = node().GetSiblingIndex();
  homePos_ = node().localPosition();
  if (cloneOnDrag) {
    Ref<Node> copy = Node::Instantiate(node(), &layer, true);
    copy->AddComponent<HitArea>().block = false;  // the copy under the finger must not catch its own drop
    if (auto* item = copy->GetComponent<DragDropItem>()) item->SetEnabled(false);
    moving_ = copy;
  } else {
    node().SetParent(&layer, true);
    Relayout(home_);  // the grid it came from closes the gap
    moving_ = Ref<Node>(&node());
  }
  onDragStart(*moving_);
}

void DragDropItem::Follow(const PointerInfo& p) {
  if (!moving_) return;
  UiRoot* root = UiRoot::For(node());
  if (!root) return;
  Vec3 world = root->node().TransformPoint({p.ui.x, p.ui.y, 0});
  Vec3 cur = moving_->position();
  moving_->SetPosition({world.x, world.y, cur.z});
}

void DragDropItem::OnDragDropRelease(Node* surface) {
  if (cloneOnDrag) return;
  Node* target = nullptr;
  // Climbs from the hit node, so the nearest surface above it wins.
  for (Node* n = surface; n && !target; n = n->parent())
    if (n->GetComponent<DragDropSurface>()) target = n;
  if (target) {
    // The surface's own layout comes first, then one on a direct child; with several such children
    // the last is used.
    Node* grid = target->GetComponent<LayoutGroup>() ? target : nullptr;
    if (!grid)
      for (auto& ch : target->children())
        if (ch->GetComponent<LayoutGroup>()) grid = ch.get();
    node().SetParent(grid ? grid : target, false);
    if (!grid) node().SetLocalPosition({0, 0, 0});
    Relayout(grid);
  } else if (home_) {
    node().SetParent(home_, false);
    node().SetSiblingIndex(homeIndex_);
    node().SetLocalPosition(homePos_);
    Relayout(home_);
  }
}
