// The league's own hall: the management screen's self query with its event log, disbanding and handing over with
// their day of grace, leaving, the weekly welfare, the members with their positions, the applicants of the
// player's league (a few players knock on a league's door as soon as anyone looks) and invitations, the name,
// slogan and notice, level donations, and the league mall that contribution buys in.
#include <algorithm>
#include <map>
#include <set>

#include "api/RemoteCodec.h"
#include "api/ReqLeague.h"
#include "api/ReqLeagueInviteMgr.h"
#include "api/ReqLeagueMall.h"
#include "api/ReqLeagueMemberMgr.h"
#include "api/ReqVymChat.h"
#include "engine/base/Text.h"
#include "model/AllRecords.h"
#include "model/GuideRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "model/ShopRecords.h"
#include "model/SocialRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/League.h"
#include "sandbox/handlers/OtherPlayers.h"
#include "sandbox/handlers/PlayerRules.h"

namespace {

using LeagueWorld::Book;
using LeagueWorld::Member;

// Taken from the player who renames the league, and not refunded later. The handler makes every
// other check first, so a refused name costs nothing.
constexpr int32_t kRenameDiamonds = 1000;
// kHallRefused serves wrong rank, foreign league, bad arguments and too little contribution alike,
// so the message tells those cases apart. The other three each stand for one case.
constexpr int32_t kHallRefused = 70010, kHallFull = 70003, kHallNameTaken = 70001, kNoSuchApplicant = 70011;
// What a diamond of a level donation brings: league experience, gold and personal contribution (the function
// mall's LEAGUE_UPGRADE_LEVEL says the same to the client).
constexpr int32_t kExpPerDiamond = 10, kGoldPerDiamond = 100, kContributionPerDiamond = 2;
// In milliseconds, because it is added to cdTime, which Mature compares with nowSeconds * 1000.
constexpr int64_t kGraceMs = 24 * kHourMs;

// Someone waiting at a league's door. On approval these four values become the first four of a new
// Member, and a rejection just drops the row.
struct Applicant {
  int64_t id;
  std::string name;
  int32_t level, head;
};

// What the hall remembers between calls, held in c.kept. Both maps fill lazily: a league gets its
// events and applicants the first time HallEventsOf or ApplicantsOf is asked about it.
struct HallStore {
  std::map<int64_t, std::vector<Ptr<LeagueEvent>>> events;  // by league, newest first
  std::map<int64_t, std::vector<Applicant>> applicants;     // by league
  int64_t nextEvent = 1;
};

HallStore& Hall(SandboxCall& c) { return c.kept.Get<HallStore>(); }

const char* const kApplicantNames[] = {"小铃铛", "星星鱼", "橙子汽水", "云端漫步", "桃桃乌龙", "栗子熊"};

// Puts the event at the front, so the list stays newest first and the cut to 30 drops the oldest.
// Event ids come from one counter shared by all leagues, so an id is never reused even after its
// event has fallen off the list.
void Log(SandboxCall& c, int64_t leagueId, std::string text) {
  auto e = MakePtr<LeagueEvent>();
  e->id = Hall(c).nextEvent++;
  e->leagueId = leagueId;
  e->content = std::move(text);
  e->creatTime = c.nowSeconds * 1000;
  auto& list = Hall(c).events[leagueId];
  list.insert(list.begin(), e);
  if (list.size() > 30) list.resize(30);
}

// Gives an empty log its opening history. Log prepends, so the founding line is written first to
// end up at the bottom, followed by up to three joins. The joins start at index 1, leaving out the
// first member. The reference taken before the Log calls stays good: Log changes the same vector,
// and std::map does not move its values.
std::vector<Ptr<LeagueEvent>>& HallEventsOf(SandboxCall& c, const Book& b) {
  auto& list = Hall(c).events[b.league->id];
  if (list.empty()) {
    Log(c, b.league->id, "家族「" + b.league->name + "」成立了，族长" + b.league->gmName + "欢迎每一位伙伴。");
    for (size_t k = 1; k < b.members.size() && k < 4; ++k) Log(c, b.league->id, b.members[k].name + "加入了家族。");
  }
  return list;
}

// Here the presence of the map entry, not an empty list, tells whether the applicants were made.
// Once every applicant is accepted or rejected the list stays empty; testing for emptiness instead
// would bring the same three back.
std::vector<Applicant>& ApplicantsOf(SandboxCall& c, const Book& b) {
  auto it = Hall(c).applicants.find(b.league->id);
  if (it != Hall(c).applicants.end()) return it->second;
  std::vector<Applicant>& list = Hall(c).applicants[b.league->id];
  for (int k = 0; k < 3; ++k) {
    // Names and ids follow from the league id, so they are the same on each run. League 7002 gets
    // ids 930020 to 930022, names 0 to 2 of the table (7002 % 6 is 0), levels 18, 25 and 32, and
    // heads 2, 7 and 1. Each league has a block of ten ids, which keeps applicants of leagues 7001
    // to 7199 apart.
    const int n = int((b.league->id + k) % std::size(kApplicantNames));
    // Their heads are sample heads, the heroes 1 to 11.
    list.push_back({930000 + b.league->id % 1000 * 10 + k, kApplicantNames[n], 18 + 7 * k, 1 + (1 + n * 5) % 11});
  }
  return list;
}

// The pointer leads into b.members, so it goes stale as soon as a member is added or erased.
// Callers copy what they need, such as the name, before they change the list.
Member* MemberOf(Book& b, int64_t playerId) {
  for (Member& m : b.members)
    if (m.id == playerId) return &m;
  return nullptr;
}

// The caller's own row, for handlers that check rank. The dereference relies on Refuse not
// returning.
Member& Self(SandboxCall& c, Book& b) {
  Member* m = MemberOf(b, c.player().playerId);
  if (!m) Refuse(kHallRefused, "不在家族中");
  return *m;
}

// Clears the player's side of the membership only. Removing the row from the book's members is up
// to the caller, and the two must go together or the player and the league would disagree.
void Unjoin(Player& p) {
  p.leagueId = 0;
  p.leagueName.clear();
  p.title = 0;
}

// A pending disband or hand-over whose day has passed takes effect.
void Mature(SandboxCall& c, Book& b) {
  // Nothing runs on a timer: the change happens when someone next calls in. The status then leaves
  // the two pending values, so later calls return on the first test and the change is applied
  // once.
  League& l = *b.league;
  if (l.staus != League::LEAGUE_DISBAND_STATUS && l.staus != League::LEAGUE_CHANGE_STATUS) return;
  if (c.nowSeconds * 1000 < l.cdTime) return;
  if (l.staus == League::LEAGUE_DISBAND_STATUS) {
    l.staus = League::LEAGUE_DISBANDED_STATUS;
    // The player record is cleared while the members are still listed, because after the clear
    // MemberOf would no longer find him.
    if (MemberOf(b, c.player().playerId)) Unjoin(c.player());
    b.members.clear();
    return;
  }
  l.staus = League::LEAGUE_NORAL_STATUS;
  l.cdTime = 0;
  Member* master = nullptr;
  Member* heir = nullptr;
  // The heir is the member of highest rank below the master, and a lower position number is a
  // higher rank. With a tie the earlier row wins, since the comparison is strict: among a plain
  // member and two presbyters, the first presbyter inherits.
  for (Member& m : b.members) {
    if (m.position == LeaguePlayer::LEAGUE_MASTER) master = &m;
    if (m.position != LeaguePlayer::LEAGUE_MASTER && (!heir || m.position < heir->position)) heir = &m;
  }
  // A master with nobody to hand over to keeps his post. The status is already back to normal by
  // now, so the request simply lapses.
  if (!master || !heir) return;
  master->position = LeaguePlayer::LEAGUE_MEMBER;
  heir->position = LeaguePlayer::LEAGUE_MASTER;
  l.gmId = heir->id;
  l.gmName = heir->name;
  // The title on the player record repeats the position in the book, so it has to follow when the
  // caller is one of the two. The old master drops to plain member, not to deputy.
  if (master->id == c.player().playerId) c.player().title = LeaguePlayer::LEAGUE_MEMBER;
  if (heir->id == c.player().playerId) c.player().title = LeaguePlayer::LEAGUE_MASTER;
  Log(c, l.id, heir->name + "继任了族长。");
}

// The way in for nearly every handler here. A pending change is settled before anything is
// checked, so ranks and status are those of this moment; the disbanded test must come after
// Mature, which may have just set that status.
Book& Mine(SandboxCall& c) {
  Book& b = LeagueWorld::Own(c);
  Mature(c, b);
  if (b.league->staus == League::LEAGUE_DISBANDED_STATUS) Refuse(kHallRefused, "家族已解散");
  LeagueWorld::Recount(b);
  return b;
}

// A copy, so that a reply already handed out does not change when a later call edits the league.
Ptr<League> HallCopy(const Book& b) { return MakePtr<League>(*b.league); }

int64_t WeekTotal(const Book& b) {
  int64_t t = 0;
  for (const Member& m : b.members) t += m.weekContribution;
  return t;
}

Ptr<LeaguePlayer> MemberRecord(const Book& b, const Member& m) {
  auto r = MakePtr<LeaguePlayer>();
  r->playerId = m.id;
  r->leagueId = b.league->id;
  r->position = m.position;
  r->level = m.level;
  r->weekContribution = m.weekContribution;
  r->contribution = m.contribution;
  r->joinTime = m.joinTime;
  r->loginTime = m.loginTime;
  r->name = m.name;
  return r;
}

Ptr<PlayerFriendInfo> FriendInfo(int64_t id, const std::string& name, int32_t level, int32_t head) {
  auto f = MakePtr<PlayerFriendInfo>();
  f->playerId = id;
  f->name = name;
  f->level = level;
  f->head = head;
  return f;
}

int32_t Holders(const Book& b, int32_t position) {
  return int32_t(
      std::count_if(b.members.begin(), b.members.end(), [&](const Member& m) { return m.position == position; }));
}

// The default branch lets plain members fill the whole league. kAppointPosition does not ask for
// that case, as it skips the cap when someone is made a plain member.
int32_t CapOf(const Book& b, int32_t position) {
  switch (position) {
    case LeaguePlayer::LEAGUE_DEPUTY_OWNER:
      return LeaguePlayer::MAX_LEAGUE_DEPUTY_OWNER;
    case LeaguePlayer::LEAGUE_PRESBYTER:
      return LeaguePlayer::MAX_LEAGUE_PRESBYTER;
    case LeaguePlayer::LEAGUE_OWNER:
      return LeaguePlayer::MAX_LEAGUE_OWNER;
    default:
      return LeagueWorld::MaxPlayer(b.league->level);
  }
}

// The index is the position itself, from 1 for the master to 5 for a plain member; 0 and anything
// out of range give an empty string.
std::string PositionName(int32_t p) {
  static const char* const names[] = {"", "族长", "副族长", "长老", "堂主", "族员"};
  return p >= 0 && p <= 5 ? names[p] : "";
}

// Players without a league whom an officer may invite: the cast's and a few more.
std::vector<Ptr<PlayerFriendInfo>> Invitable(SandboxCall& c) {
  std::vector<Ptr<PlayerFriendInfo>> out;
  // Two league tests are needed: leagueId is what the cast's table says, while OfPlayer looks at
  // the leagues as they stand now and so catches somebody who has joined one during play.
  for (const CastMember& m : Cast())
    if (m.leagueId == 0 && m.id != c.player().playerId && !LeagueWorld::OfPlayer(c, m.id))
      out.push_back(FriendInfo(m.id, m.name, m.level, m.head));
  return out;
}

// The goods of the league mall: id, name, item, how many a purchase brings, price and currency.
struct HallGood {
  int32_t mallId;
  const char* name;
  int32_t goodsId, num, cost, costType;
};
// mallId has to be unique, as buying looks a row up by it. A costType other than
// TYPE_LEAGUE_CONTRIBUTION is paid from personContribution, so a third currency would need its own
// branch in kBuyMall.
constexpr HallGood kHallGoods[] = {
    {1, "星辉水晶", 102, 1, 120, Award::TYPE_LEAGUE_CONTRIBUTION},
    {2, "升阶宝珠", 89, 1, 300, Award::TYPE_LEAGUE_CONTRIBUTION},
    {3, "宝石原石", 118, 1, 1200, Award::TYPE_LEAGUE_CONTRIBUTION},
    {4, "誓约指环", 106, 2, 450, Award::TYPE_LEAGUE_CONTRIBUTION},
    {5, "经验药水", 114, 5, 60, Award::TYPE_LEAGUE_PERSON_CONTRIBUTION},
    {6, "幸运四叶草", 116, 2, 80, Award::TYPE_LEAGUE_PERSON_CONTRIBUTION},
    {7, "魔法书页", 117, 3, 45, Award::TYPE_LEAGUE_PERSON_CONTRIBUTION},
    {8, "体力饭团", 115, 2, 30, Award::TYPE_LEAGUE_PERSON_CONTRIBUTION},
    {9, "喇叭", 46, 1, 20, Award::TYPE_LEAGUE_PERSON_CONTRIBUTION},
    {10, "灵犀之羽", 85, 1, 260, Award::TYPE_LEAGUE_PERSON_CONTRIBUTION},
};

void AddSelfHandlers(GameCalls& calls) {
  calls.On(ReqLeague::kQueryLeagueForSelf, [](SandboxCall& c) {
    Book& b = Mine(c);
    const Member& me = Self(c, b);
    return std::tuple{me.position, WeekTotal(b), HallCopy(b), HallEventsOf(c, b)};
  });
  calls.On(ReqLeague::kDisbandLeagueOrChangeLeagueTitle, [](SandboxCall& c, int64_t leagueId, int32_t type) {
    Book& b = Mine(c);
    if (b.league->id != leagueId || Self(c, b).position != LeaguePlayer::LEAGUE_MASTER)
      Refuse(kHallRefused, "只有族长可以这样做");
    if (type != League::LEAGUE_DISBAND_STATUS && type != League::LEAGUE_CHANGE_STATUS)
      Refuse(kHallRefused, "操作不存在");
    // One pending operation at a time, since staus and cdTime have room for one. The requested
    // type becomes the status directly, which is why it is limited to the two pending values
    // above.
    if (b.league->staus != League::LEAGUE_NORAL_STATUS) Refuse(kHallRefused, "已有操作在进行中");
    b.league->staus = type;
    b.league->cdTime = c.nowSeconds * 1000 + kGraceMs;
    return b.league->cdTime;
  });
  calls.On(ReqLeague::kCancelDisbandLeagueOrChangeLeagueTitle, [](SandboxCall& c, int64_t leagueId, int32_t) {
    // Mine settles an operation whose day has passed before the cancel is looked at, so a cancel
    // that comes too late changes nothing: a disbanded league is refused, and a finished hand-over
    // has left the status normal.
    Book& b = Mine(c);
    if (b.league->id != leagueId || Self(c, b).position != LeaguePlayer::LEAGUE_MASTER) return false;
    if (b.league->staus == League::LEAGUE_NORAL_STATUS) return false;
    b.league->staus = League::LEAGUE_NORAL_STATUS;
    b.league->cdTime = 0;
    return true;
  });
  calls.On(ReqLeague::kRefreshLeagueStaus, [](SandboxCall& c, int64_t) {
    // Uses Own and Mature instead of Mine, so that a disband taking effect in this very call is
    // answered with the league in its disbanded status rather than with a refusal.
    Book& b = LeagueWorld::Own(c);
    Mature(c, b);
    return HallCopy(b);
  });
  calls.On(ReqLeague::kQuitLeague, [](SandboxCall& c) {
    Book& b = Mine(c);
    Member& me = Self(c, b);
    // A master cannot walk out; he has to hand over or disband, which keeps the league from being
    // left without one.
    if (me.position == LeaguePlayer::LEAGUE_MASTER) return false;
    // Copied first, because the erase below destroys the row that me refers to and the log still
    // needs the name.
    const std::string name = me.name;
    b.members.erase(std::remove_if(b.members.begin(), b.members.end(), [&](const Member& m) { return m.id == me.id; }),
                    b.members.end());
    LeagueWorld::Recount(b);
    Unjoin(c.player());
    Log(c, b.league->id, name + "离开了家族。");
    return true;
  });
  calls.On(ReqLeague::kQueryLeaugeWeekContributionAwards, [](SandboxCall& c) {
    Book& b = Mine(c);
    const Member& me = Self(c, b);
    std::vector<Ptr<AwardConfig>> rows;
    struct Row {
      int32_t position, diamond, gold, exp;
    } table[] = {{1, 300, 200000, 3000},
                 {2, 200, 150000, 2000},
                 {3, 150, 100000, 1500},
                 {4, 100, 80000, 1000},
                 {5, 50, 50000, 500}};
    // One row per position. The master's comes out as id 501 with lootInfo
    // "2,0,300;3,0,200000;7,0,3000": three entries split by semicolons, with the amount last in
    // each.
    for (const Row& r : table) {
      auto a = MakePtr<AwardConfig>();
      a->id = 500 + r.position;
      a->type = 40;
      a->subType = r.position;
      a->name = PositionName(r.position) + "周福利";
      a->lootInfo =
          "2,0," + std::to_string(r.diamond) + ";3,0," + std::to_string(r.gold) + ";7,0," + std::to_string(r.exp);
      a->extra = "3,5000,300";
      rows.push_back(a);
    }
    return std::tuple{rows, int64_t(me.contribution), me.joinTime};
  });
}

void AddMemberHandlers(GameCalls& calls) {
  calls.On(ReqLeagueMemberMgr::kQueryLegueMembers, [](SandboxCall& c, int64_t leagueId) {
    Book& b = Mine(c);
    if (b.league->id != leagueId) Refuse(kHallRefused, "不是本家族");
    std::vector<Ptr<LeaguePlayer>> out;
    for (const Member& m : b.members) out.push_back(MemberRecord(b, m));
    return out;
  });
  calls.On(ReqLeagueMemberMgr::kQueryLeaguePlayerInfo, [](SandboxCall& c, int64_t playerId) {
    Book& b = Mine(c);
    // The player himself and the cast have full cards elsewhere. Other members, such as accepted
    // applicants who are not in the cast, exist only as rows of the book, so their card is built
    // from that row.
    if (playerId == c.player().playerId || CastById(playerId)) return CardOf(c, playerId, false);
    if (!MemberOf(b, playerId)) Refuse(99005, "没有这个玩家");
    Ptr<OtherPlayer> o = LeagueWorld::MemberCard(c, playerId);
    return o;
  });
  calls.On(ReqLeagueMemberMgr::kAppointPosition, [](SandboxCall& c, int64_t playerId, int32_t position) {
    Book& b = Mine(c);
    const int32_t own = Self(c, b).position;
    Member* m = MemberOf(b, playerId);
    if (!m) Refuse(kHallRefused, "该成员不在家族中");
    // The appointer must be master or deputy, outrank the member as he is now, and outrank the
    // position he gives. A deputy can make a plain member presbyter, but can neither create nor
    // demote another deputy. Nobody can appoint himself or name a master this way.
    if (own > LeaguePlayer::LEAGUE_DEPUTY_OWNER || own >= m->position || position <= own ||
        position > LeaguePlayer::LEAGUE_MEMBER)
      Refuse(kHallRefused, "职位不足，无法任命");
    // Holders counts the member too if he already has the position, so appointing him to it again
    // would fail in a full rank without the first test.
    if (position != m->position && position != LeaguePlayer::LEAGUE_MEMBER &&
        Holders(b, position) >= CapOf(b, position))
      Refuse(kHallFull, PositionName(position) + "人数已满");
    m->position = position;
    Log(c, b.league->id, m->name + "被任命为" + PositionName(position) + "。");
    return MemberRecord(b, *m);
  });
  calls.On(ReqLeagueMemberMgr::kKickOutLeaguePlayer, [](SandboxCall& c, int64_t playerId) {
    Book& b = Mine(c);
    const int32_t own = Self(c, b).position;
    Member* m = MemberOf(b, playerId);
    // Presbyters and above may remove members ranked strictly below them, which also rules out
    // removing oneself. Unlike an appointment, a failure is answered with false and not with a
    // refusal.
    if (!m || own > LeaguePlayer::LEAGUE_PRESBYTER || own >= m->position) return false;
    const std::string name = m->name;
    b.members.erase(
        std::remove_if(b.members.begin(), b.members.end(), [&](const Member& x) { return x.id == playerId; }),
        b.members.end());
    LeagueWorld::Recount(b);
    Log(c, b.league->id, name + "被请出了家族。");
    return true;
  });
  calls.On(ReqLeagueMemberMgr::kQueryApplyPlayers, [](SandboxCall& c) {
    Book& b = Mine(c);
    std::vector<Ptr<PlayerFriendInfo>> out;
    for (const Applicant& a : ApplicantsOf(c, b)) out.push_back(FriendInfo(a.id, a.name, a.level, a.head));
    return out;
  });
  calls.On(ReqLeagueMemberMgr::kAgreeJoinLeague, [](SandboxCall& c, int64_t playerId) {
    Book& b = Mine(c);
    if (Self(c, b).position > LeaguePlayer::LEAGUE_PRESBYTER) Refuse(kHallRefused, "职位不足");
    auto& list = ApplicantsOf(c, b);
    auto it = std::find_if(list.begin(), list.end(), [&](const Applicant& a) { return a.id == playerId; });
    if (it == list.end()) Refuse(kNoSuchApplicant, "该玩家已不在申请列表中");
    // Checked before anything is changed, so with a full league the applicant stays on the list
    // and can be accepted once there is room.
    if (int32_t(b.members.size()) >= LeagueWorld::MaxPlayer(b.league->level)) Refuse(kHallFull, "家族人数已满");
    const int64_t now = c.nowSeconds * 1000;
    // Filled by position, so the order must match Member's fields: the applicant's four values,
    // the rank, two zero contributions, then joining and login time in milliseconds.
    b.members.push_back({it->id, it->name, it->level, it->head, LeaguePlayer::LEAGUE_MEMBER, 0, 0, now, now});
    Log(c, b.league->id, it->name + "加入了家族。");
    // Erased last, as the new row and the log line above both read through the iterator.
    list.erase(it);
    LeagueWorld::Recount(b);
    return HallCopy(b);
  });
  calls.On(ReqLeagueMemberMgr::kRecectJoinLeague, [](SandboxCall& c, int64_t playerId) {
    Book& b = Mine(c);
    auto& list = ApplicantsOf(c, b);
    const size_t before = list.size();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Applicant& a) { return a.id == playerId; }),
               list.end());
    return list.size() < before;
  });
}

