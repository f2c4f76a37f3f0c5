/*
 * Sends the battle calls: each method hands its constant, callback and arguments to Send, which
 * encodes them in order and has the reply decoded into the callback's types. Nothing about a
 * battle is kept here, so a later call such as PveNext has to be given the snapId again by its
 * caller.
 */
#include "api/ReqBattle.h"

#include "api/RemoteCodec.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"

// Four int32_t arguments in a row: the compiler accepts them in any order, so callers must keep
// gateId, mode, num, recordId.
void ReqBattle::MultiWipe(Callback<std::vector<Ptr<BattleField>>> callback, int32_t gateId, int32_t mode, int32_t num,
                          int32_t recordId) {
  Send(kMultiWipe, std::move(callback), gateId, mode, num, recordId);
}
void ReqBattle::NewbieBattleOne(Callback<Ptr<BattleField>> callback) { Send(kNewbieBattleOne, std::move(callback)); }
void ReqBattle::PveNext(Callback<Ptr<BattleField>> callback, int64_t snapId, int32_t wave, int32_t petId) {
  Send(kPveNext, std::move(callback), snapId, wave, petId);
}
void ReqBattle::PveRevive(Callback<Ptr<BattleField>> callback, int64_t snapId) {
  Send(kPveRevive, std::move(callback), snapId);
}
void ReqBattle::PveWaveRecover(Callback<bool> callback, int64_t snapId) {
  Send(kPveWaveRecover, std::move(callback), snapId);
}
void ReqBattle::QueryBattleArray(
    Callback<std::vector<Ptr<PlayerRole>>, std::vector<Ptr<Pack>>, std::vector<Ptr<PlayerDefaultRole>>> callback) {
  Send(kQueryBattleArray, std::move(callback));
}
// Both lists have the same type and are sent as two separate values, rIds first.
void ReqBattle::SaveBattleArray(Callback<bool> callback, const std::vector<int32_t>& rIds,
                                const std::vector<int32_t>& gIds) {
  Send(kSaveBattleArray, std::move(callback), rIds, gIds);
}
void ReqBattle::SaveBattleDefendTeam(Callback<bool> callback, const std::vector<int32_t>& roleIds) {
  Send(kSaveBattleDefendTeam, std::move(callback), roleIds);
}
// friendId is the only 64-bit argument, so exchanging it with npcPetId in the Send call fails to
// compile, while exchanging gateId and mode does not.
void ReqBattle::StartFight(Callback<Ptr<BattlePosInfo>> callback, int32_t gateId, int32_t mode, int64_t friendId,
                           int32_t npcPetId) {
  Send(kStartFight, std::move(callback), gateId, mode, friendId, npcPetId);
}
void ReqBattle::TestMethod(Callback<Ptr<BattlePosInfo>, Ptr<BattleField>> callback, int32_t modelId, bool allSkill,
                           int32_t skillId, bool isSuft, bool hasPevra, bool isLeft, bool isBoss) {
  Send(kTestMethod, std::move(callback), modelId, allSkill, skillId, isSuft, hasPevra, isLeft, isBoss);
}
// Takes the arguments of TestMethod plus passiveIds, which goes fourth, between skillId and the
// flags.
void ReqBattle::Tm(Callback<Ptr<BattlePosInfo>, Ptr<BattleField>> callback, int32_t modelId, bool allSkill,
                   int32_t skillId, const std::vector<int32_t>& passiveIds, bool isSuft, bool hasPevra, bool isLeft,
                   bool isBoss) {
  Send(kTm, std::move(callback), modelId, allSkill, skillId, passiveIds, isSuft, hasPevra, isLeft, isBoss);
}
void ReqBattle::Wipe(Callback<Ptr<BattleField>> callback, int32_t gateId, int32_t mode) {
  Send(kWipe, std::move(callback), gateId, mode);
}

// Lists twelve constants, and the catalog prints them in this order.
void ReqBattle::Declare(Declarations& out) {
  out.Add(kMultiWipe, kNewbieBattleOne, kPveNext, kPveRevive, kPveWaveRecover, kQueryBattleArray, kSaveBattleArray,
          kSaveBattleDefendTeam, kStartFight, kTestMethod, kTm, kWipe);
}
