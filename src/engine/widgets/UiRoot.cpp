#include "engine/widgets/UiRoot.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <sstream>
#include <tuple>

#include "engine/base/Fault.h"
#include "engine/base/Sort.h"
#include "engine/host/Window.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/text/Font.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"
#include "engine/widgets/Gestures.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Widget.h"

namespace {
constexpr float kDragThreshold = 8;  // design units a press moves before it becomes a drag
constexpr float kLongPressSeconds = 0.5f;
// Frames (five seconds) that a picture which may leave GL (a page of an atlas) stays after the last list that drew
// it let it go: a window closed and opened again soon does not read its page again.
constexpr int kLeaveAfterFrames = 300;
std::vector<UiRoot*> g_roots;

struct PanelState {
  int parent, depth;  // the panel that holds it (-1 for the root's), and its own depth among that one's panels
  PixelRect clip;
  float alpha;
};

// Each panel's place in the drawing order. Panels stack as a tree: a panel draws over the one that holds it (under
// it when its own depth is below zero), the panels held by one draw by depth and then in tree order, and all that a
// panel holds, however deep, draws before its next sibling. So a window opened later stays over every inner panel
// of the screen below it, whatever depths those carry. Panels come in tree order, each after its parent.
std::vector<int> RankPanels(const std::vector<PanelState>& panels) {
  const size_t n = panels.size();
  std::vector<std::vector<int>> held(n);
  for (size_t i = 1; i < n; ++i) held[size_t(panels[i].parent)].push_back(static_cast<int>(i));
  for (auto& h : held) StableSort(h, [&](int a, int b) { return panels[size_t(a)].depth < panels[size_t(b)].depth; });
  std::vector<int> rank(n, 0);
  int next = 0;
  // An explicit stack, not recursion: a deep tree of nested panels does not run the thread's stack out.
  struct Step {
    int panel;
    size_t child;
    bool placed;
  };
  std::vector<Step> walk{{0, 0, false}};
  while (!walk.empty()) {
    Step& s = walk.back();
    const auto& kids = held[size_t(s.panel)];
    if (!s.placed && (s.child == kids.size() || panels[size_t(kids[s.child])].depth >= 0)) {
      rank[size_t(s.panel)] = next++;
      s.placed = true;
    }
    if (s.child == kids.size()) {
      walk.pop_back();
      continue;
    }
    walk.push_back({kids[s.child++], 0, false});
  }
  return rank;
}

PixelRect PixelBounds(const Affine2& m, const Rect& r) {
  Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.xMax(), r.y}), m.Apply({r.xMax(), r.yMax()}), m.Apply({r.x, r.yMax()})};
  float x0 = c[0].x, y0 = c[0].y, x1 = x0, y1 = y0;
  for (Vec2 p : c) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  int ix = static_cast<int>(std::floor(x0 + 0.5f)), iy = static_cast<int>(std::floor(y0 + 0.5f));
  return {ix, iy, static_cast<int>(std::floor(x1 + 0.5f)) - ix, static_cast<int>(std::floor(y1 + 0.5f)) - iy, true};
}

bool Inside(const PixelRect& r, Vec2 p) {
  return !r.on || (p.x >= r.x && p.x < r.x + r.w && p.y >= r.y && p.y < r.y + r.h);
}

}  // namespace

bool UiRoot::HitEntry::DrawsBefore(const HitEntry& o) const {
  return std::tie(rank, depth, text, turn, order) < std::tie(o.rank, o.depth, o.text, o.turn, o.order);
}

bool UiRoot::HitEntry::Contains(Vec2 p) const {
  if (!Inside(rect, p) || !Inside(clip, p)) return false;
  return outline.empty() || HitArea::InsidePolygon(outline, p);
}

namespace {

constexpr int kRoundHitPoints = 32;

bool IsRound(const Widget* w) {
  if (auto* s = dynamic_cast<const Sprite*>(w)) return s->round();
  if (auto* p = dynamic_cast<const Picture*>(w)) return p->round();
  return false;
}

}  // namespace

struct UiRoot::Item {
  int panel, depth, order;
  bool text;
  Texture* texture;
  Widget* widget;
  WidgetBuild build;
  int textureTurn = 0;  // the tree order of the first item of this panel, depth and texture
};

UiRoot::UiRoot() = default;
UiRoot::UiRoot(const UiRoot& o) : Component(o), designHeight_(o.designHeight_) {}
UiRoot::~UiRoot() = default;

