// The season pass's stand-in: each player's pass of 80 levels (500 experience a level), its ordinary and senior
// award tracks with their claims, the senior pass bought through an order, the daily and weekly pass tasks that
// the player's other calls count (each step pushed, a finished task paying its experience at once), the petal
// exchange and the pass mall with their purchase limits. Tasks come from the served pass task table.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "api/PushDefault.h"
#include "api/ReqPlayerPermit.h"
#include "engine/base/Log.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/QuestRecords.h"
#include "model/RechargeRecords.h"
#include "model/ShopRecords.h"
#include "sandbox/Defaults.h"
#include "sandbox/GameCalls.h"
#include "sandbox/ServedItems.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/Permit.h"
#include "sandbox/handlers/PlayerRules.h"

namespace {

constexpr int32_t kPassLevels = PlayerPermit::MAX_LEVEL;
constexpr int32_t kPassLevelExp = 500;
constexpr int32_t kPassDailyFrom = 1000;  // daily task ids lie above it
constexpr int32_t kPassLoginTask = 1001;
constexpr int32_t kPassTaskOpen = 0, kPassTaskDone = 1;
constexpr int32_t kPassOrdinaryTrack = 0, kPassSeniorTrack = 1;
// The game's failure codes of the pass (their texts are the client's).
constexpr int32_t kPassNotReached = 10008, kPassClaimed = 10022, kPassNoPetal = 19001, kPassOverLimit = 19002,
                  kPassNoSenior = 19003;
// The season: from the first of December to the first of March, on the server's calendar.
constexpr int64_t kPassSeasonStart = 1796054400000, kPassSeasonEnd = 1803830400000;
// These goods ids mark what an entry brings. GoodsOf turns the first two into petals and pass
// experience; the senior one is never passed to it, since PermitOrderPaid handles that purchase by
// its mall id.
constexpr int32_t kPassPetalGoods = 50001, kPassExpGoods = 50002, kPassSeniorGoods = 50003;
// Kept out of kPassMall, so kBuyPermitGoods finds no such entry and refuses it; the senior pass
// comes through an order alone.
constexpr int32_t kPassSeniorMall = 4100;

// An entry of the exchange or the mall, filled by position, so the field order must match the
// tables. cost is the price of one unit in the currency of costType, num is how many goods a unit
// brings, and limitNum counts only when limitType is 1. Entry 4201 costs 30 petals, brings 1 of
// item 105 and can be bought 5 times.
struct PassGoods {
  int32_t mallId;
  const char* name;
  int32_t cost, costType, buyType, goodsId, num, labelType, limitType, limitNum, goodRank;
};

constexpr int32_t kPassPetalCost = 19, kPassRmb = 1, kPassDiamond = 2;
// The petal exchange: goods of the item table, sold for petals, most within a limit for the season.
constexpr PassGoods kPassExchange[] = {
    {4201, "金冠碎片", 30, kPassPetalCost, 0, 105, 1, 1, 1, 5, 1},
    {4202, "星辉水晶", 12, kPassPetalCost, 0, 102, 2, 0, 1, 10, 2},
    {4203, "升阶宝珠", 20, kPassPetalCost, 0, 89, 1, 0, 1, 5, 3},
    {4204, "经验药水", 8, kPassPetalCost, 0, 114, 5, 0, 0, 0, 5},
    {4205, "特大经验瓶", 15, kPassPetalCost, 0, 15, 1, 0, 1, 3, 4},
    {4206, "幸运四叶草", 10, kPassPetalCost, 0, 116, 3, 0, 1, 8, 6},
    {4207, "誓约指环", 25, kPassPetalCost, 0, 106, 1, 1, 1, 2, 0},
};
// The pass mall: petals and pass experience for diamonds or for money.
constexpr PassGoods kPassMall[] = {
    {4101, "花瓣礼包", 60, kPassDiamond, MallRmbConfig::BUY_TYPE_PERMIT_PETAL, kPassPetalGoods, 10, 0, 1, 5, 1},
    {4102, "经验礼包", 80, kPassDiamond, MallRmbConfig::BUY_TYPE_PERMIT_EXP, kPassExpGoods, 200, 0, 1, 3, 2},
    {4103, "进阶经验礼包", 200, kPassDiamond, MallRmbConfig::BUY_TYPE_PERMIT_EXP, kPassExpGoods, 600, 0, 0, 0, 3},
    {4104, "花瓣宝箱", 30, kPassRmb, MallRmbConfig::BUY_TYPE_PERMIT_PETAL, kPassPetalGoods, 60, 1, 0, 0, 4},
    {4105, "成长宝箱", 68, kPassRmb, MallRmbConfig::BUY_TYPE_PERMIT_EXP, kPassExpGoods, 1500, 1, 0, 0, 5},
};
constexpr PassGoods kPassSenior = {kPassSeniorMall,
                                   "魔法通行证·进阶",
                                   68,
                                   kPassRmb,
                                   MallRmbConfig::BUY_TYPE_SENIOR_MAGIC_CARD,
                                   kPassSeniorGoods,
                                   1,
                                   0,
                                   0,
                                   0,
                                   0};

// One account's pass. day and week start at -1, which matches no current day, so the first PassOf
// runs both resets and steps the login task. The resets touch progress and done; claimed levels
// and bought units are left alone.
struct Pass {
  bool made = false;
  int32_t level = 1, exp = 0, petals = 0;
  bool senior = false;
  std::set<int32_t> ordinary, seniorClaimed;  // claimed levels
  int64_t day = -1, week = -1;
  std::map<int32_t, int32_t> progress;  // task id -> progress this day (daily) or week (weekly)
  std::set<int32_t> done;
  std::map<int32_t, int32_t> bought;  // mall id -> units bought this season
};

// The table is read once, on first use, and kept for the life of the process. A read error is
// logged and not raised: with no rows the task lists are empty and StepTask does nothing.
const std::vector<Ptr<PermitQuestDefine>>& PassTasks() {
  static const std::vector<Ptr<PermitQuestDefine>> rows = [] {
    std::string error;
    auto r = ServedItems::ReadTable<PermitQuestDefine>(SandboxDefaults::ContentFolder(), error);
    if (!error.empty()) EngineLog::Warn("sandbox permit: " + error);
    return r;
  }();
  return rows;
}

// Null for an id that the table lacks, which lets StepTask ignore a counted call whose task isn't
// served.
const PermitQuestDefine* PassTask(int32_t id) {
  for (const auto& t : PassTasks())
    if (t && t->id == id) return t.get();
  return nullptr;
}

// The same record serves tasks and levels: lv carries a task id in the task pushes and a level in
// the track pushes, with the status constants of each.
Ptr<PermitProgress> StepRecord(int32_t id, int32_t status) {
  auto p = MakePtr<PermitProgress>();
  p->lv = id;
  p->status = status;
  return p;
}

// Experience raises levels at 500 each up to the last level, where the bar stays full.
void AddPassExp(Pass& p, int32_t exp) {
  // Level 12 with 260 experience gains 600: 860 passes 500 once, leaving level 13 with 360.
  p.exp += exp;
  while (p.exp >= kPassLevelExp && p.level < kPassLevels) {
    p.exp -= kPassLevelExp;
    ++p.level;
  }
  // What lies beyond the last level is dropped. Level 79 with 400 gains 1500: 1900 becomes 1400 at
  // level 80, where the loop stops, and is cut to 500.
  if (p.level >= kPassLevels) p.exp = std::min(p.exp, kPassLevelExp);
}

// Clears one kind of task: ids above kPassDailyFrom when daily is true, the others when it is
// false. Comparing the test with the flag lets one body serve both.
void ResetTasks(Pass& p, bool daily) {
  for (auto it = p.progress.begin(); it != p.progress.end();)
    if ((it->first > kPassDailyFrom) == daily) {
      // The id must be taken from the entry before the next line erases it. erase returns the
      // following entry, which is why this branch doesn't advance the iterator itself.
      p.done.erase(it->first);
      it = p.progress.erase(it);
    } else {
      ++it;
    }
  // A second pass over done catches finished tasks that have no progress entry.
  for (auto it = p.done.begin(); it != p.done.end();)
    it = (*it > kPassDailyFrom) == daily ? p.done.erase(it) : std::next(it);
}

void StepTask(SandboxCall& c, Pass& p, int32_t id);

// Gets the account's pass and brings it up to date. There is no timer: a new day or week takes
// effect at the first call that comes here, so handlers must go through this and not read the kept
// map directly. It may push, because the login task is stepped on the way.
Pass& PassOf(SandboxCall& c) {
  auto& passes = c.kept.Get<std::map<int64_t, Pass>>();
  Pass& p = passes[c.account.id];
  if (!p.made) {
    p.made = true;
    // A seasoned player is well into the season, its first awards taken; a new one starts at the first level.
    if (c.player().level >= 30) {
      // Levels 1 to 9 count as taken, so levels 10, 11 and 12 of the ordinary track are left to
      // claim.
      p.level = 12;
      p.exp = 260;
      p.petals = 36;
      for (int32_t lv = 1; lv <= 9; ++lv) p.ordinary.insert(lv);
    }
  }
  const int64_t today = ServerDayOf(c.nowSeconds);
  // Adding 3 moves the week's edge when day 0 is a Thursday, as 1970-01-01 was. Day 3, a Sunday,
  // gives 6 / 7 = 0, and day 4, a Monday, gives 7 / 7 = 1.
  const int64_t week = (today + 3) / 7;  // weeks from Monday
  if (p.week != week) {
    ResetTasks(p, false);
    p.week = week;
  }
  if (p.day != today) {
    // The reset must come before the login step. Otherwise the login task would still be in done
    // from the day before, and StepTask would return without counting the new day.
    ResetTasks(p, true);
    p.day = today;
    StepTask(c, p, kPassLoginTask);
  }
  return p;
}

// One step of a task: it pushes its progress, and on reaching its target it is done and pays its experience.
void StepTask(SandboxCall& c, Pass& p, int32_t id) {
  const PermitQuestDefine* row = PassTask(id);
  // A finished task stops here until its reset, so its experience is paid once a day or once a
  // week, however often the call repeats.
  if (!row || p.done.count(id)) return;
  int32_t& now = p.progress[id];
  // The cap keeps progress from passing the target. With a target of 3, the steps push 1 and 2 as
  // open, then 3 as done.
  now = std::min(now + 1, row->target);
  const bool finished = now >= row->target;
  if (finished) p.done.insert(id);
  const std::vector<Ptr<PermitProgress>> step{StepRecord(id, finished ? kPassTaskDone : kPassTaskOpen)};
  if (id > kPassDailyFrom)
    c.Push(PushDefault::kPushPermitDailyProgress, {step});
  else
    c.Push(PushDefault::kPushPermitWeekProgress, {step});
  if (!finished) return;
  // The old level is kept because one payment may raise several. From level 12 with 260, a task
  // paying 1200 leads to level 14 with 460, and levels 13 and 14 are both pushed.
  const int32_t before = p.level;
  AddPassExp(p, row->addExperience);
  if (p.level != before) {
    // The senior track is pushed as claimable whether or not the senior pass is owned. The status
    // says that the level is reached; ownership is checked when the award is claimed.
    std::vector<Ptr<PermitProgress>> ordinary, senior;
    for (int32_t lv = before + 1; lv <= p.level; ++lv) {
      ordinary.push_back(StepRecord(lv, PlayerPermit::STATUS_可领));
      senior.push_back(StepRecord(lv, PlayerPermit::STATUS_可领));
    }
    c.Push(PushDefault::kPushOrdinaryPermitProgress, {ordinary});
    c.Push(PushDefault::kPushSeniorPermitProgress, {senior});
  }
}

// Joins a fixed entry with this player's own count of units bought, 0 when he has bought none, so
// the client can show what is left of a limit.
Ptr<Mall> MallOf(const PassGoods& g, const Pass& p) {
  auto m = MakePtr<Mall>();
  m->mallId = g.mallId;
  m->name = g.name;
  m->cost = g.cost;
  m->costType = g.costType;
  m->buyType = g.buyType;
  m->goodsId = g.goodsId;
  m->num = g.num;
  m->labelType = g.labelType;
  m->limitType = g.limitType;
  m->limitNum = g.limitNum;
  m->goodRank = g.goodRank;
  m->goodType = MallConst::GROUP_PERMIT;
  const auto it = p.bought.find(g.mallId);
  m->buyNum = it == p.bought.end() ? 0 : it->second;
  return m;
}

// Takes the pass as it stands, without the day and week check, so the caller should get it from
// PassOf first. totalExp is the size of one level's bar, not the sum earned.
Ptr<PlayerPermit> PermitOf(SandboxCall& c, const Pass& p) {
  auto r = MakePtr<PlayerPermit>();
  r->playerId = c.player().playerId;
  r->level = p.level;
  r->exp = p.exp;
  r->totalExp = kPassLevelExp;
  r->totalPetal = p.petals;
  r->buySeniorMagicCard = p.senior ? PlayerPermit::BUY_已购买 : PlayerPermit::BUY_未购买;
  r->mall = MallOf(kPassSenior, p);
  return r;
}

// The award of a level on a track: every tenth level is a big one.
Ptr<Award> LevelAward(int32_t lv, bool senior) {
  // Big levels are settled before the remainder switch. Level 30 gives 3 of item 102 on the
  // ordinary track and 6 of item 105 on the senior one.
  const bool big = lv % 10 == 0;
  if (senior) {
    if (big) return MakeAward(Award::TYPE_ITEM, 105, lv / 10 * 2);
    // The default case is remainder 0, which here means 5, 15, 25 and so on, the tens being
    // already gone. Senior level 21 gives 41 diamonds, level 42 gives 3 of item 118, and level 15
    // gives 27500 gold.
    switch (lv % 5) {
      case 1:
        return MakeAward(Award::TYPE_DIAMOND, 0, 20 + lv);
      case 2:
        return MakeAward(Award::TYPE_ITEM, 118, 1 + lv / 20);
      case 3:
        return MakeAward(Award::TYPE_PERMIT_PERTAL, 0, 10);
      case 4:
        return MakeAward(Award::TYPE_ITEM, 106, 1);
      default:
        return MakeAward(Award::TYPE_GOLD, 0, 20000 + 500 * lv);
    }
  }
  if (big) return MakeAward(Award::TYPE_ITEM, 102, lv / 10);
  switch (lv % 5) {
    case 1:
      return MakeAward(Award::TYPE_GOLD, 0, 5000 + 100 * lv);
    case 2:
      return MakeAward(Award::TYPE_ITEM, 101, 2);
    case 3:
      return MakeAward(Award::TYPE_PERMIT_PERTAL, 0, 5);
    case 4:
      return MakeAward(Award::TYPE_ITEM, 114, 1);
    default:
      return MakeAward(Award::TYPE_ITEM, 117, 2);
  }
}

// Describes a level's award without giving it, through the same LevelAward that Claim uses, so the
// list shown and the award paid agree. A claimed level is tested before a reached one, since a
// claimed level is also reached and would otherwise show as claimable again.
Ptr<PermitAwardInfo> AwardInfo(const Pass& p, int32_t lv, bool senior) {
  const Ptr<Award> a = LevelAward(lv, senior);
  auto info = MakePtr<PermitAwardInfo>();
  info->type = a->type;
  info->itemId = a->itemId;
  info->count = a->num;
  info->lv = lv;
  info->isBigAward = lv % 10 == 0 ? 1 : 0;
  const std::set<int32_t>& claimed = senior ? p.seniorClaimed : p.ordinary;
  info->status = claimed.count(lv) ? PlayerPermit::STATUS_已领
                 : lv <= p.level   ? PlayerPermit::STATUS_可领
                                   : PlayerPermit::STATUS_不能领;
  return info;
}

// Awards of the pass's own kinds go to the pass; the rest to the player.
void GivePassAwards(SandboxCall& c, Pass& p, const std::vector<Ptr<Award>>& awards) {
  // Petals and pass experience are kept in Pass, not in the player's records, so they are taken
  // out before the rest goes to GiveAwards.
  std::vector<Ptr<Award>> others;
  for (const Ptr<Award>& a : awards) {
    if (a->type == Award::TYPE_PERMIT_PERTAL)
      p.petals += a->num;
    else if (a->type == Award::TYPE_PERMIT_EXP)
      AddPassExp(p, a->num);
    else
      others.push_back(a);
  }
  GiveAwards(c, others);
}

// What a purchase of `count` of the entry brings: petals and pass experience by their kinds, else the item.
std::vector<Ptr<Award>> GoodsOf(const PassGoods& g, int32_t count) {
  // num is per unit: two units of entry 4102 bring 2 * 200 = 400 pass experience.
  const int32_t n = g.num * count;
  if (g.goodsId == kPassPetalGoods) return {MakeAward(Award::TYPE_PERMIT_PERTAL, 0, n)};
  if (g.goodsId == kPassExpGoods) return {MakeAward(Award::TYPE_PERMIT_EXP, 0, n)};
  return {MakeAward(Award::TYPE_ITEM, g.goodsId, n)};
}

// A template on the table's length, so the exchange and the mall share it. The reference points
// into a table that lasts as long as the program. A missing id ends in Refuse, which must not
// return, since there is nothing to hand back.
template <size_t N>
const PassGoods& FindGoods(const PassGoods (&list)[N], int32_t mallId) {
  for (const PassGoods& g : list)
    if (g.mallId == mallId) return g;
  Refuse(SandboxCode::kBadRequest, "没有这件商品");
}

void CheckLimit(const PassGoods& g, const Pass& p, int32_t count) {
  // This has to come before the prices are worked out: with a negative count, cost * count would
  // be negative and paying it would add to the balance.
  if (count < 1) Refuse(SandboxCode::kBadRequest, "购买数量不对");
  const auto it = p.bought.find(g.mallId);
  const int32_t had = it == p.bought.end() ? 0 : it->second;
  // The limit counts units over all purchases, not goods. For entry 4205, with a limit of 3, a
  // player who has 2 can buy 1 more; asking for 2 makes 4 and is refused.
  if (g.limitType == 1 && had + count > g.limitNum) Refuse(kPassOverLimit, "商品库存不足");
}

// Checks nothing: the caller must have made sure that the level is reached, not yet claimed and,
// on the senior track, that the pass is owned. LevelAward gives no pass experience, so a claim
// can't raise the level.
std::vector<Ptr<Award>> Claim(SandboxCall& c, Pass& p, int32_t lv, bool senior) {
  std::set<int32_t>& claimed = senior ? p.seniorClaimed : p.ordinary;
  claimed.insert(lv);
  std::vector<Ptr<Award>> got{LevelAward(lv, senior)};
  GivePassAwards(c, p, got);
  return got;
}

// The name is compared as a whole with the function of the finished call, so an entry counts only
// when it is spelt exactly as the call is.
struct PassCounted {
  const char* function;
  int32_t daily, weekly;
};
// The calls that the pass tasks count: the daily task and the weekly task each steps (0 for none).
constexpr PassCounted kPassCounted[] = {
    {"G:BattleCareerHandler.startFight", 1002, 1},
    {"G:PackHandler.combine", 1003, 3},
    {"G:MagicShopHandler.buyNew", 1004, 2},
    {"G:MallHandler.buyGold", 1005, 0},
    {"G:MallHandler.buy", 1006, 0},
    {"G:BattleArenaHandler.startFight", 1007, 4},
    {"G:OrderHandler.createOrder", 0, 5},
    {"G:PlayerRoleHandle.upSkillLevel", 0, 6},
    {"G:PlayerFriendHandler.giveEnergy", 0, 7},
};

}  // namespace

