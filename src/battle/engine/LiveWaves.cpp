// The driver's teams and waves: building both sides, the entry, and the walk from one wave's spot to the next
// with the exchange of the enemy team.
#include "battle/actors/ActorLinks.h"
#include "battle/actors/Charactor.h"
#include "battle/actors/HpBarState.h"
#include "battle/actors/Team.h"
#include "battle/engine/ActorStates.h"
#include "battle/engine/BattleGuide.h"
#include "battle/engine/BattleHud.h"
#include "battle/engine/BattleInstance.h"
#include "battle/engine/Live.h"
#include "battle/engine/LiveState.h"
#include "battle/engine/ScenceInit.h"
#include "config/XmlSysConfig.h"
#include "core/AssetPaths.h"
#include "core/AudioPlay.h"
#include "core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/StageRecords.h"
#include "resources/AssetLoading.h"

namespace {
constexpr float kRunSeconds = 1.5f;

// An index below zero or past the end gives null, which CreatTeam turns into an empty side.
Ptr<TeamPosInfo> Entry(const std::vector<Ptr<TeamPosInfo>>& list, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
  return list[static_cast<size_t>(index)];
}
}  // namespace

namespace {
constexpr int32_t kFirstMonsterModel = 1001;
constexpr int32_t kAngerForShiftModel = 0;

struct PreloadCount {
  int needed = 0;
  int loaded = 0;
};

// The models a line-up entry needs: its role model and, with energy, its transformed one.
void ModelsOf(const Attacker& a, std::vector<std::string>& out) {
  // A missing roleInfo counts as model 0 and so takes the low-id path. Ids from 1001 up give a
  // single name, such as "M1001", and return before the transformed form is considered.
  const int32_t model = a.roleInfo ? a.roleInfo->modelId : 0;
  if (model >= kFirstMonsterModel) {
    out.push_back("M" + std::to_string(model));
    return;
  }
  out.push_back(Team::RoleModelName(model, a.roleInfo ? a.roleInfo->modelExtra : 0));
  // A model without a transformed form (a monster of the low ids) has none to preload.
  const std::string shifted = Team::ShiftModelName(model);
  if (a.anger > kAngerForShiftModel && GameTool::AddressableAssetExists(GameTool::GetRoleModelPath(shifted)))
    out.push_back(shifted);
}

// One model's load; a failed load counts as done, so that the preload always ends.
Routine PreloadModel(std::string name, std::shared_ptr<PreloadCount> count) {
  auto& load = BattleFx::source().loadRoleModel;
  if (!load) {
    ++count->loaded;
    co_return;
  }
  // The callback may run inside load or some frames later, so the flag and the counter are shared
  // and held by its captures. Waiting on the flag makes the models load one after another.
  auto done = std::make_shared<bool>(false);
  load(name, [done, count, name](Node* tpl) {
    *done = true;
    ++count->loaded;
    if (!tpl) Log::e("battle model " + name + " is missing");
  });
  co_await Until([done] { return *done; });
}
}  // namespace

// Takes only the first left line-up but the right line-ups of all waves, so the models of later
// enemies are requested before the first wave begins.
Routine Live::LoadAllBattleCharactors(Ptr<BattlePosInfo> info) {
  if (!info) co_return;
  std::vector<Ptr<Attacker>> all;
  if (!info->left.empty() && info->left[0])
    for (const auto& a : info->left[0]->attackers) all.push_back(a);
  for (const auto& side : info->right)
    if (side)
      for (const auto& a : side->attackers) all.push_back(a);
  auto count = std::make_shared<PreloadCount>();
  for (const auto& a : all) {
    if (!a) continue;
    std::vector<std::string> names;
    ModelsOf(*a, names);
    for (const auto& name : names) {
      // Raised before the model can count as loaded, so the final wait compares against the full
      // number. With three names, one of them already found by BattleFx, needed reaches 3 while
      // loaded gets 1 here and 2 from PreloadModel.
      ++count->needed;
      if (BattleFx::Find(name)) {
        ++count->loaded;
        continue;
      }
      co_await PreloadModel(name, count);
    }
  }
  co_await Until([count] { return count->loaded >= count->needed; });
}

