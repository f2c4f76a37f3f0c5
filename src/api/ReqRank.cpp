/*
 * Sends the calls for rank lists and for looking up other players. Most list calls answer with the
 * list and one single entry, while the top-three and advert calls answer with a list alone. The
 * lists go straight to the callback and are not kept, so asking again sends a new request. The
 * list calls take no page or limit, so the caller has no say in their length.
 */
#include "api/ReqRank.h"

#include "api/RemoteCodec.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "model/PvpRecords.h"
#include "model/SocialRecords.h"

// The leading :: is needed because inside the class the plain name ArenaRank means this method,
// not the record type. Parameters after ReqRank:: are looked up in the class as well, so the rule
// holds here too.
void ReqRank::ArenaRank(Callback<std::vector<Ptr<::ArenaRank>>, Ptr<::ArenaRank>> callback) {
  Send(kArenaRank, std::move(callback));
}
void ReqRank::ArenaRankTop3(Callback<std::vector<Ptr<ArenaTopInfo>>> callback) {
  Send(kArenaRankTop3, std::move(callback));
}
void ReqRank::DiamondRank(Callback<std::vector<Ptr<::DiamondRank>>, Ptr<::DiamondRank>> callback) {
  Send(kDiamondRank, std::move(callback));
}
void ReqRank::FaceRank(Callback<std::vector<Ptr<::FaceRank>>, Ptr<::FaceRank>> callback) {
  Send(kFaceRank, std::move(callback));
}
// The order is reversed compared with the other rank lists: the single entry comes first and the
// list second. A callback copied from LevelRank would not fit.
void ReqRank::FightingRank(Callback<Ptr<::FightingRank>, std::vector<Ptr<::FightingRank>>> callback) {
  Send(kFightingRank, std::move(callback));
}
void ReqRank::LeagueTrialArenaRank(
    Callback<std::vector<Ptr<::LeagueTrialArenaRank>>, Ptr<::LeagueTrialArenaRank>> callback) {
  Send(kLeagueTrialArenaRank, std::move(callback));
}
void ReqRank::LevelRank(Callback<std::vector<Ptr<::LevelRank>>, Ptr<::LevelRank>> callback) {
  Send(kLevelRank, std::move(callback));
}
// The record type is PVERank, which no method shares, so it needs no leading ::.
void ReqRank::PlayerCareerRank(Callback<std::vector<Ptr<PVERank>>, Ptr<PVERank>> callback) {
  Send(kPlayerCareerRank, std::move(callback));
}
void ReqRank::PlayerRoleRank(Callback<std::vector<Ptr<::PlayerRoleRank>>, Ptr<::PlayerRoleRank>> callback) {
  Send(kPlayerRoleRank, std::move(callback));
}
void ReqRank::QueryAdRank(Callback<std::vector<Ptr<AdRank>>> callback) { Send(kQueryAdRank, std::move(callback)); }
void ReqRank::QueryFirstRank(Callback<std::string> callback) { Send(kQueryFirstRank, std::move(callback)); }
void ReqRank::QueryInfo(Callback<Ptr<OtherPlayer>> callback, int64_t playerId) {
  Send(kQueryInfo, std::move(callback), playerId);
}
void ReqRank::QueryLeagueRank(Callback<std::vector<Ptr<LeagueRank>>, Ptr<LeagueRank>> callback) {
  Send(kQueryLeagueRank, std::move(callback));
}
// Has the same argument and reply types as QueryOtherPlayerAndFriendDefend; the constant alone
// selects the remote function.
void ReqRank::QueryOtherPlayerAndFriend(Callback<Ptr<OtherPlayerAndFriend>> callback, int64_t otherPlayerId) {
  Send(kQueryOtherPlayerAndFriend, std::move(callback), otherPlayerId);
}
void ReqRank::QueryOtherPlayerAndFriendDefend(Callback<Ptr<OtherPlayerAndFriend>> callback, int64_t otherPlayerId) {
  Send(kQueryOtherPlayerAndFriendDefend, std::move(callback), otherPlayerId);
}
void ReqRank::SuperArenaRank(Callback<std::vector<Ptr<::SuperArenaRank>>, Ptr<::SuperArenaRank>> callback) {
  Send(kSuperArenaRank, std::move(callback));
}
void ReqRank::SuperArenaRankTop3(Callback<std::vector<Ptr<ArenaTopInfo>>> callback) {
  Send(kSuperArenaRankTop3, std::move(callback));
}

// Names all 17 constants in the order of the header, which makes a missing one easy to spot.
// Sending does not go through this list.
void ReqRank::Declare(Declarations& out) {
  out.Add(kArenaRank, kArenaRankTop3, kDiamondRank, kFaceRank, kFightingRank, kLeagueTrialArenaRank, kLevelRank,
          kPlayerCareerRank, kPlayerRoleRank, kQueryAdRank, kQueryFirstRank, kQueryInfo, kQueryLeagueRank,
          kQueryOtherPlayerAndFriend, kQueryOtherPlayerAndFriendDefend, kSuperArenaRank, kSuperArenaRankTop3);
}
