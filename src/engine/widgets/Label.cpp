#include "engine/widgets/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/text/Font.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/widgets/UiRoot.h"

namespace {
// Shrinking stops at the look's smallest text (15 units, or the label's own size if it asks for less): text that
// still does not fit is reported as overflowing, so a box too small for its text shows up instead of going unread.
constexpr float kMinShrinkUnits = 15;
}  // namespace

void Label::TextChanged() {
  layoutDirty_ = true;
  styledValid_ = false;
  Changed();
}

void Label::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  TextChanged();
}
void Label::SetFontSize(float u) {
  if (u == fontSize_) return;
  fontSize_ = std::max(1.f, u);
  TextChanged();
}
void Label::SetAlign(TextAlign a) {
  if (a != align_) align_ = a, TextChanged();
}
void Label::SetOverflow(LabelOverflow o) {
  if (o != overflow_) overflow_ = o, TextChanged();
}
void Label::SetOutline(float width, const Color& color) {
  outline_ = std::max(0.f, width), outlineColor_ = color, TextChanged();
}
void Label::SetSpacing(float x, float y) { spacingX_ = x, spacingY_ = y, TextChanged(); }
void Label::SetMaxLines(int lines) { maxLines_ = std::max(0, lines), TextChanged(); }
void Label::SetTagsEnabled(bool on) { tags_ = on, TextChanged(); }

void Label::SetVisibleChars(int count) {
  if (count == visible_) return;
  visible_ = count;
  Changed();
}

Texture* Label::texture() const { return Font::Atlas(); }

std::string Label::shownText() const { return tags_ ? StyledText::StripTags(text_) : text_; }

static float CurrentScale(const Label& l) {
  UiRoot* r = l.nodePtr() ? UiRoot::For(l.node()) : nullptr;
  return (r ? r->scale() : 1) * (l.nodePtr() ? l.node().lossyScale().x : 1);
}

int Label::charCount() {
  Relayout(laidScale_ > 0 ? laidScale_ : CurrentScale(*this));
  return layout_.chars;
}
Vec2 Label::printedSize() {
  float s = laidScale_ > 0 ? laidScale_ : CurrentScale(*this);
  Relayout(s);
  return {layout_.width / s, layout_.height / s};
}
Vec2 Label::NaturalSize() const {
  auto* self = const_cast<Label*>(this);
  float s = laidScale_ > 0 ? laidScale_ : CurrentScale(*this);
  self->Relayout(s);
  return {std::ceil(layout_.width / s), std::ceil(layout_.height / s)};
}

void Label::PrepareLayout(float pixelScale) { Relayout(pixelScale); }

// The glyphs of a layout to come, at the size it is first tried at, start on the font's helper threads: the layout
// pass then finds most of them made. A shrinking label whose box is too low for a line at its size starts instead
// at the first size whose line fits, where it will be measured (at the design size) and most likely drawn; one that
// goes on shrinking past it draws at a smaller size, and those glyphs go unused.
void Label::PrefetchLayout(float scale) {
  if (scale <= 0) scale = 1;
  Restyle();
  const bool sameScale = std::fabs(scale - laidScale_) <= 1e-4f * scale;
  if (!layoutDirty_ && sameScale) return;
  TextSettings st = SettingsAt(scale);
  Font& font = *Font::Default();
  if (overflow_ == LabelOverflow::Shrink && LeastHeight(st) > height() * scale + 0.5f) {
    if (std::fabs(scale - 1.f) > 1e-4f) {
      TextSettings design = DesignSettings(st);
      const int minUnits = MinShrinkUnits();
      while (LeastHeight(design) > height() + 0.5f && design.pixelSize > minUnits)
        design.pixelSize = std::max(minUnits, static_cast<int>(design.pixelSize * 0.9f));
      for (char32_t cp : styled_.chars) font.Prefetch(cp, design.pixelSize);
      st.pixelSize = std::max(1, static_cast<int>(std::lround(design.pixelSize * scale)));
    } else {
      const int minPixels = std::max(1, static_cast<int>(std::lround(std::min(fontSize_, kMinShrinkUnits) * scale)));
      while (LeastHeight(st) > height() * scale + 0.5f && st.pixelSize > minPixels)
        st.pixelSize = std::max(minPixels, static_cast<int>(st.pixelSize * 0.9f));
    }
  }
  for (char32_t cp : styled_.chars) font.Prefetch(cp, st.pixelSize);
}

