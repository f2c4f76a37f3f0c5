/*
 * Translates template elements such as "button" or "window" into nodes and components. Register
 * hands the builders to Templates, which pass them the node, its attributes and a context for
 * building nested elements. A builder usually adds its main widget, lets Common apply the shared
 * attributes, and only then reads the final size to lay out captions, fills and other inner nodes.
 * Those inner nodes carry fixed names, such as "label" or "fg", and are made before the values
 * that are shown in them are set.
 */
#include "engine/widgets/Elements.h"

#include <atomic>

#include "engine/base/Text.h"
#include "engine/render/gl/Texture.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/DragDrop.h"
#include "engine/widgets/DropDown.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/SceneView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/UiRoot.h"

namespace {

// Maps an attribute's text to an enum value. A missing attribute gives the fallback, but a
// misspelt one goes to Fail, so a typo is not quietly taken for the default. No return follows
// that call: the function relies on Fail not coming back.
template <class E>
E Choice(const Attributes& a, std::string_view name, std::initializer_list<std::pair<const char*, E>> options,
         E fallback) {
  if (!a.Has(name)) return fallback;
  std::string v = a.Get(name);
  for (auto& [text, value] : options)
    if (v == text) return value;
  a.Fail("has " + std::string(name) + "=\"" + v + "\", which is not one of the choices");
}

// Attributes every element with a widget takes. `natural` is used when the template gives no size.
void Common(Node& n, const Attributes& a, Widget* w, Vec2 natural = {}) {
  // Elements without a widget pass null. Their size, pivot, color, alpha and depth are then not
  // read, while the anchor, hit and drag attributes below still apply.
  if (w) {
    // The template's size beats the natural one, and a natural size counts only when both sides
    // are positive. Otherwise the widget keeps the size it already has, which is how a caller that
    // passes no natural size keeps its own.
    if (a.Has("size"))
      w->SetSize(a.GetVec2("size"));
    else if (natural.x > 0 && natural.y > 0)
      w->SetSize(natural);
    if (a.Has("pivot")) w->SetPivot(a.GetVec2("pivot"));
    if (a.Has("color")) w->SetColor(a.GetColor("color"));
    if (a.Has("alpha")) w->SetAlpha(a.Float("alpha"));
    if (a.Has("depth")) w->SetDepth(a.Int("depth"));
  }
  // margin, cover, max-growth and grow-down take effect only together with an anchor. Of these,
  // only a margin without an anchor is reported; the others are passed over.
  if (a.Has("anchor")) {
    auto& anchor = n.AddComponent<Anchor>();
    if (!Anchor::ParseSide(a.Get("anchor"), anchor.side)) a.Fail("has an unknown anchor '" + a.Get("anchor") + "'");
    anchor.margin = a.GetVec2("margin", {});
    anchor.cover = a.Bool("cover", false);
    anchor.maxGrowth = a.Float("max-growth", -1);
    anchor.growDown = a.Bool("grow-down", false);
  } else if (a.Has("margin")) {
    a.Fail("has a margin but no anchor");
  }
  if (a.Has("hit")) {
    std::string h = a.Get("hit");
    if (h != "block" && h != "pass") a.Fail("has hit=\"" + h + "\"; use block or pass");
    n.AddComponent<HitArea>().block = h == "block";
  }
  // Shares the hit area that the hit attribute may have added above, so hit="pass" together with
  // hit-size gives one area with that size and with block still false.
  if (a.Has("hit-size")) {
    // A button whose caption hangs below it takes touches on the caption too.
    auto& area = n.GetOrAddComponent<HitArea>();
    area.size = a.GetVec2("hit-size");
    area.offset = a.GetVec2("hit-offset", {});
  } else if (a.Has("hit-offset")) {
    a.Fail("has a hit-offset but no hit-size");
  }
  // The restrict attribute is read only here, so it does nothing on an element without drag.
  if (a.Has("drag")) {
    auto& d = n.AddComponent<DragDropItem>();
    std::string mode = a.Get("drag");
    if (mode != "move" && mode != "clone") a.Fail("has drag=\"" + mode + "\"; use move or clone");
    d.cloneOnDrag = mode == "clone";
    d.restriction = Choice<DragRestriction>(a, "restrict",
                                            {{"none", DragRestriction::None},
                                             {"horizontal", DragRestriction::Horizontal},
                                             {"vertical", DragRestriction::Vertical},
                                             {"hold", DragRestriction::PressAndHold}},
                                            DragRestriction::None);
  }
  if (a.Bool("drop-surface", false)) n.AddComponent<DragDropSurface>();
}

// Adds the picture and its drawing options, but no size. Callers run Common afterwards, and may
// pass it the NaturalSize of the sprite chosen here.
Sprite& AddSprite(Node& n, const Attributes& a, const std::string& fallbackSprite = "") {
  auto& s = n.AddComponent<Sprite>();
  std::string name = a.Get("sprite", fallbackSprite);
  if (!name.empty()) s.SetSprite(name);
  // Without a type, a sprite that has a natural width and an explicit size is drawn sliced, since
  // it is likely to be stretched; at its natural size it stays simple. Callers that need slicing
  // regardless call SetKind again after this.
  s.SetKind(Choice<SpriteKind>(
      a, "type", {{"simple", SpriteKind::Simple}, {"sliced", SpriteKind::Sliced}, {"filled", SpriteKind::Filled}},
      s.hasSprite() && s.NaturalSize().x > 0 && a.Has("size") ? SpriteKind::Sliced : SpriteKind::Simple));
  // invert counts only beside fill, while fill-amount is read on its own.
  if (a.Has("fill"))
    s.SetFill(Choice<FillMethod>(a, "fill",
                                 {{"horizontal", FillMethod::Horizontal},
                                  {"vertical", FillMethod::Vertical},
                                  {"radial", FillMethod::Radial}},
                                 FillMethod::Horizontal),
              a.Bool("invert", false));
  if (a.Has("fill-amount")) s.SetFillAmount(a.Float("fill-amount"));
  s.SetFlip(Choice<SpriteFlip>(a, "flip",
                               {{"none", SpriteFlip::None},
                                {"horizontal", SpriteFlip::Horizontal},
                                {"vertical", SpriteFlip::Vertical},
                                {"both", SpriteFlip::Both}},
                               SpriteFlip::None));
  if (a.Bool("grey", false)) s.SetGrey(true);
  if (a.Bool("round", false)) s.SetRound(true);
  return s;
}

// outline="2 #8A5A1E" or just a width.
void ReadOutline(Label& l, const Attributes& a) {
  // No attribute leaves the label's outline untouched.
  if (!a.Has("outline")) return;
  auto parts = a.List("outline");
  auto width = parts.empty() ? std::nullopt : Text::ParseFloat(parts[0]);
  // Used when only a width is given: outline="2" takes this colour, outline="2 #8A5A1E" replaces
  // it.
  Color c = Color::Rgb(0x6B4A1E);
  // An empty list also ends here, because width is then unset. The line that applies the outline
  // dereferences width, so it too relies on Fail not returning.
  if (!width || parts.size() > 2) a.Fail("has an outline that is not a width and an optional colour");
  if (parts.size() > 1 && !Color::Parse(parts[1].c_str(), c)) a.Fail("has an outline colour that is not a colour");
  l.SetOutline(*width, c);
}

// Attributes for a standalone label. The fallbacks l.align() and l.overflow() hand back the
// label's present settings, so leaving those attributes out changes nothing, whereas a missing
// font-size sets 20.
void ReadLabel(Label& l, const Attributes& a) {
  l.SetFontSize(a.Float("font-size", 20));
  if (a.Has("text-color")) l.SetColor(a.GetColor("text-color"));
  ReadOutline(l, a);
  l.SetAlign(Choice<TextAlign>(
      a, "align", {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}}, l.align()));
  l.SetOverflow(Choice<LabelOverflow>(a, "overflow",
                                      {{"shrink", LabelOverflow::Shrink},
                                       {"clamp", LabelOverflow::Clamp},
                                       {"grow", LabelOverflow::ResizeHeight},
                                       {"fit", LabelOverflow::ResizeFreely}},
                                      l.overflow()));
  if (a.Has("spacing")) {
    Vec2 sp = a.GetVec2("spacing");
    l.SetSpacing(sp.x, sp.y);
  }
  if (a.Has("max-lines")) l.SetMaxLines(a.Int("max-lines"));
  if (a.Has("tags")) l.SetTagsEnabled(a.Bool("tags"));
  l.SetText(a.Get("text"));
}

