#include "engine/widgets/Layout.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/scene/Node.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/UiRoot.h"
#include "engine/widgets/Widget.h"

namespace {

void Place(Node& n, Vec2 p) {
  Vec3 cur = n.localPosition();
  if (std::fabs(cur.x - p.x) > 1e-4f || std::fabs(cur.y - p.y) > 1e-4f) n.SetLocalPosition({p.x, p.y, cur.z});
}

// The rectangle a child anchors to, in the parent's local units.
bool ParentRect(const Node& n, Rect& out) {
  Node* p = n.parent();
  if (!p) return false;
  if (UiRoot* r = p->GetComponent<UiRoot>()) {
    Vec2 s = r->VisibleSize();
    out = {-s.x / 2, -s.y / 2, s.x, s.y};
    return true;
  }
  if (Widget* w = p->GetComponent<Widget>()) return out = w->LocalRect(), true;
  if (Panel* panel = p->GetComponent<Panel>()) {
    if (panel->clipping()) return out = panel->LocalClip(), true;
    // A panel that does not clip only orders and fades: anchors see through it to its parent's rectangle.
    Rect outer;
    if (!ParentRect(*p, outer)) return false;
    Vec3 at = p->localPosition();
    out = {outer.x - at.x, outer.y - at.y, outer.w, outer.h};
    return true;
  }
  return false;
}

}  // namespace

bool Anchor::ParseSide(const std::string& t, AnchorSide& out) {
  static const std::unordered_map<std::string, AnchorSide> names = {{"center", AnchorSide::Center},
                                                                    {"centre", AnchorSide::Center},
                                                                    {"left", AnchorSide::Left},
                                                                    {"right", AnchorSide::Right},
                                                                    {"top", AnchorSide::Top},
                                                                    {"bottom", AnchorSide::Bottom},
                                                                    {"top-left", AnchorSide::TopLeft},
                                                                    {"top-right", AnchorSide::TopRight},
                                                                    {"bottom-left", AnchorSide::BottomLeft},
                                                                    {"bottom-right", AnchorSide::BottomRight},
                                                                    {"stretch", AnchorSide::Stretch},
                                                                    {"screen", AnchorSide::Screen},
                                                                    {"tall", AnchorSide::Tall},
                                                                    {"tall-top", AnchorSide::TallTop},
                                                                    {"tall-bottom", AnchorSide::TallBottom},
                                                                    {"tall-grow", AnchorSide::TallGrow},
                                                                    {"wide-grow", AnchorSide::WideGrow},
                                                                    {"grow", AnchorSide::Grow}};
  auto it = names.find(t);
  if (it == names.end()) return false;
  out = it->second;
  return true;
}

