// Robbing on the stand-in server: a search finds the town's players who hold a fragment, each with his defence
// heroes; a rob fights them, takes one fragment on a win and leaves a plunder record by mail; a record of a rob
// suffered offers revenge, once, with a paid bonus of 10 or 20 percent; ten robs a day, and the VIP level's more.
#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "api/ReqBattleRob.h"
#include "api/ReqGuide.h"
#include "api/ReqPvpSearch.h"
#include "model/ActivityRecords.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/PvpRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/OtherPlayers.h"
#include "sandbox/handlers/PlayerRules.h"
#include "sandbox/handlers/Plunder.h"
#include "sandbox/handlers/PvpFights.h"

namespace {

constexpr int32_t kRobOpenLevel = 15;
constexpr int32_t kRobFreeCount = 10;
constexpr int32_t kRobListed = 4;
constexpr int32_t kRobNoCount = 30201;  // "今日抢夺次数已用完"
constexpr int32_t kRobNoFight = 30202;  // "战斗不存在"
constexpr int64_t kRobWaitSeconds = 600;
constexpr int32_t kRobWaitClearPrice = 50;
// Extra robs bought for the day: 20 diamonds each, as many a day as the VIP level plus one.
constexpr int32_t kRobBuyPrice = 20;
constexpr int32_t kRobNoPurchases = 30203;  // "今日购买次数已用完"
// The bonuses of a revenge, in diamonds, as the function mall prices them.
constexpr int32_t kRevengePrice[] = {0, 10, 20};

// The compounding lesson's robbery: the fragment it is short of, and the rival it shows, a player of level 5 whose
// heroes are as the lesson draws them.
constexpr int32_t kLessonFragment = 3201;
constexpr int64_t kLessonRivalId = -20;
constexpr int32_t kLessonRivalLevel = 5, kLessonRivalHead = 8;
constexpr int32_t kLessonRivalHeroes[] = {1, 5, 10};

enum class RobKind { ROB, REVENGE, LESSON };
struct RobFight {
  RobKind kind = RobKind::ROB;
  int64_t rival = 0;
  int32_t goodsId = 0;
  int32_t recordId = 0;
};

struct RobBook {
  Ptr<PvpSearch> last;                                   // the last search, as the query gives it back
  std::map<int64_t, RobFight> fights;                    // progress id to the fight under way
  std::map<std::pair<int64_t, int32_t>, int32_t> taken;  // (rival, fragment) to the fragments taken from him
  std::set<std::pair<int64_t, int32_t>> robbedToday;     // (rival, fragment) robbed on the day below
  int64_t day = -1;
  int64_t waitUntil = 0;    // server seconds: the fight wait after a fight, which prop search shows and clears
  bool lessonOpen = false;  // the lesson's search is open, whatever the player's level, until its fight
  bool lessonWon = false;   // the lesson's robbery has brought its fragment
};
std::map<int64_t, RobBook>& RobBooks(SandboxCall& c) { return c.kept.Get<std::map<int64_t, RobBook>>(); }

RobBook& RobBookOf(SandboxCall& c) {
  RobBook& b = RobBooks(c)[c.account.id];
  const int64_t today = ServerDayOf(c.nowSeconds);
  if (b.day != today) {
    b.day = today;
    b.robbedToday.clear();
  }
  return b;
}

// What a town player holds of a fragment: between none and three, by his id and the fragment's.
int32_t Holding(const RobBook& b, int64_t rival, int32_t goodsId) {
  const int32_t own = static_cast<int32_t>((rival + goodsId) % 4);
  auto it = b.taken.find({rival, goodsId});
  return own - (it == b.taken.end() ? 0 : it->second);
}

Ptr<PvpFightInfo> FightInfoOf(const CastMember& m, bool robbed) {
  auto f = MakePtr<PvpFightInfo>();
  f->playerId = m.id;
  f->name = m.name;
  f->level = m.level;
  f->head = m.head;
  f->vipLevel = m.vip;
  f->sex = m.sex;
  for (const CastHero& h : m.defence) {
    auto t = MakePtr<TinyPlayerRole>();
    t->roleId = h.roleId;
    t->level = h.level;
    t->rebirth = h.rebirth;
    t->fighting = OtherHeroFighting(h.roleId, h.level, h.rebirth);
    f->fighting += t->fighting;
    f->list.push_back(t);
  }
  f->pvpStatus = robbed ? PvpFightInfo::PVP_STATUS_YET : PvpFightInfo::PVP_STATUS_NOT;
  return f;
}

std::vector<Ptr<TinyPlayerRole>> DefenceOf(const CastMember& m) {
  std::vector<Ptr<TinyPlayerRole>> list;
  for (const CastHero& h : m.defence) {
    auto t = MakePtr<TinyPlayerRole>();
    t->roleId = h.roleId;
    t->level = h.level;
    t->rebirth = h.rebirth;
    list.push_back(t);
  }
  return list;
}

bool RobOpen(SandboxCall& c) { return c.player().level >= kRobOpenLevel; }

std::vector<Ptr<TinyPlayerRole>> LessonDefence() {
  std::vector<Ptr<TinyPlayerRole>> list;
  for (int32_t roleId : kLessonRivalHeroes) {
    auto t = MakePtr<TinyPlayerRole>();
    t->roleId = roleId;
    t->level = kLessonRivalLevel;
    t->fighting = OtherHeroFighting(roleId, kLessonRivalLevel, 0);
    list.push_back(t);
  }
  return list;
}

// The lesson's search: its rival alone, however often the rob screen asks again while the lesson runs.
Ptr<PvpSearch> LessonSearch(SandboxCall& c) {
  RobBook& b = RobBookOf(c);
  auto s = MakePtr<PvpSearch>();
  s->playerId = c.player().playerId;
  s->name = c.player().name;
  s->goodsId = kLessonFragment;
  auto f = MakePtr<PvpFightInfo>();
  f->playerId = kLessonRivalId;
  f->name = "糖果学徒";
  f->level = kLessonRivalLevel;
  f->head = kLessonRivalHead;
  f->list = LessonDefence();
  for (const auto& h : f->list) f->fighting += h->fighting;
  f->pvpStatus = PvpFightInfo::PVP_STATUS_NOT;
  s->fightInfo.push_back(f);
  b.lessonOpen = true;
  b.last = s;
  return s;
}

// The players who hold the fragment, up to four, starting at a place of the cast that the fragment picks.
Ptr<PvpSearch> SearchFor(SandboxCall& c, int32_t goodsId) {
  RobBook& b = RobBookOf(c);
  auto s = MakePtr<PvpSearch>();
  s->playerId = c.player().playerId;
  s->name = c.player().name;
  s->goodsId = goodsId;
  s->waitTime = std::max<int64_t>(0, b.waitUntil - c.nowSeconds) * 1000;
  const auto& cast = Cast();
  const size_t n = cast.size();
  for (size_t k = 0; k < n && int32_t(s->fightInfo.size()) < kRobListed; ++k) {
    const CastMember& m = cast[(size_t(goodsId) + k) % n];
    const bool robbed = b.robbedToday.count({m.id, goodsId}) > 0;
    if (!robbed && Holding(b, m.id, goodsId) < 1) continue;
    s->fightInfo.push_back(FightInfoOf(m, robbed));
  }
  b.last = s;
  return s;
}

int32_t RobsLeftToday(SandboxCall& c) {
  DailyInfo& d = DailyOf(c);
  // A VIP level brings as many more robs a day as its number, as the sample VIP table says.
  return d.robBuyCount + c.player().vipLevel + kRobFreeCount - d.robCount;
}

void RecordRob(SandboxCall& c, const RobFight& f, const CastMember& m, bool won, Ptr<BattleField> field) {
  auto r = MakePtr<PvpRecord>();
  r->type = PvpRecord::TYPE_ATTACK;
  r->result = won ? PvpRecord::RESULT_WIN : PvpRecord::RESULT_LOSE;
  r->revenge = PvpRecord::CANNOT_REVENGE;
  r->attackId = c.player().playerId;
  r->defendId = m.id;
  r->name = m.name;
  r->head = m.head;
  r->level = m.level;
  r->createTime = c.nowSeconds * 1000;
  r->isAttackerRead = false;
  r->isDefenderRead = true;
  r->extra = std::to_string(f.goodsId);
  if (won) r->awardlist = {MakeAward(Award::TYPE_ITEM, f.goodsId, 1)};
  AddPlunderRecord(c, r, std::move(field));
}

}  // namespace

