/*
 * Sends the super PVP requests for the ranking view, opponents, teams and fight count. Results
 * come back through callbacks only, and nothing is cached here, so a repeated call sends a new
 * request.
 */
#include "api/ReqSuperPvp.h"

#include "api/RemoteCodec.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"
#include "model/PvpRecords.h"
#include "model/SuperPvpRecords.h"

// The reply pairs the bool with a DailyInfo, so the caller gets a daily record without a second
// request.
void ReqSuperPvp::BuyBattleCount(Callback<bool, Ptr<DailyInfo>> callback, int32_t count) {
  Send(kBuyBattleCount, std::move(callback), count);
}
void ReqSuperPvp::ClearWaitTime(Callback<bool> callback) { Send(kClearWaitTime, std::move(callback)); }
void ReqSuperPvp::IndexView(Callback<std::vector<Ptr<ArenaTopInfo>>, Ptr<ArenaTopInfo>, int32_t> callback) {
  Send(kIndexView, std::move(callback));
}
void ReqSuperPvp::QuerySelfTeams(Callback<Ptr<PlayerSuperPvpTeams>> callback) {
  Send(kQuerySelfTeams, std::move(callback));
}
void ReqSuperPvp::QueryTeams(Callback<Ptr<SuperPvpTeamInfo>> callback, int64_t playerId) {
  Send(kQueryTeams, std::move(callback), playerId);
}
// The three teams travel as separate strings, in the order one, two, three, followed by the type.
// Their format is neither built nor checked here.
void ReqSuperPvp::SaveTeams(Callback<bool> callback, const std::string& teams1, const std::string& teams2,
                            const std::string& teams3, int32_t type) {
  Send(kSaveTeams, std::move(callback), teams1, teams2, teams3, type);
}
void ReqSuperPvp::Search(Callback<std::vector<Ptr<ArenaTopInfo>>> callback) { Send(kSearch, std::move(callback)); }
void ReqSuperPvp::SupportFirstRank(Callback<std::vector<Ptr<Award>>, int32_t> callback, int64_t id) {
  Send(kSupportFirstRank, std::move(callback), id);
}

// The order of the constants matches the class, which makes a forgotten entry easy to spot.
void ReqSuperPvp::Declare(Declarations& out) {
  out.Add(kBuyBattleCount, kClearWaitTime, kIndexView, kQuerySelfTeams, kQueryTeams, kSaveTeams, kSearch,
          kSupportFirstRank);
}
