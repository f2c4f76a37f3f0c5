// The welfare activities' stand-in: the month's sign-in calendar (a doubled sign-in comes back through the generic
// advert award), the level packs, the seven-day claims, the rank awards, the holiday gifts and the returning
// player's two award parts with the make-up month card. Each player's claims are kept per account.
#include "sandbox/handlers/SignIn.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "api/ReqActivity.h"
#include "api/ReqAd.h"
#include "api/ReqFestivalGift.h"
#include "api/ReqHighRankAwards.h"
#include "api/ReqLevelAwards.h"
#include "api/ReqQuest.h"
#include "api/ReqReback.h"
#include "api/ReqSevenDays.h"
#include "api/ReqSignIn.h"
#include "api/ReqThirtyMinutes.h"
#include "engine/base/Text.h"
#include "model/ActivityRecords.h"
#include "model/GuideRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/ShopRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/PlayerRules.h"

namespace {

// Serves the welfare screens from a Welfare record kept for each account, while the seven-day
// claims live in the player's own state. Queries build award packs whose status is worked out from
// those records. Claims test the same conditions again, mark the part as taken, and then give the
// awards, so a second claim is refused. Query and claim take their awards from the same helpers or
// texts, which keeps the shown pack and the given one alike. FillWelfareWorld supplies the
// activity entries and seven-day state, and a hook after the advert call completes a doubled
// sign-in.
constexpr int32_t kSignNotClaimable = 14001;
// The advert id that the hook at the end compares with the second argument of the advert award
// call.
constexpr int32_t kSignInAdvert = 22;
constexpr int32_t kSignMonthDays = 28;
constexpr int32_t kCardMallId = 61, kCardPrice = 30;
// Both the packs listed and the levels a claim accepts come from here, so a new level needs no
// other change.
constexpr int32_t kLevels[] = {10, 20, 30, 40, 50, 60};
constexpr int32_t kFestivalNotClaimable = 14002;
// A relative path; AddressWebPictures puts the content address in front of it.
constexpr const char* kFestivalPicture = "web/festival.png";

// The festival sign-in's seven days: what each day's row gives.
constexpr const char* kFestivalDays[] = {
    "3,0,20000;0,101,2", "2,0,50",           "1,0,60;0,104,1", "3,0,50000;0,102,2", "2,0,100;0,105,2",
    "0,107,3;3,0,80000", "2,0,200;0,3060,1",
};
// Taken from the table, so the list, the login rows and the claim's upper limit follow when a day
// is added.
constexpr int32_t kFestivalDayCount = int32_t(std::size(kFestivalDays));

// One account's claims. The defaults are the state a new account starts in: twelve days signed,
// the packs of levels 10 and 20 taken, and two festival days claimed.
struct Welfare {
  int32_t signed_ = 12;  // days signed this month
  bool today = false;    // signed today already
  // Days open to a late sign-in; SignDay takes a day out once it is used.
  std::vector<int32_t> makeUp = {};
  std::vector<int32_t> levelsClaimed = {10, 20};
  int32_t sevenStatus = 0b0000011;
  std::vector<int32_t> holidaysClaimed;
  // A set of bits, one for the free part and one for the paid part, so the two can be claimed in
  // either order.
  int32_t rebackStatus = PlayerRebackAwards::TYPE_AWARD_NONE;
  // A value below zero means no card. Zero still counts as having one, as the claims refuse just
  // negative values.
  int32_t cardDays = 12;                    // the make-up month card's days left
  // Each holds the same free and paid bits as the returning player's status.
  int32_t dailyMakeUp = 0, copyMakeUp = 0;  // claimed parts of the make-up screen
  // Online packs by minute: 0 not yet, 1 advert to watch, 2 received, 3 ready to receive.
  std::map<int32_t, int32_t> online = {{10, 2}, {30, 1}, {60, 0}, {90, 0}, {120, 0}};
  // The festival sign-in: days claimed, and whether today's day has been claimed.
  int32_t festivalDays = 2;
  // Blocks the next day's claim until it is cleared, because festivalDays has already moved on by
  // then.
  bool festivalToday = false;
};

// The first use for an account creates its record with the defaults. References into a std::map
// stay valid while other accounts are added, so handlers can hold on to the result.
Welfare& Of(SandboxCall& c) {
  auto& all = c.kept.Get<std::map<int64_t, Welfare>>();
  return all[c.account.id];
}

// Works out a day's award from the day number alone, so the calendar, the claim and the answer
// agree without storing it. The kind repeats every four days: day 4 gives 24 diamonds, day 8 gives
// 28.
Ptr<SignInAward> Day(int32_t day) {
  auto a = MakePtr<SignInAward>();
  switch (day % 4) {
    case 0:
      a->type = Award::TYPE_DIAMOND, a->num = 20 + day;
      break;
    case 1:
      // The gold grows by 5000 with each full seven days: day 5 gives 5000, day 9 gives 10000.
      a->type = Award::TYPE_GOLD, a->num = 5000 * (1 + day / 7);
      break;
    case 2:
      a->type = Award::TYPE_ITEM, a->itemId = 101, a->num = 2;
      break;
    default:
      a->type = Award::TYPE_PLAYER_ENERGY, a->num = 30;
      break;
  }
  // Marks each fifth day with VIP level 3 and the rest with 0.
  a->vipLevel = day % 5 == 0 ? 3 : 0;
  return a;
}

// Lists the days in order from 1, so day d is at index d - 1.
Ptr<SignInConfig> Month() {
  auto c = MakePtr<SignInConfig>();
  c->monthId = 12;
  c->name = "十二月签到";
  for (int32_t d = 1; d <= kSignMonthDays; ++d) c->award.push_back(Day(d));
  return c;
}

// The pack for level 30 is 60 diamonds, 30000 gold and item 3060. The items come on top of the
// scaled amounts at levels 30 and 40.
std::vector<Ptr<Award>> LevelPack(int32_t level) {
  std::vector<Ptr<Award>> out = {MakeAward(Award::TYPE_DIAMOND, 0, level * 2),
                                 MakeAward(Award::TYPE_GOLD, 0, level * 1000)};
  if (level == 30) out.push_back(MakeAward(Award::TYPE_ITEM, 3060, 1));
  if (level == 40) out.push_back(MakeAward(Award::TYPE_ITEM, 102, 5));
  return out;
}

// Day 7 gives 35000 gold and 70 diamonds, with item 3070 on top.
std::vector<Ptr<Award>> SevenPack(int32_t day) {
  std::vector<Ptr<Award>> out = {MakeAward(Award::TYPE_GOLD, 0, 5000 * day),
                                 MakeAward(Award::TYPE_DIAMOND, 0, 10 * day)};
  if (day == 7) out.push_back(MakeAward(Award::TYPE_ITEM, 3070, 1));
  return out;
}

Ptr<AwardPack> PackOf(int32_t id, int32_t status, std::vector<Ptr<Award>> awards, std::string name = {}) {
  auto p = MakePtr<AwardPack>();
  p->id = id;
  p->status = status;
  p->awards = std::move(awards);
  p->name = std::move(name);
  return p;
}

// Award texts are "type,item,count" parts joined by semicolons, as Parse reads them. This one
// belongs to the free claim, the next to the claim that needs the make-up card.
constexpr const char* kMoreAwards = "2,0,300;0,101,10;3,0,50000";
constexpr const char* kLessAwards = "2,0,600;0,102,5;0,3060,1";

// Just the status comes from the account; the rest is fixed. It is built anew for each answer, so
// after a claim it must be called once the bit is set.
Ptr<PlayerRebackAwards> Reback(const Welfare& w) {
  auto r = MakePtr<PlayerRebackAwards>();
  r->freeDays = 7;
  r->vipDays = 12;
  r->status = w.rebackStatus;
  r->moreAwards = kMoreAwards;
  r->lessAwards = kLessAwards;
  return r;
}

// The card's entry, sent along with both the returning player's screen and the make-up screen.
Ptr<Mall> CardMall() {
  auto m = MakePtr<Mall>();
  m->mallId = kCardMallId;
  m->cost = kCardPrice;
  m->name = "补领月卡";
  return m;
}

// Reads an award text into awards. For "3,0,20000;0,101,2" the first part ends at position 9 and
// the second starts at 10. Empty text gives an empty list, and a semicolon at the end adds
// nothing.
std::vector<Ptr<Award>> Parse(const std::string& text) {
  std::vector<Ptr<Award>> out;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(';', at);
    const std::string part = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    int t = 0, i = 0, n = 0;
    // A part that does not yield three numbers is skipped and the reading goes on with the next.
    if (std::sscanf(part.c_str(), "%d,%d,%d", &t, &i, &n) == 3) out.push_back(MakeAward(t, i, n));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return out;
}

constexpr const char* kMakeUpDailyFree = "3,0,20000;0,101,3";
constexpr const char* kMakeUpDailyCard = "2,0,80;0,102,2";
constexpr const char* kMakeUpCopyFree = "3,0,30000;0,117,2";
constexpr const char* kMakeUpCopyCard = "2,0,120;0,118,2";

// Full hours give diamonds, the other times gold: 60 minutes bring 30 diamonds, while 90 minutes
// bring 18000 gold.
std::vector<Ptr<Award>> OnlinePack(int32_t minute) {
  return {MakeAward(minute % 60 == 0 ? Award::TYPE_DIAMOND : Award::TYPE_GOLD, 0,
                    minute % 60 == 0 ? minute / 2 : minute * 200)};
}

Ptr<PlayerSecondAward> MakeUpRecord(SandboxCall& c, const Welfare& w) {
  auto s = MakePtr<PlayerSecondAward>();
  s->normaAward = kMakeUpDailyFree;
  s->normalExtralAward = kMakeUpDailyCard;
  s->normalType = w.dailyMakeUp;
  s->copyAward = kMakeUpCopyFree;
  s->copyExtralAward = kMakeUpCopyCard;
  // Below level 25 the second part is reported as -1 instead of its claimed bits; the claim
  // handler refuses it at the same level.
  s->copyType = c.player().level >= 25 ? w.copyMakeUp : -1;
  return s;
}

// Signs today or a late day and gives the award times over. A refused day changes nothing, since
// both tests come before the first write.
void SignDay(SandboxCall& c, Welfare& w, int32_t day, int times) {
  // Today's day is the one after those signed, and just once. With 12 signed, day 13 is accepted;
  // day 14 is then refused because today is already set.
  const bool isToday = day == w.signed_ + 1 && !w.today;
  const bool isMakeUp = std::find(w.makeUp.begin(), w.makeUp.end(), day) != w.makeUp.end();
  if (!isToday && !isMakeUp) Refuse(kSignNotClaimable, "今日已签到");
  if (isToday) {
    w.today = true;
    ++w.signed_;
  } else {
    // A late day leaves the count of signed days alone, or the day expected next would move.
    std::erase(w.makeUp, day);
  }
  const Ptr<SignInAward> a = Day(day);
  GiveAwards(c, {MakeAward(a->type, a->itemId, a->num * times)});
}

}  // namespace

