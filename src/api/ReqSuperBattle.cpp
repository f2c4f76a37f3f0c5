/*
 * Sends the requests of the three fights. A fight has a start call, which takes an enemy id, and a
 * next call, which takes a progress id. This class stores neither id, so the caller has to keep
 * them between calls.
 */
#include "api/ReqSuperBattle.h"

#include "api/RemoteCodec.h"
#include "model/BattleRecords.h"
#include "model/PvpRecords.h"
#include "model/SuperPvpRecords.h"

void ReqSuperBattle::NextFightA(Callback<Ptr<BattleField>, Ptr<SuperPvpBattleInfo>> callback, int64_t progressId) {
  Send(kNextFightA, std::move(callback), progressId);
}
void ReqSuperBattle::NextFightB(Callback<Ptr<BattleField>, Ptr<SuperPvpBattleInfo>> callback, int64_t progressId) {
  Send(kNextFightB, std::move(callback), progressId);
}
// Differs from the A and B variants by a third reply value, an ArenaTopChange, so their callbacks
// do not fit here.
void ReqSuperBattle::NextFightC(Callback<Ptr<BattleField>, Ptr<SuperPvpBattleInfo>, Ptr<ArenaTopChange>> callback,
                                int64_t progressId) {
  Send(kNextFightC, std::move(callback), progressId);
}
// The id is that of the enemy, not of the progress; both are int64_t, so the compiler would accept
// either.
void ReqSuperBattle::StartFightA(Callback<Ptr<BattlePosInfo>> callback, int64_t enemyId) {
  Send(kStartFightA, std::move(callback), enemyId);
}
void ReqSuperBattle::StartFightB(Callback<Ptr<BattlePosInfo>> callback, int64_t enemyId) {
  Send(kStartFightB, std::move(callback), enemyId);
}
void ReqSuperBattle::StartFightC(Callback<Ptr<BattlePosInfo>> callback, int64_t enemyId) {
  Send(kStartFightC, std::move(callback), enemyId);
}

void ReqSuperBattle::Declare(Declarations& out) {
  out.Add(kNextFightA, kNextFightB, kNextFightC, kStartFightA, kStartFightB, kStartFightC);
}
