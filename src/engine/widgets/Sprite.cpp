/*
 * Turns atlas frames and whole textures into triangles for the UI's draw list. Names resolve
 * through one shared atlas list, and each widget's Build fills a SpriteDraw with size, pixel
 * transform and packed colour and hands it to BuildSprite. Setters only store a value and call
 * Changed; the geometry is made later. Sprite resolves its name once, in SetSprite, and holds on
 * to the result, while SpriteDigits looks its characters up again whenever it measures or draws.
 */
#include "engine/widgets/Sprite.h"

#include <algorithm>
#include <cmath>

namespace {
// A static inside the function is made on first use, so atlases can be added even while other
// globals are still being constructed.
std::vector<Ptr<Atlas>>& Atlases() {
  static std::vector<Ptr<Atlas>> list;
  return list;
}
}  // namespace

void UiAtlases::Add(Ptr<Atlas> atlas) {
  if (!atlas) return;
  // An atlas of the same name is replaced, and the new one goes to the end, where Find looks
  // first: adding a new "a" to [a, b] gives [b, a]. Sprites already set go on showing the old
  // atlas until SetSprite runs again.
  std::erase_if(Atlases(), [&](const Ptr<Atlas>& a) { return a->name() == atlas->name(); });
  Atlases().push_back(std::move(atlas));
  UiChanges::Touch();
}
// Drops the list's references only; a sprite that found its frame still owns its atlas through
// keep_.
void UiAtlases::Clear() { Atlases().clear(); }
const std::vector<Ptr<Atlas>>& UiAtlases::All() { return Atlases(); }

bool UiAtlases::Find(const std::string& name, Atlas*& atlas, const SpriteFrame*& frame) {
  auto& list = Atlases();
  // Walks backwards so that the newest atlas wins. On a miss both outputs stay untouched, so
  // callers may read them only after true.
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (const SpriteFrame* f = (*it)->Find(name)) {
      atlas = it->get(), frame = f;
      return true;
    }
  return false;
}

bool UiAtlases::Has(const std::string& name) {
  Atlas* a;
  const SpriteFrame* f;
  return Find(name, a, f);
}

// ---- Sprite ----------------------------------------------------------------------------------------------------

void Sprite::SetSprite(const std::string& name) {
  name_ = name;
  // Cleared first because Find writes nothing on a miss: the name then stays with a null frame,
  // which is how missingSprite knows to report it.
  atlas_ = nullptr, frame_ = nullptr, keep_ = nullptr;
  if (!name.empty() && UiAtlases::Find(name, atlas_, frame_)) {
    // Find gives a bare pointer, so the owning Ptr is looked up here. Without it, replacing the
    // atlas in the list could free the frame that Build reads.
    for (auto& a : UiAtlases::All())
      if (a.get() == atlas_) keep_ = a;  // the atlas stays while this sprite shows it
    // A page that left (or was never read) starts reading now, while the screen that shows it is made.
    if (Node* n = nodePtr(); n && n->activeInHierarchy()) atlas_->texture(*frame_)->Prefetch();
  }
  Changed();
}

void Sprite::SetKind(SpriteKind k) {
  draw_.kind = k;
  Changed();
}
void Sprite::SetFill(FillMethod m, bool invert) {
  draw_.fill = m, draw_.fillInvert = invert;
  // Choosing a fill also changes the kind, so a SetKind that should win has to come after this
  // call.
  if (draw_.kind != SpriteKind::Filled) draw_.kind = SpriteKind::Filled;
  Changed();
}
void Sprite::SetFillAmount(float a) {
  // Clamped before the comparison, so 1.3 given to a full bar counts as 1 and causes no rebuild.
  a = Mathf::Clamp01(a);
  if (a == draw_.fillAmount) return;
  draw_.fillAmount = a;
  Changed();
}
void Sprite::SetFlip(SpriteFlip f) {
  draw_.flip = f;
  Changed();
}
void Sprite::SetGrey(bool g) {
  draw_.grey = g ? 1.f : 0.f;
  Changed();
}
void Sprite::SetRound(bool r) {
  draw_.round = r;
  Changed();
}

Vec2 Sprite::NaturalSize() const {
  if (!frame_) return size();
  // Frame pixels times the atlas's scale: 64 pixels at a unitScale of 0.5 measure 32 units.
  return {frame_->w * atlas_->unitScale, frame_->h * atlas_->unitScale};
}

Texture* Sprite::texture() const { return frame_ ? atlas_->texture(*frame_).get() : nullptr; }

void Sprite::Build(Geometry& out, const WidgetBuild& b) {
  if (!frame_) return;  // a missing sprite draws nothing; the layout report names it
  // A copy, so that the size, transform and colour of this build never leak into the stored
  // settings.
  SpriteDraw d = draw_;
  Rect r = LocalRect();
  d.width = r.w, d.height = r.h;
  d.transform = b.toPixels * Affine2::Translate(r.x, r.y);
  d.frame = frame_;
  const Texture& page = *atlas_->texture(*frame_);
  d.textureWidth = page.width(), d.textureHeight = page.height();
  // Borders scale with the sprite's pixels, not its size: corners stay round however wide the panel is.
  d.borderScale = atlas_->unitScale;
  Color c = color();
  // The alphas multiply: a widget at 0.5 in a panel at 0.5 draws at 0.25.
  c.a *= b.alpha;
  d.rgba = PackColor(c);
  BuildSprite(d, out);
}

