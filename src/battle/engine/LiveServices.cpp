// The driver's combatant services: finding the combatant a record entry names and bringing it in line with the
// line's snapshots.
#include <cmath>

#include "battle/actors/Charactor.h"
#include "battle/actors/CharactorState.h"
#include "battle/actors/HpBarState.h"
#include "battle/actors/Team.h"
#include "battle/engine/ActorStates.h"
#include "battle/engine/Live.h"

#include "battle/actors/closeup/CloseCamera.h"
#include "battle/engine/ScenceInit.h"
#include "battle/engine/runners/Runner_Skill.h"
#include "engine/render/3d/Animator.h"
#include "engine/scene/Node.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"

namespace {
// Returns the first match, or null for a missing team, so the lookups below need no team check of
// their own.
Charactor* FindIn(const Team* team, int32_t roleId) {
  if (!team) return nullptr;
  for (const auto& c : team->charactors)
    if (c && c->roleId == roleId) return c.get();
  return nullptr;
}
}  // namespace

// A combatant without a head-bar state counts as dead too, as there is no health to read.
bool LiesDead(const Charactor& c) { return !c.hpBarState || c.hpBarState->CurrHp <= 0; }

Charactor* Live::GetChara(const Ptr<AttackerSnap>& aks) const {
  return aks ? FindIn(TeamAt(aks->isLeft ? 0 : 1), aks->roleId) : nullptr;
}

// Finds the one who is hit, not the attacker named in the same effect.
Charactor* Live::GetChara(const Ptr<AttackEffect>& ae) const {
  return ae ? FindIn(TeamAt(ae->defencerLeft ? 0 : 1), ae->defenceRoleId) : nullptr;
}

Charactor* Live::GetChara(const Ptr<Attacker>& a) const {
  return a ? FindIn(TeamAt(a->isLeft ? 0 : 1), a->roleId) : nullptr;
}

// Several combatants of a side can share a model; the first in team order is returned.
Charactor* Live::GetChara(int32_t modelId, bool isLeft) const {
  const Team* team = TeamAt(isLeft ? 0 : 1);
  if (!team) return nullptr;
  for (const auto& c : team->charactors)
    if (c && c->roleInfo && c->roleInfo->modelId == modelId) return c.get();
  return nullptr;
}

// The result keeps the list's length and order, with null where nobody was found, so an index fits
// both lists.
std::vector<Charactor*> Live::GetChara(const std::vector<Ptr<AttackerSnap>>& list) const {
  std::vector<Charactor*> out;
  out.reserve(list.size());
  for (const auto& s : list) out.push_back(GetChara(s));
  return out;
}

// Brings everyone named by the line to the health and buffs of its snapshots. A line without an
// attacker has its effects applied directly instead. Helpers and defenders are updated in both
// cases.
void Live::UpdateChara(const Ptr<BattleLine>& line, Runner* runner, bool isShowText, bool updateAnger) {
  if (!line) return;
  if (line->attacker) {
    UpdateHp(line->attacker, runner, updateAnger);
    UpdateCharaBuff(line->attacker, isShowText);
  } else {
    for (const auto& e : line->list) UpdateAttackEffect(e);
  }
  for (const auto& s : line->subAttacker) {
    UpdateCharaBuff(s, isShowText);
    UpdateHp(s, runner, updateAnger);
  }
  for (const auto& d : line->defencers) {
    UpdateCharaBuff(d, isShowText);
    UpdateHp(d, runner, updateAnger);
  }
}

// Applies a snapshot's health and anger, or starts the death when it says the combatant is no
// longer alive.
void Live::UpdateHp(const Ptr<AttackerSnap>& aks, Runner* runner, bool updateAnger) {
  Charactor* c = GetChara(aks);
  if (!c) return;
  if (aks->isAlive) {
    // Someone still in the death clip whom the snapshot calls alive is sent back to the stage
    // spot.
    if (c->animator && c->animator->currentClipName() == AnimStateName(AnimState::f_Die) && c->stagePosition)
      ActorStates::Get().MoveTo(*c, c->stagePosition->position(), nullptr);
    c->SetHp(aks->hp);
    // Anger arrives in hundredths: 50 becomes 0.5.
    if (updateAnger) c->SetAnger(static_cast<float>(aks->anger) / 100.0f);
    return;
  }
  // During a skill this method starts no death and leaves it to others.
  if (dynamic_cast<Runner_Skill*>(runner)) return;
  CharactorState* s = c->node().GetComponent<CharactorState>();
  // A death already under way is not started a second time.
  if (!s || !ActorStates::Get().IsDie(*s)) ActorStates::Get().Die(*c, runner, true);
}

