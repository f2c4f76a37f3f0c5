/*
 * Plays a normal attack or an ordinary heal as a chain of states that report back. In an attack, a
 * protecting ally first takes its place, the attacker strikes, the hit starts the reactions and
 * texts, and the end of the strike applies the results and sends a melee attacker home. The line
 * ends once attacker, defender and any protector are done, or at once if the attacker dies. The
 * heal is simpler: the healer's report ends it.
 */
#include "battle/engine/runners/Runner_Attack.h"

#include "battle/actors/Charactor.h"
#include "battle/actors/CharactorState.h"
#include "battle/actors/states/AttackStates.h"
#include "battle/engine/ActorStates.h"
#include "battle/engine/ConfigClass.h"
#include "battle/engine/Live.h"
#include "config/XmlSysConfig.h"
#include "engine/render/3d/Animator.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/SkillRecords.h"

namespace {
constexpr float kMeleeMove = 0.1f, kRangedMove = 1.0f;

// Only the line's first effect is tested with this; if its type is not listed, PlayAttacker ends
// the line without a strike.
bool ShowsAttack(int32_t type) {
  switch (type) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 11:
    case 200:
    case 201:
      return true;
    default:
      return false;
  }
}

// No definition, or a play type not listed, keeps the defaults of AttackArgs. Type "2" changes
// only the move time and "4" and "5" only the kind.
ActorStates::AttackArgs AttackFor(const Ptr<AttackConst>& ac) {
  ActorStates::AttackArgs a;
  const std::string t = ac ? ac->artPlayType : std::string();
  if (t == "2") {
    a.moveTime = kMeleeMove;
  } else if (t == "3") {
    a.kind = AttackKind::Ranged;
    a.moveTime = kRangedMove;
  } else if (t == "6") {
    a.kind = AttackKind::RangedCustomHits;
    a.moveTime = kRangedMove;
  } else if (t == "4") {
    a.kind = AttackKind::NoBallistic;
  } else if (t == "5") {
    a.kind = AttackKind::Link;
  }
  return a;
}
}  // namespace

Ptr<AttackConst> AttackDefinitionOf(const Charactor& c) {
  // A combatant without role info is looked up by its own ModelId.
  const int32_t model = c.roleInfo ? c.roleInfo->modelId : c.ModelId;
  return XmlSysConfig::FindAttackConstById(model, c.IsShift());
}

void Runner_Attack::Start() {
  if (!battleLine) return;
  InitIntervene();
  if (isIntervene)
    ReadyInterveneOver = [self = Ref<Runner_Attack>(this)] {
      if (self) self->PlayAttacker();
    };
  else
    PlayAttacker();
}

void Runner_Attack::PlayAttacker() {
  attacker = live->GetChara(battleLine->attacker);
  defencers.clear();
  for (auto* c : live->GetChara(battleLine->defencers)) defencers.emplace_back(c);
  const auto& effects = battleLine->list;
  if (!attacker || defencers.empty() || !defencers[0] || effects.empty() || !effects[0] ||
      !ShowsAttack(effects[0]->attackType)) {
    CallRunOver();
    return;
  }
  auto ac = AttackDefinitionOf(*attacker);
  srsa = {};
  srsa.charactor = attacker;
  srsa.state = AnimState::f_Hit;
  srsp = {};
  srsp.charactor = defencers[0];
  srsp.state = ac ? ConfigClass::GetHurtAnim(ac->element) : AnimState::f_HurtNormal;
  // An attacker that is its own target has no strike to play: the hit is applied directly, and
  // LockSwitch ends the line at the next report.
  if (attacker.get() == defencers[0].get()) {
    OnHitWith(effects[0]);
    isAttackerBack = true;
    return;
  }
  auto args = AttackFor(ac);
  melee_ = args.kind == AttackKind::Melee;
  args.target = defencers[0];
  args.ae = effects[0];
  args.ac = ac;
  args.line = battleLine;
  args.defenders = defencers;
  // LockSwitch compares reports with this handle to know that the strike itself is over.
  srsa.chssa = ActorStates::Get().Attack(*attacker, *this, args);
}

void Runner_Attack::OnAttckerHit(Charactor&, CharactorState_Attack& chState) { OnHitWith(chState.ae); }

