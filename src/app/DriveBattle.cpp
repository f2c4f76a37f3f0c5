#include "app/DriveBattle.h"

#include "api/ReqBattle.h"
#include "api/ReqLeagueTrial.h"
#include "api/ReqSuperBattle.h"
#include "app/DriveHooks.h"
#include "battle/engine/BattleInstance.h"
#include "battle/screens/BattleBeforeLoading.h"
#include "config/XmlSysConfig.h"
#include "core/Log.h"
#include "engine/host/Settings.h"
#include "model/BattleRecords.h"
#include "model/StageRecords.h"
#include "net/RemoteContext.h"

namespace {

// The opponent the scripted player challenges in the three-team series.
constexpr int64_t kSeriesOpponent = 90001;
constexpr const char* kGateSetting = "drive_gate";
constexpr int32_t kBossGateEvery = 10;

// Each fight is asked for as the game's screens ask for one, under the call's mask: nothing else opens while its
// start is on its way, so that two scene changes never run at once, and a lost reply brings the retry prompt.
void Start(Ptr<BattlePosInfo> info, RoleExecuteType type, int32_t gateId) {
  if (!info) {
    Log::e("drive battle: no line-ups in the reply");
    return;
  }
  auto& battle = BattleInstance::instance();
  BattleInstance::SetPosInfo(info);
  BattleInstance::SetField(nullptr);
  battle.CURR_BATTLE_GATEID = gateId;
  battle.CURR_BATTLE_MODEL = 0;
  auto c = MakePtr<BattleBeforeLoadingController>();
  c->battleType = type;
  c->TurnBattle();
}

void StartGateBattle(int32_t gateId);

// The gate named by the setting "drive_gate" (a journey picks a hard one to lose), else the first of the table.
void StartStageBattle() {
  const auto& gates = XmlSysConfig::GateDefine();
  const int32_t first = !gates.empty() && gates.front() ? gates.front()->gateId : 1;
  StartGateBattle(Settings::GetInt(kGateSetting, first));
}

// The first gate whose last wave a boss leads.
void StartBossStageBattle() {
  int32_t gateId = kBossGateEvery;
  for (const auto& g : XmlSysConfig::GateDefine())
    if (g && g->gateId % kBossGateEvery == 0) {
      gateId = g->gateId;
      break;
    }
  StartGateBattle(gateId);
}

void StartGateBattle(int32_t gateId) {
  ReqBattle req;
  req.SetContext(DefaultContext::GetDefault());
  req.StartFight([gateId](Ptr<BattlePosInfo> info) { Start(info, RoleExecuteType::PVE_WAR, gateId); }, gateId, 0, 0, 0);
}

void StartSuperPvpSeries() {
  ReqSuperBattle req;
  req.SetContext(DefaultContext::GetDefault());
  req.StartFightA([](Ptr<BattlePosInfo> info) { Start(info, RoleExecuteType::SUPER_PVP_A, 0); }, kSeriesOpponent);
}

void StartLeagueTrialSeries() {
  ReqLeagueTrial req;
  req.SetContext(DefaultContext::GetDefault());
  req.StartFightA([](Ptr<BattlePosInfo> info) { Start(info, RoleExecuteType::LEAGUE_TRIAL_PVP_A, 0); },
                  kSeriesOpponent);
}

}  // namespace

void AddDriveBattleOpeners() {
  auto& openers = DriveHooks::Get().openers;
  openers["StageBattle"] = StartStageBattle;
  openers["SuperPvpBattle"] = StartSuperPvpSeries;
  openers["LeagueTrialBattle"] = StartLeagueTrialSeries;
  openers["BossStageBattle"] = StartBossStageBattle;
}