UiRoot* UiRoot::For(const Node& node) {
  for (const Node* n = &node; n; n = n->parent())
    if (UiRoot* r = n->GetComponent<UiRoot>()) return r;
  return Main();
}

UiRoot* UiRoot::Main() {
  for (UiRoot* r : g_roots)
    if (r->isActiveAndEnabled()) return r;
  return g_roots.empty() ? nullptr : g_roots.front();
}

void UiRoot::Awake() {
  g_roots.push_back(this);
  World& w = World::Get();
  hooks_.push_back(w.AddHook(
      Phase::Input,
      [this] {
        if (window_) SetScreenSize(window_->pixelWidth(), window_->pixelHeight());
        if (input_) Feed(input_->TakeFrame());
        CheckLongPresses();
      },
      "ui input"));
  hooks_.push_back(w.AddHook(Phase::Draw, [this] { Prepare(); }, "ui layout"));
}

void UiRoot::OnDestroy() {
  std::erase(g_roots, this);
  for (int id : hooks_) World::Get().RemoveHook(id);
  hooks_.clear();
}

void UiRoot::AttachWindow(Window* window) {
  if (window_ && window_ != window) window_->StopTextInput();
  window_ = window;
  SetInputSource(window ? &window->input() : nullptr);
  if (!window) {
    onTextInput = nullptr;
    return;
  }
  SetScreenSize(window->pixelWidth(), window->pixelHeight());
  onTextInput = [this](bool on, Rect area) {
    if (!window_) return;
    if (on)
      window_->StartTextInput(area);
    else
      window_->StopTextInput();
  };
}

void UiRoot::SetScreenSize(int w, int h) {
  // A window of no size (minimised, on some systems) stands as one pixel; asked every frame, it is no change.
  w = std::max(1, w), h = std::max(1, h);
  if (w == pixelWidth_ && h == pixelHeight_) return;
  pixelWidth_ = w, pixelHeight_ = h;
  UiChanges::Touch();
  onResize();
}

void UiRoot::SetDesignHeight(float h) {
  if (h <= 0 || h == designHeight_) return;
  designHeight_ = h;
  UiChanges::Touch();
}

Vec2 UiRoot::VisibleSize() const { return {designHeight_ * pixelWidth_ / pixelHeight_, designHeight_}; }

Vec2 UiRoot::PixelsToUi(Vec2 px) const {
  return {(px.x - pixelWidth_ / 2.f) / scale(), (px.y - pixelHeight_ / 2.f) / scale()};
}
Vec2 UiRoot::UiToPixels(Vec2 ui) const {
  return {ui.x * scale() + pixelWidth_ / 2.f, ui.y * scale() + pixelHeight_ / 2.f};
}

void UiRoot::KeepOnScreen(Node& node, float margin) const {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  node.Walk([&](Node& n) {
    if (!n.activeInHierarchy()) return;
    if (const Widget* w = n.GetComponent<Widget>()) {
      const Rect r = w->UiRect();
      x0 = std::min(x0, r.x), y0 = std::min(y0, r.y), x1 = std::max(x1, r.xMax()), y1 = std::max(y1, r.yMax());
    }
  });
  if (x0 > x1) return;
  const Vec2 half = VisibleSize() * 0.5f - Vec2{margin, margin};
  auto shift = [](float lo, float hi, float limit) {
    if (hi - lo > 2 * limit) return -(lo + hi) / 2;
    if (lo < -limit) return -limit - lo;
    if (hi > limit) return limit - hi;
    return 0.f;
  };
  const Vec3 by{shift(x0, x1, half.x), shift(y0, y1, half.y), 0};
  if (by.x == 0 && by.y == 0) return;
  // The shift is in this root's units; the node moves in its parent's.
  const Node* parent = node.parent();
  const Vec3 from = this->node().TransformPoint(Vec3::Zero()), to = this->node().TransformPoint(by);
  const Vec3 local = parent ? parent->InverseTransformPoint(to) - parent->InverseTransformPoint(from) : to - from;
  node.SetLocalPosition(node.localPosition() + local);
}

Affine2 UiRoot::PixelTransform(const Node& n) const {
  // The root's inverse is kept while the root itself does not move: this runs for every widget.
  if (inverseVersion_ != node().transformVersion())
    inverse_ = node().worldToLocal(), inverseVersion_ = node().transformVersion();
  Mat4 rel = inverse_ * n.localToWorld();
  const float* m = rel.m;
  float s = scale();
  return {m[0] * s, m[1] * s, m[4] * s, m[5] * s, m[12] * s + pixelWidth_ / 2.f, m[13] * s + pixelHeight_ / 2.f};
}

