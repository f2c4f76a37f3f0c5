// What the league handlers tell the login (the league's numbers of the day: join and founding levels, costs), and
// the sandbox's leagues as the league's other handler files see them: each league's record and its members.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "model/LeagueRecords.h"

class League;
class LeagueDyamicInfo;
class OtherPlayer;
class Player;
class LeaguePlayer;
class SandboxKept;
struct SandboxCall;

Ptr<LeagueDyamicInfo> LeagueLoginInfo(SandboxCall& c);

// The caller's league once the officers have answered his applications (none when he has none), every league
// that is not disbanded, and a league's members with their positions: for the league's other handler files.
Ptr<League> LeagueOfCaller(SandboxCall& c);
std::vector<Ptr<League>> AllLeagues(SandboxCall& c);
std::vector<Ptr<LeaguePlayer>> LeagueMembers(SandboxCall& c, int64_t leagueId);

// The beast that guards a league's mines (no league: the mines' own guard): its kind, name, level and numbers.
struct GuardBeast {
  int32_t kind = 0, level = 1, attack = 0, defence = 0, speed = 0;
  int64_t maxhp = 0;
  std::string name;
};
GuardBeast GuardBeastOf(SandboxCall& c, int64_t leagueId);

namespace LeagueWorld {
struct Member {
  int64_t id = 0;
  std::string name;
  int32_t level = 1, head = 1, position = LeaguePlayer::LEAGUE_MEMBER;
  int32_t weekContribution = 0, contribution = 0;
  int64_t joinTime = 0, loginTime = 0;
};

struct Book {
  Ptr<League> league;
  std::vector<Member> members;
};

Book* OfLeague(SandboxCall& c, int64_t leagueId);
Book* OfPlayer(SandboxCall& c, int64_t playerId);
// The calling player's league, after the officers have answered his applications; refuses when he has none.
Book& Own(SandboxCall& c);
// Counts the members and sums the fighting power again.
void Recount(Book& b);
// The member cap of a league level.
int32_t MaxPlayer(int32_t level);
// The league's notice, written on first read.
std::string& Notice(SandboxCall& c, Book& b);
// A changed notice is unread again for the league's members.
void ForgetNoticeRead(SandboxCall& c, int64_t leagueId);
// The card of a league member whom only the league knows (not one of the cast), or none.
Ptr<OtherPlayer> MemberCard(SandboxCall& c, int64_t playerId);
// For the scripted player: an application of the player to the first league with room, filed long enough ago that
// the officer takes him in at his next league call. False when he is a member already, below the join level, or
// no league has room.
bool ApplyAnswered(SandboxKept& kept, const Player& player, int64_t nowSeconds);
// The hall's news of a member who has just joined ("…加入了家族。"), after the league's founding news.
void LogJoined(SandboxCall& c, const Book& b, const std::string& name);
}  // namespace LeagueWorld
