/*
 * The variants differ in when the base SkillHit comes: at once, after flyTime on a timer, or when
 * the last shot of a volley has been counted back. In the volley variants, num counts launches and
 * a second counter counts landings. They run the base SkillBallistic once, on their first shot,
 * and then drop the hit sound subscription because each landing plays the sound itself. Type 11
 * also has a timer in Update that counts shots which do not come back.
 */
#include "battle/actors/skills/SkillCostVariants.h"

#include "battle/actors/Charactor.h"
#include "battle/actors/CharactorState.h"
#include "battle/actors/effects/SmallEffects.h"
#include "battle/engine/Live.h"
#include "battle/engine/runners/Runner_Skill.h"
#include "engine/render/3d/Effects.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Tween.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/SkillRecords.h"

namespace {
constexpr float kVolleyFlyTime = 0.4f;
constexpr float kVolleyLaunchAfterFx = 0.3f;
constexpr float kVolleyFxLife = 4;
constexpr int32_t kDelayedVolleyModel = 46;
constexpr float kPlainDelays[MultiPluralBallisticSkillCost::kMaxVolley] = {0, 0, 0, 0};
constexpr float kModel46Delays[MultiPluralBallisticSkillCost::kMaxVolley] = {0, 0.2f, 2, 2};
constexpr int32_t kVolleyMagicA = 9011, kVolleyMagicB = 9012;

// The line's first damaging effect on a target, on its side.
Ptr<AttackEffect> DamageOn(const BattleLine& line, const Charactor& c) {
  for (const auto& e : line.list)
    if (e && e->defenceRoleId == c.roleId && e->defencerLeft == c.isLeft && !e->hp.empty() && e->hp[0] < 0) return e;
  return nullptr;
}

bool SameTargets(const std::vector<Ref<Charactor>>& order) {
  // An order of one or none counts as the same target.
  if (order.size() < 2) return true;
  for (const auto& c : order)
    if (c != order[0]) return false;
  return true;
}
}  // namespace

// ---- play types 1 and 4

void NotBallisticSkillCost::SkillBallistic() {
  BaseSkillCost::SkillBallistic();
  // No projectile flies, so the hit follows in the same call.
  BaseSkillCost::SkillHit();
}

// ---- play types 2, 3 and 10

void BallisticSkillCost::SkillBallistic() {
  BaseSkillCost::SkillBallistic();
  if (!ballisticGos.empty() && ballisticGos[0] && chara) {
    const Vec3 from = AnchorPosition(*chara, 1);
    // Type 3 picks a projectile per target: the first whose name contains the magicId of the
    // effect that damaged the target. A target without damage gets none. The other types send the
    // first projectile to every target.
    if (IsPlayType("3")) {
      const BattleLine* line = Line();
      for (auto& t : defens) {
        if (!t || !line) continue;
        auto e = DamageOn(*line, *t);
        if (!e) continue;
        const std::string digits = std::to_string(e->magicId);
        for (size_t i = 0; i < ballisticGos.size(); ++i)
          if (ballisticNames[i].find(digits) != std::string::npos) {
            Fly(ballisticGos[i].get(), from, *t, Ease::InQuart, {}, false);
            break;
          }
      }
    } else {
      const Ease ease = IsPlayType("10") ? Ease::InSine : Ease::InQuart;
      for (auto& t : defens)
        if (t) Fly(ballisticGos[0].get(), from, *t, ease, {}, false);
    }
  }
  // The hit is timed and not tied to an arrival, so it also comes when no projectile could be
  // launched.
  Invoke({this, &BallisticSkillCost::SkillHit}, flyTime);
}

void BallisticSkillCost::SkillHit() {
  BaseSkillCost::SkillHit();
  if (sc && sc->target == SkillConst::TARGET_ENEMY && r) r->OnHit();
}

// ---- play type 7

void LineBaillsticSkillCost::SkillBallistic() {
  BaseSkillCost::SkillBallistic();
  if (!ballisticGos.empty() && ballisticGos[0] && !defens.empty() && defens[0] && chara) {
    Node* line = BattleFx::SpawnTemplate(ballisticGos[0].get(), Vec3::Zero());
    // The line starts at the caster's intervenePos if there is one, otherwise at the caster's
    // position.
    const Vec3 from = chara->intervenePos ? chara->intervenePos->position() : chara->Position();
    const Vec3 to = AnchorPosition(*defens[0], 1);
    for (LineRenderer* lr : line->GetComponentsInChildren<LineRenderer>(true)) {
      // Two points are needed for the ends; any further points of the template are left as they
      // are.
      if (lr->points.size() < 2) lr->points.resize(2);
      lr->points[0] = from;
      lr->points[1] = to;
    }
  }
  Invoke({this, &LineBaillsticSkillCost::TimedHit}, flyTime);
}