// A caption child "label" for buttons, toggles and inputs.
Label& Caption(Node& parent, const Attributes& a, Vec2 size, TextAlign align) {
  // The name matters: DropDown::ShowChoice looks for a node called "label" to write the chosen
  // item into.
  Node& n = *Node::Create("label", &parent);
  auto& l = n.AddComponent<Label>();
  // The caption stands at its control's depth, and so over its picture, which it follows in tree order.
  if (const Widget* w = parent.GetComponent<Widget>()) l.SetDepth(w->depth());
  l.SetSize(size);
  l.SetAlign(align);
  l.SetColor(Color::Rgb(0x5D411D));
  l.SetFontSize(a.Float("font-size", 22));
  if (a.Has("text-color")) l.SetColor(a.GetColor("text-color"));
  ReadOutline(l, a);
  l.SetText(a.Get("text"));
  return l;
}

// Makes a named inner part with a sprite of an explicit size. It reads no attributes itself, so
// callers resolve sprite names and sizes first.
Node& Child(Node& parent, const char* name, const std::string& sprite, Vec2 size, SpriteKind kind) {
  Node& n = *Node::Create(name, &parent);
  auto& s = n.AddComponent<Sprite>();
  s.SetSprite(sprite);
  s.SetKind(kind);
  s.SetSize(size);
  return n;
}

