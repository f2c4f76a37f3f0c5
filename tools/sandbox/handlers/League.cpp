// The league: a handful of leagues with their members and positions, the player's applications (which an officer
// of the league accepts a little later), founding with its costs, and the league's numbers sent at login. The
// player's position, league id and name live on his role, so their pushes follow by themselves.
#include <algorithm>
#include <map>

#include "api/RemoteCodec.h"
#include "api/ReqLeague.h"
#include "api/ReqLeagueInviteMgr.h"
#include "api/ReqLeagueTerritory.h"
#include "model/AllRecords.h"
#include "model/BattleRecords.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/League.h"
#include "sandbox/handlers/LeagueTasks.h"
#include "sandbox/handlers/OtherPlayers.h"
#include "sandbox/handlers/PlayerRules.h"

namespace {

// The four limits are both sent to the client by LeagueLoginInfo and checked by the join and
// founding handlers, so a change here moves both together.
constexpr int32_t kJoinLevel = 15, kCreateLevel = 25, kCreateDiamonds = 200, kCreateGold = 50000;
// An officer looks at a new application after this many seconds.
constexpr int64_t kOfficerSeconds = 20;
// Refusal codes handed to Refuse. The beast handlers refuse a player without a league with the
// same 70004, written there as a number.
constexpr int32_t kLeagueNameTaken = 70001, kAlreadyMember = 70002, kFull = 70003, kNotMember = 70004;
constexpr int32_t kDiamondsShort = 10009, kLeagueGoldShort = 10007;

using LeagueWorld::Book;
using LeagueWorld::Member;

// One request to enter one league. It is never dropped singly: Join erases the player's whole list
// once a league has him.
struct Application {
  int64_t leagueId = 0;
  int64_t since = 0;  // server seconds
};

// Membership is decided by the member lists in the books; the league fields on the player's role
// are copies that Join writes.
struct LeagueStore {
  bool seeded = false;
  std::map<int64_t, std::string> notices;  // by league
  std::map<int64_t, bool> noticeRead;      // by player
  // Founded leagues are numbered from 7101, clear of the seeded 7001 to 7005.
  int64_t nextId = 7101;
  // Ordered by id, so lists, searches and the first league with room go from the lowest id up. A
  // map does not move its entries, so a Book pointer stays good while other leagues are added.
  std::map<int64_t, Book> books;
  std::map<int64_t, std::vector<Application>> applications;  // by player
};

LeagueStore& TheStore(SandboxKept& k) { return k.Get<LeagueStore>(); }

// Level 1 gives 25 places and level 3 gives 35. The seeded level 1 league with 25 members is
// therefore full from the start.
int32_t MaxPlayer(int32_t level) { return 20 + 5 * level; }

const char* const kMemberNames[] = {
    "花间月", "小雏菊", "云朵棉", "奶油泡芙", "风铃草", "蜜桃乌龙", "星砂",     "晴天娃娃", "薄荷糖", "橘子汽水",
    "铃兰",   "糯米团", "梦游鲸", "暖阳",     "栗子酥", "白桃",     "小熊软糖", "海盐",     "芋圆",   "夏夜萤",
    "抹茶",   "雪团子", "知更鸟", "月见草",   "荔枝冰", "柚子",     "甜甜圈",   "蒲公英",   "流萤",   "琥珀"};

const char* const kNamePrefixes[] = {"晚风", "甜心", "星星", "云端", "软软", "小小"};

// Fills the store once; later calls return at the flag. The book lookups do not seed by
// themselves, so a caller has to pass through Settle, AllLeagues or ApplyAnswered first, or he
// finds no leagues.
void Seed(SandboxKept& k, int64_t nowSeconds) {
  LeagueStore& s = TheStore(k);
  if (s.seeded) return;
  s.seeded = true;
  // Times in the league and member records are milliseconds, while applications keep seconds.
  const int64_t now = nowSeconds * 1000;
  struct Row {
    int64_t id;
    const char* name;
    int32_t level, monster, members;
    const char* slogan;
    const char* master;
    int64_t masterId;
  };
  const Row rows[] = {
      {7001, "晨星之家", 3, 1, 9, "晨星照亮每一位伙伴，欢迎热爱冒险的你！", "星河小铃", 900001},
      {7002, "月影花园", 5, 2, 14, "在月光下种一朵花，和大家一起慢慢变强。", "花间月", 910001},
      {7003, "糖果城堡", 1, 3, 25, "甜甜的城堡已经住满啦，下次再来哦。", "糯米团", 910002},
      {7004, "星光骑士团", 4, 4, 11, "守护领地，每日巡逻，活跃玩家优先。", "知更鸟", 910003},
      {7005, "樱花茶会", 2, 1, 6, "喝茶聊天，佛系养神兽，新手友好。", "白桃", 910004},
  };
  // Counts on across the leagues instead of restarting in each, so the generated members share out
  // the name list.
  int name = 0;
  for (const Row& r : rows) {
    Book b;
    auto l = MakePtr<League>();
    l->id = r.id;
    l->name = r.name;
    l->level = r.level;
    l->leagueMonsterId = r.monster;
    l->gmId = r.masterId;
    l->gmName = r.master;
    l->slogan = r.slogan;
    l->staus = League::LEAGUE_NORAL_STATUS;
    // Grows with the square of the level: level 3 gives 2700.
    l->exp = 300L * r.level * r.level;
    l->createTime = now - 40 * kDayMs;
    b.league = l;
    // A master of the cast (whose card and friend row show him) has his own level and head here too.
    const CastMember* cast = CastById(r.masterId);
    b.members.push_back({r.masterId, r.master, cast ? cast->level : 60 + r.level * 3, cast ? cast->head : 3 + r.level,
                         LeaguePlayer::LEAGUE_MASTER, 320, 5400, now - 40 * kDayMs, now - kHourMs});
    // Starts at 1 because the master, already added, is one of the row's members.
    for (int k = 1; k < r.members; ++k) {
      Member m;
      // The league's last two digits and the member's number make the id: the third generated
      // member of 7002 gets 920000 + 200 + 3 = 920203. Ids stay distinct while a league has fewer
      // than 100 generated members.
      m.id = 920000 + r.id % 100 * 100 + k;
      // The 60 generated members go through the 30 names twice. Number 30 is the first of the
      // second round and takes prefix 30 / 30 - 1 = 0, and so do the rest of that round.
      m.name = kMemberNames[name % std::size(kMemberNames)];
      // Once every name is taken, later members' names take a word before them, as players' nicknames do.
      if (name >= int(std::size(kMemberNames)))
        m.name = kNamePrefixes[(name / std::size(kMemberNames) - 1) % std::size(kNamePrefixes)] + m.name;
      ++name;
      // Spreads the levels over 20 to 69; the first generated member of a level 3 league gets 20 +
      // 22 = 42.
      m.level = 20 + (k * 7 + r.level * 5) % 50;
      m.head = 1 + (k + r.level) % 11;  // one of the sample heads, the heroes 1 to 11
      // One deputy, two elders and two of the next rank come first, and plain members start at the
      // sixth. A row of six members thus has officers only.
      m.position = k == 1   ? LeaguePlayer::LEAGUE_DEPUTY_OWNER
                   : k <= 3 ? LeaguePlayer::LEAGUE_PRESBYTER
                   : k <= 5 ? LeaguePlayer::LEAGUE_OWNER
                            : LeaguePlayer::LEAGUE_MEMBER;
      // Runs in steps of 40 from 0 to 320; the second member gets 40 * (26 % 9) = 320 and the
      // ninth gets 0.
      m.weekContribution = 40 * ((k * 13) % 9);
      m.contribution = 600 + 97 * k;
      // The largest seeded league reaches k = 24, who joined six days ago. A row with more than 31
      // members would put join times in the future.
      m.joinTime = now - (30 - k) * kDayMs;
      m.loginTime = now - k * 3 * kHourMs;
      b.members.push_back(m);
    }
    // The cast's members of this league keep the positions their cards show.
    for (const CastMember& c : Cast())
      if (c.leagueId == r.id && c.id != r.masterId)
        b.members.push_back({c.id, c.name, c.level, c.head, c.title, 180, 2600, now - 20 * kDayMs, now - 2 * kHourMs});
    // The member count and fighting power are not set yet. Recount fills them in before a record
    // is sent.
    s.books[r.id] = std::move(b);
  }
}

// Gives the stored book itself, or null for an unknown id.
Book* LeagueBookOf(SandboxKept& k, int64_t leagueId) {
  auto it = TheStore(k).books.find(leagueId);
  return it == TheStore(k).books.end() ? nullptr : &it->second;
}

// Searches every member of every league, so it answers for any player id and not just for the
// caller. Null means he is in no league.
Book* BookOfPlayer(SandboxKept& k, int64_t playerId) {
  for (auto& [id, b] : TheStore(k).books)
    for (const Member& m : b.members)
      if (m.id == playerId) return &b;
  return nullptr;
}

// Enters the caller in the book and writes the league onto his role, keeping the two in step. It
// checks neither earlier membership nor room, so callers do that first. The member entry takes his
// name, level and head as they are at this moment.
void Join(SandboxCall& c, Book& b, int32_t position) {
  Player& p = c.player();
  const int64_t now = c.nowSeconds * 1000;
  b.members.push_back({p.playerId, p.name, p.level, p.head, position, 0, 0, now, now});
  Recount(b);
  p.leagueId = b.league->id;
  p.leagueName = b.league->name;
  p.title = position;
  // The league's contribution is the members' together; a newcomer brings none of his own yet.
  int32_t total = 0;
  for (const Member& m : b.members) total += m.contribution;
  p.leagueContribution = total;
  p.personContribution = 0;
  // Drops his applications to all leagues, so that no other one can take him later.
  TheStore(c.kept).applications.erase(p.playerId);
  // A founder enters his own league without a joining notice.
  if (position != LeaguePlayer::LEAGUE_MASTER) LeagueWorld::LogJoined(c, b, p.name);
}

// The officer's answer to applications that have waited long enough: the first league that has room takes him.
void Settle(SandboxCall& c) {
  // There is no timer: an application is answered at the applicant's next call that comes through
  // here. One filed at second 1000 is accepted by the first such call from second 1020 on.
  Seed(c.kept, c.nowSeconds);
  Player& p = c.player();
  if (BookOfPlayer(c.kept, p.playerId)) return;
  auto it = TheStore(c.kept).applications.find(p.playerId);
  if (it == TheStore(c.kept).applications.end()) return;
  // Goes in filing order and looks at the room again, because a league may have filled up since.
  // Applications that are too young or find no room stay in the list.
  for (const Application& a : it->second)
    if (c.nowSeconds - a.since >= kOfficerSeconds)
      if (Book* b = LeagueBookOf(c.kept, a.leagueId); b && int32_t(b->members.size()) < MaxPlayer(b->league->level)) {
        Join(c, *b, LeaguePlayer::LEAGUE_MEMBER);
        // The return must follow at once: Join has erased the very list this loop is walking.
        return;
      }
}

// Replies carry a separate record, so later changes to the book's league do not alter one already
// handed out.
Ptr<League> Copy(const League& l) { return MakePtr<League>(l); }

// Lists the leagues that are not disbanded, each with the caller's application state. An empty
// match takes them all.
std::vector<Ptr<LeagueApply>> Applies(SandboxCall& c, const std::string& match) {
  std::vector<Ptr<LeagueApply>> out;
  const auto& mine = TheStore(c.kept).applications[c.player().playerId];
  for (auto& [id, b] : TheStore(c.kept).books) {
    if (b.league->staus == League::LEAGUE_DISBANDED_STATUS) continue;
    // A part of the name is enough, but an id has to match whole: "7001" finds the league by its
    // id, "700" does not.
    if (!match.empty() && b.league->name.find(match) == std::string::npos && std::to_string(id) != match) continue;
    Recount(b);
    auto a = MakePtr<LeagueApply>();
    a->league = Copy(*b.league);
    a->status = std::any_of(mine.begin(), mine.end(), [&](const Application& x) { return x.leagueId == id; })
                    ? LeagueApply::STATUS_ING
                    : LeagueApply::STATUS_IDLE;
    out.push_back(a);
  }
  return out;
}

// Strips ASCII blanks only; a full-width space stays. Text of nothing but blanks gives an empty
// string.
std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n"), e = s.find_last_not_of(" \t\r\n");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// The dereference relies on Refuse not returning. Nothing is settled here, so callers run Settle
// first to count a player whose application has just come due.
Book& OwnBook(SandboxCall& c) {
  Book* b = BookOfPlayer(c.kept, c.player().playerId);
  if (!b) Refuse(kNotMember, "不在家族中");
  return *b;
}

}  // namespace