void AddInviteHandlers(GameCalls& calls) {
  calls.On(ReqLeagueInviteMgr::kQueryRecommendPlayers, [](SandboxCall& c) {
    // Called for its refusals alone: a caller whose league has disbanded gets an error instead of
    // a list.
    Mine(c);
    return Invitable(c);
  });
  calls.On(ReqLeagueInviteMgr::kSearch, [](SandboxCall& c, const std::string& value) {
    Mine(c);
    std::vector<Ptr<PlayerFriendInfo>> out;
    // An empty string is found in every name, so without this the search would return the whole
    // cast.
    if (value.empty()) return out;
    for (const CastMember& m : Cast())
      if (m.name.find(value) != std::string::npos && m.id != c.player().playerId)
        out.push_back(FriendInfo(m.id, m.name, m.level, m.head));
    return out;
  });
  calls.On(ReqLeagueInviteMgr::kQueryFriendList, [](SandboxCall& c) {
    Mine(c);
    std::vector<Ptr<PlayerFriendInfo>> out;
    for (const CastMember& m : Cast())
      if (m.id != c.player().playerId && FriendshipWith(c, m.id) == 40 && !LeagueWorld::OfPlayer(c, m.id) &&
          m.leagueId == 0)
        out.push_back(FriendInfo(m.id, m.name, m.level, m.head));
    return out;
  });
  calls.On(ReqVymChat::kSendLeagueInvite, [](SandboxCall& c) {
    Book& b = Mine(c);
    return Self(c, b).position <= LeaguePlayer::LEAGUE_OWNER;
  });
}