// ---- Picture ---------------------------------------------------------------------------------------------------

void Picture::SetTexture(Ptr<Texture> t) {
  texture_ = std::move(t);
  Changed();
}
void Picture::SetFlip(SpriteFlip f) {
  flip_ = f;
  Changed();
}
void Picture::SetGrey(bool g) {
  grey_ = g;
  Changed();
}
void Picture::SetRound(bool r) {
  round_ = r;
  Changed();
}
void Picture::SetCover(bool c) {
  cover_ = c;
  Changed();
}

Rect Picture::ShownPart() const {
  if (!texture_) return {};
  const float tw = float(texture_->width()), th = float(texture_->height());
  const Rect r = LocalRect();
  // A side of zero would divide by zero below, so such cases take the whole picture.
  if (!cover_ || tw <= 0 || th <= 0 || r.w <= 0 || r.h <= 0) return {0, 0, tw, th};
  // The widest part of the widget's shape that the picture holds, about the picture's middle.
  if (r.w * th > tw * r.h) {
    // Widget wider in shape than the picture: a 100x100 picture in a 200x100 widget keeps its full
    // width and a height of 50, from y 25.
    const float h = tw * r.h / r.w;
    return {0, (th - h) / 2, tw, h};
  }
  // Otherwise the sides are cut: a 200x100 picture in a 100x100 widget shows a width of 100, from
  // x 50.
  const float w = th * r.w / r.h;
  return {(tw - w) / 2, 0, w, th};
}

Vec2 Picture::NaturalSize() const {
  return texture_ ? Vec2{float(texture_->width()), float(texture_->height())} : size();
}

void Picture::Build(Geometry& out, const WidgetBuild& b) {
  if (!texture_) return;
  SpriteDraw d;
  Rect r = LocalRect();
  d.width = r.w, d.height = r.h;
  d.transform = b.toPixels * Affine2::Translate(r.x, r.y);
  d.textureWidth = texture_->width(), d.textureHeight = texture_->height();
  if (cover_) {
    const Rect part = ShownPart();
    // The frame is passed by pointer, so the rounded part lives in a member that is still there
    // when BuildSprite reads it after this block.
    shown_.x = int(std::lround(part.x)), shown_.y = int(std::lround(part.y));
    shown_.w = int(std::lround(part.w)), shown_.h = int(std::lround(part.h));
    d.frame = &shown_;
  }
  d.upsideDown = texture_->upsideDown();
  d.flip = flip_;
  d.grey = grey_ ? 1.f : 0.f;
  d.round = round_;
  Color c = color();
  c.a *= b.alpha;
  d.rgba = PackColor(c);
  BuildSprite(d, out);
}

// ---- SpriteDigits ----------------------------------------------------------------------------------------------

void SpriteDigits::SetPrefix(const std::string& p) {
  prefix_ = p;
  Changed();
}
void SpriteDigits::SetValue(const std::string& v) {
  // Setting the same text every frame costs no rebuild.
  if (v == value_) return;
  value_ = v;
  Changed();
}
void SpriteDigits::SetSpacing(float u) {
  spacing_ = u;
  Changed();
}

Texture* SpriteDigits::texture() const {
  Atlas* a;
  const SpriteFrame* f;
  for (char c : value_)
    if (UiAtlases::Find(prefix_ + c, a, f)) return a->texture(*f).get();
  return nullptr;
}

std::string SpriteDigits::missingSprite() const {
  for (char c : value_)
    if (!UiAtlases::Has(prefix_ + c)) return prefix_ + c;
  return {};
}

Vec2 SpriteDigits::NaturalSize() const {
  float w = 0, h = height();
  Atlas* a;
  const SpriteFrame* f;
  // Each digit keeps its frame's shape at the widget's height. Three 20x40 frames at height 20
  // with spacing 2 add 12 each, 36 in all, and the gap after the last comes off below, leaving 34.
  // An empty value would go negative there, hence the floor at 0.
  for (char c : value_)
    if (UiAtlases::Find(prefix_ + c, a, f)) w += h * f->w / std::max(1, f->h) + spacing_;
  return {std::max(0.f, w - spacing_), h};
}

void SpriteDigits::Build(Geometry& out, const WidgetBuild& b) {
  Rect r = LocalRect();
  float total = NaturalSize().x;
  // Centres the number: 34 units in a width of 100 start 33 in, and a number too wide hangs over
  // both ends equally.
  float x = r.x + (r.w - total) / 2;
  Color col = color();
  col.a *= b.alpha;
  Atlas* a;
  const SpriteFrame* f;
  // The digits draw from one picture, the first one's: a digit on another page would show that page's pixels.
  const Texture* drawn = texture();
  for (char c : value_) {
    // Skipped characters leave no gap, since x moves on only after a digit is drawn.
    if (!UiAtlases::Find(prefix_ + c, a, f) || a->texture(*f).get() != drawn) continue;
    float w = r.h * f->w / std::max(1, f->h);
    SpriteDraw d;
    d.width = w, d.height = r.h;
    d.transform = b.toPixels * Affine2::Translate(x, r.y);
    d.frame = f;
    d.textureWidth = drawn->width(), d.textureHeight = drawn->height();
    d.rgba = PackColor(col);
    BuildSprite(d, out);
    x += w + spacing_;
  }
}