// ---- drawing ---------------------------------------------------------------------------------------------------

bool UiRoot::NeedsRebuild() {
  if (builtChanges_ != UiChanges::Count() || builtW_ != pixelWidth_ || builtH_ != pixelHeight_) return true;
  // A glyph atlas that grew or was cleared since the texts were built moved their glyphs under them.
  if (builtAtlas_ != Font::AtlasGeneration()) return true;
  for (const Seen& s : versions_)
    if (!s.life->object || s.node->transformVersion() != s.version) return true;
  return false;
}

struct UiRoot::Gather {
  struct HitItem {
    int panel, depth, order;
    HitEntry entry;
  };
  std::vector<PanelState> panels{{-1, 0, {}, 1}};
  std::vector<Item> items;
  std::vector<HitItem> hits;
  std::vector<ListArea> lists;  // rank holds the panel's index until the panels are ranked
  int order = 0;
};

void UiRoot::Visit(Gather& g, Node& n, int panel, int nesting) {
  if (!n.activeInHierarchy()) return;
  UiParts parts = PartsOf(n);
  if (parts.panel && &n != nodePtr()) {
    PanelState parent = g.panels[size_t(panel)];
    PixelRect clip = parent.clip;
    if (parts.panel->clipping()) clip = clip.Intersect(PixelBounds(PixelTransform(n), parts.panel->LocalClip()));
    g.panels.push_back({panel, parts.panel->depth, clip, parent.alpha * parts.panel->alpha()});
    panel = static_cast<int>(g.panels.size()) - 1;
    nesting = 0;
    if (n.GetComponent<ScrollView>()) g.lists.push_back({&n, clip, panel});
  }
  Widget* w = parts.widget;
  if (w || parts.hitArea || parts.receiver) {
    versions_.push_back({&n, n.Life(), n.transformVersion()});
    Affine2 m = PixelTransform(n);
    const PanelState& ps = g.panels[size_t(panel)];
    int depth = (w ? w->depth() : 0) + nesting;
    if (w && ps.alpha > 0) {
      float s = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
      g.items.push_back({panel, depth, g.order, w->isText(), w->texture(), w, {m, s, ps.alpha}});
    }
    bool candidate = parts.hitArea ? parts.hitArea->block : parts.receiver;
    if (candidate) {
      Rect r = w ? w->LocalRect() : Rect{};
      if (HitArea* h = parts.hitArea; h && h->size.x > 0)
        r = {h->offset.x - h->size.x / 2, h->offset.y - h->size.y / 2, h->size.x, h->size.y};
      if (HitArea* h = parts.hitArea; h && h->polygon.size() >= 3) {
        HitEntry e{&n, {}, ps.clip, true};
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (Vec2 q : h->polygon) {
          const Vec2 px = m.Apply(q);
          e.outline.push_back(px);
          x0 = std::min(x0, px.x), y0 = std::min(y0, px.y), x1 = std::max(x1, px.x), y1 = std::max(y1, px.y);
        }
        e.rect = PixelBounds(Affine2{}, {x0, y0, x1 - x0, y1 - y0});
        g.hits.push_back({panel, depth, g.order, std::move(e)});
      } else if (r.w > 0 && r.h > 0 && !(parts.hitArea && parts.hitArea->size.x > 0) && IsRound(w)) {
        // A round picture takes the touches of the ellipse that it shows, not those of its corners.
        HitEntry e{&n, PixelBounds(m, r), ps.clip, true};
        for (int i = 0; i < kRoundHitPoints; ++i) {
          const float a = 2 * std::numbers::pi_v<float> * float(i) / kRoundHitPoints;
          e.outline.push_back(m.Apply({r.x + r.w / 2 * (1 + std::cos(a)), r.y + r.h / 2 * (1 + std::sin(a))}));
        }
        g.hits.push_back({panel, depth, g.order, std::move(e)});
      } else if (r.w > 0 && r.h > 0) {
        g.hits.push_back({panel, depth, g.order, {&n, PixelBounds(m, r), ps.clip, true}});
      }
    }
    ++g.order;
  }
  for (auto& ch : n.children()) Visit(g, *ch, panel, nesting + (w ? 1 : 0));
}