void AddTextHandlers(GameCalls& calls) {
  calls.On(ReqLeague::kChangeLeagueName, [](SandboxCall& c, int64_t leagueId, const std::string& name) {
    Book& b = Mine(c);
    if (b.league->id != leagueId || Self(c, b).position != LeaguePlayer::LEAGUE_MASTER) return false;
    // Counted in UTF-16 units, not bytes: a common Chinese character counts as one, although it
    // takes three bytes in UTF-8.
    if (name.empty() || Text::Utf16Length(name) > 6) return false;
    // Walks the league ids 7001 to 7199; ids without a league give null and are passed over. A
    // league with an id outside this range would not be compared.
    for (int64_t id = 7001; id < 7200; ++id)
      if (Book* other = LeagueWorld::OfLeague(c, id); other && other != &b && other->league->name == name)
        Refuse(kHallNameTaken, "家族名已存在");
    if (c.player().diamond < kRenameDiamonds) Refuse(kNoDiamond, "钻石不足");
    c.player().diamond -= kRenameDiamonds;
    b.league->name = name;
    // The player record carries its own copy of the league's name, which has to change together
    // with the book.
    c.player().leagueName = name;
    Log(c, b.league->id, "家族更名为「" + name + "」。");
    return true;
  });
  calls.On(ReqLeague::kChangeLeagueSlogan, [](SandboxCall& c, int64_t leagueId, const std::string& slogan) {
    Book& b = Mine(c);
    if (b.league->id != leagueId || Self(c, b).position > LeaguePlayer::LEAGUE_DEPUTY_OWNER || slogan.empty())
      return std::tuple{false, std::string()};
    b.league->slogan = slogan;
    return std::tuple{true, slogan};
  });
  calls.On(ReqLeague::kEditLeagueNotice, [](SandboxCall& c, const std::string& content) {
    Book& b = Mine(c);
    if (Self(c, b).position > LeaguePlayer::LEAGUE_DEPUTY_OWNER || content.empty() || Text::Utf16Length(content) > 140)
      return false;
    LeagueWorld::Notice(c, b) = content;
    LeagueWorld::ForgetNoticeRead(c, b.league->id);
    return true;
  });
  calls.On(ReqLeague::kUpgradeLeagueLevel, [](SandboxCall& c, int64_t leagueId, int32_t diamond) {
    Book& b = Mine(c);
    Member& me = Self(c, b);
    Player& p = c.player();
    if (b.league->id != leagueId) Refuse(kHallRefused, "不是本家族");
    if (diamond < 1) Refuse(kHallRefused, "钻石参数错误");
    if (p.diamond < diamond) Refuse(kNoDiamond, "钻石不足");
    p.diamond -= diamond;
    // Twenty diamonds bring 2000 gold, 40 contribution and 200 league experience. The contribution
    // is added in three places: the player's balance, which the mall spends, and the member's
    // total and weekly figures, which purchases leave alone.
    p.gold += int64_t(diamond) * kGoldPerDiamond;
    p.personContribution += diamond * kContributionPerDiamond;
    me.contribution += diamond * kContributionPerDiamond;
    me.weekContribution += diamond * kContributionPerDiamond;
    League& l = *b.league;
    l.exp += int64_t(diamond) * kExpPerDiamond;
    // Leaving level n costs 1000 * n * n experience, and the rest carries over. At level 2 with
    // 3900, a gift of 20 diamonds makes 4100; 4000 are spent, leaving level 3 with 100. The loop
    // lets one large donation climb several levels, each with its own log line.
    while (l.level < League::LEAGUE_MAX_LEVEL && l.exp >= 1000L * l.level * l.level) {
      l.exp -= 1000L * l.level * l.level;
      ++l.level;
      Log(c, l.id, "家族升到了" + std::to_string(l.level) + "级！");
    }
    // At the top level nothing uses up experience any more, so it is held at that level's full
    // amount instead of growing without end.
    if (l.level >= League::LEAGUE_MAX_LEVEL) l.exp = std::min<int64_t>(l.exp, 1000L * l.level * l.level);
    return HallCopy(b);
  });
}

