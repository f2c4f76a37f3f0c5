// UiRoot: the top of a UI tree. Its node's local units are design units with the origin at the centre of the window;
// the design height is 540 by default (settable: a screen narrower than 16:9 shows more height so that the full 960
// width stays visible), and the scale to window pixels follows the window's real pixel height. Each frame it runs
// anchors and layouts, gathers every visible widget into one batched draw list (rebuilt only when something changed),
// and turns input into pointer events. It also writes screenshots and the layout report.
//
//   auto window = Window::Open({});                    // or GlContext::Headless() with SetScreenSize for tests
//   auto& root = Node::Create("UI")->AddComponent<UiRoot>();
//   root.AttachWindow(window.get());                   // input, size and IME follow the window
//   while (window->Pump()) {
//     World::Get().Tick(seconds);                      // layouts and the draw list happen in the draw phase
//     glClear(...);                                     // a 3D scene behind the UI draws here
//     root.Render();
//     window->Present();                               // sleeps to the frame-rate target
//   }
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/host/Input.h"
#include "engine/render/Geometry.h"
#include "engine/render/gl/DrawList.h"
#include "engine/render/gl/Image.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/widgets/Events.h"

class Widget;
class TextInput;
class Window;

struct UiReportEntry {
  std::string path;       // node names from the root, "Bag/grid/cell(Clone)"
  std::string kind;       // "label", "sprite", "button", ...
  std::string text;       // a label's text without colour tags
  Rect rect;              // UI units, origin at the centre
  bool overflow = false;  // a label whose text does not fit its box
  std::string missing;    // a sprite name that no atlas has
};

class UiRoot : public Component {
 public:
  static constexpr float kDesignWidth = 960, kDesignHeight = 540;
  UiRoot();
  // A copied root (a cloned tree) starts with no hooks, window or presses of its own.
  UiRoot(const UiRoot& o);
  ~UiRoot() override;

  // The root whose subtree holds `node`, or the first active root when none does.
  static UiRoot* For(const Node& node);
  static UiRoot* Main();

  // The window's drawable size in pixels.
  void SetScreenSize(int pixelWidth, int pixelHeight);
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  void SetDesignHeight(float h);
  float designHeight() const { return designHeight_; }
  // The visible area in design units: designHeight high and as wide as the window's aspect gives.
  Vec2 VisibleSize() const;
  float scale() const { return pixelHeight_ / designHeight_; }
  Vec2 PixelsToUi(Vec2 px) const;
  Vec2 UiToPixels(Vec2 ui) const;
  // Moves `node` the least it takes for the shown widgets under it to lie in the visible area, `margin` design
  // units inside its edges: a panel that follows something across the screen stays where a finger can reach it.
  // Along an axis on which they are larger than the area, their middle goes to its middle.
  void KeepOnScreen(Node& node, float margin = 0) const;

  // Takes input, size and the IME from a window: the usual set-up of the game's one root. The window must outlive
  // the root or be detached (null) first.
  void AttachWindow(Window* window);
  // Reads pointer and key events from `input` in the frame's input phase (the window's, or one a test fills).
  void SetInputSource(Input* input) { input_ = input; }
  void Feed(const InputFrame& frame);
  // The frame last fed: for components that read the mouse's wheel and right button or the keyboard themselves.
  const InputFrame& lastInput() const { return lastInput_; }
  // Test and scripted-player helpers: a touch at a point in window pixels.
  void Tap(Vec2 pixel);

  // Runs anchors and layouts, then (if anything changed) rebuilds the draw list. Needs no GL.
  const DrawList& Prepare();
  // Prepares, then draws the list into the bound frame buffer of the screen size, cleared to black first. The
  // frame is kept from one to the next (on by default), so that only what changed is drawn again.
  void Render();
  void SetKeepFrame(bool on) { keepFrame_ = on; }
  // Prepares, draws offscreen at the screen size and returns the picture (empty without a GL context).
  Image Screenshot();
  bool SaveScreenshot(const std::string& path, std::string* error = nullptr);
  int drawCalls() const { return list_.DrawCalls(); }
  uint64_t rebuilds() const { return rebuilds_; }

  // What is visible: every widget on screen and inside its clips, with names, texts and rectangles; and every
  // sprite that names a sprite no atlas has, wherever it is.
  std::vector<UiReportEntry> Report();
  static std::string ReportJson(const std::vector<UiReportEntry>& entries);

  // The widget's place in the drawing order (what comes later draws over what comes before), or -1 when it is not
  // drawn.
  int DrawOrder(const Widget& w);
  // The pictures that may leave GL which the list as last built draws for widgets at or under `n` (without building
  // it again: a node just hidden still counts).
  std::vector<Texture*> LeavingDrawnUnder(const Node& n) const;

  // For scripted taps: the first visible widget whose shown text (tags removed) is `text`, or null.
  Node* FindVisibleText(const std::string& text);
  // Where a tap on `target` would land (the centre of its visible part, in window pixels), or false with the reason:
  // "hidden", "off screen", "clipped" or "covered by <path>". A hit on the target's own parent or child counts.
  bool TapPoint(const Node& target, Vec2& pixel, std::string* why = nullptr);
  // Whether the player sees the drawn widget `target`: at the centre of its visible part no area that takes touches
  // is drawn over it (the hit test of real input), but its own parents' and children's. Else false with the reason,
  // as TapPoint gives it.
  bool OnTop(const Node& target, std::string* why = nullptr);
  // The first visible widget showing `text` (as FindVisibleText finds it) that is on top; or null, with the reason
  // of the first one.
  Node* FindTextOnTop(const std::string& text, std::string* why = nullptr);

