/*
 * Forwards chat sending, chat records and player blocking to Send, moving the callback along in
 * each call. No message, record or block list is stored here, so after blocking or unblocking a
 * player the caller must update its own copy or query again. The send calls answer with a bool,
 * the record queries with lists of ChatInfo.
 */
#include "api/ReqVymChat.h"

#include "api/RemoteCodec.h"
#include "model/SocialRecords.h"
#include "model/SuperPvpRecords.h"

void ReqVymChat::QueryChatLeagueIdRecords(Callback<std::vector<Ptr<ChatInfo>>> callback) {
  Send(kQueryChatLeagueIdRecords, std::move(callback));
}
void ReqVymChat::QueryChatPrivateRecord(Callback<std::vector<Ptr<ChatInfo>>> callback, int64_t playerId) {
  Send(kQueryChatPrivateRecord, std::move(callback), playerId);
}
// Takes no player id, unlike QueryChatPrivateRecord, and delivers two lists in one callback. Both
// have the same type, so the compiler won't notice if a caller mixes them up.
void ReqVymChat::QueryChatPrivateRecords(Callback<std::vector<Ptr<ChatInfo>>, std::vector<Ptr<ChatInfo>>> callback) {
  Send(kQueryChatPrivateRecords, std::move(callback));
}
void ReqVymChat::QueryChatWordRecords(Callback<std::vector<Ptr<ChatInfo>>> callback) {
  Send(kQueryChatWordRecords, std::move(callback));
}
void ReqVymChat::QueryShieldPlayers(Callback<std::vector<Ptr<SuperPlayerInfo>>> callback) {
  Send(kQueryShieldPlayers, std::move(callback));
}
void ReqVymChat::RefreshOnLinePlayer(Callback<bool> callback) { Send(kRefreshOnLinePlayer, std::move(callback)); }
void ReqVymChat::RemoveShieldPlayers(Callback<bool> callback, int64_t playerId) {
  Send(kRemoveShieldPlayers, std::move(callback), playerId);
}
void ReqVymChat::SendChatForLeagueId(Callback<bool> callback, int32_t chatType, const std::string& content) {
  Send(kSendChatForLeagueId, std::move(callback), chatType, content);
}
// The order is playerId, chatType, content. Both numbers are integers that convert implicitly, so
// a swapped pair would compile and could cut the 64-bit id down to 32 bits.
void ReqVymChat::SendChatForPrivate(Callback<bool> callback, int64_t playerId, int32_t chatType,
                                    const std::string& content) {
  Send(kSendChatForPrivate, std::move(callback), playerId, chatType, content);
}
void ReqVymChat::SendChatForWorld(Callback<bool> callback, int32_t chatType, const std::string& content) {
  Send(kSendChatForWorld, std::move(callback), chatType, content);
}
void ReqVymChat::SendLeagueInvite(Callback<bool> callback) { Send(kSendLeagueInvite, std::move(callback)); }
void ReqVymChat::ShieldPlayer(Callback<Ptr<SuperPlayerInfo>> callback, int64_t playerId) {
  Send(kShieldPlayer, std::move(callback), playerId);
}
void ReqVymChat::Test(Callback<bool> callback) { Send(kTest, std::move(callback)); }

void ReqVymChat::Declare(Declarations& out) {
  // The list is written by hand: a descriptor added to the header is not declared until it is
  // named here too.
  out.Add(kQueryChatLeagueIdRecords, kQueryChatPrivateRecord, kQueryChatPrivateRecords, kQueryChatWordRecords,
          kQueryShieldPlayers, kRefreshOnLinePlayer, kRemoveShieldPlayers, kSendChatForLeagueId, kSendChatForPrivate,
          kSendChatForWorld, kSendLeagueInvite, kShieldPlayer, kTest);
}
