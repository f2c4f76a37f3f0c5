/*
 * Handles taps, long presses and drags for TDShow. Awake resolves the nodes named in the template
 * and switches the tweens off; Start then subscribes the handlers on the view. OnClick sets
 * `isTween`, which turns away further taps until TweenFinished clears it and stores the reached
 * state in `flag`. OnPress decides whether a release may count as a tap by taking OnClick off the
 * view's click list and putting it back.
 */
#include "core/ModelShow.h"

#include "engine/base/Log.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/TweenComponent.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/UiRoot.h"
#include "engine/widgets/Widget.h"

void TDShow::ReadAttributes(const Attributes& a) {
  names_[0] = a.Get("texture");
  names_[1] = a.Get("chara");
  names_[2] = a.Get("mask");
}

void TDShow::Awake() {
  Ref<Node>* slots[] = {&texture, &chara, &mask};
  // A slot that is already set wins over the template's name, and an empty name leaves its slot
  // null.
  for (int k = 0; k < 3; ++k)
    if (!*slots[k] && !names_[k].empty()) *slots[k] = Ref<Node>(node().FindDeep(names_[k]));
  if (!twP) twP = Ref<TweenPosition>(node().GetComponent<TweenPosition>());
  if (!twR) twR = Ref<TweenRotation>(node().GetComponent<TweenRotation>());
  if (!twS) twS = Ref<TweenScale>(node().GetComponent<TweenScale>());
  // The tweens wait for a tap.
  if (twP) twP->SetEnabled(false);
  if (twR) twR->SetEnabled(false);
  if (twS) twS->SetEnabled(false);
}

void TDShow::Start() {
  if (twP) twP->from = node().localPosition();
  if (twS) twS->from = node().localScale();
  if (chara) quaterion = chara->rotation();
  // Only the scale tween reports its end, so its length decides when taps work again and the mask
  // goes.
  if (twS) twS->onFinished.Add({this, &TDShow::TweenFinished});
  if (!texture) return;
  EventListener& l = EventListener::Get(*texture);
  l.onClick.Add({this, &TDShow::OnClick});
  l.onPress.Add({this, &TDShow::OnPress});
  l.onDragStart.Add({this, &TDShow::OnDragStart});
  l.onDragEnd.Add({this, &TDShow::OnDragEnd});
  l.onDrag.Add({this, &TDShow::OnDrag});
  l.takeDrag = true;
}

void TDShow::SetPos(Vec3 v3) {
  if (chara) chara->SetRotation(quaterion);
  node().SetPosition(v3);
}

void TDShow::ChangeChara(const std::string& name) { EngineLog::Debug("更换人物：" + name); }

void TDShow::IsInTexture(Vec3 pos) {
  Widget* w = texture ? texture->GetComponent<Widget>() : nullptr;
  if (!w) {
    IsShow = false;
    return;
  }
  const Vec3 local = texture->InverseTransformPoint(pos);
  // The halves are whole numbers: a widget 101 wide accepts x from -50 to 50.
  const int halfW = static_cast<int>(w->width()) / 2, halfH = static_cast<int>(w->height()) / 2;
  IsShow = local.x >= -halfW && local.x <= halfW && local.y >= -halfH && local.y <= halfH;
}

void TDShow::OnClick(Node&) {
  if (isTween) return;
  if (mask) mask->SetActive(true);
  isTween = true;
  forward_ = !flag;
  // Enlarging starts from where the node stands now, since SetPos may have moved it. Restoring
  // keeps these values, because they are the look to return to.
  if (forward_) {
    if (twP) twP->from = node().localPosition();
    if (twS) twS->from = node().localScale();
  }
  if (twP) twP->Play(forward_);
  if (twR) twR->Play(forward_);
  if (twS) {
    twS->Play(forward_);
  } else {
    TweenFinished();  // nothing to wait for
  }
}

void TDShow::TweenFinished() {
  flag = forward_;
  isTween = false;
  if (mask) mask->SetActive(false);
}

void TDShow::OnPress(Node&, bool down) {
  if (!texture) return;
  EventListener& l = EventListener::Get(*texture);
  const Callback<Node&> click{this, &TDShow::OnClick};
  if (down) {
    time = Time::time();
    // Takes off each copy of the handler. A release after 0.3 seconds puts one back; one after 1.5
    // seconds leaves it off until a later short press.
    while (l.onClick.Remove(click)) {
    }
  } else if (Time::time() - time < kLongPressSeconds && !l.onClick.Contains(click)) {
    l.onClick.Add(click);
  }
}

void TDShow::OnDragStart(Node&) {
  isDrag = true;
  EngineLog::Debug("this is OnDragStart");
}

void TDShow::OnDragEnd(Node&) {
  isDrag = false;
  EngineLog::Debug("this is OnDragEnd");
}

void TDShow::OnDrag(Node& n, Vec2 delta) {
  if (!isDrag || !chara) return;
  UiRoot* root = UiRoot::For(n);
  // Without a UI root the drag counts unscaled. The enlarged figure follows the vertical part of
  // the drag, the normal one the horizontal part.
  const Vec2 pixels = delta * (root ? root->scale() : 1.f);
  chara->Rotate({0, flag ? -pixels.y : -pixels.x, 0});
}