void UiRoot::Collect() {
  Gather g;
  g.items.reserve(versions_.size() + 16);
  versions_.clear();
  Visit(g, node(), 0, 0);
  auto& panels = g.panels;
  std::vector<int> rank = RankPanels(panels);
  // Inside a panel: depth, then pictures before text, then one texture after another, then tree order. The
  // textures of one depth take their turns in the order in which they first come in the tree, so that a frame or a
  // button laid over a picture at the picture's depth is drawn over it, and the same on every run.
  // The pages of one atlas take one turn, in tree order among themselves, as one picture would.
  std::map<std::tuple<int, int, bool, const void*>, int> firstOfTexture;
  for (Item& it : g.items) {
    const void* turn = it.texture ? it.texture->drawGroup() : nullptr;
    it.textureTurn = firstOfTexture.try_emplace({it.panel, it.depth, it.text, turn}, it.order).first->second;
  }
  std::sort(g.items.begin(), g.items.end(), [&](const Item& a, const Item& b) {
    if (a.panel != b.panel) return rank[size_t(a.panel)] < rank[size_t(b.panel)];
    if (a.depth != b.depth) return a.depth < b.depth;
    if (a.text != b.text) return b.text;
    if (a.textureTurn != b.textureTurn) return a.textureTurn < b.textureTurn;
    return a.order < b.order;
  });
  list_.Clear();
  // Every widget's triangles first, so that the list takes them all into buffers sized once.
  size_t vertices = 0, indices = 0;
  for (const Item& it : g.items)
    if (!it.widget->drawPass()) {
      const Geometry& built = it.widget->GeometryFor(it.build);
      vertices += built.vertices.size(), indices += built.indices.size();
    }
  list_.Reserve(vertices, indices);
  for (const Item& it : g.items) {
    list_.SetClip(panels[size_t(it.panel)].clip);
    if (const DrawPass* pass = it.widget->drawPass()) {
      if (*pass)
        list_.AddPass(*pass, PixelBounds(it.build.toPixels, it.widget->LocalRect()), it.build.alpha,
                      it.widget->drawPassPaintsViewport());
      continue;
    }
    it.widget->GeometryFor(it.build).Append(list_, it.texture);
  }
  list_.SetClip({});
  // Touches go to what is drawn on top: the hit areas in the drawing order turned round. One that draws nothing
  // (a bare hit area, a widget in a panel faded out) takes a texture turn of its own.
  std::vector<std::pair<int, bool>> turnOf(size_t(g.order), {-1, false});
  for (const Item& it : g.items) turnOf[size_t(it.order)] = {it.textureTurn, it.text};
  hits_.clear();
  for (auto& h : g.hits) {
    hits_.push_back(h.entry);
    HitEntry& e = hits_.back();
    e.rank = rank[size_t(h.panel)];
    e.depth = h.depth;
    e.order = h.order;
    const auto [turn, text] = turnOf[size_t(h.order)];
    e.turn = turn >= 0 ? turn : h.order;
    e.text = text;
  }
  std::sort(hits_.begin(), hits_.end(), [](const HitEntry& a, const HitEntry& b) { return b.DrawsBefore(a); });
  lists_.clear();
  for (ListArea l : g.lists) lists_.push_back({l.node, l.clip, rank[size_t(l.rank)]});
  StableSort(lists_, [](const ListArea& a, const ListArea& b) { return a.rank > b.rank; });
  // The pictures that may leave GL which this list draws: they stay while it does. Those that left meanwhile start
  // reading at once, all of them side by side, while the rest of the frame is made.
  shownLeaving_.clear();
  for (const Item& it : g.items)
    if (it.texture && it.texture->leavesWhenUnused()) shownLeaving_.push_back(it.texture);
  std::sort(shownLeaving_.begin(), shownLeaving_.end());
  shownLeaving_.erase(std::unique(shownLeaving_.begin(), shownLeaving_.end()), shownLeaving_.end());
  for (Texture* t : shownLeaving_) t->Prefetch();
  lastItems_ = std::move(g.items);
  lastClips_.clear();
  for (const PanelState& p : panels) lastClips_.push_back(p.clip);
  lastRanks_ = std::move(rank);
}

const DrawList& UiRoot::Prepare() {
  if (NeedsRebuild()) {
    // Taken before building: a text built now may grow the atlas under those built before it, and the next frame
    // then builds them again.
    builtAtlas_ = Font::AtlasGeneration();
    ::RunLayouts(node());
    Collect();
    builtChanges_ = UiChanges::Count();
    builtW_ = pixelWidth_, builtH_ = pixelHeight_;
    ++rebuilds_;
  }
  LeaveUnusedPictures();
  return list_;
}