// Puts the content address before picture paths that begin with "web/", in the two activities that
// show web pictures. Other entries pass through unchanged, and so does a finished address on a
// second call, as long as the content address does not itself begin with "web/".
void AddressWebPictures(SandboxCall& c) {
  for (const Ptr<ActivityControl>& a : c.extra().activityList) {
    if (!a || (a->id != ActivityControl::TYPE_节日福利 && a->id != ActivityControl::TYPE_宣传公告)) continue;
    std::string out;
    for (const std::string& entry : Text::Split(a->description, ',')) {
      if (!out.empty()) out += ",";
      out += entry.starts_with("web/") ? c.contentUrl + entry : entry;
    }
    a->description = out;
  }
}

// The red point is 1 while today's sign-in is open. A doubled sign-in clears it as well, because
// the advert hook sets the same flag.
void ApplyWelfareRedPoints(SandboxCall& c, RedPointInfo& info) { info.hasSignIn = Of(c).today ? 0 : 1; }

// Appends its activity rows without looking for earlier ones, so it must run once for a given
// state, or the rows would be listed twice.
void FillWelfareWorld(PlayerExtra& extra, int32_t level) {
  struct Row {
    int32_t id;
    const char* name;
    int32_t vorder;
  };
  constexpr Row kRows[] = {{ActivityControl::DAILY_SIGN_IN, "每日签到", 1},
                           {ActivityControl::SEVEN_DAYS, "七日登录", 2},
                           {ActivityControl::LEVEL_AWARD, "等级礼包", 3},
                           {ActivityControl::HIGH_RANK_AWARDS, "排行奖励", 4},
                           {ActivityControl::FESTIVAL_GIFT, "节日礼物", 5},
                           {28, "回归奖励", 6},
                           {101, "任务补领", 7},
                           {ActivityControl::TYPE_节日福利, "节日签到", 8}};
  for (const Row& r : kRows) {
    auto a = MakePtr<ActivityControl>();
    a->id = r.id;
    a->name = r.name;
    a->isActive = true;
    a->vorder = r.vorder;
    a->vtype = 1;
    if (r.id == ActivityControl::TYPE_节日福利) a->description = kFestivalPicture;
    extra.activityList.push_back(a);
  }
  // The festival sign-in's rows come with the login snapshot, among the activities' award definitions.
  if (extra.fullActivityInfo)
    for (int32_t day = 1; day <= kFestivalDayCount; ++day) {
      auto row = MakePtr<AwardConfig>();
      row->type = AwardConfig::TYPE_节日活动;
      // The day number serves as the subtype, the same number the festival claim receives.
      row->subType = day;
      row->lootInfo = kFestivalDays[day - 1];
      extra.fullActivityInfo->list.push_back(row);
    }
  // Nobody starts as a returning player: a journey that wants one sets returnBackType 0.
  extra.returnBackType = -1;
  (void)level;
  // An existing record is kept but its two values are set again. With three days reached and the
  // bits of days 1 and 2 set, day 3 is the one open.
  if (!extra.sevenDays) extra.sevenDays = MakePtr<SevenDays>();
  extra.sevenDays->dayMax = 3;
  extra.sevenDays->status = 0b0000011;
}