  // The top hit area under a window pixel, or null; and whether the mouse is over any.
  Node* HitTest(Vec2 pixel, const Node* ignoreSubtree = nullptr);
  bool IsPointerOverWidget() const { return hoverOverWidget_; }
  // The node that took the latest press, null when it is gone or the press touched nothing.
  Node* LastPressed() const { return lastPressed_.get(); }

  // Keyboard focus for text inputs; the host shows the IME while one is focused.
  void SetFocus(TextInput* input);
  TextInput* focus() const { return focus_; }
  std::function<void(bool on, Rect pixelArea)> onTextInput;

  Signal<> onBack;       // Escape or the phone's back key
  Signal<bool> onFocus;  // the window gained (true) or lost (false) the focus
  Signal<> onResize;     // the screen took another size (the window was resized)
  // Every pointer event as it arrives, before it reaches a widget (a touch effect that follows the finger).
  Signal<const PointerEvent&> onRawPointer;
  Signal<float> onPinch;  // scale change
  Signal<float> onTwist;  // degrees

  // Pixels for a node's local units (the node's transform relative to this root, then the root's scale).
  Affine2 PixelTransform(const Node& n) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Press {
    Node* pressed = nullptr;
    Ref<Node> pressedRef;
    Vec2 start, last;
    float time = 0;
    bool dragging = false, longFired = false, outFired = false;
    Node* dragOwner = nullptr;
    Ref<Node> dragOwnerRef;
  };
  struct HitEntry {
    Node* node;
    PixelRect rect, clip;
    bool block;
    // Its place in the drawing order, as the draw list sorts: its panel's place, then its own in the panel (depth,
    // pictures before text, the texture's turn, tree order).
    int rank = 0, depth = 0, order = 0, turn = 0;
    bool text = false;
    std::vector<Vec2> outline;  // in pixels, when the hit area has one
    bool Contains(Vec2 p) const;
    bool DrawsBefore(const HitEntry& o) const;
  };

  struct Gather;
  struct Item;
  void Collect();
  void Visit(Gather& g, Node& n, int panel, int nesting);
  static void LeaveUnusedPictures();
  bool NeedsRebuild();
  // The centre of the target's visible part in window pixels, and its drawn item if it has one; false with the
  // reason ("hidden", "off screen", "clipped").
  bool VisibleCentre(const Node& target, Vec2& pixel, const Item** item, std::string& why);
  bool Send(Node* from, PointerKind kind, PointerInfo& p, Node** handledBy = nullptr);
  // A wheel turn or a drag that nothing under the pointer took goes to the innermost list whose window lies under
  // it, unless what was hit lies over that list: the gaps between a list's cells scroll it too.
  bool SendToListUnder(Vec2 px, Node* hit, PointerKind kind, PointerInfo& p, Node** handledBy = nullptr);
  void PointerDown(const PointerEvent& e);
  void PointerMove(const PointerEvent& e);
  void PointerUp(const PointerEvent& e, bool cancel);
  void CheckLongPresses();
  void HandleKeys(const InputFrame& f);
  PointerInfo Info(int id, Vec2 pixel, Node* hit);

  int pixelWidth_ = 960, pixelHeight_ = 540;
  float designHeight_ = kDesignHeight;
  bool keepFrame_ = true;
  Input* input_ = nullptr;
  InputFrame lastInput_;
  Window* window_ = nullptr;
  DrawList list_;
  std::vector<HitEntry> hits_;
  struct ListArea {
    Node* node;
    PixelRect clip;
    int rank;
  };
  std::vector<ListArea> lists_;  // the scroll views' windows, the topmost first
  std::vector<Item> lastItems_;
  std::vector<Texture*> shownLeaving_;  // the pictures that may leave GL which the list draws, in address order
  std::vector<PixelRect> lastClips_;
  std::vector<int> lastRanks_;  // each panel's place in the drawing order
  // Every node drawn or hit-tested, with its transform version; the life block tells of a node destroyed by a
  // component that does not count as a UI change.
  struct Seen {
    Node* node;
    std::shared_ptr<ObjectLife> life;
    uint32_t version;
  };
  std::vector<Seen> versions_;
  uint64_t builtChanges_ = 0, rebuilds_ = 0;
  int builtW_ = 0, builtH_ = 0;
  int builtAtlas_ = 0;  // the glyph atlas generation the last build began with
  std::unordered_map<int, Press> presses_;
  Ref<Node> lastPressed_;
  bool hoverOverWidget_ = false;
  TextInput* focus_ = nullptr;
  Ref<Node> focusNode_;
  std::vector<int> hooks_;
  mutable Mat4 inverse_;
  mutable uint32_t inverseVersion_ = 0;
};

// On a node that is hidden and shown again as a whole (a screen under the one opened over it): while it is hidden,
// the pictures that may leave GL which its widgets drew when it was last shown stay, so that it comes back at once
// instead of reading them again. They may leave once it shows no more of them, or is destroyed.
class KeepsPages : public Component {
 public:
  const std::vector<Texture*>& held() const { return held_; }

 protected:
  void OnEnable() override { LetGoAll(); }
  void OnDisable() override;
  void OnDestroy() override { LetGoAll(); }

 private:
  void LetGoAll();
  std::vector<Texture*> held_;
};