Routine Live::CreatTeams(Ptr<BattlePosInfo> info) {
  co_await LoadAllBattleCharactors(info);
  if (!info) co_return;
  co_await CreatTeam(0, Entry(info->left, 0));
  // currWave counts from 1 and the list from 0: wave 1 reads right[0].
  auto right = Entry(info->right, currWave - 1);
  if (!right) Log::e("battle: no enemy line-up for wave " + std::to_string(currWave));
  co_await CreatTeam(1, right);
  // The sides can point at each other only once both exist. CreatNext repeats this link for every
  // new enemy team.
  if (Team* l = TeamAt(0); l && TeamAt(1)) {
    l->rivalTeam = TeamAt(1);
    TeamAt(1)->rivalTeam = l;
  }
  co_await NextFrame();
}

// The parameter is a side number, not a flag: 0 builds the left team and 1 the right. That is why
// team.isLeft is set from isLeft == 0.
Routine Live::CreatTeam(int32_t isLeft, Ptr<TeamPosInfo> info) {
  auto* pos = ScenePosField::Ins();
  std::vector<Ref<Node>> stands;
  if (pos) stands = isLeft == 1 ? pos->rightTeamPos : pos->leftTeamPos;
  Ref<Node> obj = Node::Create(std::string("team") + (isLeft == 1 ? "right" : "left"));
  Team& team = obj->AddComponent<Team>();
  // A missing line-up makes an empty side, which the entry and the loop pass over.
  co_await team.CreatChara(info ? info : MakePtr<TeamPosInfo>(), stands);
  team.index = isLeft;
  team.isLeft = isLeft == 0;
  team.live = this;
  // The left team first, the right second, whatever order they are made in.
  const size_t slot = isLeft == 1 ? 1 : 0;
  // The slot is made on demand, which lets CreatNext cut the list down to the left team and have
  // the right one put back here.
  if (teams.size() <= slot) teams.resize(slot + 1);
  teams[slot] = &team;
  co_await EndOfFrame();
}

void Live::GoInStage(std::function<void()> over) {
  // The guide's step (0, 0) takes the ordinary entrance even when the battle counts as PVP.
  const bool pvp = BattleInstance::IsPVP() && !BattleGuide::IsStep(0, 0);
  auto& state = pvp ? node().AddComponent<LiveState_GoInStageOfPVP>() : node().AddComponent<LiveState_GoInStage>();
  state.LiveGoInStageOver = [over] {
    if (over) over();
  };
}

Routine Live::ClickNext() {
  co_await Seconds(0.1f);
  if (auto hud = BattleScreens::hud) {
    hud->UpdateData(0);
    // The button goes dead before the walk starts, so another click cannot start a second
    // MoveTeamToNext meanwhile.
    hud->SetButtonEnable(false);
    ++hud->waveData;
  }
  StartRoutine(MoveTeamToNext());
}

Routine Live::MoveTeamToNext() {
  auto* pos = ScenePosField::Ins();
  // The number of the wave just fought, counted from 1, is also the zero-based index of the next
  // stand: after wave 1, battlePoss[1] is the stand of wave 2.
  const int32_t next = bf ? bf->wave : 0;
  if (pos && pos->teamPoss) {
    if (next >= 0 && static_cast<size_t>(next) < pos->battlePoss.size() && pos->battlePoss[static_cast<size_t>(next)])
      pos->teamPoss->SetPosition(pos->battlePoss[static_cast<size_t>(next)]->position());
    else
      Log::e("battle: the scene has no stand for wave " + std::to_string(next + 1));
  }
  // Buffs and transformed forms are cleared before the left team starts to run, so neither is
  // carried into the next wave.
  if (Team* left = TeamAt(0)) {
    left->ClearBuff();
    left->ClearShift();
    left->node().AddComponent<TeamState_Run>();
  }
  for (size_t i = 1; i < teams.size(); ++i)
    if (teams[i]) teams[i]->ClearHpBars();
  // teamPoss has already jumped to the new stand; the camera rig glides after it for 1.5 seconds
  // while CreatNext builds the enemies.
  if (pos && pos->cameras && pos->teamPoss) Tweens::MoveTo(*pos->cameras, pos->teamPoss->position(), kRunSeconds);
  AudioPlay::GetInstance().LoadEffectOnceWithAudioName("battleCommon/Run", true, 0);
  co_await CreatNext();
  // Counted from the end of CreatNext, so the next wave starts no sooner than the camera glide
  // takes, however quickly the enemies are built.
  co_await Seconds(kRunSeconds);
  lastBf = bf;
  AudioPlay::GetInstance().UnLoadAudioName("battleCommon/Run");
  InitNextWave();
}

