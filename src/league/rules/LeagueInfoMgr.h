// The player's league as the client last received it, the league's contribution total of the week and the league
// beast's id; the module keys that league tasks and dungeons name as where their go-to button leads; and the
// names of the league positions.
#pragma once
#include <cstdint>
#include <string>

#include "engine/base/Ptr.h"

class League;

class LeagueInfoMgr {
 public:
  // The one instance, made on first use.
  static LeagueInfoMgr& Instacne();

  const Ptr<League>& GetLeague() const { return league; }
  void SetLeague(Ptr<League> value) { league = std::move(value); }
  // The held league's id, or -1 with none.
  int64_t LeagueId() const;
  int64_t WeekContribution() const { return weekContribution; }
  void SetWeekContribution(int64_t value) { weekContribution = value; }
  int32_t LeagueMonsterId() const { return leagueMonsterId; }
  void SetLeagueMonsterId(int32_t value) { leagueMonsterId = value; }

  // Forgets the league: at logout, so that the next account starts with none, and when the player leaves it.
  void Clear();

 private:
  Ptr<League> league;
  int64_t weekContribution = 0;
  int32_t leagueMonsterId = 0;
};

namespace LeagueCollection {
inline constexpr const char* Patrol = "patrol";
inline constexpr const char* PvpSame = "pvp_same";
inline constexpr const char* PvpOther = "pvpOther";
inline constexpr const char* LeagueBoss = "leagueBoss";
inline constexpr const char* LeagueTrial = "leagueTrial";
inline constexpr const char* None = "None";
inline constexpr const char* NormalCp = "normal_cp";
inline constexpr const char* EliteCp = "elite_cp";
inline constexpr const char* DollHouse = "dollhouse";
inline constexpr const char* LeagueTerr = "leagueTerr";
inline constexpr const char* Territory = "territory";
inline constexpr const char* LeagueMine = "leagueMine";
inline constexpr const char* LeagueMons = "LeagueMons";
}  // namespace LeagueCollection

namespace LeaguePositions {
// "族长", "副族长", "长老", "堂主", "族员"; empty for none or an unknown value.
std::string NameOf(int32_t title);
}  // namespace LeaguePositions