// Common must run before the caption is made, because the caption is cut from the final size: the
// default 160 by 56 leaves 148 by 52 for text.
void Button_(Node& n, const Attributes& a, TemplateContext&) {
  Sprite& s = AddSprite(n, a, "btn_gold");
  Common(n, a, &s, {160, 56});
  auto& b = n.AddComponent<Button>();
  b.pressedSprite = a.Get("pressed");
  b.disabledSprite = a.Get("disabled");
  b.clickSound = a.Get("sound", b.clickSound);
  // A font-size alone is enough to create the caption, so a template can prepare one whose text is
  // set later from code.
  if (a.Has("text") || a.Has("font-size")) Caption(n, a, s.size() - Vec2{12, 4}, TextAlign::Center);
  // Done last, when disabledSprite and the caption are already in place.
  if (!a.Bool("interactable", true)) b.SetInteractable(false);
}

// Hands out group numbers from 1000 upwards, so that tab rows without a group of their own do not
// share one. Numbers that templates choose themselves should stay below 1000 to keep clear of
// these.
int NextGroup() {
  static std::atomic<int> next{1000};
  return next++;
}

void Toggle_(Node& n, const Attributes& a, TemplateContext&) {
  auto& t = n.AddComponent<Toggle>();
  t.onSprite = a.Get("on", "check_on");
  t.offSprite = a.Get("off", "check_off");
  t.group = a.Int("group", 0);
  t.linkedNames = a.List("linked");
  t.allowNone = a.Bool("allow-none", false);
  bool value = a.Bool("value", false);
  Sprite& s = n.AddComponent<Sprite>();
  // The sprite for the starting state is set before Common, since its natural size becomes the
  // toggle's size when the template gives none.
  s.SetSprite(value ? t.onSprite : t.offSprite);
  s.SetKind(SpriteKind::Sliced);
  Common(n, a, &s, s.NaturalSize());
  if (a.Has("text")) Caption(n, a, s.size() - Vec2{8, 4}, TextAlign::Center);
  t.Set(value, false);
}

