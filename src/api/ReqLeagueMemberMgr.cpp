/*
 * Passes the member calls on to Send with their Remote constants, and results come back only
 * through the callback. No league record or member list is stored or updated here, so a caller has
 * to refresh its own data from the replies.
 */
#include "api/ReqLeagueMemberMgr.h"

#include "api/RemoteCodec.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "model/SocialRecords.h"

void ReqLeagueMemberMgr::AgreeJoinLeague(Callback<Ptr<League>> callback, int64_t playerId) {
  Send(kAgreeJoinLeague, std::move(callback), playerId);
}
// Replies with a single LeaguePlayer, not a bool, and passes the position number on uninterpreted.
void ReqLeagueMemberMgr::AppointPosition(Callback<Ptr<LeaguePlayer>> callback, int64_t playerId, int32_t position) {
  Send(kAppointPosition, std::move(callback), playerId, position);
}
void ReqLeagueMemberMgr::KickOutLeaguePlayer(Callback<bool> callback, int64_t playerId) {
  Send(kKickOutLeaguePlayer, std::move(callback), playerId);
}
void ReqLeagueMemberMgr::QueryApplyPlayers(Callback<std::vector<Ptr<PlayerFriendInfo>>> callback) {
  Send(kQueryApplyPlayers, std::move(callback));
}
void ReqLeagueMemberMgr::QueryLeaguePlayerInfo(Callback<Ptr<OtherPlayer>> callback, int64_t playerId) {
  Send(kQueryLeaguePlayerInfo, std::move(callback), playerId);
}
// Takes a league id, while the other calls here that have an id argument take a player id of the
// same type.
void ReqLeagueMemberMgr::QueryLegueMembers(Callback<std::vector<Ptr<LeaguePlayer>>> callback, int64_t leagueId) {
  Send(kQueryLegueMembers, std::move(callback), leagueId);
}
void ReqLeagueMemberMgr::RecectJoinLeague(Callback<bool> callback, int64_t playerId) {
  Send(kRecectJoinLeague, std::move(callback), playerId);
}

// All seven constants are listed by hand; keep the list in step with the header.
void ReqLeagueMemberMgr::Declare(Declarations& out) {
  out.Add(kAgreeJoinLeague, kAppointPosition, kKickOutLeaguePlayer, kQueryApplyPlayers, kQueryLeaguePlayerInfo,
          kQueryLegueMembers, kRecectJoinLeague);
}
