#include "api/ReqLeagueTerritory.h"

#include "api/RemoteCodec.h"
#include "model/LeagueRecords.h"

void ReqLeagueTerritory::QueryTerritoryBaseInfo(Callback<std::vector<Ptr<LeagueTaskProgress>>, Ptr<League>> callback) {
  Send(kQueryTerritoryBaseInfo, std::move(callback));
}

void ReqLeagueTerritory::Declare(Declarations& out) { out.Add(kQueryTerritoryBaseInfo); }