void Live::UpdateCharaBuff(const Ptr<AttackerSnap>& aks, bool) {
  Charactor* c = GetChara(aks);
  if (!c) return;
  c->SetHp(aks->hp);
  // Always, so that the special-buff counts clear when the last buff goes.
  c->CheckSpecialBuff(aks->buff);
  std::vector<Ptr<RoleBuffEffectSnap>> added, removed;
  // The changes are collected first and applied afterwards, because AddBuff and RemoveBuff may
  // alter the very list being compared.
  UpdateBuff(c->roleBuffList, aks->buff, added, removed);
  for (auto& b : added) c->AddBuff(b);
  for (auto& b : removed) c->RemoveBuff(b);
}

// Compares by effect type alone. With old types 3 and 5 and new types 5 and 8, 3 is removed and 8
// is added; 5 keeps its old entry even if its other values differ.
void Live::UpdateBuff(const std::vector<Ptr<RoleBuffEffectSnap>>& oldList,
                      const std::vector<Ptr<RoleBuffEffectSnap>>& newList, std::vector<Ptr<RoleBuffEffectSnap>>& added,
                      std::vector<Ptr<RoleBuffEffectSnap>>& removed) {
  auto has = [](const std::vector<Ptr<RoleBuffEffectSnap>>& list, int32_t type) {
    for (const auto& b : list)
      if (b && b->effectType == type) return true;
    return false;
  };
  for (const auto& o : oldList)
    if (o && !has(newList, o->effectType)) removed.push_back(o);
  for (const auto& n : newList)
    if (n && !has(oldList, n->effectType)) added.push_back(n);
}

// Only the first value of the effect is applied; an effect without values changes nothing.
void Live::UpdateAttackEffect(const Ptr<AttackEffect>& ae) {
  if (!ae || ae->hp.empty()) return;
  Charactor* c = GetChara(ae);
  if (c) c->ChangeHp(static_cast<float>(ae->hp[0]), true);
}

void Live::ReadyAttack(const Ptr<BattleLine>& line) {
  Charactor* c = line ? GetChara(line->attacker) : nullptr;
  if (!c || !c->readyAttackGo) return;
  // Switching the object off and on again restarts it when it was still active from an earlier
  // turn.
  c->readyAttackGo->SetActive(false);
  c->readyAttackGo->SetActive(true);
}

// Ends whatever the combatant was doing: its state, its pending events and any hiding by a
// close-up.
void Live::ClearChara(Charactor& c) {
  if (auto* s = c.node().GetComponent<CharactorState>()) CharactorState::DestroyState(*s);
  if (c.eventListener) c.eventListener->ClearAllEvent();
  // A close-up cut short leaves nobody hidden.
  BattleLayers::SetLayer(c.node(), BattleLayers::kDefault);
  for (auto& go : c.buffGoList)
    if (go) go->SetActive(true);
}

// To be called after each camera move, as the bars do not follow the view by themselves here.
void Live::UpdateHpBarPos() {
  for (auto& t : teams)
    if (t)
      for (auto& c : t->charactors)
        if (c) c->UpdateTk2dUiPosition();
}

namespace {
constexpr float kDragDegreesPerUnit = -0.2f;
constexpr float kYawLow = 290, kYawFull = 360, kYawSnapSplit = 140;
constexpr float kYawSnapHigh = 359, kYawSnapLow = 291;
}  // namespace

void Live::PointerDown(float x) {
  isDown = true;
  mousePos.x = x;
}

// Turns the camera rig with the finger, except in boss fights and while the battle is over.
// Dragging 50 units to the right turns it by 10 degrees, to the left by -10.
void Live::PointerDrag(float x) {
  if (!isDown || IsBoss() || isOver) return;
  auto* pos = ScenePosField::Ins();
  const float delta = (mousePos.x - x) * kDragDegreesPerUnit;
  // Stored even when there is no rig, so that each move counts only the distance since the last
  // one.
  mousePos.x = x;
  if (!pos || !pos->cameras) return;
  Node& rig = *pos->cameras;
  const float turned = std::fmod(rig.eulerAngles().y + delta, kYawFull);
  // The turn must end strictly between 290 and 360 degrees. From 350, a turn of 15 gives 365,
  // which wraps to 5 and is refused.
  if (turned > kYawLow && turned < kYawFull) {
    rig.Rotate(Vec3(0, delta, 0), true);
    UpdateHpBarPos();
  }
  const float yaw = rig.eulerAngles().y;
  // A rig found outside the range is put just inside the nearer end: a yaw of 5 becomes 359, one
  // of 200 becomes 291.
  if (yaw < kYawLow)
    rig.SetEulerAngles(Vec3(0, std::fmod(yaw, kYawFull) < kYawSnapSplit ? kYawSnapHigh : kYawSnapLow, 0));
}
