#include "ui/AppearEffect.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "core/Log.h"
#include "engine/base/Log.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/UiPart.h"
#include "engine/widgets/UiRoot.h"
#include "engine/widgets/Widget.h"
#include "ui/BaseController.h"
#include "ui/UiHooks.h"

namespace {

const KeyCurve& ShrinkCurve() {
  static const KeyCurve curve{{0, 0, 0, 0}, {0.4f, 0.25f, 0, 0}, {0.85f, 1.2f, 0, 0}, {1, 1, 0, 0}};
  return curve;
}

Fadable& FadeTarget(Node& go) { return go.GetOrAddComponent<Panel>(); }

void KillOld(Tween& old) {
  old.Kill();
  old = {};
}

constexpr float kShrinkStart = 0.2f;

// A pop-up that grows in from a fifth of its size does not yet cover what it will cover, so a touch there, however
// soon after it opened, would reach the screen below: a second tap on the button that opened it presses that
// button again. The shield is a hit area on the pop-up over the whole area its touch-taking parts cover when grown,
// held at that size on screen while the pop-up is smaller, and switched off once it has grown. A tap that the
// shield takes is the player's tap on the pop-up: it is kept and, once the pop-up has grown, given to what the
// pop-up then has at that point, so a tap on the backdrop still closes it and one on a button presses it. A tap on
// the button that opened the pop-up is not: it is the second tap of a double tap, and must not answer a pop-up
// that the player has not seen yet (a one-button dialog whose backdrop is its button); the shield only swallows it.
class GrowShield : public HitArea {
 public:
  Rect grown;              // in the pop-up's own units
  std::vector<Vec2> taps;  // window pixels, in the order taken
  Ref<Node> opener;        // what took the press before the pop-up began to grow
  void Fit(float scale) {
    bool on = scale < 1;
    if (on) {
      float s = std::max(scale, 1e-3f);
      size = {grown.w / s, grown.h / s};
      offset = grown.Center() * (1 / s);
    }
    const bool grownNow = !on && enabled();
    if (on != enabled()) SetEnabled(on);
    UiChanges::Touch();
    if (grownNow) GiveTaps();
  }
  void GiveTaps() {
    std::vector<Vec2> kept = std::exchange(taps, {});
    UiRoot* root = UiRoot::For(node());
    if (!root) return;
    for (Vec2 px : kept) root->Tap(px);
  }
};

// Takes the clicks that land on the shield itself while it is up.
class GrowTapKeeper : public Component, public PointerReceiver {
 public:
  bool OnPointer(PointerKind kind, const PointerInfo& p) override {
    GrowShield* shield = node().GetComponent<GrowShield>();
    if (!shield || !shield->enabled() || p.hit != &node()) return false;
    if (kind == PointerKind::Click && !OnOpener(*shield, p.pixel)) shield->taps.push_back(p.pixel);
    return kind == PointerKind::Click || kind == PointerKind::Press || kind == PointerKind::Release;
  }