Ptr<LeagueDyamicInfo> LeagueLoginInfo(SandboxCall&) {
  auto info = MakePtr<LeagueDyamicInfo>();
  info->joinLeagueLv = kJoinLevel;
  info->createLeagueLv = kCreateLevel;
  info->consumeDiamon = kCreateDiamonds;
  info->consumeGold = kCreateGold;
  info->armyWinTimes = 3;
  info->signleAttackTimes = 5;
  info->attackBossTimes = 3;
  return info;
}

void AddLeagueHandlers(GameCalls& calls) {
  calls.On(ReqLeague::kQueryPlayerIsLeagueMember, [](SandboxCall& c, int64_t playerId) {
    Settle(c);
    Book* b = BookOfPlayer(c.kept, playerId);
    if (!b) {
      auto none = MakePtr<League>();
      // An id of -1 tells the client that the player is in no league. The Settle above concerns
      // the caller, even when he asks about somebody else.
      none->id = -1;
      return none;
    }
    Recount(*b);
    return Copy(*b->league);
  });
  calls.On(ReqLeague::kQueryLeagueList, [](SandboxCall& c) {
    Settle(c);
    return Applies(c, "");
  });
  calls.On(ReqLeague::kSearchLeague, [](SandboxCall& c, const std::string& value) {
    Settle(c);
    const std::string t = Trim(value);
    // A blank search has to stop here, because Applies would take the empty text as a request for
    // every league.
    return t.empty() ? std::vector<Ptr<LeagueApply>>{} : Applies(c, t);
  });
  calls.On(ReqLeague::kQueryLeague, [](SandboxCall& c, int64_t leagueId) {
    Settle(c);
    Book* b = LeagueBookOf(c.kept, leagueId);
    if (!b) Refuse(GameCode::kNoTableRow, "没有这个家族");
    Recount(*b);
    return Copy(*b->league);
  });
  calls.On(ReqLeagueInviteMgr::kJoinLeague, [](SandboxCall& c, int64_t leagueId, int64_t, int64_t) {
    Settle(c);
    Player& p = c.player();
    // The Settle above may have just taken him in on an earlier application, and then this call is
    // refused.
    if (BookOfPlayer(c.kept, p.playerId)) Refuse(kAlreadyMember, "已经加入家族");
    Book* b = LeagueBookOf(c.kept, leagueId);
    if (!b) Refuse(GameCode::kNoTableRow, "没有这个家族");
    if (p.level < kJoinLevel) Refuse(GameCode::kLevelShort, "等级不足");
    if (int32_t(b->members.size()) >= MaxPlayer(b->league->level)) Refuse(kFull, "家族人数已满");
    auto& mine = TheStore(c.kept).applications[p.playerId];
    // Asking the same league again keeps the first filing time, so it does not restart the wait.
    if (std::none_of(mine.begin(), mine.end(), [&](const Application& a) { return a.leagueId == leagueId; }))
      mine.push_back({leagueId, c.nowSeconds});
    return true;
  });
  calls.On(ReqLeagueInviteMgr::kRejectJoinLeague, [](SandboxCall& c, int64_t, int64_t) {
    c.player();
    return true;
  });
  calls.On(ReqLeague::kCreateLeague,
           [](SandboxCall& c, const std::string& name, const std::string& slogan, int32_t monsterId) {
             Settle(c);
             Player& p = c.player();
             if (BookOfPlayer(c.kept, p.playerId)) Refuse(kAlreadyMember, "已经加入家族");
             const std::string n = Trim(name);
             if (n.empty() || Trim(slogan).empty()) Refuse(GameCode::kBadName, "名称或宣言为空");
             for (auto& [id, b] : TheStore(c.kept).books)
               if (b.league->name == n) Refuse(kLeagueNameTaken, "家族名已存在");
             if (p.level < kCreateLevel) Refuse(GameCode::kLevelShort, "等级不足");
             if (p.diamond < kCreateDiamonds) Refuse(kDiamondsShort, "钻石不足");
             if (p.gold < kCreateGold) Refuse(kLeagueGoldShort, "金币不足");
             // Payment comes after all the checks, so a refused founding costs nothing.
             p.diamond -= kCreateDiamonds;
             p.gold -= kCreateGold;
             Book b;
             auto l = MakePtr<League>();
             l->id = TheStore(c.kept).nextId++;
             l->name = n;
             l->slogan = slogan;
             l->level = 1;
             l->leagueMonsterId = monsterId;
             l->gmId = p.playerId;
             l->gmName = p.name;
             l->staus = League::LEAGUE_NORAL_STATUS;
             l->createTime = c.nowSeconds * 1000;
             b.league = l;
             // Join has to work on the book in the store, since the local one has been moved from.
             auto& book = TheStore(c.kept).books[l->id] = std::move(b);
             Join(c, book, LeaguePlayer::LEAGUE_MASTER);
             return Copy(*book.league);
           });
  calls.On(ReqLeagueTerritory::kQueryTerritoryBaseInfo, [](SandboxCall& c) {
    Settle(c);
    Book& b = OwnBook(c);
    Recount(b);
    return std::tuple{TerritoryTasks(c), Copy(*b.league)};
  });
  calls.On(ReqLeague::kShowLeagueNotice, [](SandboxCall& c) {
    Settle(c);
    Book& b = OwnBook(c);
    // A player without an entry counts as unread. Showing the notice leaves the flag alone; only
    // the read call sets it.
    const bool read = TheStore(c.kept).noticeRead[c.player().playerId];
    return std::tuple{LeagueWorld::Notice(c, b), read};
  });
  calls.On(ReqLeague::kReadLeagueNotice, [](SandboxCall& c) {
    c.player();
    TheStore(c.kept).noticeRead[c.player().playerId] = true;
    return true;
  });
}

