#include "ui/AppearEffect.h"

#include "core/Log.h"
#include "engine/base/Log.h"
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
    go.SetLocalScale(Vec3::One() * 0.2f);
    old = Tweens::ScaleTo(go, 1.f, duration ? duration : checkDefault(true, kShrinkIn)).SetEase(ShrinkCurve());
  } else {
    return {};
  }
  if (withSound) UiHooks::PlaySound("uiCommon/OpenPanel");
  return old;
}

Tween AppearEffect::TurnOut(Node& go, Tween& old) const {
  KillOld(old);
  if (type == AppearType::FADE) old = Tweens::Fade(FadeTarget(go), 0.1f, checkDefault(false, kFadeOut));
  if (type != AppearType::FADE && type != AppearType::SHRINK) return {};
  Log::b("NNNNN:" + go.name);
  if (type == AppearType::SHRINK) {
    // The shrink-out takes the in-duration; a "Mask" child grows as its parent shrinks, so the backdrop keeps
    // its size on screen.
    float d = checkDefault(true, kShrinkOut);
    old = Tweens::ScaleTo(go, 0.05f, d);
    if (Node* mask = go.Find("Mask")) {
      Log::b("Remove mask");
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
