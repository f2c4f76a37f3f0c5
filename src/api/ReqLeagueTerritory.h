// ReqLeagueTerritory: the server calls of the territory hub: task progress and the league (handler
// "LeagueTerritoryHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

class League;
class LeagueTaskProgress;

class ReqLeagueTerritory : public AbsRequest {
 public:
  static constexpr Remote<"G:LeagueTerritoryHandler.queryTerritoryBaseInfo", Args<>,
                          Reply<List<LeagueTaskProgress>, League>>
      kQueryTerritoryBaseInfo{};

  void QueryTerritoryBaseInfo(Callback<std::vector<Ptr<LeagueTaskProgress>>, Ptr<League>> callback);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
