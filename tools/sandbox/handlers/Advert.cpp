// The advert screen's stand-in: the month's advert sign-in (one a day, each after an advert), four daily advert
// gifts (watching one makes it claimable until its daily limit), the watchers' ranking, and the turntable's eight
// prizes with five spins a day. Awards reach the bag and purse; the day's counts start again at midnight, UTC+8.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "api/ReqAd.h"
#include "api/ReqCareer.h"
#include "api/ReqPlayerAd.h"
#include "api/ReqRank.h"
#include "api/ReqSignIn.h"
#include "engine/base/Log.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/PvpRecords.h"
#include "model/RechargeRecords.h"
#include "model/StageRecords.h"
#include "sandbox/Defaults.h"
#include "sandbox/GameCalls.h"
#include "sandbox/ServedItems.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/PlayerRules.h"

namespace {

// Bounds both the calendar that AdMonth lists and the highest day that kSignInAd accepts.
constexpr int32_t kAdSignDays = 30;
constexpr int32_t kDailySpins = 5;
// The states of a gift pack as the client gets them; Gifts works them out afresh for each reply,
// nothing stores them.
constexpr int32_t kWatch = 0, kClaim = 1, kClaimed = 2;
constexpr int32_t kNotYet = 31009;  // "没有可领取的奖励"

struct Gift {
  int32_t id;
  int32_t limit;
  // In the order MakeAward takes; the item is 0 where the type alone says what is given.
  std::vector<std::tuple<int32_t, int32_t, int32_t>> awards;  // type, item, count
};
const Gift kGifts[] = {
    {1, 3, {{Award::TYPE_DIAMOND, 0, 20}}},
    {2, 3, {{Award::TYPE_GOLD, 0, 20000}}},
    {3, 2, {{Award::TYPE_PLAYER_ENERGY, 0, 30}}},
    {4, 1, {{Award::TYPE_ITEM, 102, 2}}},
};
// The turntable's prizes clockwise from the top; the pointer turns anticlockwise by the stop angle, so prize k
// stops at 360 − 45 × k.
const std::tuple<int32_t, int32_t, int32_t> kPrizes[] = {
    {Award::TYPE_DIAMOND, 0, 50}, {Award::TYPE_GOLD, 0, 10000},      {Award::TYPE_ITEM, 101, 3},
    {Award::TYPE_ITEM, 114, 1},   {Award::TYPE_DIAMOND, 0, 10},      {Award::TYPE_GOLD, 0, 30000},
    {Award::TYPE_ITEM, 88, 1},    {Award::TYPE_PLAYER_ENERGY, 0, 20}};

// One record an account. The sign-in fields and `spin` outlive midnight; AdOf resets the others.
struct AdState {
  int64_t day = -1;
  int32_t signCount = 0;
  // Kept apart from `day`, which AdOf moves on at the first advert call of a day, signed or not.
  int64_t signedDay = -1;
  std::map<int32_t, int32_t> times;  // gift id: claims today
  std::map<int32_t, bool> watched;   // gift id: an advert watched and not yet claimed
  int32_t spinsGiven = 0;            // how often the day's spins were handed out (once a day)
  // Spins made so far, over all days; it picks the next prize, so the sequence goes on the next
  // day where it stopped.
  int32_t spin = 0;
};

// Days since the epoch, turning at 16:00 UTC: second 57599 is still day 0, second 57600 is day 1.
int64_t AdDay(const SandboxCall& c) { return (c.nowSeconds + kUtc8) / 86400; }

// No timer resets the day: the first call that comes through here after midnight does. Handlers
// must therefore call this before they read the day's counts or the spins left.
AdState& AdOf(SandboxCall& c) {
  auto& all = c.kept.Get<std::map<int64_t, AdState>>();
  AdState& s = all[c.account.id];
  const int64_t today = AdDay(c);
  if (s.day != today) {
    s.day = today;
    s.times.clear();
    s.watched.clear();
    s.spinsGiven = 0;
  }
  if (s.spinsGiven == 0) {
    // Set, not added to: unused spins do not carry over. `spinsGiven` keeps a player who has used
    // all five from getting them again the same day.
    DailyOf(c).turnTableTimes = kDailySpins;
    s.spinsGiven = 1;
  }
  return s;
}

Ptr<Award> Make(const std::tuple<int32_t, int32_t, int32_t>& a) {
  return MakeAward(std::get<0>(a), std::get<1>(a), std::get<2>(a));
}

std::string AsText(const std::tuple<int32_t, int32_t, int32_t>& a) {
  return std::to_string(std::get<0>(a)) + "," + std::to_string(std::get<1>(a)) + "," + std::to_string(std::get<2>(a));
}

// The award of a sign-in day: diamonds every fifth day, else gold, then items by turns.
Ptr<SignInAward> DayAward(int32_t day) {
  auto a = MakePtr<SignInAward>();
  // Tested first because days 10, 20 and 30 are even too. Day 10 gives 20 × 2 = 40 diamonds, day
  // 30 gives 120.
  if (day % 5 == 0) {
    a->type = Award::TYPE_DIAMOND;
    a->num = 20 * (day / 5);
  } else if (day % 2 == 0) {
    a->type = Award::TYPE_ITEM;
    a->itemId = day % 4 == 0 ? 114 : 101;
    a->num = 2;
  } else {
    a->type = Award::TYPE_GOLD;
    a->num = 5000 + 500 * day;
  }
  a->vipLevel = day % 7 == 0 ? 3 : 0;
  return a;
}

// The same DayAward fills this calendar and pays the sign-in, so what is shown and what is given
// agree. Day d stands at index d − 1.
Ptr<AdSignInConfig> AdMonth() {
  auto m = MakePtr<AdSignInConfig>();
  m->monthId = 1;
  m->name = "广告签到";
  for (int32_t d = 1; d <= kAdSignDays; ++d) m->award.push_back(DayAward(d));
  return m;
}

// Every gift gets a pack, but only gifts claimed today get a counter, so the second list is empty
// at the start of a day.
std::tuple<std::vector<Ptr<AwardPack>>, std::vector<Ptr<GameITN>>> Gifts(AdState& s) {
  std::vector<Ptr<AwardPack>> packs;
  std::vector<Ptr<GameITN>> counters;
  for (const Gift& g : kGifts) {
    auto p = MakePtr<AwardPack>();
    p->id = g.id;
    for (const auto& a : g.awards) p->awards.push_back(Make(a));
    p->extra = std::to_string(g.limit);
    const int32_t n = s.times[g.id];
    // The limit outranks a watched advert. Gift 3 has a limit of 2: after one claim and a new
    // advert it is claimable, after the second claim it is done.
    p->status = n >= g.limit ? kClaimed : (s.watched[g.id] ? kClaim : kWatch);
    packs.push_back(p);
    if (n > 0) {
      auto t = MakePtr<GameITN>();
      t->id = g.id;
      t->times = n;
      counters.push_back(t);
    }
  }
  return {packs, counters};
}

// Points into the constant table; null for an unknown id, which callers must test before they read
// the limit.
const Gift* GiftOf(int32_t id) {
  for (const Gift& g : kGifts)
    if (g.id == id) return &g;
  return nullptr;
}

const GateDefine* ServedGate(int32_t gateId) {
  // Read once, at the first call, and kept until the program ends, so the returned pointers stay
  // valid and later edits of the table show only after a restart.
  static const std::vector<Ptr<GateDefine>> rows = [] {
    std::string error;
    auto r = ServedItems::ReadTable<GateDefine>(SandboxDefaults::ContentFolder(), error);
    if (!error.empty()) EngineLog::Warn("sandbox adverts: " + error);
    return r;
  }();
  for (const auto& g : rows)
    if (g && g->gateId == gateId) return g.get();
  return nullptr;
}

// "2,0,30;3,0,5000" as awards.
std::vector<Ptr<Award>> AwardsOf(const std::string& text) {
  std::vector<Ptr<Award>> out;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(';', at);
    // The last entry needs no semicolon after it; `at` then becomes size + 1 and ends the loop.
    if (end == std::string::npos) end = text.size();
    int type = 0, item = 0, num = 0;
    // An entry without three leading numbers is dropped silently, so malformed text can yield no
    // awards at all.
    if (std::sscanf(text.substr(at, end - at).c_str(), "%d,%d,%d", &type, &item, &num) == 3)
      out.push_back(MakeAward(type, item, num));
    at = end + 1;
  }
  return out;
}

}  // namespace

