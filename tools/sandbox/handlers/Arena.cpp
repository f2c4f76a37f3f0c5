// The arena of the stand-in server: one ladder a player shares with the town's regulars (players of no account,
// negative ids), three opponents drawn near the player's place, the day's challenges with their purchases and the
// wait after each fight (cleared with diamonds or a share), and the fight itself, which moves the places.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "api/ReqBattleArena.h"
#include "api/ReqDailyInviteInfo.h"
#include "api/ReqExchangeMall.h"
#include "api/ReqGuide.h"
#include "api/ReqPvpRecord.h"
#include "api/ReqRank.h"
#include "model/ActivityRecords.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/PvpRecords.h"
#include "model/ShopRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/PlayerRules.h"
#include "sandbox/handlers/Plunder.h"
#include "sandbox/handlers/PvpFights.h"

namespace {

constexpr int32_t kArenaFreeFights = 5;
constexpr int32_t kArenaWaitSeconds = 600;
constexpr int32_t kArenaClearPrice = 50, kArenaBuyPrice = 20;
constexpr int32_t kArenaNoDiamond = 10009;    // "钻石不足"
constexpr int32_t kArenaWaiting = 30101;      // "挑战冷却中"
constexpr int32_t kArenaNoFights = 30102;     // "今日挑战次数已用完"
constexpr int32_t kArenaNoPurchases = 30103;  // "今日购买次数已用完"
constexpr int32_t kArenaNoOpponent = 30104;   // "此人不存在"
constexpr int32_t kArenaFirstPlace = 188, kArenaBestPlace = 152;
constexpr int32_t kArenaWinScore = 30, kArenaLossScore = 10;
constexpr int32_t kArenaOpponents = 8;

// The regulars of the ladder: name, shown hero, level against the player's, and a trio of heroes.
struct Regular {
  const char* name;
  int32_t head;
  int32_t levelGap;
  int32_t roles[3];
};
constexpr Regular kRegulars[] = {
    {"铃兰小姐", 2, -3, {2, 1, 6}},   {"南瓜骑士", 5, -4, {5, 9, 3}},    {"晚风诗人", 7, -2, {7, 11, 4}},
    {"糖霜店主", 8, -5, {8, 10, 19}}, {"夜航星", 4, 2, {4, 7, 2}},       {"雪绒团长", 9, -3, {9, 5, 1}},
    {"青柠汽水", 10, -6, {10, 3, 8}}, {"墨香书童", 11, -2, {11, 6, 10}}, {"琥珀猫咪", 19, -4, {19, 2, 9}},
    {"云朵邮差", 6, -5, {6, 8, 3}},   {"金穗农夫", 3, -3, {3, 1, 5}},    {"晨露见习生", 1, -6, {1, 4, 7}},
    {"月光剑士", 5, 6, {5, 4, 11}},   {"花园守卫", 9, 4, {9, 19, 6}},    {"星星收藏家", 7, 5, {7, 2, 10}},
    {"小熊糖果", 8, 3, {8, 1, 3}},
};
constexpr int32_t kRegularCount = static_cast<int32_t>(std::size(kRegulars));

// The exchange mall's goods: item, count and price in arena score.
struct ArenaGood {
  int32_t mallId, goodsId, num, cost;
  const char* name;
};
constexpr ArenaGood kArenaGoods[] = {
    {1, 102, 2, 20, "星辉水晶"},   {2, 117, 5, 30, "魔法书页"}, {3, 118, 5, 30, "宝石原石"},
    {4, 116, 1, 60, "幸运四叶草"}, {5, 114, 3, 40, "经验药水"}, {6, 115, 2, 50, "体力饭团"},
    {7, 89, 1, 120, "升阶宝珠"},   {8, 85, 2, 100, "灵犀之羽"}, {9, 105, 3, 80, "金冠碎片"},
    {10, 111, 2, 25, "草莓蛋糕"},
};
constexpr int32_t kArenaMallRefreshApples = 50;
constexpr int32_t kArenaNoApples = 30105;  // "苹果币不足"
constexpr int32_t kArenaSoldOut = 30106;   // "该商品已兑换"
constexpr int32_t kArenaNoScore = 30107;   // "积分不足"
constexpr int64_t kFirstArenaRecord = 7001;

struct Ladder {
  // Places by player id: the regulars hold every place the players do not.
  std::map<int64_t, int32_t> placeOf;
  std::map<int64_t, int32_t> bestOf;
  std::map<int64_t, int64_t> fightOf;                           // account to the opponent of its fight under way
  std::map<int64_t, int32_t> draws;                             // account to how many searches it made
  std::map<int64_t, std::vector<int32_t>> bought;               // account to the goods bought since a refresh
  std::map<int64_t, std::vector<Ptr<PvpArenaRecord>>> records;  // account to its records, the newest first
  std::map<int32_t, Ptr<BattleField>> fields;                   // record id to its fight
  std::set<int64_t> guideFight;  // accounts whose fight under way is the guide's scripted one
  std::set<int64_t> guidePaid;   // accounts whose scripted fight has brought its score
  int32_t nextRecord = kFirstArenaRecord;
};
Ladder& TheLadder(SandboxCall& c) { return c.kept.Get<Ladder>(); }

int64_t RegularId(int32_t k) { return -1 - k; }

int32_t& PlaceOf(SandboxCall& c) {
  Ladder& l = TheLadder(c);
  auto [it, fresh] = l.placeOf.try_emplace(c.player().playerId, kArenaFirstPlace);
  if (fresh) l.bestOf[c.player().playerId] = kArenaBestPlace;
  return it->second;
}

// A regular stands at a place of his own; where the player took it, he stands at the player's old one.
int32_t RegularPlace(SandboxCall& c, int32_t k) {
  const int32_t own = PlaceOf(c);
  const int32_t base = own - 2 - 9 * ((k * 7) % kRegularCount) / 4;
  return std::max(1, base + (base >= own ? 1 : 0));
}

Ptr<ArenaTopInfo> RegularInfo(SandboxCall& c, int32_t k, int32_t place) {
  const Regular& r = kRegulars[k];
  auto a = MakePtr<ArenaTopInfo>();
  a->playerId = RegularId(k);
  a->name = r.name;
  // The weaker regulars stand well below the player, the stronger a little above.
  a->level = std::max(1, c.player().level + (r.levelGap < 0 ? 3 * r.levelGap : r.levelGap));
  a->vipLevel = k % 5;
  a->rank = place;
  a->rankMax = place;
  a->head = r.head;
  for (int32_t roleId : r.roles) {
    auto t = MakePtr<TinyPlayerRole>();
    t->roleId = roleId;
    t->level = a->level;
    t->rebirth = a->level >= 40 ? 1 : 0;
    t->fighting = OtherHeroFighting(roleId, t->level, t->rebirth);
    a->totalFighting += t->fighting;
    a->roles.push_back(t);
  }
  return a;
}

Ptr<ArenaTopInfo> OwnInfo(SandboxCall& c) {
  auto a = MakePtr<ArenaTopInfo>();
  const Player& p = c.player();
  a->playerId = p.playerId;
  a->name = p.name;
  a->level = p.level;
  a->vipLevel = p.vipLevel;
  a->rank = PlaceOf(c);
  a->rankMax = std::min(a->rank, TheLadder(c).bestOf[p.playerId]);
  a->head = p.head;
  a->score = p.score;
  for (PlayerRole* hero : LineUpHeroes(c.extra())) {
    auto t = MakePtr<TinyPlayerRole>();
    t->roleId = hero->roleId;
    t->level = hero->level;
    t->rebirth = hero->rebirth;
    t->fighting = hero->attr ? hero->attr->fighting : 0;
    a->totalFighting += t->fighting;
    a->roles.push_back(t);
  }
  return a;
}

// The opponents of a draw: kArenaOpponents regulars, a different set for each search; the player's own entry first,
// as the real server lists it.
std::vector<Ptr<ArenaTopInfo>> Opponents(SandboxCall& c, int32_t draw) {
  std::vector<Ptr<ArenaTopInfo>> list{OwnInfo(c)};
  for (int32_t i = 0; i < kArenaOpponents; ++i) {
    const int32_t k = (draw * 5 + i * 3) % kRegularCount;
    list.push_back(RegularInfo(c, k, RegularPlace(c, k)));
  }
  return list;
}

DailyArenaInfo& ArenaDay(SandboxCall& c) {
  DailyInfo& d = DailyOf(c);
  if (!d.dailyArenaInfo) d.dailyArenaInfo = MakePtr<DailyArenaInfo>();
  // A role's records start with an empty day: no allowance is never a day's, so it gets the free fights.
  if (d.dailyArenaInfo->countMax == 0) d.dailyArenaInfo->countMax = kArenaFreeFights;
  return *d.dailyArenaInfo;
}

int32_t RegularOf(int64_t id) {
  const int64_t k = -1 - id;
  if (id >= 0 || k >= kRegularCount) Refuse(kArenaNoOpponent, "no such opponent");
  return static_cast<int32_t>(k);
}

Ptr<Mall> GoodOf(const ArenaGood& g) {
  auto m = MakePtr<Mall>();
  m->mallId = g.mallId;
  m->name = g.name;
  m->goodsId = g.goodsId;
  m->num = g.num;
  m->cost = g.cost;
  m->costType = FuncMall::BUY_TYPE_SCORE;
  m->limitNum = 1;
  return m;
}

// The records of an account: its fights, and once a defence that a regular lost against its line-up an hour and a half
// ago.
std::vector<Ptr<PvpArenaRecord>>& RecordsOf(SandboxCall& c) {
  Ladder& l = TheLadder(c);
  auto [it, fresh] = l.records.try_emplace(c.account.id);
  if (fresh) {
    constexpr int32_t k = 10;  // 金穗农夫
    const int32_t place = PlaceOf(c);
    const int64_t progress = BeginPvpFight(c, RegularInfo(c, k, place + 6)->roles);
    auto rec = MakePtr<PvpArenaRecord>();
    rec->id = l.nextRecord++;
    rec->attackId = RegularId(k);
    rec->defendId = c.player().playerId;
    rec->head = kRegulars[k].head;
    rec->name = kRegulars[k].name;
    rec->level = RegularInfo(c, k, place)->level;
    rec->type = PvpRecord::TYPE_ARENA_DEFEND;
    rec->result = PvpRecord::RESULT_WIN;
    rec->createTime = (c.nowSeconds - 5400) * 1000;
    rec->atc = MakePtr<ArenaTopChange>();
    rec->atc->oldRank = place;
    rec->atc->nowRank = place;
    l.fields[rec->id] = PvpWave(c, progress, 0);
    it->second.push_back(rec);
  }
  return it->second;
}

}  // namespace

