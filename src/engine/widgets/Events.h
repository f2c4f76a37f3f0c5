// Pointer events of the UI. The root hit-tests a touch against hit areas in drawing order (top first), and sends
// each event to the components of the hit node that take pointer events, then to its parents until one handles it.
// Press, click, long press, drag (start, move, end), drag out, drop and scroll; EventListener puts handlers with a
// parameter on any node; HitArea makes a node catch touches (or let them pass) whether or not it draws anything.
#pragma once
#include <any>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/widgets/UiPart.h"

class Node;

enum class PointerKind { Press, Release, Click, LongPress, DragStart, Drag, DragEnd, DragOut, Drop, Scroll };

struct PointerInfo {
  int id = 0;
  Vec2 pixel;               // window pixels, y up
  Vec2 ui;                  // the UI root's units
  Vec2 delta;               // movement since the last drag event, in UI units
  Vec2 totalDelta;          // movement since the press, in UI units
  float wheel = 0;          // Scroll: steps, positive up
  Node* hit = nullptr;      // the node under the pointer
  Node* dragged = nullptr;  // Drop: the node that was dragged onto this surface
};

// Implemented by components that take pointer events (buttons, sliders, scroll views, listeners).
class PointerReceiver : public UiPart {
 public:
  void FillParts(UiParts& p) override { p.receiver = true; }
  // True when handled: the event then goes no further up. A DragStart handled makes this the drag's owner.
  virtual bool OnPointer(PointerKind kind, const PointerInfo& p) = 0;
};

// Makes a node a target for touches. Its size defaults to the node's widget; `block` false lets touches pass
// through to whatever is below (a decoration over a button).
class HitArea : public Component, public UiPart {
 public:
  void FillParts(UiParts& p) override {
    if (!p.hitArea) p.hitArea = this;
  }
  bool block = true;
  // Zero: take the widget's rectangle.
  Vec2 size;
  Vec2 offset;
  // An outline, in local units, that a touch must fall inside (a picture of an odd shape); its bounds stand for
  // the rectangle. Empty: the rectangle alone.
  std::vector<Vec2> polygon;

  // Whether a point lies inside a closed outline (even-odd: a point on the boundary may fall either way).
  static bool InsidePolygon(const std::vector<Vec2>& outline, Vec2 p);
};

// Handlers on any node: the listener of the toolkit, with a parameter that the handlers receive.
class EventListener : public Component, public PointerReceiver {
 public:
  static EventListener& Get(Node& node);

  Signal<Node&> onClick;
  Signal<Node&, bool> onPress;  // true down, false up
  Signal<Node&> onLongPress;
  Signal<Node&, Vec2> onDrag;  // delta in UI units
  Signal<Node&> onDragStart;
  Signal<Node&> onDragEnd;
  Signal<Node&> onDragOut;
  Signal<Node&, Node&> onDrop;  // this surface, the dragged node
  Signal<Node&, float> onScroll;
  std::any parameter;
  // When set, drags that start here are this listener's (the scroll view behind it does not move).
  bool takeDrag = false;

  bool OnPointer(PointerKind kind, const PointerInfo& p) override;
};
