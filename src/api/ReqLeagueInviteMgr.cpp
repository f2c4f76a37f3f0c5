/*
 * Passes the invitation and search calls on to Send, each with the Remote constant that fixes its
 * name and types, and the reply comes back through the callback.
 */
#include "api/ReqLeagueInviteMgr.h"

#include "api/RemoteCodec.h"
#include "model/SocialRecords.h"

void ReqLeagueInviteMgr::InviteJoinLeague(Callback<bool> callback, int64_t invitedPlayerId) {
  Send(kInviteJoinLeague, std::move(callback), invitedPlayerId);
}
// Three 64-bit ids in a row: the order leagueId, playerId, emailId is the only protection against
// a mix-up.
void ReqLeagueInviteMgr::JoinLeague(Callback<bool> callback, int64_t leagueId, int64_t playerId, int64_t emailId) {
  Send(kJoinLeague, std::move(callback), leagueId, playerId, emailId);
}
void ReqLeagueInviteMgr::QueryFriendList(Callback<std::vector<Ptr<PlayerFriendInfo>>> callback) {
  Send(kQueryFriendList, std::move(callback));
}
void ReqLeagueInviteMgr::QueryRecommendPlayers(Callback<std::vector<Ptr<PlayerFriendInfo>>> callback) {
  Send(kQueryRecommendPlayers, std::move(callback));
}
// There is no league id here, so emailId is the second argument and not the third as in
// JoinLeague.
void ReqLeagueInviteMgr::RejectJoinLeague(Callback<bool> callback, int64_t playerId, int64_t emailId) {
  Send(kRejectJoinLeague, std::move(callback), playerId, emailId);
}
void ReqLeagueInviteMgr::Search(Callback<std::vector<Ptr<PlayerFriendInfo>>> callback, const std::string& value) {
  Send(kSearch, std::move(callback), value);
}

void ReqLeagueInviteMgr::Declare(Declarations& out) {
  out.Add(kInviteJoinLeague, kJoinLeague, kQueryFriendList, kQueryRecommendPlayers, kRejectJoinLeague, kSearch);
}