void Tabs_(Node& n, const Attributes& a, TemplateContext&) {
  auto items = a.List("items");
  if (items.empty()) a.Fail("needs items");
  Vec2 item = a.GetVec2("item-size", {112, 48});
  auto& row = n.AddComponent<LayoutGroup>();
  row.kind = LayoutKind::Row;
  row.spacing = a.Float("spacing", 8);
  row.centred = false;
  auto& frame = n.AddComponent<Frame>();
  // The natural width covers the tabs and the gaps between them: three tabs of 112 with spacing 8
  // make 3 * 112 + 2 * 8 = 352. The empty list was refused above, so the gap count cannot go below
  // zero.
  Common(n, a, &frame, {item.x * items.size() + row.spacing * (items.size() - 1), item.y});
  // Set after Common, so it overrides a pivot from the template. The row is not centred, and its
  // frame has to start at the left edge as the tabs do.
  frame.SetPivot({0, 0.5f});
  // NextGroup runs even when the template names a group, because arguments are evaluated before
  // the call. That merely skips a number.
  int group = a.Int("group", NextGroup());
  int selected = a.Int("selected", 0);
  std::string on = a.Get("on", "tab_on"), off = a.Get("off", "tab_off");
  float fontSize = a.Float("font-size", 22);
  for (size_t i = 0; i < items.size(); ++i) {
    Node& tab = *Node::Create("tab" + std::to_string(i), &n);
    auto& t = tab.AddComponent<Toggle>();
    t.group = group, t.onSprite = on, t.offSprite = off;
    auto& s = tab.AddComponent<Sprite>();
    s.SetKind(SpriteKind::Sliced);
    s.SetSize(item);
    Node& cap = *Node::Create("label", &tab);
    auto& l = cap.AddComponent<Label>();
    l.SetSize(item - Vec2{8, 4});
    l.SetAlign(TextAlign::Center);
    l.SetFontSize(fontSize);
    l.SetColor(Color::Rgb(0x5D411D));
    l.SetText(items[i]);
    // Only the tab whose index equals selected is switched on; an index outside the list leaves
    // them all off. The sprite is then chosen from the value the toggle really holds.
    t.Set(static_cast<int>(i) == selected, false);
    s.SetSprite(t.value() ? on : off);
  }
  // Added last, when the tab nodes already exist under this one.
  n.AddComponent<Tabs>();
}

// Shared by the progress bar and the slider. Background, fill, caption and thumb are built first,
// and the component that drives them gets its value at the end.
void Bar(Node& n, const Attributes& a, bool slider) {
  Vec2 size = a.GetVec2("size", {240, 24});
  auto& bg = n.AddComponent<Sprite>();
  bg.SetSprite(a.Get("sprite", "bar_bg"));
  bg.SetKind(SpriteKind::Sliced);
  Common(n, a, &bg, size);
  // Leaves a rim of 2 units on each side: 240 by 24 gives a fill of 236 by 20.
  Vec2 inner = bg.size() - Vec2{4, 4};
  Node& fg = Child(n, "fg", a.Get("fg", "bar_fill"), inner, SpriteKind::Sliced);
  // Only the presence of fill is tested, so its text makes no difference here: the fill is
  // horizontal.
  if (a.Has("fill")) fg.GetComponent<Sprite>()->SetFill(FillMethod::Horizontal);
  if (a.Has("text") || a.Has("font-size")) {
    auto& l = Caption(n, a, bg.size(), TextAlign::Center);
    // Caption has just applied its own default of 22; a bar is low, so its default is 16.
    l.SetFontSize(a.Float("font-size", 16));
  }
  ProgressBar* bar;
  if (slider) {
    auto& s = n.AddComponent<Slider>();
    s.steps = a.Int("steps", 0);
    Node& thumb = Child(n, "thumb", a.Get("thumb", "thumb"), a.GetVec2("thumb-size", {36, 36}), SpriteKind::Simple);
    (void)thumb;
    // A Slider is also a ProgressBar, which lets both kinds share the SetValue call below.
    bar = &s;
  } else {
    bar = &n.AddComponent<ProgressBar>();
  }
  // Comes after the fill and thumb exist. Without a value a slider starts in the middle and a
  // progress bar full.
  bar->SetValue(a.Float("value", slider ? 0.5f : 1));
}