bool Anchor::Apply() {
  Widget* w = node().GetComponent<Widget>();
  if (side == AnchorSide::Screen) {
    UiRoot* root = UiRoot::For(node());
    Node* p = node().parent();
    if (!root || !p) return false;
    Vec2 half = root->VisibleSize() * 0.5f;
    Vec3 c = p->InverseTransformPoint(root->node().TransformPoint({0, 0, 0}));
    Vec3 corner = p->InverseTransformPoint(root->node().TransformPoint({half.x, half.y, 0}));
    Vec2 size{2 * std::fabs(corner.x - c.x), 2 * std::fabs(corner.y - c.y)};
    const Vec2 natural = w ? w->NaturalSize() : Vec2{};
    if (cover && natural.x > 0 && natural.y > 0) {
      // The smallest size of the picture's shape that covers the area; its centre on the screen's.
      const float k = std::max((size.x - 2 * margin.x) / natural.x, (size.y - 2 * margin.y) / natural.y);
      w->SetSize(natural * k);
      const Vec2 piv = w->pivot();
      Place(node(), {c.x + (piv.x - 0.5f) * w->size().x, c.y + (piv.y - 0.5f) * w->size().y});
      return true;
    }
    if (w) w->SetSize({size.x - 2 * margin.x, size.y - 2 * margin.y});
    Vec2 piv = w ? w->pivot() : Vec2{0.5f, 0.5f};
    Vec2 s = w ? w->size() : Vec2{};
    Place(node(), {c.x - size.x / 2 + margin.x + piv.x * s.x, c.y - size.y / 2 + margin.y + piv.y * s.y});
    return true;
  }
  if (side == AnchorSide::Tall) {
    UiRoot* root = UiRoot::For(node());
    if (!root || !w) return false;
    if (baseHeight <= 0) baseHeight = w->size().y;
    const float extra = std::max(0.0f, root->VisibleSize().y - UiRoot::kDesignHeight);
    w->SetSize({w->size().x, baseHeight + extra});
    return true;
  }
  if (side == AnchorSide::WideGrow || side == AnchorSide::Grow) {
    UiRoot* root = UiRoot::For(node());
    if (!root || !w) return false;
    if (baseWidth <= 0) baseWidth = w->size().x;
    w->SetSize({baseWidth + std::max(0.0f, root->VisibleSize().x - UiRoot::kDesignWidth), w->size().y});
    if (side == AnchorSide::WideGrow) return true;
  }
  const bool tallGrow = side == AnchorSide::TallGrow || side == AnchorSide::Grow;
  if (side == AnchorSide::TallTop || side == AnchorSide::TallBottom || tallGrow) {
    UiRoot* root = UiRoot::For(node());
    if (!root || (tallGrow && !w)) return false;
    // The window grows by the extra height about its middle: each of its edges moves by half of it. Inside a
    // scroll view the edges are those of the scroll's window, which grows with its frame.
    const float extra = std::max(0.0f, root->VisibleSize().y - UiRoot::kDesignHeight);
    const ScrollView* scroll = node().parent() ? node().parent()->GetComponent<ScrollView>() : nullptr;
    const float edge = scroll ? scroll->Growth().y / 2 : extra / 2;
    float shift = side == AnchorSide::TallTop ? edge : -edge;
    if (tallGrow) {
      if (baseHeight <= 0) baseHeight = w->size().y;
      // A capped widget grows downwards from a top edge that keeps its distance to the window's top.
      const float grow = maxGrowth >= 0 ? std::min(extra, maxGrowth) : extra;
      w->SetSize({w->size().x, baseHeight + grow});
      shift = growDown ? -grow / 2 : (extra - grow) / 2;
    }
    // A place that differs from the one last given was set anew, at the design size, by the screen's code.
    const Vec2 now = node().localPosition().xy();
    if (!basePlaced || std::fabs(now.x - placed_.x) > 1e-4f || std::fabs(now.y - placed_.y) > 1e-4f)
      basePlace = now, basePlaced = true;
    placed_ = {basePlace.x, basePlace.y + shift};
    Place(node(), placed_);
    placed_ = node().localPosition().xy();
    return true;
  }
  Rect pr;
  if (!ParentRect(node(), pr)) return false;
  if (side == AnchorSide::Stretch) {
    if (w) w->SetSize({pr.w - 2 * margin.x, pr.h - 2 * margin.y});
    Vec2 piv = w ? w->pivot() : Vec2{0.5f, 0.5f};
    Vec2 s = w ? w->size() : Vec2{};
    Place(node(), {pr.x + margin.x + piv.x * s.x, pr.y + margin.y + piv.y * s.y});
    return true;
  }
  Vec3 sc = node().localScale();
  Vec2 size = w ? w->size() * Vec2{sc.x, sc.y} : Vec2{};
  Vec2 piv = w ? w->pivot() : Vec2{0.5f, 0.5f};
  bool l = side == AnchorSide::Left || side == AnchorSide::TopLeft || side == AnchorSide::BottomLeft;
  bool r = side == AnchorSide::Right || side == AnchorSide::TopRight || side == AnchorSide::BottomRight;
  bool t = side == AnchorSide::Top || side == AnchorSide::TopLeft || side == AnchorSide::TopRight;
  bool b = side == AnchorSide::Bottom || side == AnchorSide::BottomLeft || side == AnchorSide::BottomRight;
  Vec2 c = pr.Center();
  float x = l ? pr.x + margin.x + piv.x * size.x : r ? pr.xMax() - margin.x - (1 - piv.x) * size.x : c.x + margin.x;
  float y = b ? pr.y + margin.y + piv.y * size.y : t ? pr.yMax() - margin.y - (1 - piv.y) * size.y : c.y + margin.y;
  Place(node(), {x, y});
  return true;
}

void LayoutGroup::OnEnable() { UiChanges::Touch(); }

void LayoutGroup::SetCell(Vec2 c) {
  cell = c;
  UiChanges::Touch();
}