// Can be called again on the same player: an activity already in the list is kept as it is and no
// second one is added.
void FillPermitWorld(PlayerExtra& extra) {
  for (const Ptr<ActivityControl>& a : extra.activityList)
    if (a && a->id == ActivityControl::TYPE_通行证活动) return;
  auto a = MakePtr<ActivityControl>();
  a->id = ActivityControl::TYPE_通行证活动;
  a->name = "魔法通行证";
  a->isActive = true;
  a->startTime = kPassSeasonStart;
  a->endTime = kPassSeasonEnd;
  extra.activityList.push_back(a);
}

// True for the senior pass and for 4104 and 4105, the mall's entries for money. The diamond
// entries 4101 to 4103 are false here and go through kBuyPermitGoods.
bool IsPermitOrder(int32_t mallId) {
  if (mallId == kPassSeniorMall) return true;
  return std::any_of(std::begin(kPassMall), std::end(kPassMall),
                     [mallId](const PassGoods& g) { return g.mallId == mallId && g.costType == kPassRmb; });
}

// Call it only for an id that IsPermitOrder accepts, as the order handler does: FindGoods alone
// would also find a diamond entry and give its goods with no diamonds taken. An order is one unit,
// and it isn't added to bought, as the money entries carry no limit.
void PermitOrderPaid(SandboxCall& c, int32_t mallId) {
  Pass& p = PassOf(c);
  if (mallId == kPassSeniorMall) {
    p.senior = true;
  } else {
    const PassGoods& g = FindGoods(kPassMall, mallId);
    std::vector<Ptr<Award>> got = GoodsOf(g, 1);
    GivePassAwards(c, p, got);
    c.Push(PushDefault::kPushAwardByRMB, {got});
  }
  // Pushed last, so the client gets the petals, level and senior flag as they are after the goods
  // were given.
  c.Push(PushDefault::kPushPlayerPermit, {PermitOf(c, p)});
}

