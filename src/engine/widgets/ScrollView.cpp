#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/UiRoot.h"
#include "engine/widgets/Widget.h"

namespace {
constexpr float kSpring = 12;    // how fast an overscroll or a centring glide settles (1/s)
constexpr float kStopSpeed = 5;  // units/s below which momentum ends

void Bounds(const Node& n, const Mat4& toRoot, bool first, Rect& acc, bool& any) {
  if (!n.activeInHierarchy()) return;
  if (!first)
    if (Widget* w = n.GetComponent<Widget>()) {
      Rect r = w->LocalRect();
      Mat4 m = toRoot * n.localToWorld();
      for (Vec3 c : {Vec3{r.x, r.y, 0}, Vec3{r.xMax(), r.yMax(), 0}, Vec3{r.x, r.yMax(), 0}, Vec3{r.xMax(), r.y, 0}}) {
        Vec3 p = m.MultiplyPoint(c);
        if (!any) acc = {p.x, p.y, 0, 0}, any = true;
        float x0 = std::min(acc.x, p.x), y0 = std::min(acc.y, p.y);
        float x1 = std::max(acc.xMax(), p.x), y1 = std::max(acc.yMax(), p.y);
        acc = {x0, y0, x1 - x0, y1 - y0};
      }
    }
  for (auto& ch : n.children()) Bounds(*ch, toRoot, false, acc, any);
}
}  // namespace

Panel& ScrollView::panel() const { return node().GetOrAddComponent<Panel>(); }

Vec2 ScrollView::Growth() const { return homeSet_ ? panel().clipSize() - baseClip_ : Vec2{}; }

void ScrollView::Awake() {
  Panel& p = panel();
  p.SetClipping(true);
}

Vec2 ScrollView::Mask(Vec2 v) const {
  if (axis == ScrollAxis::Vertical) v.x = 0;
  if (axis == ScrollAxis::Horizontal) v.y = 0;
  return v;
}

Rect ScrollView::ContentBounds() const {
  // The content moves with this node, so its local bounds change only when something in the UI changed.
  UiRoot* root = UiRoot::For(node());
  uint64_t key = root ? root->rebuilds() : 0;
  if (root && key == boundsKey_ && UiChanges::Count() == boundsChanges_) return bounds_;
  Rect acc;
  bool any = false;
  Bounds(node(), node().worldToLocal(), true, acc, any);
  bounds_ = acc, boundsAny_ = any, boundsKey_ = key, boundsChanges_ = UiChanges::Count();
  return acc;
}

Vec2 ScrollView::Overshoot() const {
  Rect c = ContentBounds();
  Rect w = panel().LocalClip();
  Vec2 o;
  // No content yet (a list whose rows are on their way): nothing to keep in view, so the window stays home.
  if (!boundsAny_) return o;
  // Vertical: the window's top may not go above the content's top, nor its bottom below the content's bottom.
  // Content shorter than the window stays at its top (left).
  if (c.h <= w.h)
    o.y = w.yMax() - c.yMax();
  else if (w.yMax() > c.yMax())
    o.y = w.yMax() - c.yMax();
  else if (w.y < c.y)
    o.y = w.y - c.y;
  if (c.w <= w.w)
    o.x = w.x - c.x;
  else if (w.x < c.x)
    o.x = w.x - c.x;
  else if (w.xMax() > c.xMax())
    o.x = w.xMax() - c.xMax();
  return Mask(o);
}

void ScrollView::MoveBy(Vec2 delta, bool elastic) {
  delta = Mask(delta);
  if (delta.x == 0 && delta.y == 0) return;
  if (!homeSet_) home_ = node().localPosition().xy(), baseClip_ = panel().clipSize(), homeSet_ = true;
  Panel& p = panel();
  Vec3 pos = node().localPosition();
  node().SetLocalPosition({pos.x + delta.x, pos.y + delta.y, pos.z});
  p.SetClipOffset(p.clipOffset() - delta);
  if (!elastic) {
    Vec2 o = Overshoot();
    if (o.x != 0 || o.y != 0) {
      pos = node().localPosition();
      node().SetLocalPosition({pos.x + o.x, pos.y + o.y, pos.z});
      p.SetClipOffset(p.clipOffset() - o);
    }
  }
  onMove();
}

void ScrollView::ResetPosition() {
  velocity_ = {};
  centring_ = false;
  Panel& p = panel();
  if (homeSet_) {
    Vec3 pos = node().localPosition();
    node().SetLocalPosition({home_.x, home_.y, pos.z});
  }
  p.SetClipOffset({});
  Vec2 o = Overshoot();
  MoveBy(o, true);
  onMove();
}

