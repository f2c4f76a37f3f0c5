#include "api/ReqLeagueTrial.h"

#include "api/RemoteCodec.h"
#include "model/BattleRecords.h"
#include "model/ItemRecords.h"
#include "model/LeagueRecords.h"
#include "model/PvpRecords.h"
#include "model/SuperPvpRecords.h"

void ReqLeagueTrial::ActivateBrannokKits(Callback<Ptr<DailyLeagueTrialInfo>> callback, int32_t type) {
  Send(kActivateBrannokKits, std::move(callback), type);
}
void ReqLeagueTrial::IndexView(
    Callback<std::vector<Ptr<ArenaTopInfo>>, Ptr<ArenaTopInfo>, Ptr<DailyLeagueTrialInfo>> callback) {
  Send(kIndexView, std::move(callback));
}
void ReqLeagueTrial::NextFightA(Callback<Ptr<BattleField>, Ptr<SuperPvpBattleInfo>> callback, int64_t progressId) {
  Send(kNextFightA, std::move(callback), progressId);
}
void ReqLeagueTrial::NextFightB(Callback<Ptr<BattleField>, Ptr<SuperPvpBattleInfo>> callback, int64_t progressId) {
  Send(kNextFightB, std::move(callback), progressId);
}
void ReqLeagueTrial::NextFightC(Callback<Ptr<BattleField>, Ptr<SuperPvpBattleInfo>> callback, int64_t progressId) {
  Send(kNextFightC, std::move(callback), progressId);
}
void ReqLeagueTrial::QueryAwardConfigs(Callback<std::vector<Ptr<AwardConfig>>> callback) {
  Send(kQueryAwardConfigs, std::move(callback));
}
void ReqLeagueTrial::QueryLeagueTrialIncreaseBuff(Callback<std::string, std::string> callback) {
  Send(kQueryLeagueTrialIncreaseBuff, std::move(callback));
}
void ReqLeagueTrial::QueryTeams(Callback<Ptr<SuperPvpTeamInfo>> callback, int64_t enemyId) {
  Send(kQueryTeams, std::move(callback), enemyId);
}
void ReqLeagueTrial::StartFightA(Callback<Ptr<BattlePosInfo>> callback, int64_t enemyId) {
  Send(kStartFightA, std::move(callback), enemyId);
}
void ReqLeagueTrial::StartFightB(Callback<Ptr<BattlePosInfo>> callback, int64_t enemyId) {
  Send(kStartFightB, std::move(callback), enemyId);
}
void ReqLeagueTrial::StartFightC(Callback<Ptr<BattlePosInfo>> callback, int64_t enemyId) {
  Send(kStartFightC, std::move(callback), enemyId);
}

void ReqLeagueTrial::Declare(Declarations& out) {
  out.Add(kActivateBrannokKits, kIndexView, kNextFightA, kNextFightB, kNextFightC, kQueryAwardConfigs,
          kQueryLeagueTrialIncreaseBuff, kQueryTeams, kStartFightA, kStartFightB, kStartFightC);
}
