/*
 * Keeps one shared record of the player's league for the running client and turns position titles
 * into display names.
 */
#include "league/rules/LeagueInfoMgr.h"

#include "model/LeagueRecords.h"

LeagueInfoMgr& LeagueInfoMgr::Instacne() {
  static LeagueInfoMgr instance;
  return instance;
}

int64_t LeagueInfoMgr::LeagueId() const { return league ? league->id : -1; }

// After this LeagueId gives -1 again, and both numbers are back at their starting 0.
void LeagueInfoMgr::Clear() {
  league = {};
  weekContribution = 0;
  leagueMonsterId = 0;
}

namespace LeaguePositions {
std::string NameOf(int32_t title) {
  switch (title) {
    case LeaguePlayer::LEAGUE_MASTER:
      return "族长";
    case LeaguePlayer::LEAGUE_DEPUTY_OWNER:
      return "副族长";
    case LeaguePlayer::LEAGUE_PRESBYTER:
      return "长老";
    case LeaguePlayer::LEAGUE_OWNER:
      return "堂主";
    case LeaguePlayer::LEAGUE_MEMBER:
      return "族员";
    default:
      return {};
  }
}
}  // namespace LeaguePositions