void AddArenaHandlers(GameCalls& calls) {
  calls.On(ReqBattleArena::kIndexView, [](SandboxCall& c) {
    const int32_t wait = ArenaDay(c).waitTime;
    return std::tuple{Opponents(c, TheLadder(c).draws[c.account.id]), OwnInfo(c), wait};
  });
  // The guide's arena: the same view, and its scripted fight against the first opponent shown, which spends no
  // challenge of the day.
  calls.On(ReqGuide::kArenaView, [](SandboxCall& c) {
    const int32_t wait = ArenaDay(c).waitTime;
    return std::tuple{Opponents(c, TheLadder(c).draws[c.account.id]), OwnInfo(c), wait};
  });
  calls.On(ReqGuide::kArenaFight, [](SandboxCall& c) {
    // The list begins with the player's own entry; the first opponent comes after it.
    Ptr<ArenaTopInfo> first;
    for (const Ptr<ArenaTopInfo>& a : Opponents(c, TheLadder(c).draws[c.account.id]))
      if (a && a->playerId != c.player().playerId) {
        first = a;
        break;
      }
    if (!first) Refuse(kArenaNoFights, "no opponent to fight");
    const int32_t k = RegularOf(first->playerId);
    const int64_t id = BeginPvpFight(c, RegularInfo(c, k, RegularPlace(c, k))->roles);
    TheLadder(c).fightOf[c.account.id] = first->playerId;
    TheLadder(c).guideFight.insert(c.account.id);
    return PvpPosInfo(c, id);
  });
  calls.On(ReqBattleArena::kSearch, [](SandboxCall& c) { return Opponents(c, ++TheLadder(c).draws[c.account.id]); });
  calls.On(ReqRank::kArenaRankTop3, [](SandboxCall& c) {
    std::vector<Ptr<ArenaTopInfo>> top;
    for (int32_t k = 0; k < 3; ++k) {
      Ptr<ArenaTopInfo> a = RegularInfo(c, kRegularCount - 4 + k, k + 1);
      a->level += 20;
      top.push_back(a);
    }
    return top;
  });
  calls.On(ReqBattleArena::kStartFight, [](SandboxCall& c, int64_t enemyId) {
    DailyArenaInfo& day = ArenaDay(c);
    if (day.waitTime > c.nowSeconds) Refuse(kArenaWaiting, "still waiting");
    // A VIP level brings as many extra challenges as its number, as the VIP table says.
    if (day.count >= day.countMax + c.player().vipLevel) Refuse(kArenaNoFights, "no fights left today");
    const int32_t k = RegularOf(enemyId);
    const int64_t id = BeginPvpFight(c, RegularInfo(c, k, RegularPlace(c, k))->roles);
    TheLadder(c).fightOf[c.account.id] = enemyId;
    TheLadder(c).guideFight.erase(c.account.id);
    return PvpPosInfo(c, id);
  });
  calls.On(ReqBattleArena::kNextFight, [](SandboxCall& c, int64_t progressId, int32_t petId) {
    Ptr<BattleField> bf = PvpWave(c, progressId, petId);
    auto atc = MakePtr<ArenaTopChange>();
    int32_t& place = PlaceOf(c);
    atc->oldRank = place;
    atc->nowRank = place;
    Ladder& l = TheLadder(c);
    auto fight = l.fightOf.find(c.account.id);
    if (bf->terminal && fight != l.fightOf.end()) {
      const int32_t k = RegularOf(fight->second);
      const int32_t theirs = RegularPlace(c, k);
      const bool won = bf->result && bf->result->leftWin;
      if (won && theirs < place) place = theirs;
      int32_t& best = l.bestOf[c.player().playerId];
      best = std::min(best, place);
      atc->nowRank = place;
      atc->awardNum = won ? kArenaWinScore : kArenaLossScore;
      // The guide's scripted fight spends no challenge and brings its score once: a lesson replayed after a new
      // login shows the same result and grants nothing more.
      const bool guided = l.guideFight.erase(c.account.id) > 0;
      if (!guided || l.guidePaid.insert(c.account.id).second) c.player().score += atc->awardNum;
      if (!guided) {
        DailyArenaInfo& day = ArenaDay(c);
        day.count += 1;
        day.waitTime = static_cast<int32_t>(c.nowSeconds) + kArenaWaitSeconds;
      }
      // The changed day goes to the client as pushDailyInfo with this reply, as after a clear.
      auto rec = MakePtr<PvpArenaRecord>();
      rec->id = l.nextRecord++;
      rec->attackId = c.player().playerId;
      rec->defendId = fight->second;
      rec->head = kRegulars[k].head;
      rec->name = kRegulars[k].name;
      rec->level = RegularInfo(c, k, theirs)->level;
      rec->type = PvpRecord::TYPE_ARENA_ATTACK;
      rec->result = won ? PvpRecord::RESULT_WIN : PvpRecord::RESULT_LOSE;
      rec->createTime = c.nowSeconds * 1000;
      rec->atc = MakePtr<ArenaTopChange>(*atc);
      l.fields[rec->id] = bf;
      std::vector<Ptr<PvpArenaRecord>>& list = RecordsOf(c);
      list.insert(list.begin(), rec);
      l.fightOf.erase(fight);
    }
    return std::tuple{bf, atc};
  });
  calls.On(ReqBattleArena::kClearWaitTime, [](SandboxCall& c) {
    if (c.player().diamond < kArenaClearPrice) Refuse(kArenaNoDiamond, "not enough diamonds");
    c.player().diamond -= kArenaClearPrice;
    ArenaDay(c).waitTime = 0;
    return true;
  });
  // A share clears the arena's wait (type 0) or super PVP's (type 1), once for each of the day's shares of its kind.
  calls.On(ReqDailyInviteInfo::kClearWaitTime, [](SandboxCall& c, int32_t type) {
    if (type == 1) {
      SpendShare(c, "lingXiArenaCount");
      if (Ptr<DailyArenaInfo>& d = DailyOf(c).dailySuperArenaInfo) d->waitTime = 0;
      return true;
    }
    if (type != 0) Refuse(SandboxCode::kBadRequest, "no such wait to clear");
    SpendShare(c, "arenaCount");
    ArenaDay(c).waitTime = 0;
    return true;
  });
  calls.On(ReqBattleArena::kBuyBattleCount, [](SandboxCall& c, int32_t count) {
    DailyArenaInfo& day = ArenaDay(c);
    const int32_t n = std::max(1, count);
    if (day.vipCount + n > c.player().vipLevel + 1) Refuse(kArenaNoPurchases, "no purchases left today");
    if (c.player().diamond < kArenaBuyPrice * n) Refuse(kArenaNoDiamond, "not enough diamonds");
    c.player().diamond -= kArenaBuyPrice * n;
    day.vipCount += n;
    day.countMax += n;
    return std::tuple{true, c.extra().dailyInfo};
  });
  calls.On(ReqExchangeMall::kQueryArenaList, [](SandboxCall& c) {
    std::vector<Ptr<Mall>> goods;
    for (const ArenaGood& g : kArenaGoods) goods.push_back(GoodOf(g));
    return std::tuple{goods, TheLadder(c).bought[c.account.id]};
  });
  calls.On(ReqExchangeMall::kRefreshArena, [](SandboxCall& c) {
    if (c.player().apple < kArenaMallRefreshApples) Refuse(kArenaNoApples, "not enough apples");
    c.player().apple -= kArenaMallRefreshApples;
    TheLadder(c).bought[c.account.id].clear();
    return std::vector<int32_t>{};
  });
  calls.On(ReqExchangeMall::kBuyArena, [](SandboxCall& c, int32_t mallId) {
    const ArenaGood* good = nullptr;
    for (const ArenaGood& g : kArenaGoods)
      if (g.mallId == mallId) good = &g;
    if (!good) Refuse(GameCode::kOffSale, "no such good");
    std::vector<int32_t>& bought = TheLadder(c).bought[c.account.id];
    if (std::find(bought.begin(), bought.end(), mallId) != bought.end()) Refuse(kArenaSoldOut, "bought already");
    if (c.player().score < good->cost) Refuse(kArenaNoScore, "not enough score");
    c.player().score -= good->cost;
    c.GiveItem(good->goodsId, good->num);
    bought.push_back(mallId);
    return std::vector<Ptr<Award>>{MakeAward(Award::TYPE_ITEM, good->goodsId, good->num)};
  });
  // The guide's first exchange: the shop's second goods, bought as any purchase is; a replayed lesson that finds
  // it bought already is shown the same goods and spends and gains nothing.
  calls.On(ReqExchangeMall::kFirstBuyArena, [](SandboxCall& c) {
    constexpr size_t kGuideGood = 1;
    if (std::size(kArenaGoods) <= kGuideGood) Refuse(GameCode::kOffSale, "no such good");
    const ArenaGood& good = kArenaGoods[kGuideGood];
    std::vector<int32_t>& bought = TheLadder(c).bought[c.account.id];
    if (std::find(bought.begin(), bought.end(), good.mallId) == bought.end()) {
      if (c.player().score < good.cost) Refuse(kArenaNoScore, "not enough score");
      c.player().score -= good.cost;
      c.GiveItem(good.goodsId, good.num);
      bought.push_back(good.mallId);
    }
    return std::vector<Ptr<Award>>{MakeAward(Award::TYPE_ITEM, good.goodsId, good.num)};
  });
  calls.On(ReqPvpRecord::kQueryArenaRecord, [](SandboxCall& c, int32_t) { return RecordsOf(c); });
  calls.On(ReqPvpRecord::kPlayback, [](SandboxCall& c, int32_t recordId) {
    RecordsOf(c);
    auto& fields = TheLadder(c).fields;
    auto it = fields.find(recordId);
    // Not an arena record: a mail's fight record, replayed from its line-ups.
    if (it == fields.end() || !it->second) return PlunderPlayback(c, recordId);
    return it->second;
  });
}
