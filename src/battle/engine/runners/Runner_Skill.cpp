/*
 * Plays a skill line: any protecting ally moves in first, then the caster gets its cast state and,
 * if the skill is in the table, an effect player. Hits come back through OnHit, and HitOver starts
 * the targets' reactions and updates the combatants from the line. The cast state, not the
 * reactions, decides when the line ends, so the targets' states are started without a runner to
 * report to.
 */
#include "battle/engine/runners/Runner_Skill.h"

#include <functional>

#include "battle/actors/Charactor.h"
#include "battle/actors/CharactorState.h"
#include "battle/actors/skills/BaseSkillCost.h"
#include "battle/actors/states/HurtStates.h"
#include "battle/engine/ActorStates.h"
#include "battle/engine/ConfigClass.h"
#include "battle/engine/Live.h"
#include "battle/engine/SkillPlayers.h"
#include "config/XmlSysConfig.h"
#include "core/Log.h"
#include "engine/render/3d/Animator.h"
#include "model/BattleRecords.h"
#include "model/SkillRecords.h"

namespace {
constexpr int32_t kPetRole = 9999;

bool Strikes(int32_t type) { return type == 1 || type == 3 || type == 4 || type == 50; }

// Struck: an effect of a striking type on the snapshot, or no effect on it at all.
bool IsStruck(const BattleLine& line, const AttackerSnap& d) {
  // A defender with only type 2 effects is not struck, one with types 2 and 3 is, and one that no
  // effect names counts as struck.
  bool any = false;
  for (const auto& e : line.list) {
    if (!e || e->defenceRoleId != d.roleId || e->defencerLeft != d.isLeft) continue;
    any = true;
    if (Strikes(e->attackType)) return true;
  }
  return !any;
}

Ptr<SkillConst> FindSkill(int32_t id) {
  for (const auto& s : XmlSysConfig::SkillList())
    if (s && s->id == id) return s;
  return nullptr;
}
}  // namespace

void Runner_Skill::Start() {
  if (!battleLine || !live) return;
  InitIntervene();
  if (isIntervene)
    ReadyInterveneOver = [self = Ref<Runner_Skill>(this)] {
      if (self) self->PlayAttacker();
    };
  else
    PlayAttacker();
}

void Runner_Skill::PlayAttacker() {
  const auto& acting = battleLine->attacker;
  Charactor* caster = live->GetChara(acting);
  // In round 0 a line by this role is cast by the driver's summoned combatant, if there is one, in
  // place of the one found by snapshot.
  if (acting && acting->roleId == kPetRole && battleLine->round == 0 && live->summonChara)
    caster = live->summonChara.get();
  subRunSkilDis = {};
  subRunSkilDis.charactor = caster;
  sc = acting ? FindSkill(acting->skillId) : nullptr;
  if (!sc && acting) Log::w("skill " + std::to_string(acting->skillId) + " is not in the skill table");
  if (!caster) {
    // Nobody to cast: no effect player either, which only the caster's state would take away again.
    Log::e("battle: the caster of skill " + std::to_string(acting ? acting->skillId : 0) + " is not on stage");
    CallRunOver();
    return;
  }
  if (sc) {
    // The effect player has to exist and be initialised before SkillCast below, which receives it.
    // A skill missing from the table still casts, but without a player.
    skillCost = &SkillPlayers::Add(node(), SkillPlayers::ClassFor(sc->artPlayType));
    skillCost->Init(sc, *this);
  }
  const AnimState hurt = ConfigClass::GetHurtAnim(sc ? sc->element : 1);
  for (const auto& d : battleLine->defencers) {
    if (!d) continue;
    Charactor* c = live->GetChara(d);
    // The caster is left out even when it is among the defenders, because a reaction state would
    // compete with its cast.
    if (!c || c == caster || !IsStruck(*battleLine, *d)) continue;
    SubRunner_SkillProtecter p;
    p.charactor = c;
    p.aks = d;
    // The reaction is fixed now from the snapshot and played later by HitOver.
    p.state = d->isHurt ? hurt : AnimState::miss;
    subRunSkilProList.push_back(std::move(p));
  }
  SkillCastKind kind = SkillCastKind::Plain;
  if (sc && sc->artPlayType == "6") kind = SkillCastKind::CloseCombat;
  if (sc && sc->artPlayType == "8") kind = SkillCastKind::CloseCombatMore;
  subRunSkilDis.chsss = ActorStates::Get().SkillCast(kind, *caster, skillCost.get(), *this);
}

void Runner_Skill::OnHit() {
  if (sc && sc->target == 2) ShakeCamera();
  const int32_t hits = sc ? sc->attackNumber : 1;
  if (hits > 1) {
    ++hitNum;
    // With an attackNumber of 3, the first two hits only count and the third sets off the
    // reactions. Equality means that a fourth hit does not set them off again; with 1 or less,
    // every hit does.
    if (hitNum == hits) HitOver();
  } else {
    HitOver();
  }
}

void Runner_Skill::HitOver() {
  // For play type "5" this function starts no reactions and makes no update.
  if (sc && sc->artPlayType == "5") return;
  // Target 1 gets the buff animation directly, with no Protect state; other targets react with the
  // state chosen in PlayAttacker.
  if (sc && sc->target == 1) {
    for (auto& p : subRunSkilProList)
      if (p.charactor && p.charactor->animator) p.charactor->animator->Play(AnimStateName(AnimState::f_Buff), 0);
  } else {
    for (auto& p : subRunSkilProList)
      if (p.charactor) {
        p.chsp = ActorStates::Get().Protect(*p.charactor, p.state, p.aks, nullptr, true);
        // The state did not get this runner as its listener, so the link is set separately and
        // only where the result really is a CharactorState_Protect.
        if (auto* protect = dynamic_cast<CharactorState_Protect*>(p.chsp.get())) protect->relatedRunner = this;
      }
  }
  live->UpdateChara(battleLine, this, false, true);
}

void Runner_Skill::LockSwitch(Charactor* ch, CharactorState* chState) {
  Runner::LockSwitch(ch, chState);
  if (IsOver()) return;
  // The line is the caster's: an ally stepping in front of a target does not end it.
  if (isIntervene && chState != subRunSkilDis.chsss.get()) return;
  // The protector may still be in front of its ward when the cast ends. It is sent back without a
  // runner, since this line ends now and cannot wait for its report.
  if (isIntervene && srIntervene.intervene && !interveneOver && !srIntervene.intervene->IsDead())
    ActorStates::Get().MoveBack(*srIntervene.intervene, nullptr);
  CallRunOver();
}
