// Widget: the base of everything the UI draws (labels, sprites, pictures), a component on a node whose local
// position is in design units. A widget has a size, a pivot, a tint with alpha and a depth; it builds its triangles
// in window pixels and keeps them until it, or its place, changes. Panel groups widgets: it orders them, fades its
// subtree and clips it.
#pragma once
#include <cstdint>
#include <string>

#include "engine/base/Math.h"
#include "engine/render/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tintable.h"
#include "engine/widgets/UiPart.h"

class Texture;
class UiRoot;

// The UI's change counter: any change that alters what is drawn or where bumps it; an unchanged frame reuses the
// last draw list.
namespace UiChanges {
void Touch();
uint64_t Count();
}  // namespace UiChanges

// What a widget is given when it builds its triangles.
struct WidgetBuild {
  Affine2 toPixels;  // the widget's local design units to window pixels
  float pixelScale;  // window pixels per design unit (the UI root's scale times the node's scale)
  float alpha;       // the product of the enclosing panels' alphas
};

class Widget : public Component, public Tintable, public UiPart {
 public:
  void FillParts(UiParts& p) override {
    if (!p.widget) p.widget = this;
  }
  Vec2 size() const { return size_; }
  float width() const { return size_.x; }
  float height() const { return size_.y; }
  void SetSize(Vec2 size);
  void SetWidth(float w) { SetSize({w, size_.y}); }
  void SetHeight(float h) { SetSize({size_.x, h}); }
  // Where the node's origin sits in the widget: (0, 0) bottom-left, (0.5, 0.5) centre (the default), (1, 1) top-right.
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  const Color& color() const override { return color_; }
  void SetColor(const Color& c) override;
  float alpha() const override { return color_.a; }
  void SetAlpha(float a) override { SetColor({color_.r, color_.g, color_.b, a}); }
  // Drawing order inside the panel: higher on top. Children are drawn over their parent widgets without any depth.
  int depth() const { return depth_; }
  void SetDepth(int depth);

  // The rectangle in the node's local units, and its bounds in the UI root's units.
  Rect LocalRect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
  Rect UiRect() const;
  // The size the content would like (a sprite's picture size, a label's text size).
  virtual Vec2 NaturalSize() const { return size_; }
  void MakePixelPerfect() { SetSize(NaturalSize()); }

  // Runs before anchors and layouts: a widget whose size follows its content (a growing label) sets it here.
  virtual void PrepareLayout(float pixelScale) {}
  // Before a layout pass: starts whatever slow work PrepareLayout will need at this scale (a label's new glyphs).
  virtual void PrefetchLayout(float pixelScale) {}

  // Drawing, for the root.
  virtual Texture* texture() const { return nullptr; }
  virtual bool isText() const { return false; }
  // A widget where another renderer draws (SceneView) gives its pass; others draw triangles.
  virtual const DrawPass* drawPass() const { return nullptr; }
  // Whether that pass leaves no pixel of its viewport as it was (see DrawPassContext::underlay).
  virtual bool drawPassPaintsViewport() const { return false; }
  virtual void Build(Geometry& out, const WidgetBuild& b) = 0;
  // Asks for the triangles to be made again on the next draw.
  void Changed();
  // The cached triangles, rebuilt when the node moved, the widget changed or the scale or alpha differ.
  const Geometry& GeometryFor(const WidgetBuild& b);
  // For the layout report: the kind ("label", "sprite"), the text shown, whether the text overflows its box, and
  // a sprite name that no atlas has.
  virtual const char* kind() const { return "widget"; }
  virtual std::string shownText() const { return {}; }
  virtual bool overflowing() const { return false; }
  virtual std::string missingSprite() const { return {}; }

 protected:
  void OnEnable() override { UiChanges::Touch(); }
  void OnDisable() override { UiChanges::Touch(); }

 private:
  Vec2 size_{100, 100};
  Vec2 pivot_{0.5f, 0.5f};
  Color color_ = Color::White();
  int depth_ = 0;
  Geometry geometry_;
  bool dirty_ = true;
  Affine2 builtTransform_;
  float builtAlpha_ = -1;
};

// A group of widgets drawn together: it draws over the panel that holds it (under it with a depth below zero), by
// its depth and then in tree order among the panels held by that one, with all it holds drawn before the next of
// them; faded by its alpha, and clipped to its clip rectangle (local units, centred on the node, moved by the clip
// offset) when clipping is on.
class Panel : public Component, public Fadable, public UiPart {
 public:
  void FillParts(UiParts& p) override {
    if (!p.panel) p.panel = this;
  }
  int depth = 0;
  void SetDepth(int d) { depth = d, UiChanges::Touch(); }
  float alpha() const override { return alpha_; }
  void SetAlpha(float a) override;
  bool clipping() const { return clip_; }
  void SetClipping(bool on) { clip_ = on, UiChanges::Touch(); }
  Vec2 clipSize() const { return clipSize_; }
  void SetClipSize(Vec2 s) { clipSize_ = s, UiChanges::Touch(); }
  // Moves the clip window over the content: a scroll view shifts its content one way and this the other.
  Vec2 clipOffset() const { return clipOffset_; }
  void SetClipOffset(Vec2 o) { clipOffset_ = o, UiChanges::Touch(); }
  Rect LocalClip() const {
    return {clipOffset_.x - clipSize_.x / 2, clipOffset_.y - clipSize_.y / 2, clipSize_.x, clipSize_.y};
  }

 protected:
  void OnEnable() override { UiChanges::Touch(); }
  void OnDisable() override { UiChanges::Touch(); }

 private:
  float alpha_ = 1;
  bool clip_ = false;
  Vec2 clipSize_{100, 100};
  Vec2 clipOffset_;
};

// A widget that draws nothing: a rectangle for anchors and layouts to measure against, or a hit area's size.
class Frame : public Widget {
 public:
  void Build(Geometry&, const WidgetBuild&) override {}
  const char* kind() const override { return "frame"; }
};