// ---- play type 5

void PluralBallisticSkillCost::IsSame() {
  // Can only clear isSame. While it is set, LandShot keeps the snapshot back for the last shot.
  if (ballisticAttackSequence.size() >= 2 && !SameTargets(ballisticAttackSequence)) isSame = false;
}

void PluralBallisticSkillCost::SkillBefore() {
  // The list is filled in Init, so the number of shots is known before the first launch.
  totalNum = static_cast<int>(pluralBallistGos.size());
  IsSame();
  BaseSkillCost::SkillBefore();
}

// Launches at most one shot per call, from the bone of entry num, so a volley takes one call per
// shot.
void PluralBallisticSkillCost::SkillBallistic() {
  if (num == 0) {
    BaseSkillCost::SkillBallistic();
    UnPlayHitSoundEvent();
  }
  if (num >= static_cast<int>(pluralBallistGos.size()) || ballisticAttackSequence.empty() || !chara) return;
  const SkillBone& entry = pluralBallistGos[static_cast<size_t>(num)];
  Node* bone = chara->FindBone(entry.boneName);
  if (!bone) return;
  Ref<Charactor>* target = ShotTarget(num);
  if (!target || !*target) return;
  Fly(entry.skillFxGo.get(), bone->position(), **target, Tweens::DefaultEase(),
      Callback<>(this, &PluralBallisticSkillCost::BallisticBack).Retained(), false);
  ++num;
}

void PluralBallisticSkillCost::BallisticBack() {
  // Replaces the subscription that SkillBallistic removed, so the sound follows the landings.
  PlayHitSound();
  // Landings are numbered as they arrive, not by launch, so backNum picks the target and tells
  // which shot is the last.
  if (Charactor* c = LandShot(backNum, totalNum, isSame); c && hitGo) HitFxOn(*c, kFxLife);
  // The attacker's own texts are shown once, with the first landing.
  if (backNum == 0 && r && r->battleLine) r->ShowText(r->battleLine->attacker);
  ++backNum;
  // With three shots, the third landing raises backNum to 3 and brings the base hit.
  if (backNum == totalNum) BaseSkillCost::SkillHit();
}

// ---- play type 11

void MultiPluralBallisticSkillCost::LoadBallisticAttackSequence() {
  const BattleLine* line = Line();
  Live* live = Driver();
  if (!line || !live) return;
  // Takes the effects of two fixed ids and not the skill's own. effectList grows together with the
  // sequence, so one index serves both.
  for (const auto& e : line->list)
    if (e && (e->magicId == kVolleyMagicA || e->magicId == kVolleyMagicB)) {
      ballisticAttackSequence.emplace_back(live->GetChara(e));
      effectList.push_back(e);
    }
}

void MultiPluralBallisticSkillCost::IsSame() {
  if (ballisticAttackSequence.size() >= 2 && !SameTargets(ballisticAttackSequence)) isSame = false;
}

void MultiPluralBallisticSkillCost::SkillBefore() {
  totalNum = static_cast<int>(pluralBallistGos.size());
  IsSame();
  BaseSkillCost::SkillBefore();
}

void MultiPluralBallisticSkillCost::SkillBallistic() {
  if (num == 0) {
    BaseSkillCost::SkillBallistic();
    UnPlayHitSoundEvent();
  }
  const int bones = static_cast<int>(pluralBallistGos.size());
  const int order = static_cast<int>(ballisticAttackSequence.size());
  if (num >= bones || order == 0 || !chara) return;
  const bool delayed = chara->roleInfo && chara->roleInfo->modelId == kDelayedVolleyModel;
  const float* delays = delayed ? kModel46Delays : kPlainDelays;
  int launch = 0;
  // One call schedules the whole volley. The limits are the bones, the targets and the length of
  // the delay table.
  while (num < bones && num < order && num < kMaxVolley) {
    flyTime = kVolleyFlyTime;
    // Copied because num has moved on by the time the timers fire.
    const int index = num;
    const float delay = delays[index];
    if (ballisticAttackSequence[static_cast<size_t>(index)]) {
      Invoke(Callback<>(this,
                        [this, index] {
                          // Read again when the timer fires, as the target may be gone by then.
                          Ref<Charactor> t = ballisticAttackSequence[static_cast<size_t>(index)];
                          if (t) AddCEffect(*t, effectList[static_cast<size_t>(index)]);
                        }),
             delay);
    }
    const int slot = launch;
    // The launch follows 0.3 s after the effect on the target, so that effect is already showing
    // when the shot arrives.
    Invoke(Callback<>(this, [this, index, slot] { Launch(index, slot); }), delay + kVolleyLaunchAfterFx);
    ++launch;
    ++num;
  }
}

