/*
 * Forwards the mine and monster calls to Send, which takes the Remote constant, the moved callback
 * and the arguments in declared order. Nothing is cached between calls, so each query asks again
 * and its reply goes only to the callback it was given.
 */
#include "api/ReqLeagueMine.h"

#include "api/RemoteCodec.h"
#include "model/LeagueRecords.h"

void ReqLeagueMine::QuerLeagueMine(Callback<Ptr<LeagueMine>> callback, int32_t mineId) {
  Send(kQuerLeagueMine, std::move(callback), mineId);
}
// The only call here that takes both ids: the 64-bit leagueId first, then the 32-bit mineId. The
// callback receives guards, battle records, interface data and the mine together.
void ReqLeagueMine::QueryLeagueMineArmy(
    Callback<std::vector<Ptr<LeagueDefendInfor>>, std::vector<Ptr<LeagueMineBattleRecord>>, Ptr<LeagueMineUiInfo>,
             Ptr<LeagueMine>>
        callback,
    int64_t leagueId, int32_t mineId) {
  Send(kQueryLeagueMineArmy, std::move(callback), leagueId, mineId);
}
void ReqLeagueMine::QueryLeagueMineDefaultArmy(Callback<std::vector<Ptr<LeagueArmy>>> callback, int32_t mineId) {
  Send(kQueryLeagueMineDefaultArmy, std::move(callback), mineId);
}
void ReqLeagueMine::QueryLeagueMineInfoArmy(Callback<std::vector<Ptr<LeagueDefendInfor>>> callback, int32_t mineId) {
  Send(kQueryLeagueMineInfoArmy, std::move(callback), mineId);
}
void ReqLeagueMine::QueryLeagueMines(Callback<std::vector<Ptr<LeagueMine>>> callback) {
  Send(kQueryLeagueMines, std::move(callback));
}
// Looks up by league id, while QueryLeagueMonsterBattleInfo below looks up by mine id.
void ReqLeagueMine::QueryLeagueMonster(Callback<Ptr<LeagueMonster>, std::vector<Ptr<LeagueMonsterEquip>>> callback,
                                       int64_t leagueId) {
  Send(kQueryLeagueMonster, std::move(callback), leagueId);
}
void ReqLeagueMine::QueryLeagueMonsterBattleInfo(
    Callback<int32_t, std::vector<Ptr<LeagueMineBattleRecord>>, Ptr<LeagueMineBossRecord>, Ptr<LeagueMineUiInfo>>
        callback,
    int32_t mineId) {
  Send(kQueryLeagueMonsterBattleInfo, std::move(callback), mineId);
}
// Same signature as QuerLeagueMine, but it calls kRobMine. Do not swap the constants: one is named
// as a query, the other as a seizure.
void ReqLeagueMine::RobMine(Callback<Ptr<LeagueMine>> callback, int32_t mineId) {
  Send(kRobMine, std::move(callback), mineId);
}
void ReqLeagueMine::UpdateByCondition(Callback<bool> callback) { Send(kUpdateByCondition, std::move(callback)); }
void ReqLeagueMine::UpdateLeagueMineStatus(Callback<bool> callback, int32_t status) {
  Send(kUpdateLeagueMineStatus, std::move(callback), status);
}

// Lists all ten constants by hand. One that is left out still compiles, so check this list
// whenever the header gains a call.
void ReqLeagueMine::Declare(Declarations& out) {
  out.Add(kQuerLeagueMine, kQueryLeagueMineArmy, kQueryLeagueMineDefaultArmy, kQueryLeagueMineInfoArmy,
          kQueryLeagueMines, kQueryLeagueMonster, kQueryLeagueMonsterBattleInfo, kRobMine, kUpdateByCondition,
          kUpdateLeagueMineStatus);
}
