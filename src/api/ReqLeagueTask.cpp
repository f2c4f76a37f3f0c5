#include "api/ReqLeagueTask.h"

#include "api/RemoteCodec.h"
#include "model/BattleRecords.h"
#include "model/ItemRecords.h"
#include "model/LeagueRecords.h"

void ReqLeagueTask::DiplomaticPvpNextFight(Callback<Ptr<BattleField>> callback, int64_t progressId, int32_t petId) {
  Send(kDiplomaticPvpNextFight, std::move(callback), progressId, petId);
}
void ReqLeagueTask::DiplomaticPvpStartFight(Callback<Ptr<BattlePosInfo>> callback, int64_t friendId) {
  Send(kDiplomaticPvpStartFight, std::move(callback), friendId);
}
void ReqLeagueTask::NextFight(Callback<Ptr<BattleField>> callback, int64_t progressId, int32_t petId) {
  Send(kNextFight, std::move(callback), progressId, petId);
}
void ReqLeagueTask::PvpNextFight(Callback<Ptr<BattleField>> callback, int64_t progressId, int32_t petId) {
  Send(kPvpNextFight, std::move(callback), progressId, petId);
}
void ReqLeagueTask::PvpStartFight(Callback<Ptr<BattlePosInfo>> callback, int64_t friendId) {
  Send(kPvpStartFight, std::move(callback), friendId);
}
void ReqLeagueTask::QueryTasks(Callback<std::vector<Ptr<LeagueTaskProgress>>, Ptr<League>, int32_t> callback) {
  Send(kQueryTasks, std::move(callback));
}
void ReqLeagueTask::ReceiveAllLeagueTaskAward(
    Callback<std::vector<Ptr<Award>>, std::vector<Ptr<LeagueTaskProgress>>> callback) {
  Send(kReceiveAllLeagueTaskAward, std::move(callback));
}
void ReqLeagueTask::ReceiveAllPersonTaskAward(
    Callback<std::vector<Ptr<Award>>, std::vector<Ptr<LeagueTaskProgress>>> callback) {
  Send(kReceiveAllPersonTaskAward, std::move(callback));
}
void ReqLeagueTask::ReceiveLeagueTaskAward(Callback<std::vector<Ptr<Award>>> callback, int32_t taskId) {
  Send(kReceiveLeagueTaskAward, std::move(callback), taskId);
}
void ReqLeagueTask::ReceivePersonTaskAward(Callback<std::vector<Ptr<Award>>> callback, int32_t taskId) {
  Send(kReceivePersonTaskAward, std::move(callback), taskId);
}
void ReqLeagueTask::SearchLeagueDiplomaticMembers(Callback<std::vector<Ptr<LeaguePvpFightInfo>>> callback,
                                                  int64_t leagueId) {
  Send(kSearchLeagueDiplomaticMembers, std::move(callback), leagueId);
}
void ReqLeagueTask::StartFight(Callback<Ptr<BattlePosInfo>> callback, int32_t taskId) {
  Send(kStartFight, std::move(callback), taskId);
}
void ReqLeagueTask::TerritoryNextFight(Callback<Ptr<BattleField>> callback, int64_t progressId, int32_t petId) {
  Send(kTerritoryNextFight, std::move(callback), progressId, petId);
}
void ReqLeagueTask::TerritoryStartFight(Callback<Ptr<BattlePosInfo>> callback, int32_t taskId) {
  Send(kTerritoryStartFight, std::move(callback), taskId);
}

void ReqLeagueTask::Declare(Declarations& out) {
  out.Add(kDiplomaticPvpNextFight, kDiplomaticPvpStartFight, kNextFight, kPvpNextFight, kPvpStartFight, kQueryTasks,
          kReceiveAllLeagueTaskAward, kReceiveAllPersonTaskAward, kReceiveLeagueTaskAward, kReceivePersonTaskAward,
          kSearchLeagueDiplomaticMembers, kStartFight, kTerritoryNextFight, kTerritoryStartFight);
}