void Scroll_(Node& n, const Attributes& a, TemplateContext& ctx) {
  // The outer node draws the frame and holds the anchor; the inner "view" clips and scrolls the children.
  Vec2 size = a.GetVec2("size", {400, 300});
  float pad = a.Float("padding", 8);
  Widget* w;
  if (a.Has("sprite")) {
    auto& s = n.AddComponent<Sprite>();
    s.SetSprite(a.Get("sprite"));
    s.SetKind(SpriteKind::Sliced);
    w = &s;
  } else {
    w = &n.AddComponent<Frame>();
  }
  // The clip size below is taken from w->size(), so Common has to settle the outer size first.
  // With the defaults, 400 by 300 and padding 8, the window is 384 by 284.
  Common(n, a, w, size);
  Node& view = *Node::Create("view", &n);
  auto& panel = view.AddComponent<Panel>();
  panel.SetClipping(true);
  panel.SetClipSize(w->size() - Vec2{2 * pad, 2 * pad});
  panel.SetDepth(a.Int("panel-depth", 1));
  auto& sv = view.AddComponent<ScrollView>();
  sv.axis = Choice<ScrollAxis>(
      a, "axis",
      {{"vertical", ScrollAxis::Vertical}, {"horizontal", ScrollAxis::Horizontal}, {"both", ScrollAxis::Both}},
      ScrollAxis::Vertical);
  sv.disableWhenFits = a.Bool("fit-lock", false);
  sv.framePadding = pad;
  // Children go into the view, not the outer node. The ScrollView must already be on it, because
  // Layout_ looks for one on its parent to pick a default.
  ctx.buildChildren(view);
  if (a.Bool("hints", false)) {
    if (sv.axis != ScrollAxis::Horizontal) a.Fail("has hints, which only a horizontal scroll takes");
    // The arrows sit over the window's ends, in a panel of their own above the content.
    constexpr float kArrow = 54, kInset = 6;
    // The scroll view takes them up by name when it starts (a copy of the screen too).
    for (int k = 0; k < 2; ++k) {
      // The arrows are children of the outer node, so they neither scroll nor get clipped with the
      // content.
      Node& arrow = Child(n, k == 0 ? ScrollView::kHintStart : ScrollView::kHintEnd,
                          k == 0 ? "arrow_left" : "arrow_right", {kArrow, kArrow}, SpriteKind::Simple);
      // One above the view's panel, whatever panel-depth the template chose.
      arrow.AddComponent<Panel>().SetDepth(panel.depth + 1);
      auto& fit = arrow.AddComponent<Anchor>();
      fit.side = k == 0 ? AnchorSide::Left : AnchorSide::Right;
      fit.margin = {kInset, 0};
      arrow.AddComponent<Button>();
      arrow.SetActive(false);
    }
  }
}

// Shared by grids, rows and columns; the kind decides the defaults for centring and for fitting
// the content.
void Layout_(Node& n, const Attributes& a, LayoutKind kind) {
  auto& g = n.AddComponent<LayoutGroup>();
  g.kind = kind;
  g.spacing = a.Float("spacing", 8);
  g.columns = a.Int("columns", 1);
  g.cell = a.GetVec2("cell", {});
  // Looks at the direct parent only, so a grid nested deeper inside a scroll is not counted.
  bool inScroll = n.parent() && n.parent()->GetComponent<ScrollView>();
  // Rows and columns are centred by default. A grid is centred too, unless it sits directly in a
  // scroll view.
  g.centred = a.Bool("centred", kind != LayoutKind::Grid || !inScroll);
  // Rows and columns measure their content by default, so that they can be anchored and nested.
  g.resizeToFit = a.Bool("fit", kind != LayoutKind::Grid && !a.Has("size"));
  // A frame is added only when there is a size to hold, given or measured. A plain grid without
  // size or fit gets none, and Common then receives null.
  if (a.Has("size") || g.resizeToFit) {
    auto& f = n.AddComponent<Frame>();
    // Content that is not centred starts at the top left, so the frame's pivot goes there. Set
    // before Common, it can still be overridden by a pivot in the template.
    if (!g.centred) f.SetPivot({0, 1});
    Common(n, a, &f);
  } else {
    Common(n, a, nullptr);
  }
}

constexpr float kShadeBleed = 40;  // design units the shade reaches past the screen's edges, its rims out of sight