void ScrollView::PlaceContent() {
  if (!homeSet_) home_ = node().localPosition().xy(), baseClip_ = panel().clipSize(), homeSet_ = true;
  if (Widget* frame = framePadding >= 0 && node().parent() ? node().parent()->GetComponent<Widget>() : nullptr) {
    const Vec2 size = frame->size() - Vec2{2 * framePadding, 2 * framePadding};
    if (size != panel().clipSize()) panel().SetClipSize(size);
  }
  Rect w = panel().LocalClip();
  Vec2 off = panel().clipOffset();
  for (auto& ch : node().children()) {
    LayoutGroup* g = ch->GetComponent<LayoutGroup>();
    if (!g || g->centred || ch->GetComponent<Anchor>()) continue;
    // The clip offset is where scrolling has taken the window; the content's home is the window with none.
    Vec3 p = ch->localPosition();
    float x = w.x - off.x;
    float y = w.yMax() - off.y;
    if (std::fabs(p.x - x) > 1e-3f || std::fabs(p.y - y) > 1e-3f) ch->SetLocalPosition({x, y, p.z});
  }
}

void ScrollView::CenterOn(Node& child) {
  Vec3 c = node().InverseTransformPoint(child.position());
  Rect w = panel().LocalClip();
  target_ = Mask(w.Center() - c.xy());
  centring_ = true;
  velocity_ = {};
  centredOn_ = Ref<Node>(&child);
}

float ScrollView::NormalizedPosition() const {
  Rect c = ContentBounds(), w = panel().LocalClip();
  if (axis == ScrollAxis::Horizontal) return c.w > w.w ? Mathf::Clamp01((w.x - c.x) / (c.w - w.w)) : 0;
  return c.h > w.h ? Mathf::Clamp01((c.yMax() - w.yMax()) / (c.h - w.h)) : 0;
}

void ScrollView::SetNormalizedPosition(float t) {
  t = Mathf::Clamp01(t);
  Rect c = ContentBounds(), w = panel().LocalClip();
  if (axis == ScrollAxis::Horizontal)
    MoveBy({(w.x - c.x) - t * std::max(0.f, c.w - w.w), 0});
  else
    MoveBy({0, w.yMax() - c.yMax() + t * std::max(0.f, c.h - w.h)});
}

bool ScrollView::OnPointer(PointerKind kind, const PointerInfo& p) {
  switch (kind) {
    case PointerKind::Press:
      velocity_ = {};
      centring_ = false;
      return false;  // the press belongs to the cell under the finger
    case PointerKind::DragStart: {
      if (disableWhenFits) {
        Rect c = ContentBounds(), w = panel().LocalClip();
        if (c.w <= w.w && c.h <= w.h) return false;
      }
      dragging_ = true;
      onDragStarted();
      return true;
    }
    case PointerKind::Drag: {
      Vec2 d = Mask(p.delta);
      Vec2 o = Overshoot();
      if (o.x != 0 || o.y != 0) d = d * elasticity;  // past the end the content follows reluctantly
      MoveBy(d, true);
      float dt = std::max(1e-3f, Time::unscaledDeltaTime());
      velocity_ = Lerp(velocity_, Vec3(d / dt, 0), 0.5f).xy();
      return true;
    }
    case PointerKind::DragEnd:
      dragging_ = false;
      onDragFinished();
      return true;
    case PointerKind::Scroll: {
      float s = p.wheel * wheelStep;
      MoveBy(axis == ScrollAxis::Horizontal ? Vec2{s, 0} : Vec2{0, -s});
      return true;
    }
    default:
      return false;
  }
}

void ScrollView::Page(int direction) {
  const Rect c = ContentBounds(), w = panel().LocalClip();
  const bool h = axis != ScrollAxis::Vertical;
  // A glide under way counts as done: taps in quick succession page on from where the last one goes.
  const Vec2 pending = centring_ ? target_ : Vec2{};
  // How far the content goes on past the window's end and before its start, along the axis; content moves the
  // other way from the window (left to see the right end, up to see the bottom).
  const float ahead = h ? -pending.x : pending.y;
  const float beyondEnd = (h ? c.xMax() - w.xMax() : w.y - c.y) - ahead;
  const float beforeStart = (h ? w.x - c.x : c.yMax() - w.yMax()) + ahead;
  const float step = 0.75f * (h ? w.w : w.h);
  const float move = direction > 0 ? std::clamp(beyondEnd, 0.0f, step) : -std::clamp(beforeStart, 0.0f, step);
  if (move == 0) return;
  target_ = pending + Mask(h ? Vec2{-move, 0} : Vec2{0, move});
  centring_ = true;
  centredOn_ = {};
  velocity_ = {};
}

void ScrollView::SetHints(Node* start, Node* end) {
  hintStart_ = Ref<Node>(start);
  hintEnd_ = Ref<Node>(end);
  for (auto [hint, direction] : {std::pair{start, -1}, std::pair{end, 1}})
    if (Button* b = hint ? hint->GetComponent<Button>() : nullptr)
      b->OnClick({this, [this, direction = direction] { Page(direction); }});
  ShowHints();
}