// Once a frame: the pictures that may leave GL and that no root's list has drawn for a while leave.
void UiRoot::LeaveUnusedPictures() {
  static int swept = -1;
  const int frame = Time::frameCount();
  if (frame == swept) return;
  swept = frame;
  Texture::LeaveUnused(
      [](const Texture* t) {
        for (const UiRoot* r : g_roots)
          if (r->isActiveAndEnabled() && std::binary_search(r->shownLeaving_.begin(), r->shownLeaving_.end(), t))
            return true;
        return false;
      },
      frame, kLeaveAfterFrames);
}

// From black: what no widget covers shows that and not what the last frame left, and a known start lets the
// list keep an unchanged backdrop instead of drawing it again. The list is brought up to date first: the frame's
// end and destroy phases run after the draw phase built it, and a widget destroyed there takes its pictures with
// it, which the list would otherwise still point at.
void UiRoot::Render() {
  Prepare();
  if (list_.keepFrame() != keepFrame_) list_.SetKeepFrame(keepFrame_);
  list_.RenderOnto(pixelWidth_, pixelHeight_, Color::Black());
}

Image UiRoot::Screenshot() {
  Prepare();
  if (!GlContext::Current()) return {};
  RenderTarget target;
  if (!target.Resize(pixelWidth_, pixelHeight_)) return {};
  target.Bind();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  Render();
  Image shot = target.Read();
  RenderTarget::Unbind(pixelWidth_, pixelHeight_);
  return shot;
}

bool UiRoot::SaveScreenshot(const std::string& path, std::string* error) {
  Image shot = Screenshot();
  if (shot.Empty()) {
    if (error) *error = "no GL context to draw the screenshot";
    return false;
  }
  return shot.SavePng(path, error);
}

Node* UiRoot::HitTest(Vec2 px, const Node* ignore) {
  Prepare();
  for (const HitEntry& h : hits_) {
    if (!h.node->activeInHierarchy() || (ignore && h.node->IsChildOf(*ignore))) continue;
    if (h.Contains(px)) return h.node;
  }
  return nullptr;
}

int UiRoot::DrawOrder(const Widget& w) {
  Prepare();
  for (size_t i = 0; i < lastItems_.size(); ++i)
    if (lastItems_[i].widget == &w) return static_cast<int>(i);
  return -1;
}

namespace {
// The pictures of the widgets at and under `n` (those under a node hidden by itself left out): read from the living
// tree, never from the last list's items, whose widgets and pictures may have gone since it was built.
void PicturesUnder(const Node& n, bool top, std::vector<Texture*>& out) {
  if (!top && !n.activeSelf()) return;
  if (const Widget* w = n.GetComponent<Widget>(); w && w->IsAlive())
    if (Texture* t = w->texture()) out.push_back(t);
  for (const auto& c : n.children()) PicturesUnder(*c, false, out);
}
}  // namespace

