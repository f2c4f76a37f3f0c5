// Label: text in a box. Colour tags ("[956A44]...[-]", 6 or 8 digits), Chinese line breaking, alignment, an
// outline, and a choice of what happens when the text does not fit: shrink it (down to 15 units at most, after
// which it counts as overflowing), cut it, grow the box's height, or size the box to the text. Glyphs are made at the
// pixel size the label is drawn at. A Typewriter shows the text a character at a time.
#pragma once
#include <string>

#include "engine/base/Ptr.h"
#include "engine/render/text/TextLayout.h"
#include "engine/scene/Signal.h"
#include "engine/widgets/Widget.h"

enum class LabelOverflow { Shrink, Clamp, ResizeHeight, ResizeFreely };

class Label : public Widget {
 public:
  const std::string& text() const { return text_; }
  void SetText(const std::string& text);
  float fontSize() const { return fontSize_; }
  void SetFontSize(float units);
  TextAlign align() const { return align_; }
  void SetAlign(TextAlign a);
  LabelOverflow overflow() const { return overflow_; }
  void SetOverflow(LabelOverflow o);
  // Outline width in design units (0 none) and colour.
  void SetOutline(float width, const Color& color);
  float outlineWidth() const { return outline_; }
  const Color& outlineColor() const { return outlineColor_; }
  void SetSpacing(float x, float y);
  void SetMaxLines(int lines);
  // Colour tags on (the default) or shown as they stand.
  void SetTagsEnabled(bool on);

  // Typewriter: how many characters show (-1 all).
  void SetVisibleChars(int count);
  int visibleChars() const { return visible_; }
  int charCount();
  // The text's size in design units at the current scale (after shrinking), and its line count.
  Vec2 printedSize();

  Vec2 NaturalSize() const override;
  bool isText() const override { return true; }
  Texture* texture() const override;
  void PrepareLayout(float pixelScale) override;
  void PrefetchLayout(float pixelScale) override;
  void Build(Geometry& out, const WidgetBuild& b) override;
  const char* kind() const override { return "label"; }
  std::string shownText() const override;
  bool overflowing() const override { return overflow_flag_; }

 private:
  void Relayout(float pixelScale);
  // The settings of the text at a scale before any shrinking, and at the design size (scale 1) for a size given.
  TextSettings SettingsAt(float pixelScale) const;
  TextSettings DesignSettings(const TextSettings& at) const;
  int MinShrinkUnits() const;
  void Restyle();
  void TextChanged();
  std::string text_;
  float fontSize_ = 20;
  float outline_ = 0;
  Color outlineColor_ = Color::Black();
  float spacingX_ = 0, spacingY_ = 0;
  int maxLines_ = 0;
  TextAlign align_ = TextAlign::Left;
  LabelOverflow overflow_ = LabelOverflow::Shrink;
  bool tags_ = true;
  int visible_ = -1;

  // The parsed text and its line breaks, kept until the text, its colour or the tags setting change.
  StyledText styled_;
  std::vector<uint8_t> breaks_;
  bool styledValid_ = false;
  Color styledColor_;
  // The last layout and what it was made for.
  TextLayoutResult layout_;
  bool layoutDirty_ = true;
  float laidScale_ = 0;
  Vec2 laidSize_;
  int laidPixelSize_ = 0;
  bool overflow_flag_ = false;
};

// Reveals its label's text a few characters at a time; `onFinished` when all show.
class Typewriter : public Component {
 public:
  float charsPerSecond = 20;
  Signal<> onFinished;
  void Restart();
  void Finish();
  bool finished() const { return done_; }

 protected:
  void OnEnable() override { Restart(); }
  void Update() override;

 private:
  float shown_ = 0;
  bool done_ = false;
};
