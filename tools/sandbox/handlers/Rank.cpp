// The six rankings of the rank lists: the other players and the caller by super arena power, team level, their best
// hero, charm, league and arena power, each with the caller's own record (his league's on the league ranking, none
// without one). The team-level ranking runs to fifty places, filled past the known players by the game's own robot
// players, who have no card.
#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "api/RemoteCodec.h"
#include "api/ReqRank.h"
#include "api/ReqSuperPvp.h"
#include "engine/base/Sort.h"
#include "model/ActivityRecords.h"
#include "model/AllRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/LeagueRecords.h"
#include "model/PlayerRecords.h"
#include "model/PvpRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/OtherPlayers.h"
#include "sandbox/handlers/PlayerRules.h"

namespace {

constexpr int32_t kRankLength = 50;
// The heroes' names by role id, as the hero table names them.
const char* HeroName(int32_t roleId) {
  static const std::pair<int32_t, const char*> names[] = {
      {1, "晨露"}, {2, "蓝铃"}, {3, "金穗"},  {4, "夜樱"},  {5, "小枫"},  {6, "云朵"}, {7, "星河"},
      {8, "橘糖"}, {9, "雪绒"}, {10, "青柠"}, {11, "墨砚"}, {19, "琥珀"}, {20, "铃兰"}};
  for (auto [id, name] : names)
    if (id == roleId) return name;
  return "晨露";
}

// A ranked entrant: a known player, the caller, or a robot.
struct Entrant {
  int64_t uid = 0;
  std::string name, leagueName;
  int32_t level = 1, head = 1, sex = 0, face = 0, faceLevel = 1;
  int64_t fighting = 0;
  int32_t bestHero = 1, bestHeroLevel = 1, bestHeroRebirth = 0;
};

std::vector<Entrant> Entrants(SandboxCall& c) {
  std::vector<Entrant> out;
  for (const CastMember& m : Cast()) {
    Entrant e{m.id, m.name, m.leagueName, m.level, m.head, m.sex, m.faceTotal, m.faceLevel};
    for (const CastHero& h : m.attack) {
      e.fighting += OtherHeroFighting(h.roleId, h.level, h.rebirth);
      if (h.level >= e.bestHeroLevel) e.bestHero = h.roleId, e.bestHeroLevel = h.level, e.bestHeroRebirth = h.rebirth;
    }
    out.push_back(e);
  }
  Player& p = c.player();
  Entrant me{p.playerId, p.name, p.leagueName, p.level, p.head, p.sex, p.face, p.faceLevel};
  for (PlayerRole* r : LineUpHeroes(c.extra())) {
    me.fighting += r->attr ? r->attr->fighting : 0;
    if (r->level >= me.bestHeroLevel)
      me.bestHero = r->roleId, me.bestHeroLevel = r->level, me.bestHeroRebirth = r->rebirth;
  }
  out.push_back(me);
  return out;
}

// Ranks the entrants by `key`, highest first, and makes the records; the caller's own comes second.
template <class R>
std::tuple<std::vector<Ptr<R>>, Ptr<R>> Ranked(SandboxCall& c, std::vector<Entrant> all,
                                               const std::function<int64_t(const Entrant&)>& key,
                                               const std::function<void(R&, const Entrant&)>& fill) {
  StableSort(all, [&key](const Entrant& a, const Entrant& b) { return key(a) > key(b); });
  std::vector<Ptr<R>> list;
  Ptr<R> own;
  for (size_t i = 0; i < all.size(); ++i) {
    auto r = MakePtr<R>();
    r->rank = int32_t(i + 1);
    r->name = all[i].name;
    r->head = all[i].head;
    r->uid = all[i].uid;
    fill(*r, all[i]);
    if (all[i].uid == c.player().playerId) own = r;
    if (int32_t(list.size()) < kRankLength) list.push_back(r);
  }
  return {list, own};
}

// The robot players who fill the team-level ranking, below the known players.
std::vector<Entrant> WithRobots(std::vector<Entrant> all) {
  static const char* first[] = {"晨光", "晚霞", "星语", "花铃", "雪糖", "月桂", "微风"};
  static const char* second[] = {"旅人", "小鹿", "骑士", "诗人", "精灵"};
  int k = 0;
  while (int32_t(all.size()) < kRankLength) {
    Entrant e;
    e.name = std::string(first[k % 7]) + second[(k / 7) % 5];
    e.level = std::max(1, 30 - k / 2);
    e.head = 1 + k % 11;
    all.push_back(e);
    ++k;
  }
  return all;
}

// The first place of the super arena ranking, who wears his first garment, and the likes he has had: a few
// hundred from the town before any of ours, and one a day from each player who likes him.
constexpr int32_t kFirstSuit = 1, kTownLikes = 1268, kLikeGold = 5000, kLikeEnergy = 10;
constexpr int32_t kLikedToday = 30061;  // "每天只能点赞一次！"

struct FirstRankLikes {
  std::map<int64_t, int32_t> likes;     // first player -> likes from our players
  std::map<int64_t, int64_t> likedDay;  // liker -> server day of his last like
};
FirstRankLikes& Likes(SandboxCall& c) { return c.kept.Get<FirstRankLikes>(); }

Entrant FirstOf(SandboxCall& c) {
  std::vector<Entrant> all = Entrants(c);
  StableSort(all, [](const Entrant& a, const Entrant& b) { return a.fighting > b.fighting; });
  return all.front();
}

// The day's like is spent until the server's day turns.
void TurnLikeDay(SandboxCall& c) {
  auto it = Likes(c).likedDay.find(c.player().playerId);
  const bool today = it != Likes(c).likedDay.end() && it->second == ServerDayOf(c.nowSeconds);
  DailyInfo& d = DailyOf(c);
  if (d.hasSupport != (today ? 1 : 0)) d.hasSupport = today ? 1 : 0;
}

}  // namespace