std::vector<Node*> LayoutGroup::Children() const {
  std::vector<Node*> kids;
  for (auto& ch : node().children())
    if (ch->activeSelf() && ch->IsAlive() && !ch->IsDestroying()) kids.push_back(ch.get());
  if (kind == LayoutKind::Grid && sort) {
    // Stable by the children's order (std::sort with the index as the tie-break).
    std::vector<std::pair<Node*, size_t>> keyed;
    for (size_t i = 0; i < kids.size(); ++i) keyed.emplace_back(kids[i], i);
    std::sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
      if (sort(*a.first, *b.first)) return true;
      if (sort(*b.first, *a.first)) return false;
      return a.second < b.second;
    });
    for (size_t i = 0; i < kids.size(); ++i) kids[i] = keyed[i].first;
  }
  return kids;
}

void LayoutGroup::Reposition() {
  std::vector<Node*> kids = Children();
  auto sizeOf = [](Node* n) {
    Widget* w = n->GetComponent<Widget>();
    Vec3 s = n->localScale();
    return w ? w->size() * Vec2{s.x, s.y} : Vec2{};
  };
  if (kind == LayoutKind::Grid) {
    int cols = std::max(1, columns);
    Vec2 c = cell;
    if (c.x <= 0 || c.y <= 0)
      for (Node* k : kids) c.x = std::max(c.x, sizeOf(k).x), c.y = std::max(c.y, sizeOf(k).y);
    int rows = (static_cast<int>(kids.size()) + cols - 1) / cols;
    content_ = {c.x * std::min<int>(cols, static_cast<int>(kids.size())), c.y * rows};
    Vec2 origin = centred ? Vec2{-content_.x / 2, content_.y / 2} : Vec2{};
    for (size_t i = 0; i < kids.size(); ++i) {
      int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
      Place(*kids[i], {origin.x + (col + 0.5f) * c.x, origin.y - (row + 0.5f) * c.y});
    }
  } else {
    bool row = kind == LayoutKind::Row;
    float total = 0, cross = 0;
    for (Node* k : kids) {
      Vec2 s = sizeOf(k);
      total += row ? s.x : s.y;
      cross = std::max(cross, row ? s.y : s.x);
    }
    if (!kids.empty()) total += spacing * (kids.size() - 1);
    content_ = row ? Vec2{total, cross} : Vec2{cross, total};
    float pos = centred ? -total / 2 : 0;
    for (Node* k : kids) {
      Vec2 s = sizeOf(k);
      float len = row ? s.x : s.y;
      // Children are placed by their centre, whatever their pivot.
      Widget* w = k->GetComponent<Widget>();
      Vec2 piv = w ? w->pivot() : Vec2{0.5f, 0.5f};
      // Centred: across the axis on the node. From the corner: top-aligned rows, left-aligned columns.
      float across =
          row ? (centred ? (piv.y - 0.5f) * s.y : -(1 - piv.y) * s.y) : (centred ? (piv.x - 0.5f) * s.x : piv.x * s.x);
      if (row)
        Place(*k, {pos + piv.x * len, across});
      else
        Place(*k, {across, -(pos + (1 - piv.y) * len)});
      pos += len + spacing;
    }
  }
  if (resizeToFit)
    if (Widget* w = node().GetComponent<Widget>()) w->SetSize(content_);
}

namespace {
// `lossy` is the node's own lossy scale across, carried down the walk as the node works it out (its parent's times
// its own), so that no node climbs to the root for it.
void Walk(Node& n, float scale, float lossy) {
  if (!n.activeInHierarchy()) return;
  UiParts p = PartsOf(n);
  if (p.widget) p.widget->PrepareLayout(scale * lossy);
  if (p.anchor) p.anchor->Apply();
  if (p.layout) p.layout->Reposition();
  if (p.scroll) p.scroll->PlaceContent();
  for (auto& ch : n.children()) Walk(*ch, scale, lossy * ch->localScale().x);
  // A group that fits its size to content needs its own anchor again once the children are known.
  if (p.layout && p.anchor && p.layout->resizeToFit) p.anchor->Apply();
}

void Prefetch(Node& n, float scale, float lossy) {
  if (!n.activeInHierarchy()) return;
  if (Widget* w = PartsOf(n).widget) w->PrefetchLayout(scale * lossy);
  for (auto& ch : n.children()) Prefetch(*ch, scale, lossy * ch->localScale().x);
}
}  // namespace

void RunLayouts(Node& root) {
  UiRoot* r = root.GetComponent<UiRoot>();
  const float scale = r ? r->scale() : 1, lossy = root.lossyScale().x;
  Prefetch(root, scale, lossy);
  Walk(root, scale, lossy);
}
