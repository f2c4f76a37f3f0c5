// ReqLeagueMemberMgr: the server calls of league members: the list, a member's card, applicants, agreeing or refusing,
// positions and expelling (handler "LeagueMemberMgrHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

// Forward declarations keep the model headers out of this header. A caller that reads fields of a
// delivered record includes the matching one itself.
class League;
class LeaguePlayer;
class OtherPlayer;
class PlayerFriendInfo;

// Constants and methods pair up by name, and the callback of each method mirrors the Reply of its
// constant. The calls that act on a person identify the target by player id alone, without a
// league id.
class ReqLeagueMemberMgr : public AbsRequest {
 public:
  // Agreeing replies with a League record, while refusing through kRecectJoinLeague replies with a
  // bool, so the two answers to an applicant need separate handlers.
  static constexpr Remote<"G:LeagueMemberMgrHandler.agreeJoinLeague", Args<int64_t>, Reply<League>> kAgreeJoinLeague{};
  static constexpr Remote<"G:LeagueMemberMgrHandler.appointPosition", Args<int64_t, int32_t>, Reply<LeaguePlayer>>
      kAppointPosition{};
  static constexpr Remote<"G:LeagueMemberMgrHandler.kickOutLeaguePlayer", Args<int64_t>, Reply<bool>>
      kKickOutLeaguePlayer{};
  // Delivers PlayerFriendInfo records, whereas kQueryLegueMembers delivers LeaguePlayer records:
  // applicants and members do not share a type.
  static constexpr Remote<"G:LeagueMemberMgrHandler.queryApplyPlayers", Args<>, Reply<List<PlayerFriendInfo>>>
      kQueryApplyPlayers{};
  static constexpr Remote<"G:LeagueMemberMgrHandler.queryLeaguePlayerInfo", Args<int64_t>, Reply<OtherPlayer>>
      kQueryLeaguePlayerInfo{};
  static constexpr Remote<"G:LeagueMemberMgrHandler.queryLegueMembers", Args<int64_t>, Reply<List<LeaguePlayer>>>
      kQueryLegueMembers{};
  static constexpr Remote<"G:LeagueMemberMgrHandler.recectJoinLeague", Args<int64_t>, Reply<bool>> kRecectJoinLeague{};

  void AgreeJoinLeague(Callback<Ptr<League>> callback, int64_t playerId);
  void AppointPosition(Callback<Ptr<LeaguePlayer>> callback, int64_t playerId, int32_t position);
  void KickOutLeaguePlayer(Callback<bool> callback, int64_t playerId);
  void QueryApplyPlayers(Callback<std::vector<Ptr<PlayerFriendInfo>>> callback);
  void QueryLeaguePlayerInfo(Callback<Ptr<OtherPlayer>> callback, int64_t playerId);
  void QueryLegueMembers(Callback<std::vector<Ptr<LeaguePlayer>>> callback, int64_t leagueId);
  // Needs only the player id. ReqLeagueInviteMgr::RejectJoinLeague addresses another handler and
  // also takes an email id.
  void RecectJoinLeague(Callback<bool> callback, int64_t playerId);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