void AddPermitHandlers(GameCalls& calls) {
  calls.On(ReqPlayerPermit::kQueryPermitAward, [](SandboxCall& c) {
    Pass& p = PassOf(c);
    std::vector<Ptr<PermitAwardInfo>> ordinary, senior;
    for (int32_t lv = 1; lv <= kPassLevels; ++lv) {
      ordinary.push_back(AwardInfo(p, lv, false));
      senior.push_back(AwardInfo(p, lv, true));
    }
    return std::make_tuple(PermitOf(c, p), ordinary, senior);
  });
  calls.On(ReqPlayerPermit::kGetUserPermitInfo, [](SandboxCall& c) { return PermitOf(c, PassOf(c)); });
  calls.On(ReqPlayerPermit::kReceiveAward, [](SandboxCall& c, int32_t lv, int32_t track) {
    Pass& p = PassOf(c);
    // The checks run from general to particular: a level or track that doesn't exist, a level not
    // reached, a missing senior pass, then an award already taken. The last three have codes of
    // their own, so the first one that fails decides the text the player sees.
    if (lv < 1 || lv > kPassLevels || (track != kPassOrdinaryTrack && track != kPassSeniorTrack))
      Refuse(SandboxCode::kBadRequest, "没有这一级奖励");
    if (lv > p.level) Refuse(kPassNotReached, "等级不足");
    const bool senior = track == kPassSeniorTrack;
    if (senior && !p.senior) Refuse(kPassNoSenior, "未解锁高级通行证");
    if ((senior ? p.seniorClaimed : p.ordinary).count(lv)) Refuse(kPassClaimed, "奖励已领取");
    return Claim(c, p, lv, senior);
  });
  calls.On(ReqPlayerPermit::kReceiveAllAward, [](SandboxCall& c) {
    Pass& p = PassOf(c);
    std::vector<Ptr<Award>> all;
    // Passes over what is already claimed instead of refusing, so with nothing left the reply is
    // an empty list. A seasoned pass still at level 12 gets the ordinary awards of 10, 11 and 12:
    // 1 of item 102, 6100 gold and 2 of item 101.
    for (int32_t lv = 1; lv <= p.level; ++lv) {
      if (!p.ordinary.count(lv))
        for (const Ptr<Award>& a : Claim(c, p, lv, false)) all.push_back(a);
      if (p.senior && !p.seniorClaimed.count(lv))
        for (const Ptr<Award>& a : Claim(c, p, lv, true)) all.push_back(a);
    }
    return all;
  });
  // Lists the whole task table, so a task not yet begun shows a progress of 0 with its target.
  calls.On(ReqPlayerPermit::kGetAssignmentInfo, [](SandboxCall& c) {
    Pass& p = PassOf(c);
    auto daily = MakePtr<QuestDetail>(), weekly = MakePtr<QuestDetail>();
    daily->type = QuestDetail::PERMIT_DAILY_QUEST;
    weekly->type = QuestDetail::PERMIT_WEEK_QUEST;
    for (const auto& row : PassTasks()) {
      if (!row) continue;
      auto q = MakePtr<QuestProgress>();
      q->id = row->id;
      const auto it = p.progress.find(row->id);
      q->progress = it == p.progress.end() ? 0 : it->second;
      q->targetProgress = row->target;
      q->status = p.done.count(row->id) ? kPassTaskDone : kPassTaskOpen;
      (row->id > kPassDailyFrom ? daily : weekly)->questProgress.push_back(q);
    }
    return std::vector<Ptr<QuestDetail>>{daily, weekly};
  });
  calls.On(ReqPlayerPermit::kPermitExchange, [](SandboxCall& c) {
    Pass& p = PassOf(c);
    std::vector<Ptr<Mall>> list;
    for (const PassGoods& g : kPassExchange) list.push_back(MallOf(g, p));
    return list;
  });
  calls.On(ReqPlayerPermit::kPermitPreferential, [](SandboxCall& c) {
    Pass& p = PassOf(c);
    std::vector<Ptr<Mall>> list;
    for (const PassGoods& g : kPassMall) list.push_back(MallOf(g, p));
    return list;
  });
  // All refusals come before the first change, so a refused exchange leaves petals and counts as
  // they were. With 36 petals, three units of entry 4204 cost 24, leave 12 and bring 15 of item
  // 114.
  calls.On(ReqPlayerPermit::kExchangeGoods, [](SandboxCall& c, int32_t mallId, int32_t count) {
    Pass& p = PassOf(c);
    const PassGoods& g = FindGoods(kPassExchange, mallId);
    CheckLimit(g, p, count);
    if (p.petals < g.cost * count) Refuse(kPassNoPetal, "花瓣不足");
    p.petals -= g.cost * count;
    p.bought[mallId] += count;
    std::vector<Ptr<Award>> got = GoodsOf(g, count);
    GivePassAwards(c, p, got);
    return got;
  });
  calls.On(ReqPlayerPermit::kBuyPermitGoods, [](SandboxCall& c, int32_t mallId, int32_t count, int32_t) {
    Pass& p = PassOf(c);
    const PassGoods& g = FindGoods(kPassMall, mallId);
    // An entry priced in money must not be paid here, since its cost would be taken as a number of
    // diamonds.
    if (g.costType != kPassDiamond) Refuse(SandboxCode::kBadRequest, "该商品需要充值购买");
    CheckLimit(g, p, count);
    Player& player = c.player();
    if (player.diamond < g.cost * count) Refuse(kNoDiamond, "钻石不足");
    // Three units of entry 4102 cost 240 diamonds, bring 600 pass experience and use up its limit
    // of 3.
    player.diamond -= g.cost * count;
    p.bought[mallId] += count;
    std::vector<Ptr<Award>> got = GoodsOf(g, count);
    GivePassAwards(c, p, got);
    return got;
  });
  calls.After([](SandboxCall& c, const std::string& function, const std::string&) {
    // PassOf reads the player's level when it first makes a pass, so an account without a role is
    // left out before that.
    if (!c.account.HasRole()) return;
    for (const PassCounted& k : kPassCounted)
      if (function == k.function) {
        // Fetched inside the match, so a call that no task counts doesn't touch the pass. On the
        // first call of a day this also resets the tasks, and the step below then counts toward
        // the new day.
        Pass& p = PassOf(c);
        if (k.daily) StepTask(c, p, k.daily);
        if (k.weekly) StepTask(c, p, k.weekly);
      }
  });
}
