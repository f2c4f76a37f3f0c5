/*
 * Turns method calls into remote calls to the match server. A method hands Send the constant that
 * describes its call, then the callback, then any arguments; it returns nothing, so the reply
 * reaches the caller only through the callback.
 */
#include "api/ReqPvpMatch.h"

#include "api/RemoteCodec.h"
#include "model/SuperPvpRecords.h"

void ReqPvpMatch::GetAllPlayer(Callback<std::vector<Ptr<PvpMatchPlayer>>> callback) {
  Send(kGetAllPlayer, std::move(callback));
}
void ReqPvpMatch::GetBattleInfo(Callback<Ptr<PvpMatchRoom>> callback) { Send(kGetBattleInfo, std::move(callback)); }
// The callback takes the ranking list first and one separate entry second, in the order of the
// Reply.
void ReqPvpMatch::GetPlayerRanking(
    Callback<std::vector<Ptr<PvpMatchPlayerScoreRank>>, Ptr<PvpMatchPlayerScoreRank>> callback, int64_t playerId) {
  Send(kGetPlayerRanking, std::move(callback), playerId);
}
void ReqPvpMatch::Join(Callback<bool> callback) { Send(kJoin, std::move(callback)); }
void ReqPvpMatch::PlayerLeave(Callback<std::string> callback, int64_t playerId) {
  Send(kPlayerLeave, std::move(callback), playerId);
}

void ReqPvpMatch::Declare(Declarations& out) {
  out.Add(kGetAllPlayer, kGetBattleInfo, kGetPlayerRanking, kJoin, kPlayerLeave);
}
