#include "app/DriveBattle.h"

#include "api/ReqBattle.h"
#include "app/DriveHooks.h"
#include "battle/engine/BattleInstance.h"
#include "battle/screens/BattleBeforeLoading.h"
#include "config/XmlSysConfig.h"
#include "core/Log.h"
#include "model/BattleRecords.h"
#include "model/StageRecords.h"
#include "net/RemoteContext.h"

namespace {

constexpr int32_t kBossGateEvery = 10;

void StartGateBattle(int32_t gateId);

void StartStageBattle() {
  const auto& gates = XmlSysConfig::GateDefine();
  StartGateBattle(!gates.empty() && gates.front() ? gates.front()->gateId : 1);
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
  req.SetContext(SimpleContext::GetDefault());
  req.StartFight(
      [gateId](Ptr<BattlePosInfo> info) {
        if (!info) {
          Log::e("stage battle: no line-ups in the reply");
          return;
        }
        auto& battle = BattleInstance::instance();
        BattleInstance::SetPosInfo(info);
        BattleInstance::SetField(nullptr);
        battle.CURR_BATTLE_GATEID = gateId;
        battle.CURR_BATTLE_MODEL = 0;
        auto c = MakePtr<BattleBeforeLoadingController>();
        c->battleType = RoleExecuteType::PVE_WAR;
        c->TurnBattle();
      },
      gateId, 0, 0, 0);
}

}  // namespace

void AddDriveBattleOpeners() {
  DriveHooks::Get().openers["StageBattle"] = StartStageBattle;
  DriveHooks::Get().openers["BossStageBattle"] = StartBossStageBattle;
}