// Builds a window in a panel of its own: the main sprite, an optional backdrop or shade, the
// title, the close button and a body that receives the template's children. Sizes and positions of
// the inner parts derive from s.size(), so Common has to run before any of them.
void Window_(Node& n, const Attributes& a, TemplateContext& ctx) {
  auto& panel = n.AddComponent<Panel>();
  panel.SetDepth(a.Int("panel-depth", 10));
  auto& s = AddSprite(n, a, "panel");
  // Replaces whatever AddSprite picked, so a type attribute has no effect on a window.
  s.SetKind(SpriteKind::Sliced);
  Common(n, a, &s, {860, 480});
  n.AddComponent<HitArea>();  // touches on the window never reach the screen below
  if (a.Has("backdrop")) {
    // A full-screen window stands on a picture over the whole screen instead of on black.
    Node& back = *Node::Create("backdrop", &n);
    auto& b = back.AddComponent<Sprite>();
    b.SetSprite(a.Get("backdrop"));
    b.SetDepth(-50);  // under the window's own sprite, which its children's depths count up from
    auto& fit = back.AddComponent<Anchor>();
    fit.side = AnchorSide::Screen;
    fit.cover = true;  // a picture of another shape is cropped, not stretched
  }
  // With both attributes given, the backdrop wins and no shade is made.
  if (a.Has("shade") && !a.Has("backdrop")) {
    // A pop-up stands on the screen below dimmed over the whole visible area, and the dimming takes the touches
    // meant for what lies under it.
    Node& shade = *Node::Create("shade", &n);
    auto& d = shade.AddComponent<Sprite>();
    d.SetSprite("toast");
    d.SetKind(SpriteKind::Sliced);
    d.SetAlpha(a.Float("shade"));
    d.SetDepth(-50);  // under the window's own sprite, as a backdrop lies
    auto& fill = shade.AddComponent<Anchor>();
    fill.side = AnchorSide::Screen;
    // A negative margin pushes the edges outwards, here by 40 units on each side.
    fill.margin = {-kShadeBleed, -kShadeBleed};
    shade.AddComponent<Button>().pressScale = 1;  // a view may close its pop-up on a tap outside it
  }
  // A full-screen window keeps its margins to the screen's edges on a screen taller than 16:9: it grows in height,
  // its ribbon and close button stay at its top, and its body (the content, laid out for the design height) stays
  // in the middle. A window whose body is laid out for one height only (grow-tall="false") keeps its size, and the
  // sky shows above and below it.
  const bool tall = a.Has("backdrop") && !n.GetComponent<Anchor>() && a.Bool("grow-tall", true);
  // A window that got an anchor from Common is not tall and keeps that one, so a second Anchor is
  // not added.
  if (tall) n.AddComponent<Anchor>().side = AnchorSide::Tall;
  if (a.Has("title")) {
    Vec2 rib = a.GetVec2("title-size", {300, 64});
    Node& ribbon = Child(n, "title", a.Get("title-sprite", "ribbon"), rib, SpriteKind::Sliced);
    // With the default sizes the ribbon's centre is at 480 / 2 + 6.4 = 246.4, so its upper edge,
    // 32 higher, stands 38.4 above the window's top.
    ribbon.SetLocalPosition({0, s.size().y / 2 + rib.y * 0.1f, 0});
    if (tall) {
      auto& top = ribbon.AddComponent<Anchor>();
      top.side = AnchorSide::Top;
      // The same overhang expressed as a margin: half the ribbon's height plus the 0.1 above is
      // 0.6, or 38.4 for a height of 64. Change the two factors together, or tall and fixed
      // windows will place the title differently.
      top.margin = {0, -0.6f * rib.y};
    }
    Node& cap = *Node::Create("label", &ribbon);
    auto& l = cap.AddComponent<Label>();
    l.SetSize(rib - Vec2{40, 8});
    l.SetAlign(TextAlign::Center);
    l.SetFontSize(a.Float("title-font-size", 30));
    l.SetSpacing(a.Float("title-spacing", 12), 0);
    l.SetOutline(2, Color::Rgb(0xB0446A));
    l.SetText(a.Get("title"));
  }
  // A close button is made unless the template says close="false".
  if (a.Bool("close", true)) {
    Node& close = Child(n, "close", a.Get("close-sprite", "close"), {52, 52}, SpriteKind::Simple);
    close.SetLocalPosition({s.size().x / 2 - 8, s.size().y / 2 - 8, 0});
    close.AddComponent<Button>();
    if (tall) {
      auto& corner = close.AddComponent<Anchor>();
      corner.side = AnchorSide::TopRight;
      // Matches the fixed position above: the centre is 8 inside the corner and half of 52 is 26,
      // so the button reaches 18 past the edges. A new button size or inset needs a new margin.
      corner.margin = {-18, -18};
    }
  }
  Node& body = *Node::Create("body", &n);
  auto& f = body.AddComponent<Frame>();
  Vec2 pad = a.GetVec2("padding", {36, 36});
  // The default 860 by 480 with padding 36 leaves 788 by 408. For a tall window the same padding
  // serves as the margin of the stretch anchor below.
  f.SetSize(s.size() - pad * 2);
  if (tall) {
    auto& fill = body.AddComponent<Anchor>();
    fill.side = AnchorSide::Stretch;
    fill.margin = pad;
  }
  // The body is created after the title and close button, so the content follows them in tree
  // order.
  ctx.buildChildren(body);
}