void AddRobHandlers(GameCalls& calls) {
  calls.On(ReqPvpSearch::kSearch, [](SandboxCall& c, int32_t goodsId) {
    RobBook& b = RobBookOf(c);
    if (b.lessonOpen && goodsId == kLessonFragment) return std::tuple(true, LessonSearch(c));
    b.lessonOpen = false;
    if (!RobOpen(c)) return std::tuple(false, MakePtr<PvpSearch>());
    return std::tuple(true, SearchFor(c, goodsId));
  });
  calls.On(ReqPvpSearch::kQuery, [](SandboxCall& c) {
    // The last search as it stands now: who was robbed since, and the wait left.
    RobBook& b = RobBookOf(c);
    if (b.lessonOpen) return std::tuple(true, LessonSearch(c));
    Ptr<PvpSearch> last = b.last ? SearchFor(c, b.last->goodsId) : MakePtr<PvpSearch>();
    return std::tuple(RobOpen(c), last);
  });
  calls.On(ReqBattleRob::kStartFight, [](SandboxCall& c, int64_t defendId) {
    RobBook& b = RobBookOf(c);
    const CastMember* m = CastById(defendId);
    const int32_t goodsId = b.last ? b.last->goodsId : 0;
    if (!m || goodsId == 0) Refuse(kRobNoFight, "no such player");
    if (RobsLeftToday(c) < 1) Refuse(kRobNoCount, "no robs left today");
    // He has none left to lose (another rob took it since the list was drawn).
    if (Holding(b, m->id, goodsId) < 1 || b.robbedToday.count({m->id, goodsId}))
      return std::tuple(false, Ptr<BattlePosInfo>());
    const int64_t id = BeginPvpFight(c, DefenceOf(*m), m->pets.empty() ? 0 : m->pets.front().petId);
    b.fights[id] = RobFight{RobKind::ROB, m->id, goodsId, 0};
    return std::tuple(true, PvpPosInfo(c, id));
  });
  // The compounding lesson's robbery: its rival, whatever the player's level, and a fight against his heroes.
  calls.On(ReqGuide::kRobView, [](SandboxCall& c) { return std::tuple(true, LessonSearch(c)); });
  calls.On(ReqGuide::kRobFight, [](SandboxCall& c) {
    RobBook& b = RobBookOf(c);
    if (!b.lessonOpen) Refuse(kRobNoFight, "no lesson rival");
    const int64_t id = BeginPvpFight(c, LessonDefence());
    b.fights[id] = RobFight{RobKind::LESSON, kLessonRivalId, kLessonFragment, 0};
    b.lessonOpen = false;
    return std::tuple(true, PvpPosInfo(c, id));
  });
  calls.On(ReqBattleRob::kBuyRobCount, [](SandboxCall& c, int32_t count) {
    const int32_t n = std::max(1, count);
    DailyInfo& d = DailyOf(c);
    if (d.robBuyCount + n > c.player().vipLevel + 1) Refuse(kRobNoPurchases, "no purchases left today");
    if (c.player().diamond < kRobBuyPrice * n) Refuse(kNoDiamond, "not enough diamonds");
    c.player().diamond -= kRobBuyPrice * n;
    d.robBuyCount += n;
    return true;
  });
  calls.On(ReqBattleRob::kClearPvpWaitTime, [](SandboxCall& c) {
    RobBook& b = RobBookOf(c);
    if (b.waitUntil > c.nowSeconds) {
      if (c.player().diamond < kRobWaitClearPrice) Refuse(kNoDiamond, "not enough diamonds");
      c.player().diamond -= kRobWaitClearPrice;
      b.waitUntil = 0;
    }
    Ptr<PvpSearch> s = b.last ? b.last : MakePtr<PvpSearch>();
    s->waitTime = 0;
    return s;
  });
  calls.On(ReqBattleRob::kPvpRevenge, [](SandboxCall& c, int32_t recordId, int32_t buff) {
    Ptr<PvpRecord> r = PlunderRecord(c, recordId);
    const CastMember* m = r ? CastById(r->attackId) : nullptr;
    if (!r || !m || r->type != PvpRecord::TYPE_DEFEND || r->revenge != PvpRecord::CAN_REVENGE)
      return std::tuple(false, Ptr<BattlePosInfo>());
    const int32_t price = kRevengePrice[std::clamp(buff, 0, 2)];
    if (c.player().diamond < price) Refuse(kNoDiamond, "not enough diamonds");
    c.player().diamond -= price;
    const int64_t id = BeginPvpFight(c, DefenceOf(*m), m->pets.empty() ? 0 : m->pets.front().petId);
    RobFight f{RobKind::REVENGE, m->id, std::atoi(r->extra.c_str()), recordId};
    RobBookOf(c).fights[id] = f;
    return std::tuple(true, PvpPosInfo(c, id));
  });
  calls.On(ReqBattleRob::kNextFight, [](SandboxCall& c, int64_t progressId, int32_t petId) {
    RobBook& b = RobBookOf(c);
    auto it = b.fights.find(progressId);
    if (it == b.fights.end()) Refuse(kRobNoFight, "no such fight");
    Ptr<BattleField> bf = PvpWave(c, progressId, petId);
    if (!bf->terminal) return bf;
    const RobFight f = it->second;
    b.fights.erase(it);
    const bool won = bf->result && bf->result->leftWin;
    const CastMember* m = CastById(f.rival);
    if (f.kind == RobKind::LESSON) {
      // The lesson's robbery counts no rob of the day and adds no wait; its fragment comes once.
      if (won && !b.lessonWon) {
        b.lessonWon = true;
        c.GiveItem(f.goodsId, 1);
        if (bf->result) bf->result->list.push_back(MakeAward(Award::TYPE_ITEM, f.goodsId, 1));
      }
      return bf;
    }
    b.waitUntil = c.nowSeconds + kRobWaitSeconds;
    if (f.kind == RobKind::ROB) {
      DailyOf(c).robCount += 1;
      b.robbedToday.insert({f.rival, f.goodsId});
      if (won) {
        b.taken[{f.rival, f.goodsId}] += 1;
        c.GiveItem(f.goodsId, 1);
        // The victory screen shows what the rob took.
        if (bf->result) bf->result->list.push_back(MakeAward(Award::TYPE_ITEM, f.goodsId, 1));
      }
      if (m) RecordRob(c, f, *m, won, bf);
      return bf;
    }
    // A revenge is taken once; a won one brings the fragment back.
    if (Ptr<PvpRecord> r = PlunderRecord(c, f.recordId)) r->revenge = PvpRecord::ALEADY_REVENGE;
    if (won && f.goodsId > 0) c.GiveItem(f.goodsId, 1);
    return bf;
  });
}
