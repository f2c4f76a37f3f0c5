// ReqSuperPvp: the server calls of super PVP: opening view, new opponents, the player's three teams, another player's
// teams, buying fights, clearing the waiting time and liking the first-ranked player (handler "SuperPvpHandler").
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "api/AbsRequest.h"

// Forward declarations keep the model headers out of the files that include this one.
class ArenaTopInfo;
class Award;
class DailyInfo;
class PlayerSuperPvpTeams;
class SuperPvpTeamInfo;

// Covers the player's own data and that of others. Calls about the player's own state take no
// player id, while the team query for another player does.
class ReqSuperPvp : public AbsRequest {
 public:
  static constexpr Remote<"G:SuperPvpHandler.buyBattleCount", Args<int32_t>, Reply<bool, DailyInfo>> kBuyBattleCount{};
  static constexpr Remote<"G:SuperPvpHandler.clearWaitTime", Args<>, Reply<bool>> kClearWaitTime{};
  // The list and the single record after it have the same element type: the callback gets a vector
  // of Ptr<ArenaTopInfo>, then one Ptr<ArenaTopInfo>, then a number.
  static constexpr Remote<"G:SuperPvpHandler.indexView", Args<>, Reply<List<ArenaTopInfo>, ArenaTopInfo, int32_t>>
      kIndexView{};
  // The remote name starts with a capital letter here and in the next two constants, unlike
  // indexView. The case is part of the string, so it must be kept when editing.
  static constexpr Remote<"G:SuperPvpHandler.QuerySelfTeams", Args<>, Reply<PlayerSuperPvpTeams>> kQuerySelfTeams{};
  static constexpr Remote<"G:SuperPvpHandler.QueryTeams", Args<int64_t>, Reply<SuperPvpTeamInfo>> kQueryTeams{};
  // Three strings in a row have the same type, so exchanged teams would compile. Only the order in
  // SaveTeams keeps them apart.
  static constexpr Remote<"G:SuperPvpHandler.SaveTeams", Args<std::string, std::string, std::string, int32_t>,
                          Reply<bool>>
      kSaveTeams{};
  static constexpr Remote<"G:SuperPvpHandler.search", Args<>, Reply<List<ArenaTopInfo>>> kSearch{};
  // The argument is 64 bits wide, and the reply adds a number after the awards.
  static constexpr Remote<"G:SuperPvpHandler.supportFirstRank", Args<int64_t>, Reply<List<Award>, int32_t>>
      kSupportFirstRank{};

  void BuyBattleCount(Callback<bool, Ptr<DailyInfo>> callback, int32_t count);
  void ClearWaitTime(Callback<bool> callback);
  void IndexView(Callback<std::vector<Ptr<ArenaTopInfo>>, Ptr<ArenaTopInfo>, int32_t> callback);
  void QuerySelfTeams(Callback<Ptr<PlayerSuperPvpTeams>> callback);
  void QueryTeams(Callback<Ptr<SuperPvpTeamInfo>> callback, int64_t playerId);
  void SaveTeams(Callback<bool> callback, const std::string& teams1, const std::string& teams2,
                 const std::string& teams3, int32_t type);
  void Search(Callback<std::vector<Ptr<ArenaTopInfo>>> callback);
  void SupportFirstRank(Callback<std::vector<Ptr<Award>>, int32_t> callback, int64_t id);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
