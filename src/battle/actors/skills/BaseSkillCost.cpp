/*
 * Plays the effects of one skill line from templates looked up in Init. Init stores sc, r and
 * chara first because Line, Driver and the later steps read them; it then gathers the targets in
 * defens and the shot order in ballisticAttackSequence, rolls for a close-up and builds it.
 * SkillBefore, SkillBallistic and SkillHit spawn copies of the templates, and a template that was
 * not found just leaves its effect out. Fly, LandShot and Hurt are the building blocks of the
 * projectile variants. The end of a close-up runs on the driver, not on this component.
 */
#include "battle/actors/skills/BaseSkillCost.h"

#include <algorithm>

#include "battle/actors/Charactor.h"
#include "battle/actors/CharactorState.h"
#include "battle/actors/Team.h"
#include "battle/actors/closeup/CloseCamera.h"
#include "battle/actors/states/HurtStates.h"
#include "battle/engine/ActorStates.h"
#include "battle/engine/BattleHud.h"
#include "battle/engine/ConfigClass.h"
#include "battle/engine/Live.h"
#include "battle/engine/ScenceInit.h"
#include "battle/engine/runners/Runner_Skill.h"
#include "core/AudioPlay.h"
#include "core/DeviceSettings.h"
#include "engine/base/Text.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Tween.h"
#include "model/BattleRecords.h"
#include "model/SkillRecords.h"