void Runner_Attack::OnHitWith(const Ptr<AttackEffect>& ae) {
  hitSeen_ = true;
  InterveneProtect();
  // Types 2 and 11 replace the hurt animation chosen by element. This must come before the Protect
  // call below, which reads srsp.state.
  if (ae && (ae->attackType == 2 || ae->attackType == 11)) srsp.state = AnimState::miss;
  ShowText(1);
  Ptr<AttackerSnap> first = battleLine->defencers.empty() ? nullptr : battleLine->defencers[0];
  if (srsp.charactor) srsp.chsp = ActorStates::Get().Protect(*srsp.charactor, srsp.state, first, this, true);
  // A target on the attacker's own team with no hp left counts as done here, without waiting for
  // its report.
  if (attacker && srsp.charactor && attacker->team.get() == srsp.charactor->team.get() && srsp.charactor->hp <= 0)
    isDefncerBack = true;
}

void Runner_Attack::UpdateCharaState() {
  if (!attacker) return;
  // The recorded hp goes in first because the death test below depends on the updated values.
  if (battleLine->attacker) attacker->SetHp(battleLine->attacker->hp);
  live->UpdateChara(battleLine, this, false, false);
  if (attacker->IsDead()) {
    ActorStates::Get().Die(*attacker, nullptr, true);
    // A dead attacker ends the line without waiting for the defender or a protector.
    CallRunOver();
    return;
  }
  // Only a melee attacker has a way back to report; for the other kinds the end of the strike
  // already counts as the return.
  if (melee_)
    srsa.chsmb = ActorStates::Get().MoveBack(*attacker, this);
  else
    isAttackerBack = true;
}

void Runner_Attack::LockSwitch(Charactor* ch, CharactorState* chState) {
  // The base goes first so that interveneOver is up to date when EndIfAllBack reads it at the end
  // of this same report.
  Runner::LockSwitch(ch, chState);
  if (IsOver() || !chState) return;
  if (attacker && !defencers.empty() && attacker.get() == defencers[0].get()) {
    CallRunOver();
    return;
  }
  const bool fromAttacker = ch && ch == attacker.get();
  const bool fromDefender = ch && !defencers.empty() && ch == defencers[0].get();
  if (fromAttacker || fromDefender) {
    if (chState == srsa.chssa.get() && fromAttacker) {
      if (!hitSeen_) {
        // The strike timed out without a hit: nobody reacts, so the defender and any protector count as done; a
        // protector that stepped in goes back to its spot.
        isDefncerBack = true;
        if (isIntervene && !interveneOver && srIntervene.intervene && !srIntervene.intervene->IsDead())
          ActorStates::Get().MoveBack(*srIntervene.intervene, nullptr);
        interveneOver = true;
      }
      UpdateCharaState();
      // UpdateCharaState may have ended the line through the attacker's death.
      if (IsOver()) return;
    } else if (fromAttacker && (chState == srsa.chsmb.get() || ActorStates::Get().IsDie(*chState))) {
      isAttackerBack = true;
    } else if (fromDefender && (chState == srsp.chsp.get() || ActorStates::Get().IsDie(*chState))) {
      isDefncerBack = true;
    }
  }
  EndIfAllBack();
}

void Runner_Attack::EndIfAllBack() {
  // A ranged attacker, for example, is back as soon as its strike ends, so the line then waits for
  // the defender's reaction and for a protector, if there is one.
  if (isAttackerBack && isDefncerBack && (!isIntervene || interveneOver)) CallRunOver();
}

void Runner_OrdinaryTreat::Start() {
  if (!battleLine || !live) return;
  attacker = live->GetChara(battleLine->attacker);
  // A heal without a target still plays the healer's state; PlayHit checks for the target again.
  defencers = battleLine->defencers.empty() ? nullptr : live->GetChara(battleLine->defencers[0]);
  if (!attacker) {
    CallRunOver();
    return;
  }
  ac = AttackDefinitionOf(*attacker);
  chss = ActorStates::Get().OrdinaryTreat(*attacker, defencers.get(), ac, *this);
}

void Runner_OrdinaryTreat::PlayHit() {
  if (defencers && !defencers->IsDead() && defencers->animator)
    defencers->animator->CrossFade(AnimStateName(AnimState::f_Buff), 0.1f);
  ShowText(1);
  if (!defencers) return;
  // Without an attack definition a fixed effect name is used.
  const std::string name = ac ? ac->artEffectC : std::string("skill_c_2");
  if (Node* fx = BattleFx::Spawn(name, defencers->node().position())) {
    fx->SetParent(&defencers->node(), false);
    // After the reparenting, a zero local position puts the effect at the target's origin, where
    // it follows the target.
    fx->SetLocalPosition(Vec3());
  }
}

void Runner_OrdinaryTreat::LockSwitch(Charactor* ch, CharactorState*) {
  // Any report from the healer ends the line and the target's are ignored. The base is not called,
  // as this runner never sets up an intervention.
  if (ch && ch == attacker.get()) CallRunOver();
}
