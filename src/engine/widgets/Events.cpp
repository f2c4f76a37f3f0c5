/*
 * Fires the signal that matches a pointer event and reports whether it was handled, in most cases
 * by whether that signal has handlers. Drags differ: the start decides, and later moves and the
 * end count as handled without a check.
 */
#include "engine/widgets/Events.h"

#include "engine/scene/Node.h"

EventListener& EventListener::Get(Node& node) { return node.GetOrAddComponent<EventListener>(); }

bool EventListener::OnPointer(PointerKind kind, const PointerInfo& p) {
  Node& n = node();
  switch (kind) {
    case PointerKind::Press:
      onPress(n, true);
      return !onPress.Empty();
    case PointerKind::Release:
      onPress(n, false);
      return !onPress.Empty();
    case PointerKind::Click:
      onClick(n);
      return !onClick.Empty();
    case PointerKind::LongPress:
      onLongPress(n);
      return !onLongPress.Empty();
    case PointerKind::DragStart:
      // A listener with only onDragEnd set refuses the drag; takeDrag claims it even with no
      // handlers.
      if (!takeDrag && onDragStart.Empty() && onDrag.Empty()) return false;
      onDragStart(n);
      return true;
    case PointerKind::Drag:
      onDrag(n, p.delta);
      return true;
    case PointerKind::DragEnd:
      onDragEnd(n);
      return true;
    case PointerKind::DragOut:
      onDragOut(n);
      return !onDragOut.Empty();
    case PointerKind::Drop:
      if (!p.dragged || onDrop.Empty()) return false;
      onDrop(n, *p.dragged);
      return true;
    case PointerKind::Scroll:
      onScroll(n, p.wheel);
      return !onScroll.Empty();
  }
  return false;
}

bool HitArea::InsidePolygon(const std::vector<Vec2>& outline, Vec2 p) {
  bool inside = false;
  for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const Vec2 a = outline[i], b = outline[j];
    // The first test passes only edges that cross p's height, so the division never meets b.y
    // equal to a.y.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}
