#include "api/ReqLeagueMonsterBattle.h"

#include "api/RemoteCodec.h"
#include "model/BattleRecords.h"

void ReqLeagueMonsterBattle::NextFightDefaultArmy(Callback<Ptr<BattleField>> callback, int64_t progressId,
                                                  int32_t petId) {
  Send(kNextFightDefaultArmy, std::move(callback), progressId, petId);
}
void ReqLeagueMonsterBattle::NextFightPlayertArmy(Callback<Ptr<BattleField>> callback, int64_t progressId,
                                                  int32_t petId) {
  Send(kNextFightPlayertArmy, std::move(callback), progressId, petId);
}
void ReqLeagueMonsterBattle::PvpNextFight(Callback<Ptr<BattleField>> callback, int64_t progressId, int32_t petId) {
  Send(kPvpNextFight, std::move(callback), progressId, petId);
}
void ReqLeagueMonsterBattle::StartFight(Callback<Ptr<BattlePosInfo>> callback, int32_t mineId, int64_t leagueId) {
  Send(kStartFight, std::move(callback), mineId, leagueId);
}
void ReqLeagueMonsterBattle::StartFightDefaultArmy(Callback<Ptr<BattlePosInfo>> callback, int64_t armyPlayerId) {
  Send(kStartFightDefaultArmy, std::move(callback), armyPlayerId);
}
void ReqLeagueMonsterBattle::StartFightPlayerArmy(Callback<Ptr<BattlePosInfo>> callback, int32_t mineId,
                                                  int64_t enemyId) {
  Send(kStartFightPlayerArmy, std::move(callback), mineId, enemyId);
}

void ReqLeagueMonsterBattle::Declare(Declarations& out) {
  out.Add(kNextFightDefaultArmy, kNextFightPlayertArmy, kPvpNextFight, kStartFight, kStartFightDefaultArmy,
          kStartFightPlayerArmy);
}
