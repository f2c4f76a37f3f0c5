// Placement helpers: Anchor pins a widget to a side or corner of its parent's rectangle (or of the screen, under the
// root), and LayoutGroup arranges the active children in a row, a column or a grid. Both run before drawing
// whenever something in the UI changed, so templates need no coordinates for ordinary screens.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/widgets/UiPart.h"

class Node;

// Screen stretches over the whole visible area of the UI root, whatever the parent: a backdrop behind a window.
// Tall keeps the node's place and width and grows its height by whatever the visible area has beyond the design
// height (a screen taller than 16:9), so that a full-screen window keeps its margins to the screen's edges.
enum class AnchorSide {
  Center,
  Left,
  Right,
  Top,
  Bottom,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
  Stretch,
  Screen,
  Tall,
  // Inside a full-screen window that grows with a screen taller than 16:9: the widget keeps its place and size at
  // the design height but keeps its distance to the window's top edge (TallTop) or bottom edge (TallBottom), or
  // grows by the extra height about its middle (TallGrow), so that tabs stay at the top while lists show more.
  TallTop,
  TallBottom,
  TallGrow,
  // On a screen wider than 16:9: the widget grows by the extra width about its middle (a row of cards that shows
  // more of itself).
  WideGrow,
  // Both: wider on a wider screen as WideGrow, taller on a taller one as TallGrow (a row of cards that grow).
  Grow
};

class Anchor : public Component, public UiPart {
 public:
  void FillParts(UiParts& p) override {
    if (!p.anchor) p.anchor = this;
  }
  AnchorSide side = AnchorSide::Center;
  // Distance in from the chosen edges (x from left or right, y from top or bottom); for Center an offset.
  Vec2 margin;
  // Screen only: the widget keeps the shape of its picture and covers the visible area, what lies beyond the
  // screen's edges cut off, instead of being stretched to the screen's shape.
  bool cover = false;
  // Tall and TallGrow: the height at the design size (taken from the widget when first placed); TallTop and
  // TallBottom: the place at the design size (taken when first placed, and again whenever code moves the widget).
  float baseHeight = 0;
  // TallGrow and Grow: the most that the widget grows in height (below 0: no limit), for a list whose content must
  // not show more than a page at once.
  float maxGrowth = -1;
  // TallGrow and Grow: the widget's top stays where it is placed and it grows downwards only, as a card laid out
  // along the top of a list that grows.
  bool growDown = false;
  // WideGrow and Grow: the width at the design size.
  float baseWidth = 0;
  Vec2 basePlace;
  bool basePlaced = false;
  // Parses "left", "top-right", "stretch", ...; false when unknown.
  static bool ParseSide(const std::string& text, AnchorSide& out);
  // Places the node; false when the parent has no rectangle to anchor to.
  bool Apply();

 private:
  Vec2 placed_;  // TallTop and TallBottom: the place last given
};

enum class LayoutKind { Row, Column, Grid };

class LayoutGroup : public Component, public UiPart {
 public:
  void FillParts(UiParts& p) override {
    if (!p.layout) p.layout = this;
  }
  LayoutKind kind = LayoutKind::Row;
  float spacing = 8;         // row and column: between children
  Vec2 cell;                 // grid: the cell size (zero: each child's own size)
  int columns = 1;           // grid: cells a line
  bool centred = true;       // row and column centre on the node; a grid starts at the node (top-left) unless set
  bool resizeToFit = false;  // sets the node's widget size to the content
  std::function<bool(Node&, Node&)> sort;  // grid: a custom order (stable)

  void SetCell(Vec2 c);
  // Lays the children out now. A list with rules of its own (rows of different heights) overrides it.
  virtual void Reposition();
  // The content size of the last layout, in units.
  Vec2 contentSize() const { return content_; }

 protected:
  void OnEnable() override;
  // The active children in layout order (the custom sort applied).
  std::vector<Node*> Children() const;
  Vec2 content_;
};

// Runs every anchor and layout under `root`, parents before children.
void RunLayouts(Node& root);
