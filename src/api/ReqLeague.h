// ReqLeague: the server calls of the league itself: founding, the own league with its events, another league,
// membership, the join list and search, name, slogan, notice, level, disbanding or changing the title, leaving,
// refreshing and the weekly contribution awards (handler "LeagueHandler").
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "api/AbsRequest.h"

// These records are only named in template arguments below, so declarations suffice. The source
// file includes the model headers before it passes the constants to Send.
class AwardConfig;
class League;
class LeagueApply;
class LeagueEvent;
class LeagueMine;
class LeaguePlayer;

// The constants are the contract and the methods are typed fronts for them. A method's parameters
// after the callback follow Args, and the callback's parameters follow Reply, with records wrapped
// in Ptr and lists turned into vectors. The remote name is a literal inside the constant's type,
// so renaming a C++ method or constant does not change which server function is addressed, while
// editing the literal does.
class ReqLeague : public AbsRequest {
 public:
  // Takes the same league id and type as kDisbandLeagueOrChangeLeagueTitle but replies with a
  // bool, where that one replies with an int64_t. The callbacks of the two therefore differ.
  static constexpr Remote<"G:LeagueHandler.cancelDisbandLeagueOrChangeLeagueTitle", Args<int64_t, int32_t>, Reply<bool>>
      kCancelDisbandLeagueOrChangeLeagueTitle{};
  static constexpr Remote<"G:LeagueHandler.changeLeagueName", Args<int64_t, std::string>, Reply<bool>>
      kChangeLeagueName{};
  // Replies with a string besides the bool, unlike kChangeLeagueName, which takes the same
  // argument types and replies with a bool alone.
  static constexpr Remote<"G:LeagueHandler.changeLeagueSlogan", Args<int64_t, std::string>, Reply<bool, std::string>>
      kChangeLeagueSlogan{};
  // Two strings and an int32_t, passed as league name, slogan and monster id. kCreateLeague has
  // identical Args and Reply, so only the remote name separates them.
  static constexpr Remote<"G:LeagueHandler.createDefaultLeague", Args<std::string, std::string, int32_t>, Reply<League>>
      kCreateDefaultLeague{};
  // Replies with a LeagueMine, although this class otherwise deals with leagues. The other mine
  // calls belong to ReqLeagueMine.
  static constexpr Remote<"G:LeagueHandler.createDefaultLeagueMine", Args<std::string, int64_t, int32_t>,
                          Reply<LeagueMine>>
      kCreateDefaultLeagueMine{};
  static constexpr Remote<"G:LeagueHandler.createLeague", Args<std::string, std::string, int32_t>, Reply<League>>
      kCreateLeague{};
  static constexpr Remote<"G:LeagueHandler.disbandLeagueOrChangeLeagueTitle", Args<int64_t, int32_t>, Reply<int64_t>>
      kDisbandLeagueOrChangeLeagueTitle{};
  // Carries only the text, with no league id, whereas the name and slogan changes both send one.
  static constexpr Remote<"G:LeagueHandler.editLeagueNotice", Args<std::string>, Reply<bool>> kEditLeagueNotice{};
  static constexpr Remote<"G:LeagueHandler.queryLeague", Args<int64_t>, Reply<League>> kQueryLeague{};
  // The order of the four reply types is part of the contract: the callback of QueryLeagueForSelf
  // must list int32_t, int64_t, Ptr<League> and the event vector in exactly this order.
  static constexpr Remote<"G:LeagueHandler.queryLeagueForSelf", Args<>,
                          Reply<int32_t, int64_t, League, List<LeagueEvent>>>
      kQueryLeagueForSelf{};
  static constexpr Remote<"G:LeagueHandler.queryLeagueList", Args<>, Reply<List<LeagueApply>>> kQueryLeagueList{};
  static constexpr Remote<"G:LeagueHandler.queryLeaguePlayers", Args<int64_t>, Reply<List<LeaguePlayer>>>
      kQueryLeaguePlayers{};
  // The two int64_t values after the award list have the same type, so a callback that swaps them
  // would still compile. Keep their positions when changing a handler.
  static constexpr Remote<"G:LeagueHandler.queryLeaugeWeekContributionAwards", Args<>,
                          Reply<List<AwardConfig>, int64_t, int64_t>>
      kQueryLeaugeWeekContributionAwards{};
  // The name reads like a yes or no question, but the reply is a League record and not a bool.
  static constexpr Remote<"G:LeagueHandler.queryPlayerIsLeagueMember", Args<int64_t>, Reply<League>>
      kQueryPlayerIsLeagueMember{};
  static constexpr Remote<"G:LeagueHandler.quitLeague", Args<>, Reply<bool>> kQuitLeague{};
  // Replies with a bool only. The notice text comes from kShowLeagueNotice, which replies with a
  // string and a bool.
  static constexpr Remote<"G:LeagueHandler.readLeagueNotice", Args<>, Reply<bool>> kReadLeagueNotice{};
  static constexpr Remote<"G:LeagueHandler.refreshLeagueStaus", Args<int64_t>, Reply<League>> kRefreshLeagueStaus{};
  // Replies with LeagueApply records, the same shape as kQueryLeagueList, so one handler can serve
  // both the search and the full list.
  static constexpr Remote<"G:LeagueHandler.searchLeague", Args<std::string>, Reply<List<LeagueApply>>> kSearchLeague{};
  static constexpr Remote<"G:LeagueHandler.showLeagueNotice", Args<>, Reply<std::string, bool>> kShowLeagueNotice{};
  static constexpr Remote<"G:LeagueHandler.upgradeLeagueLevel", Args<int64_t, int32_t>, Reply<League>>
      kUpgradeLeagueLevel{};

