// ReqLeagueTrial: the server calls of the league trial: opening view, award table, buff texts, an opponent's teams,
// kits and the three fights with their waves (handler "LeagueTrialHandler").
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "api/AbsRequest.h"

class ArenaTopInfo;
class AwardConfig;
class BattleField;
class BattlePosInfo;
class DailyLeagueTrialInfo;
class SuperPvpBattleInfo;
class SuperPvpTeamInfo;

class ReqLeagueTrial : public AbsRequest {
 public:
  static constexpr Remote<"G:LeagueTrialHandler.activateBrannokKits", Args<int32_t>, Reply<DailyLeagueTrialInfo>>
      kActivateBrannokKits{};
  static constexpr Remote<"G:LeagueTrialHandler.indexView", Args<>,
                          Reply<List<ArenaTopInfo>, ArenaTopInfo, DailyLeagueTrialInfo>>
      kIndexView{};
  static constexpr Remote<"G:LeagueTrialHandler.nextFightA", Args<int64_t>, Reply<BattleField, SuperPvpBattleInfo>>
      kNextFightA{};
  static constexpr Remote<"G:LeagueTrialHandler.nextFightB", Args<int64_t>, Reply<BattleField, SuperPvpBattleInfo>>
      kNextFightB{};
  static constexpr Remote<"G:LeagueTrialHandler.nextFightC", Args<int64_t>, Reply<BattleField, SuperPvpBattleInfo>>
      kNextFightC{};
  static constexpr Remote<"G:LeagueTrialHandler.QueryAwardConfigs", Args<>, Reply<List<AwardConfig>>>
      kQueryAwardConfigs{};
  static constexpr Remote<"G:LeagueTrialHandler.QueryLeagueTrialIncreaseBuff", Args<>, Reply<std::string, std::string>>
      kQueryLeagueTrialIncreaseBuff{};
  static constexpr Remote<"G:LeagueTrialHandler.QueryTeams", Args<int64_t>, Reply<SuperPvpTeamInfo>> kQueryTeams{};
  static constexpr Remote<"G:LeagueTrialHandler.startFightA", Args<int64_t>, Reply<BattlePosInfo>> kStartFightA{};
  static constexpr Remote<"G:LeagueTrialHandler.startFightB", Args<int64_t>, Reply<BattlePosInfo>> kStartFightB{};
  static constexpr Remote<"G:LeagueTrialHandler.startFightC", Args<int64_t>, Reply<BattlePosInfo>> kStartFightC{};

  void ActivateBrannokKits(Callback<Ptr<DailyLeagueTrialInfo>> callback, int32_t type);
  void IndexView(Callback<std::vector<Ptr<ArenaTopInfo>>, Ptr<ArenaTopInfo>, Ptr<DailyLeagueTrialInfo>> callback);
  void NextFightA(Callback<Ptr<BattleField>, Ptr<SuperPvpBattleInfo>> callback, int64_t progressId);
  void NextFightB(Callback<Ptr<BattleField>, Ptr<SuperPvpBattleInfo>> callback, int64_t progressId);
  void NextFightC(Callback<Ptr<BattleField>, Ptr<SuperPvpBattleInfo>> callback, int64_t progressId);
  void QueryAwardConfigs(Callback<std::vector<Ptr<AwardConfig>>> callback);
  void QueryLeagueTrialIncreaseBuff(Callback<std::string, std::string> callback);
  void QueryTeams(Callback<Ptr<SuperPvpTeamInfo>> callback, int64_t enemyId);
  void StartFightA(Callback<Ptr<BattlePosInfo>> callback, int64_t enemyId);
  void StartFightB(Callback<Ptr<BattlePosInfo>> callback, int64_t enemyId);
  void StartFightC(Callback<Ptr<BattlePosInfo>> callback, int64_t enemyId);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
