// Pictures in the UI. Sprite draws a named sprite from the registered atlases (plain, nine-slice or filled; flipped;
// grey); Picture draws a whole texture (a downloaded head, a 3D view's render target); SpriteDigits writes a number
// with one sprite per character. UiAtlases is where screens find sprites by name, and where a missing one is noted
// for the layout report.
#pragma once
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteMesh.h"
#include "engine/widgets/Widget.h"

namespace UiAtlases {
void Add(Ptr<Atlas> atlas);
void Clear();
const std::vector<Ptr<Atlas>>& All();
// The sprite of that name in the last added atlas that has it; false when none does.
bool Find(const std::string& name, Atlas*& atlas, const SpriteFrame*& frame);
bool Has(const std::string& name);
}  // namespace UiAtlases

class Sprite : public Widget {
 public:
  const std::string& spriteName() const { return name_; }
  // Looks the sprite up in the registered atlases (the last one added wins).
  void SetSprite(const std::string& name);
  bool hasSprite() const { return frame_ != nullptr; }

  SpriteKind spriteKind() const { return draw_.kind; }
  void SetKind(SpriteKind k);
  void SetFill(FillMethod method, bool invert = false);
  float fillAmount() const { return draw_.fillAmount; }
  void SetFillAmount(float amount);
  void SetFlip(SpriteFlip f);
  bool grey() const { return draw_.grey > 0; }
  void SetGrey(bool grey);
  // Round: only the ellipse inside the widget shows (a head in a round frame).
  bool round() const { return draw_.round; }
  void SetRound(bool round);

  Vec2 NaturalSize() const override;
  Texture* texture() const override;
  void Build(Geometry& out, const WidgetBuild& b) override;
  const char* kind() const override { return "sprite"; }
  std::string shownText() const override { return name_; }
  std::string missingSprite() const override { return frame_ || name_.empty() ? std::string() : name_; }

 private:
  std::string name_;
  Atlas* atlas_ = nullptr;
  Ptr<Atlas> keep_;
  const SpriteFrame* frame_ = nullptr;
  SpriteDraw draw_;
};

class Picture : public Widget {
 public:
  const Ptr<Texture>& picture() const { return texture_; }
  void SetTexture(Ptr<Texture> texture);
  void SetFlip(SpriteFlip f);
  void SetGrey(bool grey);
  bool grey() const { return grey_; }
  // Round: only the ellipse inside the widget shows (a head in a round frame).
  bool round() const { return round_; }
  void SetRound(bool round);
  // Cover: the picture keeps its shape and fills the widget, what lies beyond the widget's shape cut off evenly
  // from both sides (a backdrop on a screen of another shape); otherwise it is stretched to the widget.
  void SetCover(bool cover);
  bool cover() const { return cover_; }
  // The part of the picture that is drawn, in its pixels from the top-left: all of it unless it covers.
  Rect ShownPart() const;

  Vec2 NaturalSize() const override;
  Texture* texture() const override { return texture_.get(); }
  void Build(Geometry& out, const WidgetBuild& b) override;
  const char* kind() const override { return "picture"; }

 private:
  Ptr<Texture> texture_;
  SpriteFlip flip_ = SpriteFlip::None;
  bool grey_ = false;
  bool round_ = false;
  bool cover_ = false;
  SpriteFrame shown_;
};

// A number (or any text of digits and a few signs) drawn with sprites named prefix + character: "num_1",
// "num_+". The widget's height sets the digit height; the width follows.
class SpriteDigits : public Widget {
 public:
  void SetPrefix(const std::string& prefix);
  void SetValue(const std::string& text);
  const std::string& value() const { return value_; }
  void SetSpacing(float units);

  Vec2 NaturalSize() const override;
  Texture* texture() const override;
  void Build(Geometry& out, const WidgetBuild& b) override;
  const char* kind() const override { return "digits"; }
  std::string shownText() const override { return value_; }
  std::string missingSprite() const override;

 private:
  std::string prefix_ = "num_", value_;
  float spacing_ = 0;
};
