// The navigator keys by which the social screens open the screens of other features, with the argument each key
// takes. A key that no feature has registered yet shows "敬请期待".
//
//   Navigator::Register(SocialLinks::kJoinLeagueInfo, {.make = [](const std::any& arg) { ... }});
#pragma once
#include <cstdint>

#include "engine/base/Ptr.h"

class League;
class PvpRecord;

namespace SocialLinks {

// The join-league information window over the current screen, for a league found by its id: from a league
// invitation line of the world chat (no mail) and from an invitation mail (its id, so that answering it can
// remove the mail).
inline constexpr const char* kJoinLeagueInfo = "JOINLEAGUEINFO";
struct JoinLeagueInfo {
  Ptr<League> league;
  int64_t emailId = 0;
};

// The plunder record pop-up over the mail screen, filled with the row's record (replay and revenge live there).
inline constexpr const char* kRobRecord = "ROBRECORD";
struct RobRecord {
  Ptr<PvpRecord> record;
};

}  // namespace SocialLinks
