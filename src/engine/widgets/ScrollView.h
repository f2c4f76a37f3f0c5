// Scrolling. ScrollView makes its node's Panel a window over content that the player drags, with momentum,
// overscroll that springs back, the wheel, and centring on a child: scrolling moves the node and shifts the clip
// offset the other way, so the window stays put on screen while the children move. WrapContent keeps a few
// children of a scroll view and moves them around as it scrolls, reporting each move, so that a list of any length
// needs only the cells that fit.
#pragma once
#include <functional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/widgets/Events.h"

class Panel;

enum class ScrollAxis { Vertical, Horizontal, Both };

class ScrollView : public Component, public PointerReceiver {
 public:
  void FillParts(UiParts& p) override {
    p.receiver = true;
    if (!p.scroll) p.scroll = this;
  }
  ScrollAxis axis = ScrollAxis::Vertical;
  float momentum = 0.92f;        // velocity kept each 1/60 s after release
  float elasticity = 0.5f;       // how far a drag past the end follows the finger
  float wheelStep = 60;          // units a wheel step scrolls
  bool disableWhenFits = false;  // no dragging when the content fits the window
  // When set (0 or more), the window follows the size of the frame that holds it, less this padding on each side,
  // so that a frame that grows with the screen shows more of its content.
  float framePadding = -1;

  Signal<> onDragStarted, onDragFinished;
  Signal<> onMove;  // the clip moved (a wrap content listens)
  Signal<Node&> onCentered;

  Panel& panel() const;
  // The content's bounds in the node's local units (moves with the content).
  Rect ContentBounds() const;
  // Puts the content back at its start (top or left) and stops it.
  void ResetPosition();
  // Moves the content by `delta` units (clamped unless `elastic`).
  void MoveBy(Vec2 delta, bool elastic = false);
  // Scrolls so that the child's centre comes to the window's centre, over a short glide.
  void CenterOn(Node& child);
  // 0..1 along the scroll axis.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float t);
  Vec2 velocity() const { return velocity_; }

  // Puts a grid or list child at the window's top-left corner (done before layouts).
  void PlaceContent();
  // How much the window has grown with its frame since it was first laid out.
  Vec2 Growth() const;
  // Glides about three quarters of the window towards the content's end (direction 1) or start (-1), no further
  // than the content goes.
  void Page(int direction);
  // The arrows at the window's two ends (left and right, or top and bottom): each shows while the content goes on
  // past that end, so a row cut at an edge tells that it scrolls, and a tap on it pages that way. A scroll view
  // takes up the frame's children of these names by itself when it starts.
  void SetHints(Node* start, Node* end);
  static constexpr const char* kHintStart = "hintStart";
  static constexpr const char* kHintEnd = "hintEnd";

  bool OnPointer(PointerKind kind, const PointerInfo& p) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  Vec2 Overshoot() const;  // how far the window lies past the content's ends
  Vec2 Mask(Vec2 v) const;
  bool dragging_ = false, centring_ = false;
  Vec2 velocity_, target_;
  void ShowHints();
  Ref<Node> hintStart_, hintEnd_;
  Vec2 home_;  // the node's position with no scroll
  Vec2 baseClip_;
  bool homeSet_ = false;
  Ref<Node> centredOn_;
  mutable Rect bounds_;
  mutable bool boundsAny_ = false;
  mutable uint64_t boundsKey_ = ~0ull, boundsChanges_ = 0;
};

class WrapContent : public Component {
 public:
  float itemSize = 100;
  bool cullContent = true;
  // Real indices run 0 at the start and negative downwards (vertical) or positive to the right (horizontal), as
  // item position divided by itemSize; children wrap only within [minIndex, maxIndex] (both 0: no limit).
  int minIndex = 0, maxIndex = 0;
  // Told each time a child takes a new place: the child, its place among the children, its real index.
  std::function<void(Node&, int wrapIndex, int realIndex)> onInitializeItem;

  // Lays the children out one item apart from the start and reports every one.
  void SortBasedOnScrollMovement();
  // The wrapping step, run whenever the scroll view moves.
  void Wrap();

 protected:
  void Start() override;
  // Reports a child's new place; a paged list overrides it to fill the page.
  virtual void UpdateItem(Node& item, int wrapIndex);
  ScrollView* scroll() const;
  bool horizontal() const;
  // Set until the first sort: wrapping waits for the children to be laid out once.
  bool firstTime_ = true;
};