void AddAdvertHandlers(GameCalls& calls) {
  // A boss gate's advert award, once a gate, after the gate is cleared.
  calls.On(ReqCareer::kTranscriptAdAward, [](SandboxCall& c, int32_t mode, int32_t gateId, int32_t) {
    const GateDefine* gate = ServedGate(gateId);
    const bool elite = mode == PlayerCareer::MODE_ELITE;
    if (!gate) Refuse(GameCode::kNoTableRow, "没有对应的配置项数据");
    auto& career = c.extra().career;
    if (!career) career = MakePtr<PlayerCareer>();
    // A reference, so the mark added below lands in the player's own record. Each mode has its
    // own, and a gate pays once in each.
    std::string& records = elite ? career->elitelAdRecord : career->normalAdRecord;
    const std::string mark = ";" + std::to_string(gateId);
    // Semicolons on both sides keep gate 1 from matching in ";12"; the one added to the record
    // lets its last entry match.
    if ((records + ";").find(mark + ";") != std::string::npos) Refuse(kNotYet, "奖励已领取");
    auto awards = AwardsOf(elite ? gate->eliteAdBonusInfo : gate->normalAdBonusInfo);
    // Refused before the mark is written, so a gate without awards is not recorded as paid.
    if (awards.empty()) Refuse(kNotYet, "没有可领取的奖励");
    GiveAwards(c, awards);
    records += mark;
    return awards;
  });
  calls.On(ReqSignIn::kQueryAdSignIn, [](SandboxCall& c) {
    AdState& s = AdOf(c);
    return std::make_tuple(AdMonth(), s.signedDay == AdDay(c), s.signCount, std::vector<int32_t>{});
  });
  calls.On(ReqSignIn::kSignInAd, [](SandboxCall& c, int32_t times) {
    AdState& s = AdOf(c);
    // Only the next day in order is accepted: with four signed, `times` must be 5. A resent
    // request fails both the date and the count.
    if (s.signedDay == AdDay(c) || times != s.signCount + 1 || times > kAdSignDays) Refuse(kNotYet, "今天已经签到过了");
    Ptr<SignInAward> day = DayAward(times);
    auto award = MakeAward(day->type, day->itemId, day->num);
    GiveAwards(c, {award});
    s.signCount = times;
    s.signedDay = AdDay(c);
    return award;
  });
  calls.On(ReqPlayerAd::kQueryGift, [](SandboxCall& c) { return Gifts(AdOf(c)); });
  calls.On(ReqPlayerAd::kRecordEveryGiftAd, [](SandboxCall& c, int32_t, int32_t giftId) {
    AdState& s = AdOf(c);
    const Gift* g = GiftOf(giftId);
    // Answers false instead of refusing, and records nothing, for an unknown gift or one at its
    // limit.
    if (!g || s.times[giftId] >= g->limit) return false;
    // A flag, not a count: a second advert before the claim earns nothing more.
    s.watched[giftId] = true;
    return true;
  });
  calls.On(ReqPlayerAd::kReceiveGift, [](SandboxCall& c, int32_t giftId) {
    AdState& s = AdOf(c);
    const Gift* g = GiftOf(giftId);
    if (!g || !s.watched[giftId] || s.times[giftId] >= g->limit) Refuse(kNotYet, "请先观看广告");
    std::vector<Ptr<Award>> awards;
    for (const auto& a : g->awards) awards.push_back(Make(a));
    GiveAwards(c, awards);
    // Uses up the advert, so the next claim needs another one.
    s.watched[giftId] = false;
    ++s.times[giftId];
    // Built after the claim is counted, so the reply shows the new state.
    auto [packs, counters] = Gifts(s);
    return std::make_tuple(awards, packs, counters);
  });
  calls.On(ReqRank::kQueryAdRank, [](SandboxCall& c) {
    // Called for its effect alone: it starts the new day and hands out the spins.
    AdOf(c);
    const std::pair<const char*, int32_t> watchers[] = {{"晨风小铃", 42}, {"樱花糖", 37},   {"观星的猫", 30},
                                                        {"雨伞下", 24},   {"冰湖旅人", 19}, {"糖果铺常客", 12}};
    std::vector<Ptr<AdRank>> list;
    int32_t rank = 1;
    for (const auto& [name, times] : watchers) {
      auto r = MakePtr<AdRank>();
      r->rank = rank;
      r->name = name;
      r->uid = 920000 + rank;
      r->times = times;
      r->award = AsText({Award::TYPE_DIAMOND, 0, 120 - 20 * rank});
      list.push_back(r);
      ++rank;
    }
    return list;
  });
  calls.On(ReqAd::kGetAdLotteryAwards, [](SandboxCall& c) {
    AdOf(c);
    std::vector<std::string> out;
    for (const auto& p : kPrizes) out.push_back(AsText(p));
    return out;
  });
  calls.On(ReqAd::kStartLottery, [](SandboxCall& c) {
    AdState& s = AdOf(c);
    DailyInfo& daily = DailyOf(c);
    if (daily.turnTableTimes < 1) Refuse(kNotYet, "今日抽奖次数已用完，请明天再来");
    // Steps of 3 around 8 prizes visit each once before repeating: 1, 4, 7, 2, 5, 0, 3, 6. The 8
    // here and the 45 degrees below must match the length of kPrizes.
    const int32_t k = (s.spin * 3 + 1) % 8;
    ++s.spin;
    --daily.turnTableTimes;
    auto award = Make(kPrizes[k]);
    GiveAwards(c, {award});
    // A copy taken after the spin is deducted, so the reply carries the number left.
    auto info = MakePtr<DailyInfo>(daily);
    // Prize 1 stops at 315 and prize 7 at 45; the remainder turns prize 0's 360 into 0.
    return std::make_tuple(award, (360 - 45 * k) % 360, info);
  });
}