void ScrollView::Start() {
  Node* frame = node().parent();
  if (!frame || hintStart_ || hintEnd_) return;
  Node* start = frame->Find(kHintStart);
  Node* end = frame->Find(kHintEnd);
  if (start || end) SetHints(start, end);
}

void ScrollView::ShowHints() {
  if (!hintStart_ && !hintEnd_) return;
  const Rect c = ContentBounds(), w = panel().LocalClip();
  const bool h = axis != ScrollAxis::Vertical;
  constexpr float kSlack = 1;  // a unit of spring-back is no more content
  const bool before = (h ? w.x - c.x : c.yMax() - w.yMax()) > kSlack;
  const bool beyond = (h ? c.xMax() - w.xMax() : w.y - c.y) > kSlack;
  if (hintStart_ && hintStart_->activeSelf() != before) hintStart_->SetActive(before);
  if (hintEnd_ && hintEnd_->activeSelf() != beyond) hintEnd_->SetActive(beyond);
}

void ScrollView::Update() {
  // Bounds need this frame's layouts (a grid filled in this frame has not been laid out yet).
  if (UiRoot* r = UiRoot::For(node())) r->Prepare();
  ShowHints();
  if (dragging_) return;
  float dt = Time::unscaledDeltaTime();
  if (dt <= 0) return;
  if (centring_) {
    Vec2 step = target_ * (1 - std::exp(-kSpring * dt));
    if (target_.Length() < 0.5f) step = target_, centring_ = false;
    MoveBy(step, true);
    target_ -= step;
    if (!centring_)
      if (Node* c = centredOn_.get()) onCentered(*c);
    return;
  }
  if (velocity_.Length() > kStopSpeed) {
    MoveBy(velocity_ * dt, true);
    velocity_ = velocity_ * std::pow(momentum, dt * 60);
  } else {
    velocity_ = {};
  }
  Vec2 o = Overshoot();
  if (o.x != 0 || o.y != 0) {
    velocity_ = {};
    Vec2 step = o * (1 - std::exp(-kSpring * dt));
    if (o.Length() < 0.5f) step = o;
    MoveBy(step, true);
  }
}

// ---- WrapContent -----------------------------------------------------------------------------------------------

ScrollView* WrapContent::scroll() const { return node().GetComponentInParent<ScrollView>(); }
bool WrapContent::horizontal() const {
  ScrollView* s = scroll();
  return s && s->axis == ScrollAxis::Horizontal;
}

void WrapContent::Start() {
  SortBasedOnScrollMovement();
  if (ScrollView* s = scroll()) s->onMove.Add({this, &WrapContent::Wrap});
}

void WrapContent::UpdateItem(Node& item, int wrapIndex) {
  Vec3 p = item.localPosition();
  int real = static_cast<int>(std::lround((horizontal() ? p.x : p.y) / itemSize));
  if (onInitializeItem) onInitializeItem(item, wrapIndex, real);
}

void WrapContent::SortBasedOnScrollMovement() {
  bool h = horizontal();
  int i = 0;
  for (auto& ch : node().children()) {
    Vec3 p = ch->localPosition();
    ch->SetLocalPosition(h ? Vec3{i * itemSize, 0, p.z} : Vec3{0, -i * itemSize, p.z});
    ++i;
  }
  firstTime_ = false;
  i = 0;
  for (auto& ch : node().children()) UpdateItem(*ch, i++);
  Wrap();
}

void WrapContent::Wrap() {
  ScrollView* s = scroll();
  if (!s || firstTime_) return;
  auto kids = node().children();
  int n = static_cast<int>(kids.size());
  if (n == 0) return;
  bool h = horizontal();
  bool limited = minIndex != maxIndex;
  float extents = itemSize * n / 2;
  // The window's centre in this node's units.
  Vec3 centre = node().InverseTransformPoint(s->node().TransformPoint(Vec3(s->panel().LocalClip().Center(), 0)));
  float c = h ? centre.x : centre.y;
  Rect clip = s->panel().LocalClip();
  float half = (h ? clip.w : clip.h) / 2;
  for (int i = 0; i < n; ++i) {
    Node& k = *kids[size_t(i)];
    Vec3 p = k.localPosition();
    float pos = h ? p.x : p.y;
    float d = pos - c;
    float moved = pos;
    if (d < -extents)
      moved = pos + extents * 2;
    else if (d > extents)
      moved = pos - extents * 2;
    if (moved != pos) {
      int real = static_cast<int>(std::lround(moved / itemSize));
      if (!limited || (real >= minIndex && real <= maxIndex)) {
        k.SetLocalPosition(h ? Vec3{moved, p.y, p.z} : Vec3{p.x, moved, p.z});
        UpdateItem(k, i);
        pos = moved;
      }
    }
    if (cullContent) k.SetActive(std::fabs(pos - c) < half + itemSize);
  }
}
