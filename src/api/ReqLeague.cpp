/*
 * Forwards each league call to Send, inherited from AbsRequest, together with the Remote constant
 * that names the server function and fixes its argument and reply types. The methods keep no state
 * and return void, so a result reaches the caller only through the callback. Arguments are passed
 * on unchanged and in the order the constant declares, without any check of ids, text or amounts
 * here. Declare separately hands the same constants to a Declarations object and sends nothing.
 */
#include "api/ReqLeague.h"

#include "api/RemoteCodec.h"
#include "model/ItemRecords.h"
#include "model/LeagueRecords.h"

// The callback is taken by value and moved into Send, here and in the methods below, so it must
// not be used after that call. The type value is passed on without being interpreted.
void ReqLeague::CancelDisbandLeagueOrChangeLeagueTitle(Callback<bool> callback, int64_t leagueId, int32_t type) {
  Send(kCancelDisbandLeagueOrChangeLeagueTitle, std::move(callback), leagueId, type);
}
void ReqLeague::ChangeLeagueName(Callback<bool> callback, int64_t leagueId, const std::string& name) {
  Send(kChangeLeagueName, std::move(callback), leagueId, name);
}
void ReqLeague::ChangeLeagueSlogan(Callback<bool, std::string> callback, int64_t leagueId,
                                   const std::string& leagueSlogan) {
  Send(kChangeLeagueSlogan, std::move(callback), leagueId, leagueSlogan);
}
void ReqLeague::CreateDefaultLeague(Callback<Ptr<League>> callback, const std::string& leagueName,
                                    const std::string& leagueSlogan, int32_t monsterId) {
  Send(kCreateDefaultLeague, std::move(callback), leagueName, leagueSlogan, monsterId);
}
// The league name comes before the two ids. leagueId is 64-bit and mineId 32-bit, but integer
// conversion lets swapped ids compile, and a large league id would then be narrowed.
void ReqLeague::CreateDefaultLeagueMine(Callback<Ptr<LeagueMine>> callback, const std::string& leagueName,
                                        int64_t leagueId, int32_t mineId) {
  Send(kCreateDefaultLeagueMine, std::move(callback), leagueName, leagueId, mineId);
}
// Same parameters and callback as CreateDefaultLeague. The constant is the only difference between
// the two bodies, so take care when copying one to the other.
void ReqLeague::CreateLeague(Callback<Ptr<League>> callback, const std::string& leagueName,
                             const std::string& leagueSlogan, int32_t monsterId) {
  Send(kCreateLeague, std::move(callback), leagueName, leagueSlogan, monsterId);
}
void ReqLeague::DisbandLeagueOrChangeLeagueTitle(Callback<int64_t> callback, int64_t leagueId, int32_t type) {
  Send(kDisbandLeagueOrChangeLeagueTitle, std::move(callback), leagueId, type);
}
void ReqLeague::EditLeagueNotice(Callback<bool> callback, const std::string& content) {
  Send(kEditLeagueNotice, std::move(callback), content);
}
void ReqLeague::QueryLeague(Callback<Ptr<League>> callback, int64_t leagueId) {
  Send(kQueryLeague, std::move(callback), leagueId);
}
// Sends no league id. The four results arrive in one callback call signature: an int32_t, an
// int64_t, the league and its events, in that order.
void ReqLeague::QueryLeagueForSelf(Callback<int32_t, int64_t, Ptr<League>, std::vector<Ptr<LeagueEvent>>> callback) {
  Send(kQueryLeagueForSelf, std::move(callback));
}
void ReqLeague::QueryLeagueList(Callback<std::vector<Ptr<LeagueApply>>> callback) {
  Send(kQueryLeagueList, std::move(callback));
}
void ReqLeague::QueryLeaguePlayers(Callback<std::vector<Ptr<LeaguePlayer>>> callback, int64_t leagueId) {
  Send(kQueryLeaguePlayers, std::move(callback), leagueId);
}
void ReqLeague::QueryLeaugeWeekContributionAwards(Callback<std::vector<Ptr<AwardConfig>>, int64_t, int64_t> callback) {
  Send(kQueryLeaugeWeekContributionAwards, std::move(callback));
}
// The id is a player's, not a league's. QueryLeague and RefreshLeagueStaus have the same signature
// but expect a league id, and the compiler cannot tell the two kinds apart.
void ReqLeague::QueryPlayerIsLeagueMember(Callback<Ptr<League>> callback, int64_t playerId) {
  Send(kQueryPlayerIsLeagueMember, std::move(callback), playerId);
}
void ReqLeague::QuitLeague(Callback<bool> callback) { Send(kQuitLeague, std::move(callback)); }
void ReqLeague::ReadLeagueNotice(Callback<bool> callback) { Send(kReadLeagueNotice, std::move(callback)); }
void ReqLeague::RefreshLeagueStaus(Callback<Ptr<League>> callback, int64_t leagueId) {
  Send(kRefreshLeagueStaus, std::move(callback), leagueId);
}
void ReqLeague::SearchLeague(Callback<std::vector<Ptr<LeagueApply>>> callback, const std::string& value) {
  Send(kSearchLeague, std::move(callback), value);
}
void ReqLeague::ShowLeagueNotice(Callback<std::string, bool> callback) { Send(kShowLeagueNotice, std::move(callback)); }
void ReqLeague::UpgradeLeagueLevel(Callback<Ptr<League>> callback, int64_t leagueId, int32_t diamond) {
  Send(kUpgradeLeagueLevel, std::move(callback), leagueId, diamond);
}

// This list is kept by hand and names all 20 constants of the header. Nothing ties it to the
// methods: a new constant left out here would still compile and its method would still call Send,
// but it would not be among the declarations.
void ReqLeague::Declare(Declarations& out) {
  out.Add(kCancelDisbandLeagueOrChangeLeagueTitle, kChangeLeagueName, kChangeLeagueSlogan, kCreateDefaultLeague,
          kCreateDefaultLeagueMine, kCreateLeague, kDisbandLeagueOrChangeLeagueTitle, kEditLeagueNotice, kQueryLeague,
          kQueryLeagueForSelf, kQueryLeagueList, kQueryLeaguePlayers, kQueryLeaugeWeekContributionAwards,
          kQueryPlayerIsLeagueMember, kQuitLeague, kReadLeagueNotice, kRefreshLeagueStaus, kSearchLeague,
          kShowLeagueNotice, kUpgradeLeagueLevel);
}
