// The driver's pet line: the pet stands in front of its side, plays its skill with the camera shake off, and
// leaves; the loop then goes on.
#include "battle/actors/Charactor.h"
#include "battle/actors/HpBarState.h"
#include "battle/actors/Team.h"
#include "battle/engine/ActorStates.h"
#include "battle/engine/BattleHud.h"
#include "battle/engine/Live.h"
#include "battle/engine/ScenceInit.h"
#include "battle/engine/runners/Runner_Skill.h"
#include "core/AudioPlay.h"
#include "core/Log.h"
#include "engine/scene/Node.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"

Routine Live::ExcuteSummon() {
  isOver = true;
  if (auto hud = BattleScreens::hud) {
    hud->ShowTop(false);
    hud->ShowOrHide(false);
  }
  AudioPlay::GetInstance().LoadEffectOnceWithAudioName("battleCommon/PetsShow", false, 0);
  auto line = CurrentLine();
  co_await EndOfFrame();
  if (ScenceInit::instance) ScenceInit::instance->ShowHpBarPanel(false);
  co_await Seconds(1);
  const bool left = line && line->attacker && line->attacker->isLeft;
  const Ptr<BattleTeam>& side = bf ? (left ? bf->left : bf->right) : Ptr<BattleTeam>();
  const Ptr<Attacker> pet = side ? side->pet : nullptr;
  HideTeam(false);
  if (!pet || !pet->roleInfo || pet->roleInfo->modelId == 0) {
    if (!pet) Log::e("battle: a pet line without the side's pet");
    OnScriptRunnOver();
    co_return;
  }
  Team* team = TeamAt(left ? 0 : 1);
  auto* pos = ScenePosField::Ins();
  Ref<Node> obj = Node::Create(std::to_string(pet->roleId), team ? &team->node() : nullptr);
  auto& c = obj->AddComponent<Charactor>();
  c.isLeft = pet->isLeft;
  c.roleInfo = pet->roleInfo;
  c.roleId = pet->roleId;
  c.team = team;
  c.index = pet->pos;
  c.hpMax = static_cast<float>(pet->hpMax);
  c.hp = static_cast<float>(pet->hp);
  if (pos) c.stagePosition = left ? pos->leftSkillPos : pos->rightSkillPos;
  if (c.stagePosition) obj->SetPosition(c.stagePosition->position());
  if (team) team->charactors.emplace_back(&c);
  summonChara = &c;
  co_await Seconds(0.4f);
  auto& r = node().AddComponent<Runner_Skill>();
  r.battleLine = line;
  r.live = this;
  r.isShake = false;
  currentRunner = &r;
}

Routine Live::ExitSummon() {
  co_await EndOfFrame();
  co_await Seconds(1);
  if (summonChara) {
    if (Team* t = summonChara->team.get())
      std::erase_if(t->charactors, [this](const Ref<Charactor>& c) { return c.get() == summonChara.get(); });
    ::Destroy(&summonChara->node());
    summonChara = nullptr;
    co_await Seconds(0.8f);
  }
  UpdateHpBarPos();
  if (auto hud = BattleScreens::hud) {
    if (hud->ShowHp() && ScenceInit::instance) ScenceInit::instance->ShowHpBarPanel(true);
    hud->ShowTop(true);
    hud->ShowOrHide(true);
  }
  HideTeam(true);
  isOver = false;
  ToWaitNext();
}

void Live::HideTeam(bool flag) {
  auto line = CurrentLine();
  Team* team = TeamAt(line && line->attacker && line->attacker->isLeft ? 0 : 1);
  if (!team) return;
  for (auto& c : team->charactors) {
    if (!c || c.get() == summonChara.get()) continue;
    c->node().SetActive(flag);
    if (LiesDead(*c)) ActorStates::Get().Die(*c, nullptr, false);
  }
}
