/*
 * Sends the calls that start snapshot fights and fetch their following parts. The start methods
 * take an enemyId and answer with a BattleStartInfo and a flag; the next methods take a battleId
 * and answer with a BattleField. The class keeps no battle state of its own, so the caller has to
 * hold the battleId between calls.
 */
#include "api/ReqPvpSnapshot.h"

#include "api/RemoteCodec.h"
#include "model/BattleRecords.h"

void ReqPvpSnapshot::InsertPlayerInfo(Callback<bool> callback) { Send(kInsertPlayerInfo, std::move(callback)); }
// Only this next call takes a petId, sent after the battleId, and its reply is the BattleField
// alone, without the two integers of the A, B and C forms.
void ReqPvpSnapshot::NextSingleFight(Callback<Ptr<BattleField>> callback, int64_t battleId, int32_t petId) {
  Send(kNextSingleFight, std::move(callback), battleId, petId);
}
void ReqPvpSnapshot::NextSingleFightA(Callback<Ptr<BattleField>, int32_t, int32_t> callback, int64_t battleId) {
  Send(kNextSingleFightA, std::move(callback), battleId);
}
void ReqPvpSnapshot::NextSingleFightB(Callback<Ptr<BattleField>, int32_t, int32_t> callback, int64_t battleId) {
  Send(kNextSingleFightB, std::move(callback), battleId);
}
void ReqPvpSnapshot::NextSingleFightC(Callback<Ptr<BattleField>, int32_t, int32_t> callback, int64_t battleId) {
  Send(kNextSingleFightC, std::move(callback), battleId);
}
void ReqPvpSnapshot::StartSingleFight(Callback<Ptr<BattleStartInfo>, bool> callback, int64_t enemyId) {
  Send(kStartSingleFight, std::move(callback), enemyId);
}
// The A, B and C forms differ only in the constant they pass. Their types are identical, so a
// mixed-up constant would compile and call another remote function.
void ReqPvpSnapshot::StartTripleFightA(Callback<Ptr<BattleStartInfo>, bool> callback, int64_t enemyId) {
  Send(kStartTripleFightA, std::move(callback), enemyId);
}
void ReqPvpSnapshot::StartTripleFightB(Callback<Ptr<BattleStartInfo>, bool> callback, int64_t enemyId) {
  Send(kStartTripleFightB, std::move(callback), enemyId);
}
void ReqPvpSnapshot::StartTripleFightC(Callback<Ptr<BattleStartInfo>, bool> callback, int64_t enemyId) {
  Send(kStartTripleFightC, std::move(callback), enemyId);
}
void ReqPvpSnapshot::Test(Callback<int32_t, int32_t> callback) { Send(kTest, std::move(callback)); }

void ReqPvpSnapshot::Declare(Declarations& out) {
  out.Add(kInsertPlayerInfo, kNextSingleFight, kNextSingleFightA, kNextSingleFightB, kNextSingleFightC,
          kStartSingleFight, kStartTripleFightA, kStartTripleFightB, kStartTripleFightC, kTest);
}