namespace {
constexpr float kProjectileExtraLife = 0.2f;
constexpr int kCloseupMissFloor = 1;
constexpr int kCloseupTotalStep = 2;

// Keeps empty pieces, so the result has at least one element: "a,,b" gives "a", "" and "b", and an
// empty string gives one empty piece.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  size_t from = 0;
  while (true) {
    const size_t at = s.find(sep, from);
    out.push_back(s.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return out;
}
}  // namespace

// ---- initialisation

void BaseSkillCost::Init(Ptr<SkillConst> skill, Runner_Skill& runner) {
  // A global setting, changed even when there is no skill. The volley variants pass
  // Tweens::DefaultEase() to Fly, so this is what makes their shots travel at an even speed.
  Tweens::SetDefaultEase(Ease::Linear);
  if (!skill) return;
  sc = std::move(skill);
  r = &runner;
  chara = runner.subRunSkilDis.charactor;
  // artTime is in milliseconds: 350 gives a flight of 0.35 s.
  flyTime = static_cast<float>(sc->artTime) / 1000.0f;
  if (const BattleLine* line = Line(); line && Driver())
    for (const auto& snap : FindRealAttacked(*line)) defens.emplace_back(Driver()->GetChara(snap));
  // Virtual, so a variant can choose other effects of the line for its shots. It needs r and sc,
  // which are set above.
  LoadBallisticAttackSequence();
  // Has to run before SetCloseup, which builds a close-up only if this roll set isCloseCamera.
  RandomCloseup();
  GetAllFxGo(*sc);
  SetCloseup();
}

const BattleLine* BaseSkillCost::Line() const { return r && r->battleLine ? r->battleLine.get() : nullptr; }
Live* BaseSkillCost::Driver() const { return r ? r->live.get() : nullptr; }
bool BaseSkillCost::IsPlayType(const char* type) const { return sc && sc->artPlayType == type; }

bool BaseSkillCost::IsRealDefencer(const AttackEffect* item) {
  if (!item) return false;
  const int32_t t = item->attackType;
  return t == 1 || t == 3 || t == 4 || t == 50;
}

std::vector<Ptr<AttackerSnap>> BaseSkillCost::FindRealAttacked(const BattleLine& bl) const {
  std::vector<Ptr<AttackerSnap>> out;
  for (const auto& d : bl.defencers) {
    if (!d) continue;
    // The side too: one hero may stand on both sides.
    const bool struck = std::any_of(bl.list.begin(), bl.list.end(), [&](const Ptr<AttackEffect>& e) {
      return e && e->defenceRoleId == d->roleId && e->defencerLeft == d->isLeft && IsRealDefencer(e.get());
    });
    if (struck) out.push_back(d);
  }
  // When no effect counts as a strike, the line's defenders all become targets, so the cast still
  // has somebody to play its effects on.
  if (out.empty())
    for (const auto& d : bl.defencers)
      if (d) out.push_back(d);
  return out;
}

// Adds one entry per effect that carries this skill's id, in line order. A combatant struck three
// times therefore appears three times, and shot i of a volley belongs to entry i.
void BaseSkillCost::LoadBallisticAttackSequence() {
  const BattleLine* line = Line();
  Live* live = Driver();
  if (!line || !live || !sc) return;
  for (const auto& e : line->list)
    if (e && e->magicId == sc->id) ballisticAttackSequence.emplace_back(live->GetChara(e));
}

int BaseSkillCost::DrawBelow(int p) {
  if (p > 1) return Random::Range(0, p);
  if (p >= 0) return 0;
  // A p of -2 draws from -1 up to 1 excluded, so -1 or 0.
  return Random::Range(p + 1, 1);
}

// Decides whether this cast gets a close-up. The chance is shared by all casts: the larger
// closeCameraProbability is, the rarer a hit, since the draw has to be exactly 0.
void BaseSkillCost::RandomCloseup() {
  const BattleLine* line = Line();
  // Casts from the right side and lines of round 0 take no part and leave the shared chance as it
  // is.
  if (!chara || !line || !chara->isLeft || line->round == 0) return;
  Live* live = Driver();
  if ((BattleScreens::hud && live && live->IsLastRound()) || !Global::ShowSkillCloseup()) {
    isCloseCamera = false;
    return;
  }
  int& p = closeCameraProbability;
  // From the starting values 1 and 5, the first roll is sure to draw 0 and sets both values to 7.
  // The next roll draws from 0 to 6; a miss brings the chance down to min(6, 1) = 1, so the roll
  // after that hits and sets 9.
  if (DrawBelow(p) != 0) {
    p = std::min(p - 1, kCloseupMissFloor);
    return;
  }
  isCloseCamera = p >= 0;
  closeCameraTotal += kCloseupTotalStep;
  p = closeCameraTotal;
}

// Overwrites `out` on failure too, so an old template does not survive a failed lookup.
bool BaseSkillCost::TryLoadSkill(const std::string& name, Ref<Node>& out) {
  out = Ref<Node>(BattleFx::Find(name));
  return static_cast<bool>(out);
}

void BaseSkillCost::GetAllFxGo(const SkillConst& skill) {
  TryLoadSkill(skill.artEffectA, beforeGo);
  TryLoadSkill(skill.artEffectC, hitGo);
  ballisticGos.clear();
  ballisticNames.clear();
  // "a,b" names two projectiles. Without a comma, or with one at the very start, the whole string
  // is taken as a single name.
  if (!skill.artEffectB.empty()) {
    const size_t comma = skill.artEffectB.find(',');
    std::vector<std::string> names = comma == std::string::npos || comma == 0
                                         ? std::vector<std::string>{skill.artEffectB}
                                         : Split(skill.artEffectB, ',');
    for (const auto& n : names) {
      Ref<Node> tpl;
      // A name without a template is left out of both lists, which keeps them in step; later
      // indexes then no longer match positions in artEffectB.
      if (!TryLoadSkill(n, tpl)) continue;
      ballisticGos.push_back(tpl);
      ballisticNames.push_back(n);
    }
  }
  sbListGo.clear();
  // Entries pair an effect suffix with a bone. With artEffectA "fx", the entry "01,Hand" loads
  // "fx_01" and hangs it on "Hand".
  if (!skill.artEffectABone.empty() && skill.artEffectABone.find(',') != std::string::npos)
    for (const auto& entry : Split(skill.artEffectABone, ';')) {
      auto parts = Split(entry, ',');
      Ref<Node> tpl;
      if (parts.size() >= 2 && TryLoadSkill(skill.artEffectA + "_" + parts[0], tpl))
        sbListGo.push_back({tpl, parts[1], {}, {}});
    }
  PluralBallisticInit();
}

// Here the bone comes first and the full effect name second, the reverse of artEffectABone:
// "Hand,shot" fires "shot" from "Hand". Entries whose template is not found are dropped, so the
// list's size is the number of shots that can be fired.
void BaseSkillCost::PluralBallisticInit() {
  pluralBallistGos.clear();
  if (!sc || sc->artEffectBBone.empty() || sc->artEffectBBone.find(',') == std::string::npos) return;
  for (const auto& entry : Split(sc->artEffectBBone, ';')) {
    auto parts = Split(entry, ',');
    Ref<Node> tpl;
    if (parts.size() >= 2 && TryLoadSkill(parts[1], tpl)) pluralBallistGos.push_back({tpl, parts[0], {}, {}});
  }
}

void BaseSkillCost::SetCloseup() {
  if (!Global::ShowSkillCloseup() || !isCloseCamera || !chara || !sc) return;
  Charactor* first = defens.empty() ? nullptr : defens.front().get();
  closeup = MakeSkillCloseup(sc->featureType, *chara, sc, first);
}

// Works out names only and leaves skillFxGo empty. With main "fx", the entry "01,Hand" gives
// "fx_01", or "fx_shift_01" when both isSkill and isShift are set. Entries without a comma are
// skipped.
std::vector<BaseSkillCost::SkillBone> BaseSkillCost::SkillBone::GetSkillBone(const std::string& str,
                                                                             const std::string& main, bool isSkill,
                                                                             bool isShift) {
  std::vector<SkillBone> out;
  if (str.empty()) return out;
  for (const auto& entry : Split(str, ';')) {
    auto parts = Split(entry, ',');
    if (parts.size() < 2) continue;
    SkillBone b;
    b.boneName = parts[1];
    b.fxNameEx = parts[0];
    b.fxName = main + (isSkill && isShift ? "_shift" : "") + "_" + parts[0];
    out.push_back(std::move(b));
  }
  return out;
}

// ---- the three moments

void BaseSkillCost::SkillBefore() {
  if (!sc || !chara) return;
  AudioPlay::GetInstance().LoadEffectOnceWithAudioName("Skill/J_" + std::to_string(sc->id), false,
                                                       AudioPlay::audioSpeed);
  if (Node* fx = BattleFx::SpawnTemplate(beforeGo.get(), chara->Position())) {
    fx->SetParent(&chara->node(), true);
    fx->SetLocalRotation(Quat());
    fx->SetActive(true);
    ::Destroy(fx, kFxLife);
  }
  for (const auto& b : sbListGo) {
    Node* fx = BattleFx::SpawnTemplate(b.skillFxGo.get(), chara->Position());
    if (!fx) continue;
    // If the caster has no such bone, the effect stays where it was spawned, at the caster's
    // position.
    if (Node* bone = chara->FindBone(b.boneName)) {
      fx->SetParent(bone, false);
      fx->SetLocalPosition(Vec3::Zero());
      fx->SetLocalRotation(Quat());
    }
  }
  // Speed lines, hidden teammates and hidden buffs belong to the close-up and are left alone
  // without one. CloseCameraWaite later puts layers and buffs back.
  if (isCloseCamera && closeup) {
    closeup->Closeup1();
    if (sc->speedLineA == 1 && ScenceInit::instance) ScenceInit::instance->SetSpeedLine(true);
    if (closeup->hideRole) ShowHideAllRole(false);
    if (sc->hideBuff == 1) HideShowBuff(false);
  }
}

void BaseSkillCost::SkillBallistic() {
  // Comes before the close-up test because the hit sound is wanted with or without a close-up.
  // Variants that play the sound at each landing unsubscribe again right after this call.
  AddPlayHitSoundEvent();
  if (!isCloseCamera) return;
  if (closeup) {
    closeup->Closeup2();
    if (ScenceInit::instance) ScenceInit::instance->SetSpeedLine(sc && sc->speedLineC == 1);
  }
  // On the driver, so that the shot ends after this player is gone.
  if (Live* live = Driver())
    live->StartRoutine(
        CloseCameraWaite(sc ? static_cast<float>(sc->cShowTime) / 1000.0f : 0, live, chara ? chara->isLeft : true));
}

// Static, with the driver passed by value, so it touches nothing of the player, which may be
// destroyed during the wait. A cShowTime of 1500 waits 1.5 s.
Routine BaseSkillCost::CloseCameraWaite(float seconds, Ref<Live> live, bool casterLeft) {
  co_await Seconds(seconds);
  if (CloseCamera* cc = CloseCamera::Scene()) cc->UnPlay();
  // The battle may have been unloaded during the wait; the camera is released above in that case
  // as well.
  if (!live) co_return;
  if (Team* own = live->TeamAt(casterLeft ? 0 : 1))
    for (auto& c : own->charactors)
      if (c)
        for (auto& go : c->buffGoList)
          if (go) go->SetActive(true);
  // Resets both sides whether or not anyone was hidden, so it does not need to know what the
  // close-up changed.
  for (size_t side = 0; side < 2; ++side)
    if (Team* t = live->TeamAt(side))
      for (auto& c : t->charactors)
        if (c) BattleLayers::SetLayer(c->node(), BattleLayers::kDefault);
}

void BaseSkillCost::SkillHit() {
  const BattleLine* line = Line();
  if (!sc || !line) return;
  // A skill on the own side whose first effect raises hp brings the hp bars back, so that the gain
  // can be seen.
  if (sc->target == SkillConst::TARGET_OWN && !line->list.empty() && line->list[0] && !line->list[0]->hp.empty() &&
      line->list[0]->hp[0] > 0) {
    if (ScenceInit::instance) ScenceInit::instance->ShowHpBarPanel(true);
    if (BattleScreens::hud) BattleScreens::hud->SetShowHp(true);
  }
  if (hitGo) {
    // These play types show the hit on every target. Types 4 and 8 show a single effect at the
    // skill spot of the first defender's side, and types 5 and 11 place theirs from their own
    // variants.
    if (IsPlayType("1") || IsPlayType("2") || IsPlayType("7") || IsPlayType("9") || IsPlayType("10")) {
      for (auto& t : defens)
        if (t) HitFxOn(*t, kFxLife);
    } else if ((IsPlayType("4") || IsPlayType("8")) && !line->defencers.empty() && line->defencers[0]) {
      ScenePosField* pos = ScenePosField::Ins();
      Node* spot = pos ? (line->defencers[0]->isLeft ? pos->leftSkillPos.get() : pos->rightSkillPos.get()) : nullptr;
      if (spot)
        if (Node* fx = BattleFx::SpawnTemplate(hitGo.get(), spot->position())) {
          // Hanging the effect under the spot with a zero local pose gives it the spot's place and
          // rotation; it is then detached so that it does not stay a child of the spot.
          fx->SetParent(spot, false);
          fx->SetLocalPosition(Vec3::Zero());
          fx->SetLocalRotation(Quat());
          fx->SetParent(nullptr, true);
          ::Destroy(fx, kFxLife);
        }
    }
  }
  // Outside the hitGo test because CustomHit looks up templates of its own, named after the effect
  // that struck.
  if (IsPlayType("3")) CustomHit();
  if ((IsPlayType("2") || IsPlayType("3")) && r) r->ShowText(1);
}

// Gives each target the hit effect of its first damaging effect, meaning one whose first hp value
// is negative. With artEffectC "hit" and magicId 12 the template is "hit_12".
void BaseSkillCost::CustomHit() {
  const BattleLine* line = Line();
  if (!line || !sc) return;
  for (auto& t : defens) {
    if (!t) continue;
    for (const auto& e : line->list) {
      if (!e || e->defenceRoleId != t->roleId || e->defencerLeft != t->isLeft || e->hp.empty() || e->hp[0] >= 0)
        continue;
      Ref<Node> tpl;
      if (TryLoadSkill(sc->artEffectC + "_" + std::to_string(e->magicId), tpl))
        if (Node* fx = BattleFx::SpawnTemplate(tpl.get(), HangFx(*t))) {
          fx->SetParent(&t->node(), true);
          fx->SetLocalRotation(Quat());
          ::Destroy(fx, kFxLife);
        }
      // One effect per target: the search stops at the first damaging effect even if its template
      // was not found.
      break;
    }
  }
}

Vec3 BaseSkillCost::HangFx(const Charactor& target) const {
  const int32_t at = sc ? sc->artEffectCPos : -1;
  // Positions 0 to 2 are anchors on the body; other values, or no skill, mean the target's own
  // position.
  if (at < 0 || at > 2) return target.Position();
  return AnchorPosition(target, at);
}

void BaseSkillCost::HitFxOn(Charactor& target, float life) {
  if (Node* fx = BattleFx::SpawnTemplate(hitGo.get(), HangFx(target))) {
    fx->SetParent(&target.node(), true);
    fx->SetLocalRotation(Quat());
    ::Destroy(fx, life);
  }
}

// ---- sounds, hiding and the hurt reaction

void BaseSkillCost::AddPlayHitSoundEvent() {
  if (!chara || !chara->eventListener) return;
  chara->eventListener->onHit.Add({this, &BaseSkillCost::PlayHitSound});
  // Remembered so that UnPlayHitSoundEvent removes the handler only after it was added.
  hitSoundOn_ = true;
}

void BaseSkillCost::UnPlayHitSoundEvent() {
  if (!chara || !chara->eventListener || !hitSoundOn_) return;
  chara->eventListener->onHit.Remove({this, &BaseSkillCost::PlayHitSound});
  hitSoundOn_ = false;
}

void BaseSkillCost::PlayHitSound() {
  if (!sc || sc->soundEffect == "0") return;
  AudioPlay::GetInstance().LoadEffectOnceWithAudioName("battleCommon/" + sc->soundEffect, false, AudioPlay::audioSpeed);
}

// The listener belongs to the caster, which can outlive this player, so the handler must not stay
// behind.
void BaseSkillCost::OnDestroy() { UnPlayHitSoundEvent(); }

std::vector<Ref<Charactor>> BaseSkillCost::OwnTeam() const {
  Live* live = Driver();
  if (!live || !chara) return {};
  Team* t = live->TeamAt(chara->isLeft ? 0 : 1);
  return t ? t->charactors : std::vector<Ref<Charactor>>{};
}

// Hiding moves the caster's teammates to the effects layer, except the caster and the targets, who
// must stay in the shot. Showing puts both sides back on the default layer.
void BaseSkillCost::ShowHideAllRole(bool show) {
  if (show) {
    // Prefers the scene's driver, so showing also works when this player has no choreographer.
    Live* live = ScenceInit::instance && ScenceInit::instance->l ? ScenceInit::instance->l.get() : Driver();
    if (!live) return;
    for (size_t side = 0; side < 2; ++side)
      if (Team* t = live->TeamAt(side))
        for (auto& c : t->charactors)
          if (c) BattleLayers::SetLayer(c->node(), BattleLayers::kDefault);
    return;
  }
  for (auto& c : OwnTeam()) {
    if (!c || c.get() == chara.get()) continue;
    if (std::find(defens.begin(), defens.end(), c) != defens.end()) continue;
    BattleLayers::SetLayer(c->node(), BattleLayers::kFx);
  }
}

void BaseSkillCost::HideShowBuff(bool flag) {
  for (auto& c : OwnTeam())
    if (c)
      for (auto& go : c->buffGoList)
        if (go) go->SetActive(flag);
}

Ptr<AttackerSnap> BaseSkillCost::SnapOf(const Charactor& c) const {
  const BattleLine* line = Line();
  return line ? FirstDefender(*line, c.roleId, c.isLeft) : nullptr;
}

// `snap` may be null, which plays the reaction without a result; the volleys use this for their
// earlier hits.
void BaseSkillCost::Hurt(Charactor& target, Ptr<AttackerSnap> snap, bool shakeCamera) {
  const AnimState hurt = ConfigClass::GetHurtAnim(sc ? sc->element : 1);
  // Not reported to the choreographer: the line is the caster's.
  auto& state = ActorStates::Get().Protect(target, hurt, std::move(snap), nullptr, shakeCamera);
  // Other kinds of state have no link to the choreographer, so the cast simply fails for them.
  if (auto* protect = dynamic_cast<CharactorState_Protect*>(&state)) protect->relatedRunner = r.get();
}

// Points into ballisticAttackSequence, so it must not be kept across a change of that list. The
// entry itself can be empty, which callers test separately. With two entries, shot 3 falls back to
// entry 0.
Ref<Charactor>* BaseSkillCost::ShotTarget(int index) {
  auto& order = ballisticAttackSequence;
  if (order.empty()) return nullptr;
  return index >= 0 && static_cast<size_t>(index) < order.size() ? &order[static_cast<size_t>(index)] : &order[0];
}

Charactor* BaseSkillCost::LandShot(int index, int total, bool sameTargets) {
  Ref<Charactor>* slot = ShotTarget(index);
  if (!slot || !*slot) return nullptr;
  Charactor& c = **slot;
  auto snap = SnapOf(c);
  // With three shots at one target, shots 0 and 1 hurt without a snapshot and shot 2 brings it.
  // The numbers are shown on every landing.
  const bool last = total == index + 1;
  Hurt(c, !sameTargets || last ? snap : nullptr, true);
  if (r) r->ShowText(snap);
  return &c;
}

Node* BaseSkillCost::Fly(Node* tpl, Vec3 from, Charactor& to, Ease ease, Callback<> arrive, bool turnOverFlight) {
  Node* p = BattleFx::SpawnTemplate(tpl, from);
  if (!p) return nullptr;
  // The aim is fixed at launch: a target that moves during the flight is not followed.
  const Vec3 aim = AnchorPosition(to, 1);
  Ref<Node> keep = p;
  Tween move = Tweens::MoveTo(*p, aim, flyTime);
  move.SetEase(ease);
  move.OnComplete(Callback<>(this, [keep, arrive] {
                    // The projectile goes first, then `arrive` runs, so a landing handler never
                    // sees it as still flying.
                    if (keep) ::Destroy(keep);
                    if (arrive) arrive();
                  }).Retained());
  if (turnOverFlight)
    Tweens::LookAt(*p, aim, flyTime);
  else
    p->LookAt(aim);
  ::Destroy(p, flyTime + kProjectileExtraLife);
  return p;
}
