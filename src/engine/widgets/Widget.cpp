/*
 * Keeps widget state and cached triangles in step with the UI's shared change counter. Setters
 * ignore values equal to the current ones; others bump the counter, and those that alter a
 * widget's triangles also mark them stale, so GeometryFor rebuilds them when next asked.
 */
#include "engine/widgets/Widget.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "engine/widgets/UiRoot.h"

namespace {
uint64_t g_changes = 1;
}

void UiChanges::Touch() { ++g_changes; }
uint64_t UiChanges::Count() { return g_changes; }

namespace {
// Where the UiPart base lies in each component type (or -1 for none): found once per type by a cross-cast, since
// the cross-cast itself is too slow to make for every component of every node on every rebuild.
ptrdiff_t PartOffset(Component* c) {
  static std::vector<std::pair<const std::type_info*, ptrdiff_t>> known;
  const std::type_info* t = &typeid(*c);
  for (auto& [type, offset] : known)
    if (type == t) return offset;
  auto* u = dynamic_cast<UiPart*>(c);
  // The distance holds for every object of the same dynamic type. Component must lie ahead of
  // UiPart in the object, as PartsOf takes a negative distance for none.
  ptrdiff_t offset = u ? reinterpret_cast<char*>(u) - reinterpret_cast<char*>(c) : -1;
  known.emplace_back(t, offset);
  return offset;
}
}  // namespace

UiParts PartsOf(const Node& n) {
  UiParts p;
  for (auto& c : n.components()) {
    if (!c->enabled() || !c->IsAlive()) continue;
    ptrdiff_t off = PartOffset(c.get());
    if (off >= 0) reinterpret_cast<UiPart*>(reinterpret_cast<char*>(c.get()) + off)->FillParts(p);
  }
  return p;
}

void Widget::SetSize(Vec2 size) {
  // Clamped before the comparison, so asking for width -5 on a widget already 0 wide changes
  // nothing.
  size.x = std::max(0.f, size.x), size.y = std::max(0.f, size.y);
  if (size == size_) return;
  size_ = size;
  Changed();
}

void Widget::SetPivot(Vec2 pivot) {
  if (pivot == pivot_) return;
  pivot_ = pivot;
  Changed();
}

void Widget::SetColor(const Color& c) {
  if (c == color_) return;
  color_ = c;
  Changed();
}

void Widget::SetDepth(int depth) {
  if (depth == depth_) return;
  depth_ = depth;
  // Depth is not passed to Build, so the cached triangles stay valid.
  UiChanges::Touch();
}

void Widget::Changed() {
  dirty_ = true;
  UiChanges::Touch();
}

Rect Widget::UiRect() const {
  UiRoot* root = UiRoot::For(node());
  Rect r = LocalRect();
  Vec3 corners[4] = {{r.x, r.y, 0}, {r.xMax(), r.y, 0}, {r.xMax(), r.yMax(), 0}, {r.x, r.yMax(), 0}};
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  // All four corners count because the node may be rotated: a centred 100 by 100 widget turned 45
  // degrees gives bounds about 141 wide.
  for (Vec3 c : corners) {
    Vec3 w = node().TransformPoint(c);
    if (root) w = root->node().InverseTransformPoint(w);
    x0 = std::min(x0, w.x), y0 = std::min(y0, w.y), x1 = std::max(x1, w.x), y1 = std::max(y1, w.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

const Geometry& Widget::GeometryFor(const WidgetBuild& b) {
  if (dirty_ || !(b.toPixels == builtTransform_) || b.alpha != builtAlpha_) {
    geometry_.Clear();
    Build(geometry_, b);
    builtTransform_ = b.toPixels;
    builtAlpha_ = b.alpha;
    // Cleared after Build, so a Changed() call made during it does not force another rebuild.
    dirty_ = false;
  }
  return geometry_;
}

void Panel::SetAlpha(float a) {
  a = Mathf::Clamp01(a);
  if (a == alpha_) return;
  alpha_ = a;
  // Widgets below need no marking: the new product reaches them as WidgetBuild::alpha, which
  // GeometryFor compares.
  UiChanges::Touch();
}