void Label::Restyle() {
  if (!styledValid_ || !(styledColor_ == color())) {
    styled_ = StyledText::Parse(text_, color(), tags_);
    breaks_.clear();
    styledColor_ = color();
    styledValid_ = true;
    layoutDirty_ = true;
  }
}

// Lays the text out for this scale and box. Shrink tries smaller pixel sizes until the text fits; the resize modes
// set the box from the text (which the anchors then see).
TextSettings Label::SettingsAt(float scale) const {
  TextSettings st;
  st.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * scale)));
  st.outline = outline_ > 0 ? std::max(1, static_cast<int>(std::lround(outline_ * scale))) : 0;
  st.outlineColor = outlineColor_;
  st.spacingX = spacingX_ * scale, st.spacingY = spacingY_ * scale;
  st.align = align_;
  st.maxLines = maxLines_;
  if (overflow_ != LabelOverflow::ResizeFreely) st.maxWidth = std::max(1.f, width() * scale - 2.f * st.outline);
  return st;
}

TextSettings Label::DesignSettings(const TextSettings& at) const {
  TextSettings design = at;
  design.measureOnly = true;
  design.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_)));
  design.outline = outline_ > 0 ? std::max(1, static_cast<int>(std::lround(outline_))) : 0;
  design.spacingX = spacingX_, design.spacingY = spacingY_;
  design.maxWidth = std::max(1.f, width() - 2.f * design.outline);
  return design;
}

int Label::MinShrinkUnits() const {
  return std::max(1, static_cast<int>(std::lround(std::min(fontSize_, kMinShrinkUnits))));
}

void Label::Relayout(float scale) {
  if (scale <= 0) scale = 1;
  Restyle();
  // The scale from the layout pass and the one from drawing may differ in the last bit.
  bool sameScale = std::fabs(scale - laidScale_) <= 1e-4f * scale;
  if (!layoutDirty_ && sameScale && size() == laidSize_ && layout_.atlasGeneration == Font::AtlasGeneration()) return;
  const StyledText& styled = styled_;
  TextSettings st = SettingsAt(scale);
  float boxW = width() * scale, boxH = height() * scale;
  // Lines cut by the line limit count as not fitting: a one-line label shrinks until its text is one line.
  auto over = [](const TextLayoutResult& l, float w, float h) {
    return l.clipped || l.height > h + 0.5f || l.width > w + 0.5f;
  };
  // A size at which the box cannot hold even one line does not fit, whatever the text: it is not measured, and a
  // shrinking label makes no glyph at it (the hall's captions, two lines' worth of font in a box of one).
  auto overAt = [&](const TextSettings& t, float w, float h, std::vector<uint8_t>* breaks) {
    return LeastHeight(t) > h + 0.5f || over(LayoutText(styled, t, breaks), w, h);
  };
  const bool shrinks = overflow_ == LabelOverflow::Shrink;
  const bool tooLow = shrinks && LeastHeight(st) > boxH + 0.5f;
  if (!tooLow) layout_ = LayoutText(styled, st, &breaks_);
  overflow_flag_ = false;
  const int minUnits = MinShrinkUnits();
  const bool fitting = shrinks || overflow_ == LabelOverflow::Clamp;
  const bool byDesign = fitting && std::fabs(scale - 1.f) > 1e-4f && (tooLow || over(layout_, boxW, boxH));
  if (byDesign) {  // Whether the text fits, and how far it shrinks, is decided at the design size: line heights,
                   // advances and the
    // outline are whole pixels, and at a scale that is not a whole number their rounding can pass a box that the
    // text fills exactly in design units. So the same text looks and counts alike in every window size.
    TextSettings design = DesignSettings(st);
    bool overAtDesign = overAt(design, width(), height(), nullptr);
    if (shrinks) {
      while (overAtDesign && design.pixelSize > minUnits) {
        design.pixelSize = std::max(minUnits, static_cast<int>(design.pixelSize * 0.9f));
        overAtDesign = overAt(design, width(), height(), nullptr);
      }
      st.pixelSize = std::max(1, static_cast<int>(std::lround(design.pixelSize * scale)));
      layout_ = LayoutText(styled, st, &breaks_);
    }
    overflow_flag_ = overAtDesign;
  } else if (shrinks) {
    int minPixels = std::max(1, static_cast<int>(std::lround(std::min(fontSize_, kMinShrinkUnits) * scale)));
    // The sizes tried on the way are only measured: their glyphs would never be drawn.
    if ((tooLow || over(layout_, boxW, boxH)) && st.pixelSize > minPixels) {
      TextSettings trial = st;
      trial.measureOnly = true;
      do {
        trial.pixelSize = std::max(minPixels, static_cast<int>(trial.pixelSize * 0.9f));
      } while (overAt(trial, boxW, boxH, &breaks_) && trial.pixelSize > minPixels);
      st.pixelSize = trial.pixelSize;
      layout_ = LayoutText(styled, st, &breaks_);
    } else if (tooLow) {
      layout_ = LayoutText(styled, st, &breaks_);  // as small as it goes
    }
    overflow_flag_ = over(layout_, boxW, boxH);
  } else if (overflow_ == LabelOverflow::Clamp) {
    overflow_flag_ = over(layout_, boxW, boxH);
  }
  if (!byDesign) overflow_flag_ = overflow_flag_ || layout_.clipped;
  laidPixelSize_ = st.pixelSize;
  laidScale_ = scale;
  layoutDirty_ = false;
  if (overflow_ == LabelOverflow::ResizeFreely)
    SetSize({std::ceil(layout_.width / scale), std::ceil(layout_.height / scale)});
  else if (overflow_ == LabelOverflow::ResizeHeight)
    SetHeight(std::ceil(layout_.height / scale));
  laidSize_ = size();
  Changed();
}