void AddMallHandlers(GameCalls& calls) {
  calls.On(ReqLeagueMall::kQueryMallList, [](SandboxCall& c) {
    Mine(c);
    std::vector<Ptr<Mall>> out;
    for (const HallGood& g : kHallGoods) {
      auto m = MakePtr<Mall>();
      m->mallId = g.mallId;
      m->name = g.name;
      m->goodsId = g.goodsId;
      m->num = g.num;
      m->cost = g.cost;
      m->costType = g.costType;
      out.push_back(m);
    }
    return out;
  });
  calls.On(ReqLeagueMall::kBuyMall, [](SandboxCall& c, int32_t mallId, int32_t count) {
    Mine(c);
    const HallGood* good = nullptr;
    for (const HallGood& g : kHallGoods)
      if (g.mallId == mallId) good = &g;
    if (!good) Refuse(GameCode::kOffSale, "没有这个商品");
    if (count < 1) Refuse(kHallRefused, "数量错误");
    Player& p = c.player();
    // A reference, so the subtraction below lands on the player's own balance.
    int32_t& balance = good->costType == Award::TYPE_LEAGUE_CONTRIBUTION ? p.leagueContribution : p.personContribution;
    // Worked out in 64 bits, so a huge count cannot wrap round to a small price. Once the balance
    // covers the price, the price fits an int32_t, and so does num * count, because each row costs
    // more than the number of items it brings.
    const int64_t price = int64_t(good->cost) * count;
    if (balance < price) Refuse(kHallRefused, "兑换所需贡献不足");
    balance -= int32_t(price);
    c.GiveItem(good->goodsId, good->num * count);
    return std::vector<Ptr<Award>>{MakeAward(Award::TYPE_ITEM, good->goodsId, good->num * count)};
  });
}

}  // namespace

