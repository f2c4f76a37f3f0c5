/*
 * Every method passes a descriptor from the header, the caller's callback and the arguments to a
 * single Send, so a result reaches the caller through the callback and not as a return value. No
 * state is kept here between calls.
 */
#include "api/ReqPVP.h"

#include "api/RemoteCodec.h"
#include "model/PvpRecords.h"

// achInfo and sumCheck go out just as the caller built them; nothing here derives them from the
// other values.
void ReqPVP::Finish(Callback<Ptr<PVPBattleAward>> callback, int64_t battleId, int32_t second, bool win, int32_t star,
                    int32_t score, const std::string& achInfo, int32_t combo, int32_t bomb,
                    const std::string& sumCheck) {
  Send(kFinish, std::move(callback), battleId, second, win, star, score, achInfo, combo, bomb, sumCheck);
}
void ReqPVP::LockFighter(Callback<Ptr<OppFighter>> callback, int64_t playerId, int32_t oppRank, int32_t myFighterId) {
  Send(kLockFighter, std::move(callback), playerId, oppRank, myFighterId);
}
void ReqPVP::QueryPvpHistory(Callback<std::vector<Ptr<TinyPvpLog>>> callback) {
  Send(kQueryPvpHistory, std::move(callback));
}
void ReqPVP::ShowPlayer(Callback<int32_t, std::vector<Ptr<OppPlayer>>, int32_t> callback) {
  Send(kShowPlayer, std::move(callback));
}
void ReqPVP::Start(Callback<int64_t> callback, int64_t oppPlayerId, int32_t gold, int32_t diamond,
                   const std::string& info) {
  Send(kStart, std::move(callback), oppPlayerId, gold, diamond, info);
}

// A descriptor that is not listed here is missing from out, even if its method exists.
void ReqPVP::Declare(Declarations& out) { out.Add(kFinish, kLockFighter, kQueryPvpHistory, kShowPlayer, kStart); }