void MultiPluralBallisticSkillCost::Launch(int index, int slot) {
  if (!chara || slot >= static_cast<int>(pluralBallistGos.size())) return;
  Node* bone = chara->FindBone(pluralBallistGos[static_cast<size_t>(index)].boneName);
  // Without the bone the shot starts at the caster's position, whereas type 5 does not fire at
  // all.
  const Vec3 origin = bone ? bone->position() : chara->Position();
  Ref<Charactor>* target = ShotTarget(slot);
  if (!target || !*target) return;
  Fly(pluralBallistGos[static_cast<size_t>(slot)].skillFxGo.get(), origin, **target, Tweens::DefaultEase(),
      Callback<>(this, &MultiPluralBallisticSkillCost::BallisticBack).Retained(), false);
}

void MultiPluralBallisticSkillCost::AddCEffect(Charactor& cPosChara, const Ptr<AttackEffect>& ae) {
  Node* fx = BattleFx::SpawnTemplate(hitGo.get(), HangFx(cPosChara));
  if (!fx) return;
  fx->SetParent(&cPosChara.node(), true);
  if (auto* ex = fx->GetComponent<Effect1030CEx>(); ex && ae) ex->ResetByMagicId(ae->magicId);
  ::Destroy(fx, kVolleyFxLife);
}

void MultiPluralBallisticSkillCost::BallisticBack() {
  PlayHitSound();
  LandShot(backNum, totalNum, isSame);
  // A landing restarts the wait in Update.
  noBackTime = 0;
  ++backNum;
  if (backNum == totalNum) BaseSkillCost::SkillHit();
}

void MultiPluralBallisticSkillCost::Update() {
  noBackTime += Time::deltaTime();
  if (noBackTime <= kWatchdog) return;
  // The next wait starts from kWatchdogRepeat and not from zero, so it lasts only the difference
  // between the two constants.
  noBackTime = kWatchdogRepeat;
  ++backNum;
  if (backNum > totalNum) BaseSkillCost::SkillHit();
}

// ---- play type 9

void RepeateSkillCost::SkillBallistic() {
  if (num == 0) {
    BaseSkillCost::SkillBallistic();
    UnPlayHitSoundEvent();
  }
  ++num;
  if (!chara) return;
  const int strikes = sc ? sc->attackNumber : 0;
  auto volley = [this](Node* tpl, Vec3 from) {
    // Each projectile reports its own arrival to HitCallBack and turns towards its target during
    // the flight.
    for (auto& t : defens)
      if (t) Fly(tpl, from, *t, Ease::InQuart, Callback<>(this, &RepeateSkillCost::HitCallBack).Retained(), true);
  };
  // The first attackNumber calls fire from the caster's body. Later calls, or all of them if that
  // projectile is missing, fire from the first listed bone; with neither, a timer stands in for
  // the flight.
  if (num <= strikes && !ballisticGos.empty() && ballisticGos[0]) {
    volley(ballisticGos[0].get(), AnchorPosition(*chara, 1));
  } else if (!pluralBallistGos.empty()) {
    if (Node* bone = chara->FindBone(pluralBallistGos[0].boneName))
      volley(pluralBallistGos[0].skillFxGo.get(), bone->position());
  } else {
    Invoke({this, &RepeateSkillCost::HitCallBack}, flyTime);
  }
}

void RepeateSkillCost::HitCallBack() {
  PlayHitSound();
  // Arrivals after the last strike still make a sound but hurt nobody.
  if (isHitOver) return;
  const int strikes = sc ? sc->attackNumber : 0;
  for (auto& t : defens) {
    if (!t) continue;
    auto snap = SnapOf(*t);
    // With attackNumber 3, the snapshot comes when hitNum is 2; the strikes before it play the
    // reaction alone.
    Hurt(*t, strikes == hitNum + 1 ? snap : nullptr, false);
    if (r) r->ShowText(snap);
    if (hitGo) HitFxOn(*t, kFxLife);
  }
  ++hitNum;
  // The count reaches attackNumber once, so the closing hit comes once.
  if (hitNum == strikes) {
    SkillHit();
    isHitOver = true;
  }
}

void RepeateSkillCost::SkillHit() { BaseSkillCost::SkillHit(); }