// Registers the queries and claims in pairs. When a condition changes in one, the other must
// follow, or a pack would be shown as open and then refused.
void AddSignInHandlers(GameCalls& calls) {
  calls.On(ReqActivity::kQueryFestivalAward, [](SandboxCall& c) {
    Welfare& w = Of(c);
    c.player();
    std::vector<Ptr<AwardPack>> packs;
    for (int32_t day = 1; day <= kFestivalDayCount; ++day) {
      // With two days claimed and today's still open, days 1 and 2 are taken, day 3 can be claimed
      // and days 4 to 7 cannot.
      const int32_t status = day <= w.festivalDays                           ? Award::ALEADY_GET
                             : day == w.festivalDays + 1 && !w.festivalToday ? Award::CAN_GET
                                                                             : Award::CANNOT_GET;
      packs.push_back(PackOf(day, status, Parse(kFestivalDays[day - 1])));
    }
    return packs;
  });
  calls.On(ReqActivity::kGetAward, [](SandboxCall& c, int32_t subType) {
    Welfare& w = Of(c);
    c.player();
    // Days are claimed strictly in order, one at a time. The upper limit is needed once all seven
    // are claimed: day 8 would then be next, and it has no row in the table.
    if (subType != w.festivalDays + 1 || w.festivalToday || subType > kFestivalDayCount)
      Refuse(kFestivalNotClaimable, "今天的节日签到已领取");
    ++w.festivalDays;
    w.festivalToday = true;
    auto awards = Parse(kFestivalDays[subType - 1]);
    GiveAwards(c, awards);
    return awards;
  });
  calls.On(ReqSignIn::kQuerySignIn, [](SandboxCall& c) {
    Welfare& w = Of(c);
    c.player();
    return std::tuple(Month(), w.today, w.signed_, w.makeUp);
  });
  calls.On(ReqSignIn::kSignIn, [](SandboxCall& c, int32_t day, int64_t recordId) {
    Welfare& w = Of(c);
    // A nonzero record id doubles the award.
    SignDay(c, w, day, recordId != 0 ? 2 : 1);
    // The award is worked out again for the answer; Day gives the same result for the same number,
    // so the answer matches what was given.
    const Ptr<SignInAward> a = Day(day);
    return MakeAward(a->type, a->itemId, a->num * (recordId != 0 ? 2 : 1));
  });
  calls.On(ReqLevelAwards::kQuery, [](SandboxCall& c) {
    Welfare& w = Of(c);
    const int32_t level = c.player().level;
    std::vector<Ptr<AwardPack>> packs;
    for (int32_t l : kLevels) {
      // Claimed is tested before the level, so a taken pack is shown as taken whatever the
      // player's level.
      const bool claimed = std::find(w.levelsClaimed.begin(), w.levelsClaimed.end(), l) != w.levelsClaimed.end();
      packs.push_back(PackOf(l,
                             claimed      ? Award::ALEADY_GET
                             : level >= l ? Award::CAN_GET
                                          : Award::CANNOT_GET,
                             LevelPack(l)));
    }
    return packs;
  });
  calls.On(ReqLevelAwards::kReceiveAward, [](SandboxCall& c, int32_t level) {
    Welfare& w = Of(c);
    // Without this test a level outside the table would get a pack too, as LevelPack makes one for
    // any number.
    const bool known = std::find(std::begin(kLevels), std::end(kLevels), level) != std::end(kLevels);
    if (!known || c.player().level < level ||
        std::find(w.levelsClaimed.begin(), w.levelsClaimed.end(), level) != w.levelsClaimed.end())
      Refuse(kSignNotClaimable, "等级礼包不可领取");
    w.levelsClaimed.push_back(level);
    auto awards = LevelPack(level);
    GiveAwards(c, awards);
    return awards;
  });
  // The seven days' packs with their states: claimed by the record's bits, open up to the days logged in.
  calls.On(ReqSevenDays::kQuery, [](SandboxCall& c) {
    PlayerExtra& extra = c.extra();
    const int32_t status = extra.sevenDays ? extra.sevenDays->status : 0;
    const int32_t dayMax = extra.sevenDays ? extra.sevenDays->dayMax : 0;
    std::vector<Ptr<AwardPack>> packs;
    for (int32_t day = 1; day <= 7; ++day)
      packs.push_back(PackOf(day,
                             (status >> (day - 1) & 1) ? Award::ALEADY_GET
                             : day <= dayMax           ? Award::CAN_GET
                                                       : Award::CANNOT_GET,
                             SevenPack(day)));
    return std::make_tuple(packs, int32_t{0});
  });
  calls.On(ReqSevenDays::kReceiveAward, [](SandboxCall& c, int32_t day, int32_t recordId) {
    PlayerExtra& extra = c.extra();
    if (!extra.sevenDays) extra.sevenDays = MakePtr<SevenDays>();
    SevenDays& s = *extra.sevenDays;
    // The range is tested first, so the shift below works with 0 to 6. Day n is bit n - 1, so a
    // status of 0b0000011 means days 1 and 2 are taken.
    if (day < 1 || day > 7 || day > s.dayMax || (s.status >> (day - 1) & 1)) Refuse(kSignNotClaimable, "还不能领取");
    s.status |= 1 << (day - 1);
    auto awards = SevenPack(day);
    // Doubled before giving, so the answer and the player's gain show the same amounts.
    if (recordId != 0)
      for (auto& a : awards) a->num *= 2;
    GiveAwards(c, awards);
    // The answer holds a copy and does not share the player's own record.
    auto copy = MakePtr<SevenDays>(s);
    return std::tuple(awards, copy);
  });
  calls.On(ReqHighRankAwards::kQuery, [](SandboxCall& c) {
    c.player();
    std::vector<Ptr<AwardPack>> packs;
    // The last two digits of the id divide the award: 10101 gives 2000 / 2 = 1000 diamonds and
    // 50000 gold, 10410 gives 2000 / 11 = 181 diamonds and 9090 gold.
    for (int32_t id : {10101, 10203, 10410, 20101, 20210, 40101, 80105})
      packs.push_back(PackOf(id, Award::CANNOT_GET,
                             {MakeAward(Award::TYPE_DIAMOND, 0, 2000 / (id % 100 + 1)),
                              MakeAward(Award::TYPE_GOLD, 0, 100000 / (id % 100 + 1))}));
    return packs;
  });
  calls.On(ReqFestivalGift::kQuery, [](SandboxCall& c) {
    Welfare& w = Of(c);
    c.player();
    std::vector<Ptr<AwardPack>> packs;
    for (int32_t id : {3, 5, 1}) {
      const bool claimed = std::find(w.holidaysClaimed.begin(), w.holidaysClaimed.end(), id) != w.holidaysClaimed.end();
      // Gift 5 is the one that can be claimed; the other two are shown as closed.
      const int32_t status = claimed ? Award::ALEADY_GET : id == 5 ? Award::CAN_GET : Award::CANNOT_GET;
      packs.push_back(
          PackOf(id, status, {MakeAward(Award::TYPE_DIAMOND, 0, 100), MakeAward(Award::TYPE_ITEM, 101, 5)}));
    }
    return packs;
  });
  calls.On(ReqFestivalGift::kReceiveAward, [](SandboxCall& c, int32_t id) {
    Welfare& w = Of(c);
    if (id != 5 || std::find(w.holidaysClaimed.begin(), w.holidaysClaimed.end(), id) != w.holidaysClaimed.end())
      Refuse(kSignNotClaimable, "节日礼物不可领取");
    w.holidaysClaimed.push_back(id);
    // The same awards as in the query above; change both together.
    std::vector<Ptr<Award>> awards = {MakeAward(Award::TYPE_DIAMOND, 0, 100), MakeAward(Award::TYPE_ITEM, 101, 5)};
    GiveAwards(c, awards);
    return awards;
  });
  calls.On(ReqReback::kQueryRebackAwards, [](SandboxCall& c) {
    Welfare& w = Of(c);
    c.player();
    return std::tuple(Reback(w), w.cardDays, CardMall());
  });
  calls.On(ReqReback::kGetRebackAwards, [](SandboxCall& c, int32_t type) {
    Welfare& w = Of(c);
    c.player();
    const bool free = type == PlayerRebackAwards::GET_TYPE_70;
    // Each claim type has its own bit, so taking the free part leaves the paid part open and the
    // other way round.
    const int32_t bit = free ? PlayerRebackAwards::TYPE_AWARD_FREE : PlayerRebackAwards::TYPE_AWARD_PAY;
    if ((type != PlayerRebackAwards::GET_TYPE_70 && type != PlayerRebackAwards::GET_TYPE_30) || (w.rebackStatus & bit))
      Refuse(kSignNotClaimable, "回归奖励已领取");
    // Just the paid part needs the card, and a card with 0 days left still passes.
    if (!free && w.cardDays < 0) Refuse(kSignNotClaimable, "需要补领月卡");
    w.rebackStatus |= bit;
    auto awards = Parse(free ? kMoreAwards : kLessAwards);
    GiveAwards(c, awards);
    return std::tuple(Reback(w), awards);
  });
  calls.On(ReqQuest::kReceiveSecondAward, [](SandboxCall& c) {
    Welfare& w = Of(c);
    c.player();
    return std::tuple(MakeUpRecord(c, w), w.cardDays, CardMall());
  });
  calls.On(ReqQuest::kGetSecondAward, [](SandboxCall& c, int32_t type) {
    Welfare& w = Of(c);
    // Types 0 and 1 are the daily part, free and with the card; 2 and 3 are the copy part in the
    // same order.
    const bool daily = type == 0 || type == 1, card = type == 1 || type == 3;
    if (type < 0 || type > 3) Refuse(kSignNotClaimable, "补领类型错误");
    // A reference into the account's record, so setting the bit below marks the chosen part as
    // claimed.
    int32_t& claimed = daily ? w.dailyMakeUp : w.copyMakeUp;
    const int32_t bit = card ? PlayerRebackAwards::TYPE_AWARD_PAY : PlayerRebackAwards::TYPE_AWARD_FREE;
    if ((claimed & bit) || (card && w.cardDays < 0) || (!daily && c.player().level < 25))
      Refuse(kSignNotClaimable, "奖励已补领");
    claimed |= bit;
    auto awards =
        Parse(daily ? (card ? kMakeUpDailyCard : kMakeUpDailyFree) : (card ? kMakeUpCopyCard : kMakeUpCopyFree));
    GiveAwards(c, awards);
    return std::tuple(MakeUpRecord(c, w), awards);
  });
  calls.On(ReqThirtyMinutes::kQuery, [](SandboxCall& c) {
    Welfare& w = Of(c);
    c.player();
    std::vector<Ptr<AwardPack>> packs;
    // The map is ordered by minute, so the packs come out from the shortest time to the longest.
    for (auto [minute, status] : w.online)
      packs.push_back(PackOf(minute, status, OnlinePack(minute), "在线" + std::to_string(minute) + "分钟"));
    return std::tuple(packs, int32_t{75});
  });
  calls.On(ReqThirtyMinutes::kRecordPlayerAdRecord, [](SandboxCall& c, int32_t minute, int32_t) {
    Welfare& w = Of(c);
    auto it = w.online.find(minute);
    // Just a pack waiting for its advert moves on, from 1 to 3. An unknown minute or another state
    // answers false and is not refused with a code.
    if (it == w.online.end() || it->second != 1) return false;
    it->second = 3;
    return true;
  });
  calls.On(ReqThirtyMinutes::kReceiveAward, [](SandboxCall& c, int32_t minute) {
    Welfare& w = Of(c);
    auto it = w.online.find(minute);
    if (it == w.online.end() || it->second != 3) Refuse(kSignNotClaimable, "在线奖励不可领取");
    // Moves from ready to received before the awards are given, so the same pack cannot be claimed
    // again.
    it->second = 2;
    auto awards = OnlinePack(minute);
    GiveAwards(c, awards);
    auto record = MakePtr<ThirtyMinutes>();
    record->playerId = c.player().playerId;
    record->minuteMax = 75;
    return std::tuple(awards, record);
  });
  // A doubled sign-in: the advert's generic award counts as the day's sign-in.
  calls.After([](SandboxCall& c, const std::string& function, const std::string& args) {
    // The hook is not tied to one call, so the others are turned away here.
    if (function != ReqAd::kGetSeeAdSuccessAward.kName) return;
    // With exceptions switched off, text that is no valid JSON gives a value that is no array, and
    // the next line drops it.
    const nlohmann::json a = nlohmann::json::parse(args, nullptr, false);
    if (!a.is_array() || a.size() < 2 || a[1] != kSignInAdvert) return;
    Welfare& w = Of(c);
    // Marks the day as signed without giving an award, since the advert call has its own. The test
    // keeps a second advert on the same day from counting another day.
    if (!w.today) {
      w.today = true;
      ++w.signed_;
    }
  });
}