std::vector<Texture*> UiRoot::LeavingDrawnUnder(const Node& n) const {
  std::vector<Texture*> out;
  PicturesUnder(n, true, out);
  // Only those the list as last built drew (by address: the list's own may have gone).
  std::erase_if(out, [&](Texture* t) {
    return !std::binary_search(shownLeaving_.begin(), shownLeaving_.end(), t) || !t->leavesWhenUnused();
  });
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

void KeepsPages::OnDisable() {
  LetGoAll();
  const UiRoot* root = UiRoot::For(node());
  if (!root) return;
  held_ = root->LeavingDrawnUnder(node());
  for (Texture* t : held_) t->Hold();
}

void KeepsPages::LetGoAll() {
  for (const Texture* t : held_) Texture::LetGo(t);
  held_.clear();
}

Node* UiRoot::FindVisibleText(const std::string& text) {
  Prepare();
  for (const Item& it : lastItems_)
    if (it.widget->IsAlive() && it.widget->shownText() == text && it.widget->isText()) return it.widget->nodePtr();
  return nullptr;
}

namespace {
std::string PathOf(const Node& n) {
  std::string p = n.name;
  for (const Node* a = n.parent(); a && a->parent(); a = a->parent()) p = a->name + "/" + p;
  return p;
}
}  // namespace

bool UiRoot::VisibleCentre(const Node& target, Vec2& pixel, const Item** item, std::string& why) {
  Prepare();
  *item = nullptr;
  if (!target.activeInHierarchy()) return why = "hidden", false;
  // The target's rectangle: its widget's, or its hit area's, in pixels, cut by the screen and its panels' clips.
  const HitEntry* own = nullptr;
  for (const HitEntry& h : hits_)
    if (h.node == &target) own = &h;
  Widget* w = target.GetComponent<Widget>();
  if (w)
    for (const Item& it : lastItems_)
      if (it.widget == w) *item = &it;
  PixelRect r, clip;
  if (own) {
    r = own->rect, clip = own->clip;
  } else if (w) {
    r = PixelBounds(PixelTransform(target), w->LocalRect());
    if (*item) clip = lastClips_[size_t((*item)->panel)];
  } else {
    return why = "hidden", false;
  }
  PixelRect visible = r.Intersect({0, 0, pixelWidth_, pixelHeight_, true});
  if (visible.w <= 0 || visible.h <= 0) return why = "off screen", false;
  if (clip.on) visible = visible.Intersect(clip);
  if (visible.w <= 0 || visible.h <= 0) return why = "clipped", false;
  pixel = {visible.x + visible.w / 2.f, visible.y + visible.h / 2.f};
  return true;
}

bool UiRoot::TapPoint(const Node& target, Vec2& pixel, std::string* why) {
  std::string reason;
  const Item* item = nullptr;
  if (!VisibleCentre(target, pixel, &item, reason)) {
    if (why) *why = std::move(reason);
    return false;
  }
  Node* hit = HitTest(pixel);
  if (!hit)
    reason = "covered by nothing that takes touches";
  else if (!hit->IsChildOf(target) && !target.IsChildOf(*hit))
    reason = "covered by " + PathOf(*hit);
  if (why) *why = reason;
  return reason.empty();
}

bool UiRoot::OnTop(const Node& target, std::string* why) {
  std::string reason;
  Vec2 p;
  const Item* item = nullptr;
  if (!VisibleCentre(target, p, &item, reason) || !item) {
    if (why) *why = reason.empty() ? "hidden" : reason;
    return false;
  }
  const int rank = lastRanks_.at(size_t(item->panel));
  for (const HitEntry& h : hits_) {
    if (!h.node->activeInHierarchy() || !h.Contains(p)) continue;
    // The top hit decides: the target's own family, or anything drawn under it, leaves it in sight.
    if (h.node->IsChildOf(target) || target.IsChildOf(*h.node)) return true;
    const HitEntry drawn{nullptr, {}, {}, false, rank, item->depth, item->order, item->textureTurn, item->text};
    if (!drawn.DrawsBefore(h)) return true;
    if (why) *why = "covered by " + PathOf(*h.node);
    return false;
  }
  return true;
}

Node* UiRoot::FindTextOnTop(const std::string& text, std::string* why) {
  Prepare();
  std::string first;
  // In drawing order, as FindVisibleText looks, skipping what is covered.
  for (auto it = lastItems_.begin(); it != lastItems_.end(); ++it) {
    if (!it->widget->IsAlive() || !it->widget->isText() || it->widget->shownText() != text) continue;
    std::string reason;
    if (OnTop(*it->widget->nodePtr(), &reason)) return it->widget->nodePtr();
    if (first.empty()) first = std::move(reason);
  }
  if (why) *why = first.empty() ? "not visible" : first;
  return nullptr;
}

// ---- report ----------------------------------------------------------------------------------------------------

std::vector<UiReportEntry> UiRoot::Report() {
  Prepare();
  // What shows: on the screen and inside its panels' clips (a missing sprite is reported wherever it is).
  std::unordered_map<const Widget*, bool> shows;
  PixelRect screen{0, 0, pixelWidth_, pixelHeight_, true};
  for (const Item& it : lastItems_) {
    PixelRect r = PixelBounds(it.build.toPixels, it.widget->LocalRect()).Intersect(screen);
    r = r.Intersect(lastClips_[size_t(it.panel)]);
    shows[it.widget] = r.w > 0 && r.h > 0;
  }
  std::vector<UiReportEntry> out;
  std::function<void(Node&, const std::string&, float)> walk = [&](Node& n, const std::string& path, float alpha) {
    if (!n.activeInHierarchy()) return;
    if (Panel* p = n.GetComponent<Panel>(); p && p->enabled()) alpha *= p->alpha();
    std::string here = path.empty() ? n.name : path + "/" + n.name;
    Widget* w = n.GetComponent<Widget>();
    auto seen = w ? shows.find(w) : shows.end();
    bool visible = seen != shows.end() && seen->second && w->alpha() > 0;
    if (w && w->enabled() && alpha > 0 && (visible || !w->missingSprite().empty()))
      out.push_back({here, w->kind(), w->shownText(), w->UiRect(), w->overflowing(), w->missingSprite()});
    for (auto& ch : n.children()) walk(*ch, here, alpha);
  };
  for (auto& ch : node().children()) walk(*ch, "", 1);
  return out;
}

std::string UiRoot::ReportJson(const std::vector<UiReportEntry>& entries) {
  auto esc = [](const std::string& s) {
    std::string o;
    for (char c : s) {
      if (c == '"' || c == '\\')
        o += '\\', o += c;
      else if (c == '\n')
        o += "\\n";
      else if (static_cast<unsigned char>(c) < 0x20)
        o += ' ';
      else
        o += c;
    }
    return o;
  };
  std::ostringstream o;
  o << "[";
  for (size_t i = 0; i < entries.size(); ++i) {
    const UiReportEntry& e = entries[i];
    o << (i ? ",\n" : "") << "{\"path\":\"" << esc(e.path) << "\",\"kind\":\"" << e.kind << "\",\"rect\":[" << e.rect.x
      << "," << e.rect.y << "," << e.rect.w << "," << e.rect.h << "]";
    if (!e.text.empty()) o << ",\"text\":\"" << esc(e.text) << "\"";
    if (e.overflow) o << ",\"overflow\":true";
    if (!e.missing.empty()) o << ",\"missing\":\"" << esc(e.missing) << "\"";
    o << "}";
  }
  o << "]";
  return o.str();
}

// ---- input -----------------------------------------------------------------------------------------------------

PointerInfo UiRoot::Info(int id, Vec2 pixel, Node* hit) {
  PointerInfo p;
  p.id = id;
  p.pixel = pixel;
  p.ui = PixelsToUi(pixel);
  p.hit = hit;
  return p;
}

bool UiRoot::Send(Node* from, PointerKind kind, PointerInfo& p, Node** handledBy) {
  for (Node* n = from; n; n = n->parent()) {
    bool handled = false;
    auto comps = n->components();
    for (auto& c : comps) {
      auto* r = dynamic_cast<PointerReceiver*>(c.get());
      if (!r || !c->IsAlive() || !c->enabled()) continue;
      GuardedAt([&] { return "pointer " + n->name; }, [&] { handled |= r->OnPointer(kind, p); });
    }
    if (handled) {
      if (handledBy) *handledBy = n;
      return true;
    }
    if (n == nodePtr()) break;
  }
  return false;
}

bool UiRoot::SendToListUnder(Vec2 px, Node* hit, PointerKind kind, PointerInfo& p, Node** handledBy) {
  Prepare();
  int over = -1;  // the drawing place of the panel that holds what was hit
  if (hit)
    for (const HitEntry& h : hits_)
      if (h.node == hit) {
        over = h.rank;
        break;
      }
  for (const ListArea& l : lists_) {
    if (l.rank < over) break;
    if (!l.node->activeInHierarchy() || !Inside(l.clip, px)) continue;
    if (Send(l.node, kind, p, handledBy)) return true;
  }
  return false;
}

void UiRoot::PointerDown(const PointerEvent& e) {
  Node* hit = HitTest(e.pos);
  Press& pr = presses_[e.id];
  pr = Press{};
  pr.pressed = hit, pr.pressedRef = hit;
  lastPressed_ = Ref<Node>(hit);
  pr.start = pr.last = e.pos;
  pr.time = Time::unscaledTime();
  if (focus_ && (!hit || !focusNode_ || !hit->IsChildOf(*focusNode_))) SetFocus(nullptr);
  if (!hit) return;
  PointerInfo p = Info(e.id, e.pos, hit);
  Send(hit, PointerKind::Press, p);
}

void UiRoot::PointerMove(const PointerEvent& e) {
  auto it = presses_.find(e.id);
  // A press on nothing may still start a list's drag; a press whose widget went is over.
  if (it == presses_.end() || (!it->second.pressedRef && it->second.pressed)) return;
  Press& pr = it->second;
  PointerInfo p = Info(e.id, e.pos, pr.pressed);
  p.totalDelta = (e.pos - pr.start) / scale();
  if (!pr.dragging && p.totalDelta.Length() >= kDragThreshold) {
    pr.dragging = true;
    p.delta = p.totalDelta;
    Node* owner = nullptr;
    if (Send(pr.pressed, PointerKind::DragStart, p, &owner) ||
        SendToListUnder(pr.start, pr.pressed, PointerKind::DragStart, p, &owner))
      pr.dragOwner = owner, pr.dragOwnerRef = owner;
    pr.last = pr.start;
  }
  if (pr.dragging && pr.dragOwnerRef) {
    p.delta = (e.pos - pr.last) / scale();
    Send(pr.dragOwner, PointerKind::Drag, p);
  }
  pr.last = e.pos;
  if (!pr.outFired && pr.pressedRef) {
    Node* under = HitTest(e.pos, pr.dragOwnerRef ? pr.dragOwner : nullptr);
    if (!under || !under->IsChildOf(*pr.pressed)) {
      pr.outFired = true;
      Send(pr.pressed, PointerKind::DragOut, p);
    }
  }
}

void UiRoot::PointerUp(const PointerEvent& e, bool cancel) {
  auto it = presses_.find(e.id);
  if (it == presses_.end()) return;
  Press pr = it->second;
  presses_.erase(it);
  if (!pr.pressedRef && (pr.pressed || !pr.dragOwnerRef)) return;
  PointerInfo p = Info(e.id, e.pos, pr.pressed);
  p.totalDelta = (e.pos - pr.start) / scale();
  Send(pr.pressed, PointerKind::Release, p);
  if (pr.dragging) {
    if (pr.dragOwnerRef) {
      Send(pr.dragOwner, PointerKind::DragEnd, p);
      if (!cancel && pr.dragOwnerRef) {
        Node* surface = HitTest(e.pos, pr.dragOwner);
        PointerInfo d = Info(e.id, e.pos, surface);
        d.dragged = pr.dragOwner;
        if (surface)
          Send(surface, PointerKind::Drop, d);
        else
          Send(pr.dragOwner, PointerKind::Drop, d);  // dropped on nothing: the item learns it with no surface
      }
    }
    return;
  }
  if (cancel) return;
  Node* under = HitTest(e.pos);
  if (under && pr.pressedRef && under->IsChildOf(*pr.pressed)) Send(pr.pressed, PointerKind::Click, p);
}

void UiRoot::CheckLongPresses() {
  float now = Time::unscaledTime();
  for (auto& [id, pr] : presses_) {
    if (pr.dragging || pr.longFired || !pr.pressedRef || now - pr.time < kLongPressSeconds) continue;
    pr.longFired = true;
    PointerInfo p = Info(id, pr.last, pr.pressed);
    Send(pr.pressed, PointerKind::LongPress, p);
  }
}

void UiRoot::HandleKeys(const InputFrame& f) {
  if (!focus_ || !focusNode_) return;
  if (f.compositionChanged) focus_->OnComposition(f.composition, f.compositionCursor);
  if (!f.text.empty()) focus_->OnText(f.text);
  for (Key k : f.keys) {
    if (!focus_) break;
    focus_->OnKey(k);
  }
}

void UiRoot::Feed(const InputFrame& f) {
  lastInput_ = f;
  if (f.hasHover) hoverOverWidget_ = HitTest(f.hover) != nullptr;
  if (this == Main())
    Gestures::Main().Feed(f, Time::unscaledTime(), [this](Vec2 px) { return HitTest(px) != nullptr; });
  for (const PointerEvent& e : f.pointers) {
    onRawPointer(e);
    switch (e.phase) {
      case PointerPhase::Down:
        PointerDown(e);
        break;
      case PointerPhase::Move:
        PointerMove(e);
        break;
      case PointerPhase::Up:
        PointerUp(e, false);
        break;
      case PointerPhase::Cancel:
        PointerUp(e, true);
        break;
    }
  }
  if (f.wheel != 0 && f.hasHover) {
    Node* hit = HitTest(f.hover);
    PointerInfo p = Info(0, f.hover, hit);
    p.wheel = f.wheel;
    if (!Send(hit, PointerKind::Scroll, p)) SendToListUnder(f.hover, hit, PointerKind::Scroll, p);
  }
  if (f.pinch != 1) onPinch(f.pinch);
  if (f.twist != 0) onTwist(f.twist);
  HandleKeys(f);
  if (f.back) onBack();
  if (f.focus) onFocus(*f.focus);
}

void UiRoot::Tap(Vec2 pixel) {
  InputFrame f;
  f.pointers.push_back({0, PointerPhase::Down, pixel});
  f.pointers.push_back({0, PointerPhase::Up, pixel});
  Feed(f);
}

void UiRoot::SetFocus(TextInput* input) {
  if (input == focus_) return;
  TextInput* old = focus_;
  focus_ = input;
  focusNode_ = input ? input->GetNode() : Ref<Node>();
  if (old) old->OnFocus(false);
  if (input) input->OnFocus(true);
  if (onTextInput) onTextInput(input != nullptr, input ? input->PixelArea() : Rect{});
}
