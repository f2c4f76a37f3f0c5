// UiPart: what the UI's own components have in common, so that the root and the layouts learn every part of a
// node (its widget, panel, hit area, anchor, layout, scroll view and whether it takes pointer events) in one pass
// over the node's components instead of one search per kind.
#pragma once

class Node;
class Widget;
class Panel;
class HitArea;
class Anchor;
class LayoutGroup;
class ScrollView;
class PointerReceiver;

// The enabled UI parts of a node (the first of each kind).
struct UiParts {
  Widget* widget = nullptr;
  Panel* panel = nullptr;
  HitArea* hitArea = nullptr;
  Anchor* anchor = nullptr;
  LayoutGroup* layout = nullptr;
  ScrollView* scroll = nullptr;
  bool receiver = false;
};

class UiPart {
 public:
  virtual ~UiPart() = default;
  // Puts itself in the slot of its kind when that is still empty.
  virtual void FillParts(UiParts& parts) = 0;
};

UiParts PartsOf(const Node& node);
