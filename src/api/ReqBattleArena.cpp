/*
 * Turns an arena call into one Send of its Remote constant, the caller's callback and the
 * arguments in the order of the constant's Args. The callback is moved along, so the function does
 * not keep it after sending. Results reach the caller through that callback and not as a return
 * value. Declare names the same six constants, so a new call needs an entry there too.
 */
#include "api/ReqBattleArena.h"

#include "api/RemoteCodec.h"
#include "model/ActivityRecords.h"
#include "model/BattleRecords.h"
#include "model/PvpRecords.h"

void ReqBattleArena::BuyBattleCount(Callback<bool, Ptr<DailyInfo>> callback, int32_t count) {
  Send(kBuyBattleCount, std::move(callback), count);
}
void ReqBattleArena::ClearWaitTime(Callback<bool> callback) { Send(kClearWaitTime, std::move(callback)); }
void ReqBattleArena::IndexView(Callback<std::vector<Ptr<ArenaTopInfo>>, Ptr<ArenaTopInfo>, int32_t> callback) {
  Send(kIndexView, std::move(callback));
}
void ReqBattleArena::NextFight(Callback<Ptr<BattleField>, Ptr<ArenaTopChange>> callback, int64_t progressId,
                               int32_t petId) {
  Send(kNextFight, std::move(callback), progressId, petId);
}
void ReqBattleArena::Search(Callback<std::vector<Ptr<ArenaTopInfo>>> callback) { Send(kSearch, std::move(callback)); }
void ReqBattleArena::StartFight(Callback<Ptr<BattlePosInfo>> callback, int64_t enemyId) {
  Send(kStartFight, std::move(callback), enemyId);
}

void ReqBattleArena::Declare(Declarations& out) {
  out.Add(kBuyBattleCount, kClearWaitTime, kIndexView, kNextFight, kSearch, kStartFight);
}