Ptr<League> LeagueOfCaller(SandboxCall& c) {
  Settle(c);
  Book* b = BookOfPlayer(c.kept, c.player().playerId);
  if (!b) return {};
  Recount(*b);
  return Copy(*b->league);
}

// Keeps the book's order, in which the master comes first. An unknown league gives an empty list,
// and nothing is seeded or settled here.
std::vector<Ptr<LeaguePlayer>> LeagueMembers(SandboxCall& c, int64_t leagueId) {
  std::vector<Ptr<LeaguePlayer>> out;
  const Book* b = LeagueBookOf(c.kept, leagueId);
  if (!b) return out;
  for (const Member& m : b->members) {
    auto p = MakePtr<LeaguePlayer>();
    p->playerId = m.id;
    p->leagueId = leagueId;
    p->position = m.position;
    p->level = m.level;
    p->weekContribution = m.weekContribution;
    p->contribution = m.contribution;
    p->joinTime = m.joinTime;
    p->name = m.name;
    p->loginTime = m.loginTime;
    out.push_back(p);
  }
  return out;
}

// Seeds but does not settle, so the caller's waiting applications are left as they are.
std::vector<Ptr<League>> AllLeagues(SandboxCall& c) {
  Seed(c.kept, c.nowSeconds);
  std::vector<Ptr<League>> out;
  for (auto& [id, b] : TheStore(c.kept).books)
    if (b.league->staus != League::LEAGUE_DISBANDED_STATUS) {
      Recount(b);
      out.push_back(Copy(*b.league));
    }
  return out;
}

