// ReqLeagueTask: the server calls of league tasks: the list, task awards, the patrol, territory, league-PVP and
// diplomatic fights with their waves, and a league's members to fight (handler "LeagueTaskHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

class Award;
class BattleField;
class BattlePosInfo;
class League;
class LeaguePvpFightInfo;
class LeagueTaskProgress;

class ReqLeagueTask : public AbsRequest {
 public:
  static constexpr Remote<"G:LeagueTaskHandler.diplomaticPvpNextFight", Args<int64_t, int32_t>, Reply<BattleField>>
      kDiplomaticPvpNextFight{};
  static constexpr Remote<"G:LeagueTaskHandler.diplomaticPvpStartFight", Args<int64_t>, Reply<BattlePosInfo>>
      kDiplomaticPvpStartFight{};
  static constexpr Remote<"G:LeagueTaskHandler.nextFight", Args<int64_t, int32_t>, Reply<BattleField>> kNextFight{};
  static constexpr Remote<"G:LeagueTaskHandler.pvpNextFight", Args<int64_t, int32_t>, Reply<BattleField>>
      kPvpNextFight{};
  static constexpr Remote<"G:LeagueTaskHandler.pvpStartFight", Args<int64_t>, Reply<BattlePosInfo>> kPvpStartFight{};
  static constexpr Remote<"G:LeagueTaskHandler.queryTasks", Args<>, Reply<List<LeagueTaskProgress>, League, int32_t>>
      kQueryTasks{};
  static constexpr Remote<"G:LeagueTaskHandler.receiveAllLeagueTaskAward", Args<>,
                          Reply<List<Award>, List<LeagueTaskProgress>>>
      kReceiveAllLeagueTaskAward{};
  static constexpr Remote<"G:LeagueTaskHandler.receiveAllPersonTaskAward", Args<>,
                          Reply<List<Award>, List<LeagueTaskProgress>>>
      kReceiveAllPersonTaskAward{};
  static constexpr Remote<"G:LeagueTaskHandler.receiveLeagueTaskAward", Args<int32_t>, Reply<List<Award>>>
      kReceiveLeagueTaskAward{};
  static constexpr Remote<"G:LeagueTaskHandler.receivePersonTaskAward", Args<int32_t>, Reply<List<Award>>>
      kReceivePersonTaskAward{};
  static constexpr Remote<"G:LeagueTaskHandler.searchLeagueDiplomaticMembers", Args<int64_t>,
                          Reply<List<LeaguePvpFightInfo>>>
      kSearchLeagueDiplomaticMembers{};
  static constexpr Remote<"G:LeagueTaskHandler.startFight", Args<int32_t>, Reply<BattlePosInfo>> kStartFight{};
  static constexpr Remote<"G:LeagueTaskHandler.territoryNextFight", Args<int64_t, int32_t>, Reply<BattleField>>
      kTerritoryNextFight{};
  static constexpr Remote<"G:LeagueTaskHandler.territoryStartFight", Args<int32_t>, Reply<BattlePosInfo>>
      kTerritoryStartFight{};

  void DiplomaticPvpNextFight(Callback<Ptr<BattleField>> callback, int64_t progressId, int32_t petId);
  void DiplomaticPvpStartFight(Callback<Ptr<BattlePosInfo>> callback, int64_t friendId);
  void NextFight(Callback<Ptr<BattleField>> callback, int64_t progressId, int32_t petId);
  void PvpNextFight(Callback<Ptr<BattleField>> callback, int64_t progressId, int32_t petId);
  void PvpStartFight(Callback<Ptr<BattlePosInfo>> callback, int64_t friendId);
  void QueryTasks(Callback<std::vector<Ptr<LeagueTaskProgress>>, Ptr<League>, int32_t> callback);
  void ReceiveAllLeagueTaskAward(Callback<std::vector<Ptr<Award>>, std::vector<Ptr<LeagueTaskProgress>>> callback);
  void ReceiveAllPersonTaskAward(Callback<std::vector<Ptr<Award>>, std::vector<Ptr<LeagueTaskProgress>>> callback);
  void ReceiveLeagueTaskAward(Callback<std::vector<Ptr<Award>>> callback, int32_t taskId);
  void ReceivePersonTaskAward(Callback<std::vector<Ptr<Award>>> callback, int32_t taskId);
  void SearchLeagueDiplomaticMembers(Callback<std::vector<Ptr<LeaguePvpFightInfo>>> callback, int64_t leagueId);
  void StartFight(Callback<Ptr<BattlePosInfo>> callback, int32_t taskId);
  void TerritoryNextFight(Callback<Ptr<BattleField>> callback, int64_t progressId, int32_t petId);
  void TerritoryStartFight(Callback<Ptr<BattlePosInfo>> callback, int32_t taskId);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