void AddRankHandlers(GameCalls& calls) {
  calls.On(ReqRank::kQueryFirstRank, [](SandboxCall& c) {
    TurnLikeDay(c);
    const Entrant first = FirstOf(c);
    return std::to_string(first.uid) + "," + std::to_string(first.head) + "," + first.name + "," +
           std::to_string(kFirstSuit) + "," + std::to_string(kTownLikes + Likes(c).likes[first.uid]);
  });
  calls.On(ReqSuperPvp::kSupportFirstRank, [](SandboxCall& c, int64_t id) {
    TurnLikeDay(c);
    if (DailyOf(c).hasSupport != 0) Refuse(kLikedToday, "每天只能点赞一次！");
    if (FirstOf(c).uid != id) Refuse(SandboxCode::kBadRequest, "not the first place");
    const std::vector<Ptr<Award>> awards = {MakeAward(Award::TYPE_GOLD, 0, kLikeGold),
                                            MakeAward(Award::TYPE_PLAYER_ENERGY, 0, kLikeEnergy)};
    GiveAwards(c, awards);
    Likes(c).likedDay[c.player().playerId] = ServerDayOf(c.nowSeconds);
    DailyOf(c).hasSupport = 1;
    const int32_t likes = kTownLikes + ++Likes(c).likes[id];
    return std::make_tuple(awards, likes);
  });
  calls.On(ReqRank::kSuperArenaRank, [](SandboxCall& c) {
    return Ranked<SuperArenaRank>(
        c, Entrants(c), [](const Entrant& e) { return e.fighting * 2; },
        [](SuperArenaRank& r, const Entrant& e) {
          r.leagueName = e.leagueName;
          r.level = e.level;
          r.fighting = int32_t(e.fighting);
          r.totalAttackFighting = e.fighting * 3;
          r.totalDefendFighting = e.fighting * 3 - e.fighting / 4;
        });
  });
  calls.On(ReqRank::kLevelRank, [](SandboxCall& c) {
    return Ranked<LevelRank>(
        c, WithRobots(Entrants(c)), [](const Entrant& e) { return int64_t(e.level) * 1'000'000 + e.fighting; },
        [](LevelRank& r, const Entrant& e) {
          r.level = e.level;
          r.exp = TeamLevelExp(e.level) / 3;
          r.leagueName = e.leagueName;
        });
  });
  calls.On(ReqRank::kPlayerRoleRank, [](SandboxCall& c) {
    return Ranked<PlayerRoleRank>(
        c, Entrants(c),
        [](const Entrant& e) { return OtherHeroFighting(e.bestHero, e.bestHeroLevel, e.bestHeroRebirth); },
        [](PlayerRoleRank& r, const Entrant& e) {
          r.head = e.bestHero;
          r.roleName = HeroName(e.bestHero);
          r.level = e.bestHeroLevel;
          r.rebirth = e.bestHeroRebirth;
        });
  });
  calls.On(ReqRank::kFaceRank, [](SandboxCall& c) {
    return Ranked<FaceRank>(
        c, Entrants(c), [](const Entrant& e) { return int64_t(e.face); },
        [](FaceRank& r, const Entrant& e) {
          r.leagueName = e.leagueName;
          r.face = e.face;
          r.faceLevel = e.faceLevel;
          r.sex = e.sex;
        });
  });
  calls.On(ReqRank::kArenaRank, [](SandboxCall& c) {
    return Ranked<ArenaRank>(
        c, Entrants(c), [](const Entrant& e) { return e.fighting; },
        [](ArenaRank& r, const Entrant& e) {
          r.leagueName = e.leagueName;
          r.fighting = int32_t(e.fighting);
          r.level = e.level;
        });
  });
  // The leagues of the known players, each under its master; the caller's own when he is in one.
  calls.On(ReqRank::kQueryLeagueRank, [](SandboxCall& c) {
    struct Row {
      std::string name, master;
      int64_t masterId;
      int32_t level, members, head;
      int64_t fighting;
    };
    std::vector<Row> rows = {{"晨星之家", "星河小铃", 900001, 6, 28, 7, 1'860'000},
                             {"月影花园", "月光小兔", 900003, 5, 24, 3, 1'420'000},
                             {"糖果王国", "奶油泡芙", 900008, 4, 19, 4, 980'000},
                             {"风铃小镇", "流星信笺", 900010, 3, 15, 6, 640'000},
                             {"琥珀森林", "琥珀猫咪", 900014, 2, 9, 11, 310'000}};
    std::vector<Ptr<LeagueRank>> list;
    Ptr<LeagueRank> own = MakePtr<LeagueRank>();
    own->rank = BaseRank::RANK_OUT_OF_RANK;
    for (size_t i = 0; i < rows.size(); ++i) {
      auto r = MakePtr<LeagueRank>();
      r->rank = int32_t(i + 1);
      r->uid = rows[i].masterId;
      r->name = rows[i].master;
      r->head = rows[i].head;
      r->leagueName = rows[i].name;
      r->level = rows[i].level;
      r->playerCount = rows[i].members;
      r->fighting = rows[i].fighting;
      list.push_back(r);
      if (c.player().leagueName == rows[i].name) own = r;
    }
    return std::make_tuple(list, own);
  });
}
