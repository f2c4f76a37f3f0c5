// ReqLeagueInviteMgr: the server calls of league invitations and applications: invitable friends and players, search,
// inviting, joining and refusing (handler "LeagueInviteMgrHandler").
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "api/AbsRequest.h"

// Only named as a template argument here, so a declaration is enough; the source file includes the
// model header.
class PlayerFriendInfo;

// Each constant pairs with the method of the same name without the k. The three list calls all
// deliver a vector of PlayerFriendInfo pointers, so one handler can show friends, recommended
// players and search hits alike.
class ReqLeagueInviteMgr : public AbsRequest {
 public:
  static constexpr Remote<"G:LeagueInviteMgrHandler.inviteJoinLeague", Args<int64_t>, Reply<bool>> kInviteJoinLeague{};
  // Args counts three int64_t values but cannot say which is which; that is fixed by the parameter
  // names of JoinLeague. Reordering those parameters would change the meaning of the request
  // without any type error.
  static constexpr Remote<"G:LeagueInviteMgrHandler.joinLeague", Args<int64_t, int64_t, int64_t>, Reply<bool>>
      kJoinLeague{};
  static constexpr Remote<"G:LeagueInviteMgrHandler.queryFriendList", Args<>, Reply<List<PlayerFriendInfo>>>
      kQueryFriendList{};
  static constexpr Remote<"G:LeagueInviteMgrHandler.queryRecommendPlayers", Args<>, Reply<List<PlayerFriendInfo>>>
      kQueryRecommendPlayers{};
  static constexpr Remote<"G:LeagueInviteMgrHandler.rejectJoinLeague", Args<int64_t, int64_t>, Reply<bool>>
      kRejectJoinLeague{};
  static constexpr Remote<"G:LeagueInviteMgrHandler.search", Args<std::string>, Reply<List<PlayerFriendInfo>>>
      kSearch{};

  // Sends only the invited player's id; the request carries neither a league id nor the inviter's.
  void InviteJoinLeague(Callback<bool> callback, int64_t invitedPlayerId);
  void JoinLeague(Callback<bool> callback, int64_t leagueId, int64_t playerId, int64_t emailId);
  void QueryFriendList(Callback<std::vector<Ptr<PlayerFriendInfo>>> callback);
  void QueryRecommendPlayers(Callback<std::vector<Ptr<PlayerFriendInfo>>> callback);
  void RejectJoinLeague(Callback<bool> callback, int64_t playerId, int64_t emailId);
  void Search(Callback<std::vector<Ptr<PlayerFriendInfo>>> callback, const std::string& value);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