 private:
  // Whether, but for the pop-up, the tap would land on what opened it.
  bool OnOpener(const GrowShield& shield, Vec2 pixel) {
    UiRoot* root = UiRoot::For(node());
    Node* below = shield.opener && root ? root->HitTest(pixel, &node()) : nullptr;
    return below && below->IsChildOf(*shield.opener);  // the opener itself counts
  }
};

// The bounds, in `go`'s own units, of everything below it that takes touches; empty when nothing does.
Rect TouchBounds(Node& go) {
  const Mat4 toGo = go.worldToLocal();
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool any = false;
  std::function<void(Node&)> visit = [&](Node& n) {
    if (&n != &go && !n.activeSelf()) return;
    UiParts parts = PartsOf(n);
    bool takes = parts.hitArea ? parts.hitArea->block && !dynamic_cast<GrowShield*>(parts.hitArea) : parts.receiver;
    Rect r = parts.widget ? parts.widget->LocalRect() : Rect{};
    if (parts.hitArea && parts.hitArea->size.x > 0)
      r = {parts.hitArea->offset.x - parts.hitArea->size.x / 2, parts.hitArea->offset.y - parts.hitArea->size.y / 2,
           parts.hitArea->size.x, parts.hitArea->size.y};
    if (takes && r.w > 0 && r.h > 0) {
      const Mat4 m = toGo * n.localToWorld();
      for (Vec2 c : {Vec2{r.x, r.y}, Vec2{r.xMax(), r.y}, Vec2{r.x, r.yMax()}, Vec2{r.xMax(), r.yMax()}}) {
        Vec3 p = m.MultiplyPoint({c.x, c.y, 0});
        if (!any) x0 = x1 = p.x, y0 = y1 = p.y, any = true;
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
      }
    }
    for (auto& ch : n.children()) visit(*ch);
  };
  visit(go);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Whether the pop-up has a shield up while it grows (none when nothing in it takes touches).
bool RaiseShield(Node& go) {
  GrowShield* shield = go.GetComponent<GrowShield>();
  if (shield) shield->SetEnabled(false);  // its own area must not count
  Rect grown = TouchBounds(go);
  if (grown.w <= 0 || grown.h <= 0) return false;
  if (!shield) {
    shield = &go.AddComponent<GrowShield>();
    go.AddComponent<GrowTapKeeper>();
  }
  shield->taps.clear();
  UiRoot* root = UiRoot::For(go);
  shield->opener = Ref<Node>(root ? root->LastPressed() : nullptr);
  shield->grown = grown;
  shield->Fit(go.localScale().x);
  return true;
}

// A "Mask" child (the dimming backdrop) at a window scale: drawn against the window's scale, so that it covers what
// it covers at full size from the first frame; its touches stay those it would take growing with the window (a
// backdrop that is a button answers a pop-up only where the player sees the pop-up).
void FitMask(Node& mask, float scale) {
  const bool growing = scale < 1;
  mask.SetLocalScale(Vec3::One() * (growing ? 1 / std::max(scale, 1e-3f) : 1));
  HitArea* touches = mask.GetComponent<HitArea>();
  if (!growing) {
    if (touches) touches->size = touches->offset = {};
    return;
  }
  Widget* w = mask.GetComponent<Widget>();
  if (!w || !(touches || mask.GetComponent<PointerReceiver>())) return;
  if (!touches) touches = &mask.AddComponent<HitArea>();
  const Rect r = w->LocalRect();
  touches->size = Vec2{r.w, r.h} * scale;
  touches->offset = r.Center() * scale;
}

// While a pop-up grows, its shield and its backdrop follow its scale. The shield goes last: grown, it gives the
// taps it kept, and one of them may close the pop-up or take its scene away (a log-out).
void FollowGrowth(Node& go, Tween& growth, bool shielded) {
  Ref<Node> target(&go);
  auto follow = [target, shielded] {
    if (!target) return;
    const float scale = target->localScale().x;
    if (Node* mask = target->Find("Mask")) FitMask(*mask, scale);
    if (GrowShield* s = target->GetComponent<GrowShield>(); s && shielded) s->Fit(scale);
  };
  follow();
  growth.OnUpdate(Callback<>(follow));
}

void LowerShield(Node& go) {
  // Closing while it grows: the taps it kept are for a pop-up that is going.
  if (GrowShield* shield = go.GetComponent<GrowShield>(); shield && shield->enabled()) {
    shield->taps.clear();
    shield->SetEnabled(false);
  }
}

}  // namespace

bool& AppearEffect::ScreenEffectsOn() {
  static bool on = false;
  return on;
}

AppearEffect AppearEffect::Find(const BaseView* view) {
  if (!ScreenEffectsOn()) return {AppearType::NONE};
  return FindForce(view);
}

AppearEffect AppearEffect::FindForce(const BaseView* view) {
  if (view && view->effect) return *view->effect;
  return {};
}

float AppearEffect::checkDefault(bool isIn, float defaultDuration) const {
  float d = isIn ? inDuration : outDuration;
  return d == 0 ? defaultDuration : d;
}

Tween AppearEffect::TurnIn(Node& go, Tween& old, float duration) const {
  KillOld(old);
  if (type == AppearType::FADE) {
    Fadable& f = FadeTarget(go);
    f.SetAlpha(0.1f);
    old = Tweens::Fade(f, 1, duration ? duration : checkDefault(true, kFadeIn));
  } else if (type == AppearType::SHRINK) {
    go.SetLocalScale(Vec3::One() * kShrinkStart);
    old = Tweens::ScaleTo(go, 1.f, duration ? duration : checkDefault(true, kShrinkIn)).SetEase(ShrinkCurve());
    FollowGrowth(go, old, RaiseShield(go));
  } else {
    return {};
  }
  if (withSound) UiHooks::PlaySound("uiCommon/OpenPanel");
  return old;
}

Tween AppearEffect::TurnOut(Node& go, Tween& old) const {
  KillOld(old);
  LowerShield(go);
  // Each leaves from the full look, also when it cuts an opening effect short.
  if (type == AppearType::FADE) {
    Fadable& f = FadeTarget(go);
    f.SetAlpha(1);
    old = Tweens::Fade(f, 0.1f, checkDefault(false, kFadeOut));
  }
  if (type != AppearType::FADE && type != AppearType::SHRINK) return {};
  Log::b("NNNNN:" + go.name);
  if (type == AppearType::SHRINK) {
    // The shrink-out takes the in-duration; a "Mask" child grows as its parent shrinks, so the backdrop keeps
    // its size on screen.
    float d = checkDefault(true, kShrinkOut);
    go.SetLocalScale(Vec3::One());
    old = Tweens::ScaleTo(go, 0.05f, d);
    if (Node* mask = go.Find("Mask")) {
      Log::b("Remove mask");
      FitMask(*mask, 1);  // an opening cut short leaves the backdrop as at full size
      Tweens::ScaleTo(*mask, 20.f, d);
    }
  }
  return old;
}

Tween AppearEffect::EasyTurnIn(Node& go, Tween& old) const {
  go.SetActive(true);
  return TurnIn(go, old);
}

Tween AppearEffect::EasyTurnOut(Node& go, Tween& old) const {
  Tween t = TurnOut(go, old);
  Ref<Node> target(&go);
  bool destroy = autoDestroy;
  auto finish = [target, destroy] {
    if (!target) return;
    if (destroy)
      Destroy(target);
    else
      target->SetActive(false);
  };
  if (!t.IsActive()) {
    finish();
    return {};
  }
  t.OnComplete(Callback<>(finish));
  return t;
}

void NextFrameEvent::InitView(Callback<> back) {
  callevent_ = std::move(back);
  isNextEvent = true;
}

void NextFrameEvent::Update() {
  if (!isNextEvent) return;
  if (NextEventCount == 0) {
    NextEventCount = 1;
    return;
  }
  isNextEvent = false;
  if (callevent_) callevent_();
  Destroy(Ref<Component>(this));
}