Routine Live::CreatNext() {
  // The old enemies must go before CreatTeam fills slot 1 again. Resizing to 1 keeps the left team
  // and its survivors.
  if (Team* right = TeamAt(1)) {
    for (auto& c : right->charactors)
      if (c) ::Destroy(&c->node());
    right->charactors.clear();
    teams.resize(1);
  }
  // currWave still names the finished wave here, so as an index it already points at the next
  // line-up: with currWave at 1 this reads right[1], the second wave.
  auto info = currPosInfo ? Entry(currPosInfo->right, currWave) : nullptr;
  if (!info) Log::e("battle: no enemy line-up for wave " + std::to_string(currWave + 1));
  co_await CreatTeam(1, info);
  if (Team* l = TeamAt(0); l && TeamAt(1)) {
    l->rivalTeam = TeamAt(1);
    TeamAt(1)->rivalTeam = l;
    auto hud = BattleScreens::hud;
    if (hud && !TeamAt(1)->charactors.empty() && TeamAt(1)->charactors[0])
      hud->ChangeHeadHp(true, *TeamAt(1)->charactors[0]);
  }
}

void Live::InitNextWave() {
  if (Team* left = TeamAt(0))
    for (auto& c : left->charactors) {
      if (!c) continue;
      // Those who fell in an earlier wave are put back into the dead state after the run that was
      // given to the whole team.
      if (LiesDead(*c)) ActorStates::Get().Die(*c, nullptr, false);
      // The ready effects do not follow by themselves, so they are moved to where each fighter now
      // stands.
      if (c->readyAttackGo) c->readyAttackGo->SetPosition(c->node().position());
      if (c->readyShiftGo) c->readyShiftGo->SetPosition(c->node().position());
    }
  auto& entry = node().AddComponent<LiveState_GoInStage>();
  // The left team is already on the field, so only the new enemies make an entrance.
  entry.onlyRight = true;
  entry.LiveGoInStageOver = [self = Ref<Live>(this)] {
    if (self) self->InitNextWaveOver(self->TeamAt(1));
  };
}

void Live::InitNextWaveOver(Team*) {
  // Raised only after the entrance, since CreatNext relies on the old number. NextExecuter then
  // looks up the dialogue of the new wave.
  ++currWave;
  StartRoutine(NextExecuter());
  if (auto hud = BattleScreens::hud) hud->InitBattleAttr();
}

static Ptr<GateTalkInfo> FindTalk(int32_t gateId, int32_t wave) {
  for (const auto& t : XmlSysConfig::GateTalkInfo())
    if (t && t->gateId == gateId && t->waveId == wave) return t;
  return nullptr;
}

Routine Live::NextExecuter() {
  co_await Seconds(1);
  co_await BossClose();
  // One star or more means the gate was won before, and its dialogue is then passed over.
  const bool starred = BattleStars::FindGateStar(BattleInstance::instance().CURR_BATTLE_GATEID) >= 1;
  co_await Seconds(0.1f);
  auto talk = FindTalk(BattleInstance::instance().CURR_BATTLE_GATEID, currWave);
  Ref<Live> self = this;
  // The dialogue and the pet screen can call back after the driver is gone, so both callbacks test
  // this reference first.
  auto openPets = [self] {
    if (self && BattleScreens::hud)
      BattleScreens::hud->OpenSummon(*self, [self](int32_t pet) {
        if (self) self->GetNextSummonWrapper(pet);
      });
  };
  if (!talk || starred || !BattleScreens::slots.openDialogue) {
    openPets();
    co_return;
  }
  // Set before the dialogue opens, to hold the battle while it is read; openPets then runs as its
  // closing callback. Without a dialogue the pet choice opens at once and isOver is left alone.
  isOver = true;
  BattleScreens::slots.openDialogue(currWave, false, openPets);
}
