// ReqBattleRob: the server calls of robbing: a rob fight and its waves, revenge for a rob record, buying rob fights and
// clearing the rob waiting time (handler "BattleRobHandler").
#pragma once
#include <cstdint>

#include "api/AbsRequest.h"

class BattleField;
class BattlePosInfo;
class PvpSearch;

class ReqBattleRob : public AbsRequest {
 public:
  static constexpr Remote<"G:BattleRobHandler.buyRobCount", Args<int32_t>, Reply<bool>> kBuyRobCount{};
  static constexpr Remote<"G:BattleRobHandler.clearPvpWaitTime", Args<>, Reply<PvpSearch>> kClearPvpWaitTime{};
  static constexpr Remote<"G:BattleRobHandler.nextFight", Args<int64_t, int32_t>, Reply<BattleField>> kNextFight{};
  static constexpr Remote<"G:BattleRobHandler.pvpRevenge", Args<int32_t, int32_t>, Reply<bool, BattlePosInfo>>
      kPvpRevenge{};
  static constexpr Remote<"G:BattleRobHandler.startFight", Args<int64_t>, Reply<bool, BattlePosInfo>> kStartFight{};

  void BuyRobCount(Callback<bool> callback, int32_t count);
  void ClearPvpWaitTime(Callback<Ptr<PvpSearch>> callback);
  void NextFight(Callback<Ptr<BattleField>> callback, int64_t progressId, int32_t petId);
  void PvpRevenge(Callback<bool, Ptr<BattlePosInfo>> callback, int32_t pvpRecordId, int32_t buff);
  void StartFight(Callback<bool, Ptr<BattlePosInfo>> callback, int64_t defendId);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