void Label::Build(Geometry& out, const WidgetBuild& b) {
  Relayout(b.pixelScale);
  Rect r = LocalRect();
  float s = b.pixelScale;
  float boxW = r.w * s, boxH = r.h * s;
  // Text pixels (y down, from the block's top-left) to window pixels.
  float blockW = overflow_ == LabelOverflow::ResizeFreely ? layout_.width : boxW;
  float dx = std::round((boxW - blockW) / 2), dy = std::round((boxH - layout_.height) / 2);
  if (overflow_ == LabelOverflow::Clamp && layout_.height > boxH) dy = 0;  // cut text keeps its first lines
  Affine2 m =
      b.toPixels * Affine2::Translate(r.x, r.yMax()) * Affine2::Scale(1 / s, -1 / s) * Affine2::Translate(dx, dy);
  if (m.AxisAligned()) m.tx = std::round(m.tx), m.ty = std::round(m.ty);  // whole pixels keep glyphs sharp
  float alpha = b.alpha;
  out.vertices.reserve(layout_.quads.size() * 4);
  out.indices.reserve(layout_.quads.size() * 6);
  for (const TextQuad& q : layout_.quads) {
    if (visible_ >= 0 && q.charIndex >= visible_) continue;
    Color c = q.color;
    c.a *= alpha;
    out.Quad(m, {q.x, q.y + q.h}, {q.x + q.w, q.y}, {q.u0, q.v1}, {q.u1, q.v0}, PackColor(c), 0);
  }
}

void Typewriter::Restart() {
  shown_ = 0;
  done_ = false;
  if (Label* l = node().GetComponent<Label>()) l->SetVisibleChars(0);
}

void Typewriter::Finish() {
  if (Label* l = node().GetComponent<Label>()) l->SetVisibleChars(-1);
  if (!done_) {
    done_ = true;
    onFinished();
  }
}

void Typewriter::Update() {
  if (done_) return;
  Label* l = node().GetComponent<Label>();
  if (!l) return;
  shown_ += charsPerSecond * Time::deltaTime();
  if (static_cast<int>(shown_) >= l->charCount()) return Finish();
  l->SetVisibleChars(static_cast<int>(shown_));
}
