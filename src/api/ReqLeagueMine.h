// ReqLeagueMine: the server calls of the league mines: all mines, a mine's guards and default army, a league's beast, a
// mine's beast fight records and seizing a mine (handler "LeagueMineHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

// The records are only named in Reply and Callback types here, so incomplete types are enough for
// this header.
class LeagueArmy;
class LeagueDefendInfor;
class LeagueMine;
class LeagueMineBattleRecord;
class LeagueMineBossRecord;
class LeagueMineUiInfo;
class LeagueMonster;
class LeagueMonsterEquip;

// Every constant has a method with the same name and matching types. Most calls are keyed by the
// int32_t mine id; a league id is an int64_t, and handing one to a mineId parameter would narrow
// it silently.
class ReqLeagueMine : public AbsRequest {
 public:
  static constexpr Remote<"G:LeagueMineHandler.querLeagueMine", Args<int32_t>, Reply<LeagueMine>> kQuerLeagueMine{};
  static constexpr Remote<"G:LeagueMineHandler.queryLeagueMineArmy", Args<int64_t, int32_t>,
                          Reply<List<LeagueDefendInfor>, List<LeagueMineBattleRecord>, LeagueMineUiInfo, LeagueMine>>
      kQueryLeagueMineArmy{};
  // Delivers LeagueArmy records. The guard lists of kQueryLeagueMineArmy and
  // kQueryLeagueMineInfoArmy hold LeagueDefendInfor, so default army and guards need different
  // handling.
  static constexpr Remote<"G:LeagueMineHandler.queryLeagueMineDefaultArmy", Args<int32_t>, Reply<List<LeagueArmy>>>
      kQueryLeagueMineDefaultArmy{};
  // Delivers the guard list alone for a mine id. kQueryLeagueMineArmy also needs a league id and
  // adds battle records, LeagueMineUiInfo and the mine.
  static constexpr Remote<"G:LeagueMineHandler.queryLeagueMineInfoArmy", Args<int32_t>, Reply<List<LeagueDefendInfor>>>
      kQueryLeagueMineInfoArmy{};
  static constexpr Remote<"G:LeagueMineHandler.queryLeagueMines", Args<>, Reply<List<LeagueMine>>> kQueryLeagueMines{};
  static constexpr Remote<"G:LeagueMineHandler.queryLeagueMonster", Args<int64_t>,
                          Reply<LeagueMonster, List<LeagueMonsterEquip>>>
      kQueryLeagueMonster{};
  // LeagueMineUiInfo is the fourth reply value here but the third in kQueryLeagueMineArmy, so the
  // callbacks cannot be copied from one to the other.
  static constexpr Remote<"G:LeagueMineHandler.queryLeagueMonsterBattleInfo", Args<int32_t>,
                          Reply<int32_t, List<LeagueMineBattleRecord>, LeagueMineBossRecord, LeagueMineUiInfo>>
      kQueryLeagueMonsterBattleInfo{};
  static constexpr Remote<"G:LeagueMineHandler.robMine", Args<int32_t>, Reply<LeagueMine>> kRobMine{};
  // Has no arguments: despite the name, the caller passes no condition.
  static constexpr Remote<"G:LeagueMineHandler.updateByCondition", Args<>, Reply<bool>> kUpdateByCondition{};
  // Sends a status number only, without a mine id, so the request itself does not name a mine.
  static constexpr Remote<"G:LeagueMineHandler.updateLeagueMineStatus", Args<int32_t>, Reply<bool>>
      kUpdateLeagueMineStatus{};

  void QuerLeagueMine(Callback<Ptr<LeagueMine>> callback, int32_t mineId);
  void QueryLeagueMineArmy(Callback<std::vector<Ptr<LeagueDefendInfor>>, std::vector<Ptr<LeagueMineBattleRecord>>,
                                    Ptr<LeagueMineUiInfo>, Ptr<LeagueMine>>
                               callback,
                           int64_t leagueId, int32_t mineId);
  void QueryLeagueMineDefaultArmy(Callback<std::vector<Ptr<LeagueArmy>>> callback, int32_t mineId);
  void QueryLeagueMineInfoArmy(Callback<std::vector<Ptr<LeagueDefendInfor>>> callback, int32_t mineId);
  void QueryLeagueMines(Callback<std::vector<Ptr<LeagueMine>>> callback);
  void QueryLeagueMonster(Callback<Ptr<LeagueMonster>, std::vector<Ptr<LeagueMonsterEquip>>> callback,
                          int64_t leagueId);
  // The leading int32_t comes before the records in the callback. Keep the four parameters in the
  // order of the constant's Reply.
  void QueryLeagueMonsterBattleInfo(
      Callback<int32_t, std::vector<Ptr<LeagueMineBattleRecord>>, Ptr<LeagueMineBossRecord>, Ptr<LeagueMineUiInfo>>
          callback,
      int32_t mineId);
  void RobMine(Callback<Ptr<LeagueMine>> callback, int32_t mineId);
  void UpdateByCondition(Callback<bool> callback);
  void UpdateLeagueMineStatus(Callback<bool> callback, int32_t status);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