  void CancelDisbandLeagueOrChangeLeagueTitle(Callback<bool> callback, int64_t leagueId, int32_t type);
  void ChangeLeagueName(Callback<bool> callback, int64_t leagueId, const std::string& name);
  void ChangeLeagueSlogan(Callback<bool, std::string> callback, int64_t leagueId, const std::string& leagueSlogan);
  // Name and slogan are both strings, so exchanging them compiles. Pass the name first, as in
  // CreateLeague.
  void CreateDefaultLeague(Callback<Ptr<League>> callback, const std::string& leagueName,
                           const std::string& leagueSlogan, int32_t monsterId);
  void CreateDefaultLeagueMine(Callback<Ptr<LeagueMine>> callback, const std::string& leagueName, int64_t leagueId,
                               int32_t mineId);
  void CreateLeague(Callback<Ptr<League>> callback, const std::string& leagueName, const std::string& leagueSlogan,
                    int32_t monsterId);
  void DisbandLeagueOrChangeLeagueTitle(Callback<int64_t> callback, int64_t leagueId, int32_t type);
  void EditLeagueNotice(Callback<bool> callback, const std::string& content);
  void QueryLeague(Callback<Ptr<League>> callback, int64_t leagueId);
  void QueryLeagueForSelf(Callback<int32_t, int64_t, Ptr<League>, std::vector<Ptr<LeagueEvent>>> callback);
  void QueryLeagueList(Callback<std::vector<Ptr<LeagueApply>>> callback);
  void QueryLeaguePlayers(Callback<std::vector<Ptr<LeaguePlayer>>> callback, int64_t leagueId);
  void QueryLeaugeWeekContributionAwards(Callback<std::vector<Ptr<AwardConfig>>, int64_t, int64_t> callback);
  void QueryPlayerIsLeagueMember(Callback<Ptr<League>> callback, int64_t playerId);
  void QuitLeague(Callback<bool> callback);
  void ReadLeagueNotice(Callback<bool> callback);
  void RefreshLeagueStaus(Callback<Ptr<League>> callback, int64_t leagueId);
  void SearchLeague(Callback<std::vector<Ptr<LeagueApply>>> callback, const std::string& value);
  void ShowLeagueNotice(Callback<std::string, bool> callback);
  // The league id comes first and the diamond amount second. Both are integers, so the compiler
  // accepts them the other way round through implicit conversion.
  void UpgradeLeagueLevel(Callback<Ptr<League>> callback, int64_t leagueId, int32_t diamond);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
