// ReqTop: the server calls of top lists of heroes and teams and the details of one hero or team (handler
// "TopListHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

class PlayerRole;
class TopPlayerRole;
class TopTeam;

class ReqTop : public AbsRequest {
 public:
  static constexpr Remote<"G:TopListHandler.queryRole", Args<int64_t, int32_t>, Reply<PlayerRole>> kQueryRole{};
  static constexpr Remote<"G:TopListHandler.queryRoleList", Args<>, Reply<List<TopPlayerRole>>> kQueryRoleList{};
  static constexpr Remote<"G:TopListHandler.queryTeamBattleInfo", Args<int64_t>, Reply<List<int32_t>, TopTeam>>
      kQueryTeamBattleInfo{};
  static constexpr Remote<"G:TopListHandler.queryTeamList", Args<>, Reply<TopTeam, List<TopTeam>>> kQueryTeamList{};

  void QueryRole(Callback<Ptr<PlayerRole>> callback, int64_t playerId, int32_t roleId);
  void QueryRoleList(Callback<std::vector<Ptr<TopPlayerRole>>> callback);
  void QueryTeamBattleInfo(Callback<std::vector<int32_t>, Ptr<TopTeam>> callback, int64_t playerId);
  void QueryTeamList(Callback<Ptr<TopTeam>, std::vector<Ptr<TopTeam>>> callback);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
