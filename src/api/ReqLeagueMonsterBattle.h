// ReqLeagueMonsterBattle: the server calls of the mine fights against a beast, a default army or a player's army, and
// their waves (handler "LeagueMonsterBattleHandler").
#pragma once
#include <cstdint>

#include "api/AbsRequest.h"

class BattleField;
class BattlePosInfo;

class ReqLeagueMonsterBattle : public AbsRequest {
 public:
  static constexpr Remote<"G:LeagueMonsterBattleHandler.nextFightDefaultArmy", Args<int64_t, int32_t>,
                          Reply<BattleField>>
      kNextFightDefaultArmy{};
  static constexpr Remote<"G:LeagueMonsterBattleHandler.nextFightPlayertArmy", Args<int64_t, int32_t>,
                          Reply<BattleField>>
      kNextFightPlayertArmy{};
  static constexpr Remote<"G:LeagueMonsterBattleHandler.pvpNextFight", Args<int64_t, int32_t>, Reply<BattleField>>
      kPvpNextFight{};
  static constexpr Remote<"G:LeagueMonsterBattleHandler.startFight", Args<int32_t, int64_t>, Reply<BattlePosInfo>>
      kStartFight{};
  static constexpr Remote<"G:LeagueMonsterBattleHandler.startFightDefaultArmy", Args<int64_t>, Reply<BattlePosInfo>>
      kStartFightDefaultArmy{};
  static constexpr Remote<"G:LeagueMonsterBattleHandler.startFightPlayerArmy", Args<int32_t, int64_t>,
                          Reply<BattlePosInfo>>
      kStartFightPlayerArmy{};

  void NextFightDefaultArmy(Callback<Ptr<BattleField>> callback, int64_t progressId, int32_t petId);
  void NextFightPlayertArmy(Callback<Ptr<BattleField>> callback, int64_t progressId, int32_t petId);
  void PvpNextFight(Callback<Ptr<BattleField>> callback, int64_t progressId, int32_t petId);
  void StartFight(Callback<Ptr<BattlePosInfo>> callback, int32_t mineId, int64_t leagueId);
  void StartFightDefaultArmy(Callback<Ptr<BattlePosInfo>> callback, int64_t armyPlayerId);
  void StartFightPlayerArmy(Callback<Ptr<BattlePosInfo>> callback, int32_t mineId, int64_t enemyId);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
