/*
 * Forwards the league boss calls to Send with their Remote constants and delivers each reply
 * through the callback.
 */
#include "api/ReqLeagueCopy.h"

#include "api/RemoteCodec.h"
#include "model/BattleRecords.h"
#include "model/LeagueRecords.h"

void ReqLeagueCopy::NextFight(Callback<Ptr<BattleField>> callback, int64_t progressId, int32_t petId) {
  Send(kNextFight, std::move(callback), progressId, petId);
}
void ReqLeagueCopy::QueryLeagueBoss(
    Callback<std::vector<Ptr<LeagueChallengeBossRank>>, Ptr<LeagueBoss>, int32_t> callback) {
  Send(kQueryLeagueBoss, std::move(callback));
}
// Identical in signature to QueryLeagueBoss; only the constant selects the other server function.
void ReqLeagueCopy::QueryLeagueBossNew(
    Callback<std::vector<Ptr<LeagueChallengeBossRank>>, Ptr<LeagueBoss>, int32_t> callback) {
  Send(kQueryLeagueBossNew, std::move(callback));
}
void ReqLeagueCopy::StartFight(Callback<Ptr<BattlePosInfo>> callback, int64_t leagueId) {
  Send(kStartFight, std::move(callback), leagueId);
}

// Names all four constants by hand, so a new one has to be added here too.
void ReqLeagueCopy::Declare(Declarations& out) {
  out.Add(kNextFight, kQueryLeagueBoss, kQueryLeagueBossNew, kStartFight);
}
