/*
 * Sends calls that belong to several server handlers through one class. Most functions use a
 * Remote constant of this class, but five of them use constants of ReqPvpMatch and so depend on
 * that class's argument and reply types. In both cases the callback is moved into Send and the
 * arguments follow in the order of the constant's Args. Declare names only the constants that this
 * class defines itself.
 */
#include "api/ReqDefault.h"

#include "api/RemoteCodec.h"
#include "model/SkillRecords.h"
#include "model/SocialRecords.h"
#include "model/SuperPvpRecords.h"

// Four of the six arguments are strings, so the compiler does not catch an exchange such as type
// with content. The two ids are 64-bit, while serverId is text.
void ReqDefault::ChatForGM(Callback<std::string> callback, int64_t playerId, const std::string& playerName,
                           const std::string& serverId, int64_t accountId, const std::string& type,
                           const std::string& content) {
  Send(kChatForGM, std::move(callback), playerId, playerName, serverId, accountId, type, content);
}
void ReqDefault::EnterWorld(Callback<bool> callback) { Send(kEnterWorld, std::move(callback)); }
// The constant comes from ReqPvpMatch, as it does for GetBattleInfo, GetPlayerRanking, Join and
// PlayerLeave. If its Args or Reply change there, the signature here has to follow.
void ReqDefault::GetAllPlayer(Callback<std::vector<Ptr<PvpMatchPlayer>>> callback) {
  Send(ReqPvpMatch::kGetAllPlayer, std::move(callback));
}
void ReqDefault::GetBattleInfo(Callback<Ptr<PvpMatchRoom>> callback) {
  Send(ReqPvpMatch::kGetBattleInfo, std::move(callback));
}
// The callback receives a list of rank rows first and then one more row of the same type.
void ReqDefault::GetPlayerRanking(
    Callback<std::vector<Ptr<PvpMatchPlayerScoreRank>>, Ptr<PvpMatchPlayerScoreRank>> callback, int64_t playerId) {
  Send(ReqPvpMatch::kGetPlayerRanking, std::move(callback), playerId);
}
void ReqDefault::Join(Callback<bool> callback) { Send(ReqPvpMatch::kJoin, std::move(callback)); }
void ReqDefault::PlayerLeave(Callback<std::string> callback, int64_t playerId) {
  Send(ReqPvpMatch::kPlayerLeave, std::move(callback), playerId);
}
void ReqDefault::QueryChatHistory(Callback<std::vector<Ptr<GMTalkInfo>>> callback, int64_t playerId,
                                  const std::string& type) {
  Send(kQueryChatHistory, std::move(callback), playerId, type);
}
void ReqDefault::Remove(Callback<bool> callback, int64_t playerId) { Send(kRemove, std::move(callback), playerId); }
void ReqDefault::Search(Callback<bool> callback) { Send(kSearch, std::move(callback)); }
// Has the same signature as TalkForWorld and differs only in the constant, so the constant alone
// decides which of the two server methods is called.
void ReqDefault::TalkForLeague(Callback<bool> callback, const std::string& userName, const std::string& textMsg,
                               const std::string& expand) {
  Send(kTalkForLeague, std::move(callback), userName, textMsg, expand);
}
void ReqDefault::TalkForWorld(Callback<bool> callback, const std::string& userName, const std::string& textMsg,
                              const std::string& expand) {
  Send(kTalkForWorld, std::move(callback), userName, textMsg, expand);
}
// Sends a whole record, passed in as a Ptr; UpdateOrAddCoord does the same with a Coord.
void ReqDefault::UpdateCoordBase(Callback<bool> callback, const Ptr<CoordBase>& coordBase) {
  Send(kUpdateCoordBase, std::move(callback), coordBase);
}
void ReqDefault::UpdateOrAddCoord(Callback<bool> callback, const Ptr<Coord>& coord) {
  Send(kUpdateOrAddCoord, std::move(callback), coord);
}
void ReqDefault::UpdatePlayer(Callback<bool> callback, const std::string& userName, int32_t level, int32_t gold,
                              int32_t diamond) {
  Send(kUpdatePlayer, std::move(callback), userName, level, gold, diamond);
}

// The five ReqPvpMatch constants used above do not appear here, because this list covers only the
// ten constants declared in this class.
void ReqDefault::Declare(Declarations& out) {
  out.Add(kChatForGM, kEnterWorld, kQueryChatHistory, kRemove, kSearch, kTalkForLeague, kTalkForWorld, kUpdateCoordBase,
          kUpdateOrAddCoord, kUpdatePlayer);
}
