// ReqBattleArena: the server calls of the arena: opening view, new opponents, a fight and its waves, buying fights and
// clearing the waiting time (handler "BattleArenaHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

class ArenaTopChange;
class ArenaTopInfo;
class BattleField;
class BattlePosInfo;
class DailyInfo;

class ReqBattleArena : public AbsRequest {
 public:
  static constexpr Remote<"G:BattleArenaHandler.buyBattleCount", Args<int32_t>, Reply<bool, DailyInfo>>
      kBuyBattleCount{};
  static constexpr Remote<"G:BattleArenaHandler.clearWaitTime", Args<>, Reply<bool>> kClearWaitTime{};
  static constexpr Remote<"G:BattleArenaHandler.indexView", Args<>, Reply<List<ArenaTopInfo>, ArenaTopInfo, int32_t>>
      kIndexView{};
  static constexpr Remote<"G:BattleArenaHandler.nextFight", Args<int64_t, int32_t>, Reply<BattleField, ArenaTopChange>>
      kNextFight{};
  static constexpr Remote<"G:BattleArenaHandler.search", Args<>, Reply<List<ArenaTopInfo>>> kSearch{};
  static constexpr Remote<"G:BattleArenaHandler.startFight", Args<int64_t>, Reply<BattlePosInfo>> kStartFight{};

  void BuyBattleCount(Callback<bool, Ptr<DailyInfo>> callback, int32_t count);
  void ClearWaitTime(Callback<bool> callback);
  void IndexView(Callback<std::vector<Ptr<ArenaTopInfo>>, Ptr<ArenaTopInfo>, int32_t> callback);
  void NextFight(Callback<Ptr<BattleField>, Ptr<ArenaTopChange>> callback, int64_t progressId, int32_t petId);
  void Search(Callback<std::vector<Ptr<ArenaTopInfo>>> callback);
  void StartFight(Callback<Ptr<BattlePosInfo>> callback, int64_t enemyId);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