// The history is seeded before the join is logged. The other way round, the join would make the
// list non-empty and the founding lines would never be written.
void LeagueWorld::LogJoined(SandboxCall& c, const Book& b, const std::string& name) {
  HallEventsOf(c, b);
  Log(c, b.league->id, name + "加入了家族。");
}

// Gives an empty pointer when the player is in no league. The fighting power is made up from the
// level: 5200 a level, so 93600 at level 18.
Ptr<OtherPlayer> LeagueWorld::MemberCard(SandboxCall& c, int64_t playerId) {
  Book* b = LeagueWorld::OfPlayer(c, playerId);
  const Member* m = b ? MemberOf(*b, playerId) : nullptr;
  if (!m) return {};
  auto o = MakePtr<OtherPlayer>();
  o->playerId = m->id;
  o->name = m->name;
  o->level = m->level;
  o->head = m->head;
  o->fighting = 5200 * m->level;
  o->leagueName = b->league->name;
  o->leagueId = b->league->id;
  o->title = m->position;
  o->cardList = {false, false, false, false, false, false};
  // Three heroes of his level, picked by his id, carry his fighting power.
  for (int k = 0; k < 3; ++k) {
    auto t = MakePtr<TinyPlayerRole>();
    // The steps of 4 stay distinct modulo 11, so the three heroes always differ. Member 930020
    // gets heroes 4, 8 and 1. Each carries a third of the power, rounded down.
    t->roleId = int32_t(1 + (m->id + 4 * k) % 11);
    t->level = m->level;
    t->rebirth = m->level / 20;
    t->fighting = o->fighting / 3;
    o->list.push_back(t);
  }
  return o;
}

void SetLeagueHallRedPoints(SandboxCall& c, RedPointInfo& r) {
  // Looks the league up with OfPlayer and not through Mine, because a player without a league
  // should get no red point here rather than a refusal.
  Book* b = LeagueWorld::OfPlayer(c, c.player().playerId);
  const Member* me = b ? MemberOf(*b, c.player().playerId) : nullptr;
  // The rank is tested before the applicants, so the list is created here only when the caller is
  // an officer who could accept somebody.
  r.hasLeagueMemberCheck = me && me->position <= LeaguePlayer::LEAGUE_PRESBYTER && !ApplicantsOf(c, *b).empty() ? 1 : 0;
}

void AddLeagueHallHandlers(GameCalls& calls) {
  AddSelfHandlers(calls);
  AddMemberHandlers(calls);
  AddInviteHandlers(calls);
  AddTextHandlers(calls);
  AddMallHandlers(calls);
}
