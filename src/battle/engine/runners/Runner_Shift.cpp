/*
 * Plays a transformation and the delayed hits that go with it. Two things may finish in either
 * order, the transformation state and the hits, and the flags hitsPending and stateOver make the
 * later one end the line. LandHits is static and gets everything it needs as arguments, because it
 * runs from a timer after OnHitEnemy has returned.
 */
#include "battle/engine/runners/Runner_Shift.h"

#include <vector>

#include "battle/actors/Charactor.h"
#include "battle/engine/ActorStates.h"
#include "battle/engine/Live.h"
#include "config/XmlSysConfig.h"
#include "core/AudioPlay.h"
#include "engine/scene/World.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/SkillRecords.h"

namespace {
constexpr int32_t kToShifted = 900;
constexpr float kHitFxLife = 5;
}  // namespace

void Runner_Shift::Start() {
  if (!battleLine || !live || !battleLine->attacker) return;
  shiftChara = live->GetChara(battleLine->attacker);
  if (!shiftChara) {
    CallRunOver();
    return;
  }
  // Skill 900 goes to the shifted form; any other id, 901 among them, goes back.
  ActorStates::Get().Shift(*shiftChara, battleLine->attacker->skillId == kToShifted, *this);
}

void Runner_Shift::LockSwitch(Charactor* ch, CharactorState* chState) {
  Runner::LockSwitch(ch, chState);
  if (IsOver()) return;
  // Hits still on their way would land on the next line's actors and cut their states short: the line waits.
  if (hitsPending) {
    stateOver = true;
    return;
  }
  CallRunOver();
}

void Runner_Shift::HitsLanded() {
  hitsPending = false;
  // If the state has not reported yet, nothing happens here and LockSwitch ends the line later, as
  // hitsPending is now false.
  if (stateOver && !IsOver()) CallRunOver();
}

Vec3 Runner_Shift::HangFx(Charactor& c, int32_t hangPos) {
  const Ref<Node>* spots[] = {&c.skillPos1, &c.skillPos2, &c.skillPos3};
  // Positions 0, 1 and 2 select skillPos1 to skillPos3. Any other value, such as the -1 used
  // without a definition, or a spot that is not set, falls back to the combatant's own position.
  if (hangPos >= 0 && hangPos < 3 && *spots[hangPos]) return (*spots[hangPos])->position();
  return c.node().position();
}

void Runner_Shift::PlayHitSound(const std::string& effectSoundName) {
  AudioPlay::GetInstance().LoadEffectOnceWithAudioName("battleCommon/" + effectSoundName, false, 0);
}

void Runner_Shift::LandHits(::Live& driver, const Ptr<BattleLine>& line, const std::vector<Ptr<AttackEffect>>& hits,
                            const std::string& fx, int32_t hang, const std::string& sound) {
  PlayHitSound(sound);
  for (const auto& e : hits) {
    Charactor* target = driver.GetChara(e);
    if (!target) continue;
    auto snap = FirstDefender(*line, target->roleId, target->isLeft);
    // With no runner given, these reactions do not report to the line, which waits for HitsLanded
    // instead.
    ActorStates::Get().Protect(*target, AnimState::f_HurtNormal, snap, nullptr, true);
    // A short-lived Runner supplies the text building: ShowText needs only the line and the
    // driver, and the component is destroyed right after use.
    auto& texts = driver.node().AddComponent<Runner>();
    texts.battleLine = line;
    texts.live = &driver;
    texts.ShowText(snap);
    ::Destroy(texts);
    if (fx.empty()) continue;
    if (Node* made = BattleFx::Spawn(fx, HangFx(*target, hang))) {
      made->SetParent(&target->node(), true);
      ::Destroy(made, kHitFxLife);
    }
  }
}

void Runner_Shift::OnHitEnemy() {
  std::vector<Ptr<AttackEffect>> hits;
  for (const auto& e : battleLine->list)
    if (e && e->magicId == 1) hits.push_back(e);
  // Only effects with magicId 1 are delayed hits. If there are none, hitsPending stays false and
  // the line ends with the state's report.
  if (hits.empty() || !shiftChara) return;
  const int32_t model = shiftChara->roleInfo ? shiftChara->roleInfo->modelId : shiftChara->ModelId;
  // The definition is that of the unshifted form, whatever form the combatant is in now.
  auto ac = XmlSysConfig::FindAttackConstById(model, false);
  // An effect that cannot be found becomes an empty name; the hits still land, with sound and
  // texts but no visual.
  const std::string fx = ac && BattleFx::Find(ac->artEffectC) ? ac->artEffectC : std::string();
  const int32_t hang = ac ? ac->artEffectCPos : -1;
  const std::string sound = ac ? ac->soundEffect : std::string();
  Ref<::Live> driver = live;
  Ptr<BattleLine> line = battleLine;
  Ref<Runner_Shift> self = this;
  hitsPending = true;
  World::Get().Delay(Callback<>([driver, line, hits, fx, hang, sound, self] {
                       // Without its line (a skip took it) the hits would land on whatever stands there now.
                       if (driver && self) LandHits(*driver, line, hits, fx, hang, sound);
                       if (self) self->HitsLanded();
                     }),
                     kHitDelay);
}