void RegisterPictures() {
  using T = TemplateContext;
  Templates::RegisterElement("ui", [](Node& n, const Attributes& a, T&) {
    auto& r = n.AddComponent<UiRoot>();
    if (a.Has("design-height")) r.SetDesignHeight(a.Float("design-height"));
  });
  Templates::RegisterElement("panel", [](Node& n, const Attributes& a, T&) {
    auto& p = n.AddComponent<Panel>();
    p.SetDepth(a.Int("depth", 0));
    if (a.Has("alpha")) p.SetAlpha(a.Float("alpha"));
    // Giving a clip size also switches clipping on; there is no separate attribute for it.
    if (a.Has("clip")) p.SetClipping(true), p.SetClipSize(a.GetVec2("clip"));
    if (a.Has("clip-offset")) p.SetClipOffset(a.GetVec2("clip-offset"));
  });
  Templates::RegisterElement("frame", [](Node& n, const Attributes& a, T&) { Common(n, a, &n.AddComponent<Frame>()); });
  Templates::RegisterElement("sprite", [](Node& n, const Attributes& a, T&) {
    Sprite& s = AddSprite(n, a);
    Common(n, a, &s, s.NaturalSize());
  });
  Templates::RegisterElement("picture", [](Node& n, const Attributes& a, T&) {
    auto& p = n.AddComponent<Picture>();
    // The texture is set before Common is called, so that NaturalSize can serve as the default
    // size.
    if (a.Has("file")) p.SetTexture(Texture::Load(a.Get("file")));
    if (a.Bool("grey", false)) p.SetGrey(true);
    if (a.Bool("cover", false)) p.SetCover(true);
    if (a.Bool("round", false)) p.SetRound(true);
    Common(n, a, &p, p.NaturalSize());
  });
  Templates::RegisterElement("label", [](Node& n, const Attributes& a, T&) {
    auto& l = n.AddComponent<Label>();
    l.SetColor(Color::Rgb(0x5D411D));
    ReadLabel(l, a);
    Common(n, a, &l, {200, 30});
    if (a.Has("typewriter")) n.AddComponent<Typewriter>().charsPerSecond = a.Float("typewriter");
  });
  Templates::RegisterElement("digits", [](Node& n, const Attributes& a, T&) {
    auto& d = n.AddComponent<SpriteDigits>();
    d.SetPrefix(a.Get("prefix", "num_"));
    d.SetValue(a.Get("value"));
    d.SetSpacing(a.Float("spacing", 0));
    // A height to start from when the template has no size; Common replaces it otherwise.
    d.SetSize({1, 36});
    Common(n, a, &d);
    // The width follows the digits, whatever the template says: size="10 48" keeps the 48 but not
    // the 10.
    d.SetWidth(d.NaturalSize().x);
  });
}