namespace LeagueWorld {
// Hands out the stored book, so what another handler changes in it is kept.
Book* OfLeague(SandboxCall& c, int64_t leagueId) { return LeagueBookOf(c.kept, leagueId); }
Book* OfPlayer(SandboxCall& c, int64_t playerId) { return BookOfPlayer(c.kept, playerId); }
Book& Own(SandboxCall& c) {
  Settle(c);
  return OwnBook(c);
}
// Both numbers are derived from the member list and go stale when it changes, so handlers call
// this before copying the record out. A member of level 42 adds 5200 * 42 = 218400 to the fighting
// power.
void Recount(Book& b) {
  b.league->playerCount = int32_t(b.members.size());
  int64_t f = 0;
  for (const Member& m : b.members) f += 5200L * m.level;
  b.league->fighting = f;
}
// The leading :: picks the file's own function; without it this one would call itself without end.
int32_t MaxPlayer(int32_t level) { return ::MaxPlayer(level); }
std::string& Notice(SandboxCall& c, Book& b) {
  auto& notices = TheStore(c.kept).notices;
  // Tests for an entry, not for text, so a notice that was emptied on purpose is not replaced by
  // the greeting.
  if (!notices.contains(b.league->id))
    notices[b.league->id] = "欢迎来到" + b.league->name + "！每天记得来领地巡逻，守护我们的家园。";
  return notices[b.league->id];
}
void ForgetNoticeRead(SandboxCall& c, int64_t leagueId) {
  // Players without a flag are unread already, so going through the existing flags is enough.
  for (auto& [playerId, read] : TheStore(c.kept).noticeRead)
    if (Book* b = BookOfPlayer(c.kept, playerId); b && b->league->id == leagueId) read = false;
}
bool ApplyAnswered(SandboxKept& k, const Player& player, int64_t nowSeconds) {
  Seed(k, nowSeconds);
  const int64_t playerId = player.playerId;
  if (player.level < kJoinLevel || BookOfPlayer(k, playerId)) return false;
  for (auto& [id, b] : TheStore(k).books)
    if (b.league->staus != League::LEAGUE_DISBANDED_STATUS && int32_t(b.members.size()) < MaxPlayer(b.league->level)) {
      // Replaces whatever he had filed. At second 1000 the filing time becomes 980, so the wait in
      // Settle is already over; the joining itself is left to that call.
      TheStore(k).applications[playerId] = {{id, nowSeconds - kOfficerSeconds}};
      return true;
    }
  return false;
}
}  // namespace LeagueWorld
