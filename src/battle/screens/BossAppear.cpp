/*
 * Runs the boss entrance overlay from opening to closing. Opening hands the name and the boss's
 * node to a controller; the view then starts its frame animation and, after a short wait, pauses
 * the boss's particle systems. It keeps those systems in a list, and closing plays that same list
 * before the screen goes back. Two small holders at the end look up their child widgets by node
 * name.
 */
#include "battle/screens/BossAppear.h"

#include "engine/render/3d/ParticleSystem.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Tween.h"
#include "ui/UIManager.h"

void BossAppearView::InitView() {
  auto* c = GetController();
  if (name && c) name->SetText(c->name);
  for (auto* s : {&top, &bottom})
    if (*s) (*s)->SetFillAmount(0);
  if (light) light->SetAlpha(0);
  SetAnim();
  StartRoutine(HoldParticles(this));
}

// The boss's effects are held a moment after the overlay opens, so that the frame opens over a still picture.
Routine BossAppearView::HoldParticles(Ref<BossAppearView> self) {
  co_await RealSeconds(kPauseAfter);
  // The view may have gone during the wait, so it is tested before any member is touched.
  if (!self) co_return;
  auto* c = self->GetController();
  if (!c || !c->chara) co_return;
  self->pss.clear();
  for (auto* p : c->chara->GetComponentsInChildren<ParticleSystem>(true)) self->pss.push_back(p);
  for (auto& p : self->pss)
    if (p) p->Pause();
}

void BossAppearView::PlayParticle() {
  for (auto& p : pss)
    if (p) p->Play();
}

// The top fills from 0 to 0.5 s, the light fades in from 0.2 to 0.7 s, and the bottom fills from
// 0.5 to 1.0 s, starting just as the top is full.
void BossAppearView::SetAnim() {
  Ref<Sprite> t = top.ref(), b = bottom.ref(), l = light.ref();
  auto fill = [](Ref<Sprite> s, float delay) {
    if (!s) return;
    // The callback holds its own reference and tests it on each step, since the sprite can go
    // before the tween ends.
    Tweens::To(0, 1, kFrameSeconds, Callback<float>([s](float v) {
                 if (s) s->SetFillAmount(v);
               }))
        .SetDelay(delay);
  };
  fill(t, 0);
  fill(b, kBottomAfter);
  if (l) Tweens::Fade(*l, 1, kFrameSeconds).SetDelay(kLightAfter);
}

Ptr<BossApperaController> BossAppearScreens::Open(const std::string& bossName, Node* chara) {
  auto c = MakePtr<BossApperaController>();
  c->name = bossName;
  c->chara = chara;
  // Opened as a screen of its own, so the HUD that the entrance has hidden stays hidden until the overlay goes.
  UIManager::NextMoudle(Ptr<BaseController>(c));
  return c;
}

void BossAppearScreens::Close(const Ptr<BossApperaController>& c) {
  if (!c) return;
  // Played before moving back, because the list of paused systems belongs to the view.
  if (c->view) c->view->PlayParticle();
  c->DoMoveBack();
}

void DealVictoryAnimation::Awake() {
  Node& n = node();
  if (Node* p = n.FindDeep("sprite_prop")) sprite_prop = p->GetComponent<Sprite>();
  if (Node* p = n.FindDeep("piece")) piece = p->GetComponent<Sprite>();
  if (Node* p = n.FindDeep("label_num")) label_num = p->GetComponent<Label>();
  if (Node* p = n.FindDeep("label_name")) label_name = p->GetComponent<Label>();
}

void GuideModelLoader::Awake() {
  if (Node* p = node().FindDeep("modelRoot")) modelRoot = p;
}