void RegisterControls() {
  using T = TemplateContext;
  Templates::RegisterElement("button", Button_);
  Templates::RegisterElement("toggle", Toggle_);
  Templates::RegisterElement("tabs", Tabs_);
  Templates::RegisterElement("progress", [](Node& n, const Attributes& a, T&) { Bar(n, a, false); });
  Templates::RegisterElement("slider", [](Node& n, const Attributes& a, T&) { Bar(n, a, true); });
  // The default size turns with the direction, 16 by 240 or 240 by 16. The "fg" part, 2 units in
  // from each side, is made before the ScrollBar is added and given its values.
  Templates::RegisterElement("scrollbar", [](Node& n, const Attributes& a, T&) {
    bool vertical = a.Bool("vertical", true);
    Vec2 size = a.GetVec2("size", vertical ? Vec2{16, 240} : Vec2{240, 16});
    auto& bg = n.AddComponent<Sprite>();
    bg.SetSprite(a.Get("sprite", "bar_bg"));
    bg.SetKind(SpriteKind::Sliced);
    Common(n, a, &bg, size);
    Child(n, "fg", a.Get("fg", "bar_fill"), bg.size() - Vec2{4, 4}, SpriteKind::Sliced);
    auto& sb = n.AddComponent<ScrollBar>();
    sb.vertical = vertical;
    sb.SetBarSize(a.Float("bar-size", 0.3f));
    sb.SetValue(a.Float("value", 0), false);
  });
}

void RegisterLayouts() {
  using T = TemplateContext;
  Templates::RegisterElement("scroll", Scroll_);
  Templates::RegisterElement("grid", [](Node& n, const Attributes& a, T&) { Layout_(n, a, LayoutKind::Grid); });
  Templates::RegisterElement("row", [](Node& n, const Attributes& a, T&) { Layout_(n, a, LayoutKind::Row); });
  Templates::RegisterElement("column", [](Node& n, const Attributes& a, T&) { Layout_(n, a, LayoutKind::Column); });
  // Has no widget, so Common gets null and a size attribute is not read; item-size describes the
  // items instead.
  Templates::RegisterElement("wrap", [](Node& n, const Attributes& a, T&) {
    auto& w = n.AddComponent<WrapContent>();
    w.itemSize = a.Float("item-size", 100);
    w.minIndex = a.Int("min", 0), w.maxIndex = a.Int("max", 0);
    w.cullContent = a.Bool("cull", true);
    Common(n, a, nullptr);
  });
}

void RegisterInputs() {
  using T = TemplateContext;
  Templates::RegisterElement("dropdown", [](Node& n, const Attributes& a, T&) {
    auto& s = AddSprite(n, a, "input");
    s.SetKind(SpriteKind::Sliced);
    Common(n, a, &s, {200, 44});
    auto& d = n.AddComponent<DropDown>();
    d.listSprite = a.Get("list-sprite", d.listSprite);
    d.itemSprite = a.Get("item-sprite", "");
    d.fontSize = a.Float("font-size", 20);
    // The caption must exist before SetItems, which writes the chosen item into it. The call also
    // replaces Caption's default size of 22 with the dropdown's 20.
    Caption(n, a, s.size() - Vec2{16, 4}, TextAlign::Center).SetFontSize(d.fontSize);
    d.SetItems(a.List("items"));
    // SetItems has already chosen the first item, and an index out of range leaves that choice
    // standing. Passing false keeps onChange silent while the screen is being built.
    if (a.Has("selected")) d.Select(a.Int("selected"), false);
  });
  Templates::RegisterElement("input", [](Node& n, const Attributes& a, T&) {
    auto& s = AddSprite(n, a, "input");
    s.SetKind(SpriteKind::Sliced);
    Common(n, a, &s, {260, 44});
    auto& in = n.AddComponent<TextInput>();
    in.placeholder = a.Get("placeholder");
    in.password = a.Bool("password", false);
    in.maxLength = a.Int("max-length", 0);
    Label& l = Caption(n, a, s.size() - Vec2{20, 4}, TextAlign::Left);
    l.SetOverflow(LabelOverflow::Clamp);
    // Caption has filled in the text attribute, which an input does not show; its contents come
    // from value, set below once the label exists.
    l.SetText("");
    if (a.Has("value")) in.SetValue(a.Get("value"));
  });
  Templates::RegisterElement("scene-view",
                             [](Node& n, const Attributes& a, T&) { Common(n, a, &n.AddComponent<SceneView>()); });
  Templates::RegisterElement("window", Window_);
}

}  // namespace

// May be called repeatedly: the flag lets only the first call register the elements, and later
// calls return at once.
void WidgetElements::Register() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterPictures();
  RegisterControls();
  RegisterLayouts();
  RegisterInputs();
}
