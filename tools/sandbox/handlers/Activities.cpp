// The activities' stand-in: the activity center's record and its claims (funds, total recharge and spending,
// exchange, the VIP daily gift, recharge feedback and sign-in, the period's role), advert records and tickets,
// the direct-purchase groups and the limited-time packages with their count-downs on the server clock. Packages
// are paid through the order road; the order's extra text tells what was bought.
#include "sandbox/handlers/Activities.h"

#include <algorithm>
#include <map>
#include <vector>

#include "api/PushDefault.h"
#include "api/ReqActivity.h"
#include "api/ReqAd.h"
#include "api/ReqInvitationCode.h"
#include "api/ReqOrder.h"
#include "api/ReqPack.h"
#include "engine/base/Text.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/RechargeRecords.h"
#include "model/ShopRecords.h"
#include "model/SocialRecords.h"
#include "model/SuperPvpRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/PlayerRules.h"

namespace {

constexpr int32_t kTicket = 88;
constexpr int32_t kFundPrice = 1000;
// Shared by the role package, the period's role row and kUpdateSubType, which have to name the
// same role.
constexpr int32_t kPeriodRole = 7;
// The activities' period: 2026-12-01 to 2027-02-28 at UTC+8.
constexpr int64_t kPeriodStart = 1796054400000, kPeriodEnd = 1803830400000;
constexpr int32_t kLimitSeconds = 3 * 86400 + 5 * 3600;

struct ActivityRow {
  int32_t id;
  const char* name;
  const char* description;
  int32_t vorder;
};

// The center's activities in the list that the login reply carries. The direct-purchase offer (27, "直购礼包",
// "超值礼包限时直购，每档礼包都有购买次数") is listed by a journey that wants it; listed, the center that greets the
// player in the hall opens on it.
constexpr ActivityRow kCenter[] = {
    {ActivityControl::TYPE_开服基金, "开服基金", "购买基金后升级即可领取大量钻石", 2},
    {ActivityControl::TYPE_充值有礼, "充值有礼", "活动期间累计充值达到档位即可领取奖励", 3},
    {ActivityControl::TYPE_充值福利, "月卡福利", "购买月卡，每天都能领取钻石", 4},
    {ActivityControl::TYPE_VIP福利, "VIP福利", "每天领取VIP专属礼包", 5},
    {ActivityControl::TYPE_消费返利, "消费返利", "活动期间累计消费钻石即可领取返利", 6},
    {ActivityControl::TYPE_节日活动, "樱花兑换", "[956A44]关卡中会掉落樱花花瓣，收集花瓣兑换好礼[-]", 7},
    {ActivityControl::TYPE_充值回馈, "充值回馈", "单笔充值达到档位即可领取回馈奖励", 8},
    {ActivityControl::TYPE_充值登陆, "天天有礼", "连续每天充值即可领取对应天数的奖励", 9},
    {ActivityControl::TYPE_橙色角色, "本期新角色", "本期橙色角色登场", 10},
    {ActivityControl::TYPE_掉落翻倍, "掉落翻倍", "活动期间关卡掉落翻倍", 11},
    {ActivityControl::TYPE_邀请奖励, "师徒邀请", "邀请新朋友拜师，一起成长领好礼", 12},
    {ActivityControl::TYPE_仙境礼包, "仙境礼包", "每件宝物只能抽中一次，抽完可以刷新奖池", 13},
    {ActivityControl::TYPE_人间礼包, "人间礼包", "奖池中的宝物可以反复抽取", 14},
};

// Packs awards into the text form kept in the config rows: {{2, 0, 300}, {0, 104, 5}} becomes
// "2,0,300;0,104,5". ParseAwards is the way back, so separators and field order must change in
// both together.
std::string AwardText(std::initializer_list<std::tuple<int32_t, int32_t, int32_t>> awards) {
  std::string out;
  for (auto [type, id, num] : awards) {
    if (!out.empty()) out += ";";
    out += std::to_string(type) + "," + std::to_string(id) + "," + std::to_string(num);
  }
  return out;
}

// What a row's fields mean depends on its type. For funds, recharge and spending, subType is the
// level to reach and loot the reward. For an exchange rule, subType is the trade's id, loot is the
// cost, num is how often it may be done and random holds the goods received.
Ptr<AwardConfig> Config(int32_t type, int32_t subType, std::string loot, std::string num = {},
                        std::string random = {}) {
  auto c = MakePtr<AwardConfig>();
  c->type = type;
  c->subType = subType;
  c->lootInfo = std::move(loot);
  c->numInfo = std::move(num);
  c->randomLootInfo = std::move(random);
  return c;
}

// Parts with fewer than three fields are skipped and a field that is not a number counts as 0.
// Each call builds new Award objects, so a caller may change them, as the draw pool does, without
// touching the text they came from.
std::vector<Ptr<Award>> ParseAwards(const std::string& text) {
  std::vector<Ptr<Award>> out;
  for (const std::string& part : Text::Split(text, ';')) {
    const auto f = Text::Split(part, ',');
    if (f.size() < 3) continue;
    out.push_back(MakeAward(Text::ParseInt(f[0]).value_or(0), Text::ParseInt(f[1]).value_or(0),
                            Text::ParseInt(f[2]).value_or(0)));
  }
  return out;
}

// Fills the player's activity record on first use, with the level and VIP level held at that
// moment, and afterwards hands out the same object. The extra record keeps ownership, so changes
// made through the reference are what the handlers returning fullActivityInfo send.
FullActivityInfo& Info(SandboxCall& c) {
  PlayerExtra& extra = c.extra();
  if (!extra.fullActivityInfo) FillActivityWorld(extra, c.player().level, c.player().vipLevel);
  return *extra.fullActivityInfo;
}

// Copies the claim state into the smaller record that most claims answer with. It is a snapshot,
// so a handler has to record the claim in info before calling this, or the reply still shows the
// level as open.
Ptr<PlayerActivity> ActivityOf(const FullActivityInfo& info) {
  auto a = MakePtr<PlayerActivity>();
  a->totalCharge = info.totalCharge;
  a->totalCost = info.totalCost;
  a->receiveExchange = info.receiveExchange;
  a->roleId = info.roleId;
  a->receiveChargeLevels = info.receiveChargeLevels;
  a->receiveCostLevels = info.receiveCostLevels;
  return a;
}

// Finds the row that a requested level or trade id names, and refuses the call when there is none.
// That happens before the caller has changed anything. The pointer belongs to info.list and holds
// only while that row stays in the list.
const AwardConfig* Level(const FullActivityInfo& info, int32_t type, int32_t level) {
  for (const Ptr<AwardConfig>& a : info.list)
    if (a->type == type && a->subType == level) return a.get();
  Refuse(GameCode::kNothingToTake, "no such level");
}

bool Holds(const std::vector<int32_t>& list, int32_t v) { return std::find(list.begin(), list.end(), v) != list.end(); }

// ---- what each player has bought and is offered ----

struct Mentor {
  // Empty means that no master is bound yet; kBindTeacher, kQueryMentorInfo and
  // kGetTeacherContactContent all test for that.
  std::string teacher;
  std::string contact = "徒儿们，每天记得来小屋浇花哦！";
  std::vector<Ptr<AwardPack>> invitations, graduations;
};

struct Offers {
  Mentor mentor;
  // In fairyPool the sign of num is state: a prize already drawn has its num negated, so 300
  // becomes -300, and a refresh turns it positive again. The entries of peoplePool keep their num,
  // since its prizes can repeat.
  std::vector<Ptr<Award>> fairyPool, peoplePool;
  int32_t fairyCount = 0, peopleCount = 0;
  std::vector<Ptr<AwardPack>> feedback, signIn;
  // Purchase counters, one for each package id bought, raised by Count when an order is paid. They
  // start empty and are sent beside the package lists.
  std::vector<Ptr<GameITN>> direct, limited;
  std::vector<Ptr<CountDownTimes>> countDowns;
};

// The record ids of advert views and of spent advert tickets, each counting on from its own first.
struct AdRecordIds {
  // The high halves, 7 and 9, keep the two series apart, and the cast to int64_t before the shift
  // is needed because the values do not fit 32 bits. The counters are held once by type in c.kept,
  // not by account as Offers are.
  int64_t view = (int64_t{7} << 32) + 1001;
  int64_t ticket = (int64_t{9} << 32) + 2001;
};

// Serves the mentor awards as well as the recharge feedback and sign-in. The extra text differs by
// use: for graduations it is the level needed, which kBindTeacher parses and the graduation claim
// compares as text; for sign-in it is a progress such as "30/60".
Ptr<AwardPack> MentorPack(int32_t id, int32_t status, std::string extra, std::string awards) {
  auto p = MakePtr<AwardPack>();
  p->id = id;
  p->status = status;
  p->extra = std::move(extra);
  p->awards = ParseAwards(awards);
  return p;
}

// Gives the account's own offers, seeding them on the first call only; try_emplace reports through
// fresh whether the entry is new. References into a std::map stay valid when other accounts are
// added, so a handler can hold the result for its whole call.
Offers& OffersOf(SandboxCall& c) {
  auto [it, fresh] = c.kept.Get<std::map<int64_t, Offers>>().try_emplace(c.account.id);
  Offers& o = it->second;
  if (fresh) {
    // The order of the entries matters: kDraw picks by position, so moving or adding a prize
    // changes the sequence that a player draws.
    o.fairyPool = ParseAwards(AwardText(
        {{2, 0, 300}, {0, 104, 5}, {8, 3050, 1}, {3, 0, 100000}, {0, 107, 3}, {11, 4, 1}, {0, 3071, 10}, {0, 110, 2}}));
    o.peoplePool = ParseAwards(AwardText(
        {{3, 0, 50000}, {0, 101, 5}, {0, 102, 3}, {2, 0, 50}, {0, 103, 10}, {0, 105, 2}, {4, 0, 60}, {0, 108, 2}}));
    // The three packs start out taken, claimable and locked, so that each state can be seen at
    // once. Their ids 1, 3 and 5 are the counts that kReceiveStudentFinishAwards is called with.
    o.mentor.invitations = {MentorPack(1, Award::ALEADY_GET, "", AwardText({{2, 0, 100}})),
                            MentorPack(3, Award::CAN_GET, "", AwardText({{2, 0, 300}, {0, 105, 2}})),
                            MentorPack(5, Award::CANNOT_GET, "", AwardText({{2, 0, 500}, {11, 2, 1}}))};
    // All start locked, and binding a master opens those whose level the player has reached.
    o.mentor.graduations = {MentorPack(1, Award::CANNOT_GET, "20", AwardText({{3, 0, 50000}})),
                            MentorPack(2, Award::CANNOT_GET, "40", AwardText({{2, 0, 200}, {0, 104, 2}})),
                            MentorPack(3, Award::CANNOT_GET, "60", AwardText({{2, 0, 500}, {0, 107, 3}}))};
    o.feedback = {MentorPack(60, Award::ALEADY_GET, "0", AwardText({{3, 0, 20000}, {0, 101, 2}})),
                  MentorPack(300, Award::CAN_GET, "1", AwardText({{2, 0, 60}, {0, 104, 3}})),
                  MentorPack(680, Award::CANNOT_GET, "0", AwardText({{2, 0, 150}, {11, 2, 1}}))};
    o.signIn = {MentorPack(1, Award::ALEADY_GET, "60/60", AwardText({{3, 0, 30000}})),
                MentorPack(2, Award::CAN_GET, "60/60", AwardText({{2, 0, 80}, {0, 103, 10}})),
                MentorPack(3, Award::CANNOT_GET, "30/60", AwardText({{0, 105, 2}, {11, 3, 1}}))};
    // The end times are fixed when the account's offers are first asked for and do not move with
    // later queries. The server clock is in seconds while the end times are in milliseconds.
    const int64_t now = c.nowSeconds * 1000;
    for (auto [id, type, days] :
         {std::tuple{0, MallRmbConfig::TYPE_GOLD, 3}, std::tuple{0, MallRmbConfig::TYPE_UPGRADE_ROLE, 2},
          std::tuple{31, MallRmbConfig::TYPE_EXCLUSIVE_GIFT, 2}}) {
      auto cd = MakePtr<CountDownTimes>();
      cd->id = id;
      cd->type = type;
      // The remainder drops the whole days of kLimitSeconds and keeps its 5 hours, or 18000
      // seconds. An offer with days = 2 therefore ends 2 days and 5 hours after the seeding.
      cd->endTime = std::to_string(now + days * kDayMs + int64_t(kLimitSeconds % 86400) * 1000);
      o.countDowns.push_back(cd);
    }
  }
  return o;
}

Ptr<MallRmbConfig> Package(int32_t id, int32_t type, int32_t price, int32_t times, int32_t sort, std::string award) {
  auto m = MakePtr<MallRmbConfig>();
  m->id = id;
  m->type = type;
  m->price = price;
  m->times = times;
  m->sort = sort;
  m->mallId = 100 + id;
  m->award = std::move(award);
  return m;
}

// Builds the groups anew on every call, so nothing changed in a reply carries over. Package ids
// have to be unique across all groups, since FindDirect takes the first match. Each group's price
// range spans its cheapest and dearest package, as 6 to 30 does for prices 6, 12 and 30.
std::vector<Ptr<GiftConfigType>> DirectGroups() {
  auto group = [](int32_t id, const char* name, int32_t from, int32_t to, int32_t sort,
                  std::vector<Ptr<MallRmbConfig>> packages) {
    auto g = MakePtr<GiftConfigType>();
    g->id = id;
    g->presentation = name;
    g->startPrice = from;
    g->endPrice = to;
    g->sort = sort;
    g->display = 1;
    g->mallRmbConfigs = std::move(packages);
    return g;
  };
  return {group(1, "新手成长礼包", 6, 30, 1,
                {Package(1, 1, 6, 1, 1, AwardText({{2, 0, 60}, {0, 104, 2}})),
                 Package(2, 1, 12, 2, 2, AwardText({{2, 0, 120}, {3, 0, 50000}})),
                 Package(3, 1, 30, 3, 3, AwardText({{2, 0, 300}, {0, 107, 5}, {11, 4, 1}}))}),
          group(2, "周末狂欢礼包", 18, 68, 2,
                {Package(4, 1, 18, 1, 1, AwardText({{2, 0, 180}, {0, 108, 3}})),
                 Package(5, 1, 68, 1, 2, AwardText({{2, 0, 680}, {0, 109, 5}}))}),
          group(3, "灵宠伙伴礼包", 30, 98, 3,
                {Package(6, 1, 30, 2, 1, AwardText({{11, 5, 1}, {0, 110, 5}})),
                 Package(7, 1, 98, 1, 2, AwardText({{11, 6, 1}, {2, 0, 500}}))}),
          group(4, "限时月度特惠", 6, 128, 4,
                {Package(8, 1, 6, 5, 1, AwardText({{3, 0, 100000}})),
                 Package(9, 1, 128, 1, 2, AwardText({{2, 0, 1280}, {0, 112, 10}}))})};
}

// Gives the packages of one kind, freshly built, or an empty list for a kind that has none. The
// exclusive gift is listed under the role kind though its own type differs, so asking for
// TYPE_EXCLUSIVE_GIFT itself finds nothing.
std::vector<Ptr<MallRmbConfig>> LimitedPackages(int32_t kind) {
  switch (kind) {
    case MallRmbConfig::TYPE_GOLD:
      return {Package(21, kind, 6, 1, 1, AwardText({{3, 0, 200000}})),
              Package(22, kind, 30, 2, 2, AwardText({{3, 0, 1200000}, {0, 104, 2}}))};
    case MallRmbConfig::TYPE_UPGRADE_ROLE: {
      auto role = Package(25, kind, 68, 1, 1, AwardText({{0, 3071, 30}, {0, 105, 10}, {2, 0, 300}}));
      role->roleId = kPeriodRole;
      auto gift = Package(31, MallRmbConfig::TYPE_EXCLUSIVE_GIFT, 30, 1, 2, AwardText({{2, 0, 300}, {0, 106, 5}}));
      gift->secondExtral = "晨铃特别礼包";
      gift->extral = "晨铃送给你的特别礼包，只在今天出现一次哦！";
      // The order is relied on: kQueryRoleUpgradeLimitPackage takes the front as the role package
      // and kQueryGmPushLimitPackage takes the back as the gift.
      return {role, gift};
    }
    default:
      return {};
  }
}

// Searches only the kinds that LimitedPackages fills, and finds gift 31 through the role kind. A
// new kind has to be added to this list too, or IsActivityOrder will not recognise orders for its
// packages.
Ptr<MallRmbConfig> FindLimited(int32_t id) {
  for (int32_t kind : {MallRmbConfig::TYPE_GOLD, MallRmbConfig::TYPE_UPGRADE_ROLE})
    for (const Ptr<MallRmbConfig>& m : LimitedPackages(kind))
      if (m->id == id) return m;
  return nullptr;
}

Ptr<MallRmbConfig> FindDirect(int32_t id) {
  for (const Ptr<GiftConfigType>& g : DirectGroups())
    for (const Ptr<MallRmbConfig>& m : g->mallRmbConfigs)
      if (m->id == id) return m;
  return nullptr;
}

// Raises the counter with this id, or adds one at 1 for a first purchase. The type is stored only
// when the counter is created and plays no part in the match.
void Count(std::vector<Ptr<GameITN>>& counters, int32_t id, int32_t type) {
  for (const Ptr<GameITN>& g : counters)
    if (g->id == id) {
      ++g->times;
      return;
    }
  auto g = MakePtr<GameITN>();
  g->id = id;
  g->type = type;
  g->times = 1;
  counters.push_back(g);
}

// The base amount of the daily gift: VIP 3 gives 1000 * 4 = 4000.
int32_t VipGold(int32_t vip) { return 1000 * (vip + 1); }

constexpr int32_t kDrawPrice = 200, kDrawVipPrice = 160, kRefreshPrice = 100;

// Builds the draw page's state for one pool; kind 1 is the fairy pool and any other value the
// people pool. The awards are copied, so a reply does not change when a later draw marks a prize.
// Drawn fairy prizes go out with their negative num, and the people pool can always be drawn.
Ptr<ActivityInfo> DrawState(Offers& o, int32_t kind) {
  auto info = MakePtr<ActivityInfo>();
  const bool fairy = kind == 1;
  for (const Ptr<Award>& a : fairy ? o.fairyPool : o.peoplePool)
    info->pool.push_back(MakeAward(a->type, a->itemId, a->num));
  info->price = kDrawPrice;
  info->vipPrice = kDrawVipPrice;
  info->count = fairy ? o.fairyCount : o.peopleCount;
  info->canDraw =
      !fairy || std::any_of(o.fairyPool.begin(), o.fairyPool.end(), [](const auto& a) { return a->num > 0; });
  return info;
}

}  // namespace

// Sets up the activity list and a new activity record from the player's level and VIP level. It
// replaces what was there, so a second call on the same player forgets the fund, the claimed
// levels and the trades. An existing VIP record is kept.
void FillActivityWorld(PlayerExtra& extra, int32_t level, int32_t vipLevel) {
  extra.activityList.clear();
  for (const ActivityRow& r : kCenter) {
    auto a = MakePtr<ActivityControl>();
    a->id = r.id;
    a->name = r.name;
    a->description = r.description;
    a->isActive = true;
    a->startTime = kPeriodStart;
    a->endTime = kPeriodEnd;
    a->vorder = r.vorder;
    a->vtype = 2;
    extra.activityList.push_back(a);
  }
  auto info = MakePtr<FullActivityInfo>();
  auto& l = info->list;
  const int32_t selfGems[] = {500, 1000, 1500, 2000, 2500, 2500};
  // The levels come out as 20, 30, 40, 50, 70 and 90: the first four are 10 * (i + 2), and the
  // last two add 10 and 20 on top of 60 and 70. Together the rows return 10000 diamonds for a fund
  // that costs kFundPrice, 1000.
  for (int i = 0; i < 6; ++i)
    l.push_back(Config(AwardConfig::TYPE_个人基金, 10 * (i + 2) + (i >= 4 ? 10 * (i - 3) : 0),
                       AwardText({{2, 0, selfGems[i]}})));
  // These levels count buyers across the server, not player levels. With the starting count of 57,
  // the rows for 10 and 50 are open to an owner of the fund, and those for 100 and 300 stay
  // closed.
  l.push_back(Config(AwardConfig::TYPE_全服基金, 10, AwardText({{3, 0, 50000}})));
  l.push_back(Config(AwardConfig::TYPE_全服基金, 50, AwardText({{3, 0, 100000}, {0, 104, 2}})));
  l.push_back(Config(AwardConfig::TYPE_全服基金, 100, AwardText({{2, 0, 200}, {0, 105, 3}})));
  l.push_back(Config(AwardConfig::TYPE_全服基金, 300, AwardText({{2, 0, 500}, {0, 107, 5}})));
  for (auto [lv, gems, item] : {std::tuple{60, 60, 101}, std::tuple{300, 120, 104}, std::tuple{680, 300, 105},
                                std::tuple{1280, 600, 107}, std::tuple{3280, 1200, 109}})
    l.push_back(Config(AwardConfig::TYPE_累计充值, lv, AwardText({{2, 0, gems}, {0, item, 3}})));
  for (auto [lv, gold, item] : {std::tuple{100, 20000, 102}, std::tuple{200, 50000, 104}, std::tuple{500, 100000, 106},
                                std::tuple{1000, 200000, 108}})
    l.push_back(Config(AwardConfig::TYPE_累计消费, lv, AwardText({{3, 0, gold}, {0, item, 2}})));
  l.push_back(Config(AwardConfig::TYPE_WORLD_LOOT, 0, AwardText({{0, 103, 1}, {0, 106, 1}})));
  // The trade costs 5 of item 103, may be done 3 times and pays the award in the last argument.
  l.push_back(Config(AwardConfig::TYPE_全民兑换规则, 1, AwardText({{0, 103, 5}}), "3", AwardText({{3, 0, 30000}})));
  l.push_back(
      Config(AwardConfig::TYPE_全民兑换规则, 2, AwardText({{0, 103, 10}, {0, 106, 2}}), "2", AwardText({{0, 104, 2}})));
  l.push_back(Config(AwardConfig::TYPE_全民兑换规则, 3, AwardText({{0, 103, 30}}), "1", AwardText({{2, 0, 200}})));
  l.push_back(Config(AwardConfig::TYPE_本期橙色, kPeriodRole, ""));
  // The rows that tell the red points of the double drops and of the recharge feedback and sign-in.
  l.push_back(Config(ActivityControl::TYPE_掉落翻倍, ActivityControl::SUB_TYPE_数量翻倍, ""));
  l.push_back(Config(23, 0, ""));
  l.push_back(Config(24, 0, ""));
  info->pf = MakePtr<PlayerFund>();
  info->serverBaughtFundCount = 57;
  // The totals are chosen against the rows above so that every state occurs. From level 10 on, 300
  // recharged leaves 60 taken, 300 claimable and 680 out of reach; 250 spent leaves 100 taken, 200
  // claimable and 500 out of reach. Below level 10 nothing is claimable.
  info->totalCharge = level >= 10 ? 300 : 0;
  info->totalCost = level >= 10 ? 250 : 0;
  if (level >= 10) {
    info->receiveChargeLevels = {60};
    info->receiveCostLevels = {100};
  }
  if (!extra.vip) extra.vip = MakePtr<Vip>();
  // The card runs out 40 days into the activities' 90-day period.
  if (vipLevel > 0) extra.vip->monthCard = kPeriodStart + 40 * kDayMs;
  // Both fields share one Vip object, so a daily claim made through extra.vip shows in the
  // activity record too.
  info->vipInfo = extra.vip;
  info->canReceiveChargeFeedback = true;
  info->canReceiveChargeLogin = true;
  extra.fullActivityInfo = info;
}

// Tells whether an order's extra text names a package of this file. The first comma-separated
// field is the buy type and the third the package id; the second is not looked at. With
// BUY_TYPE_GIFT, id 5 is a direct package; with another buy type, id 22 is a limited one.
// Unreadable numbers become 0, an id that no package has.
bool IsActivityOrder(const std::string& extral) {
  const auto f = Text::Split(extral, ',');
  if (f.size() < 3) return false;
  const int32_t buyType = Text::ParseInt(f[0]).value_or(0), id = Text::ParseInt(f[2]).value_or(0);
  return buyType == MallRmbConfig::BUY_TYPE_GIFT ? FindDirect(id) != nullptr : FindLimited(id) != nullptr;
}

// Delivers a paid package: it raises the purchase counter and gives the awards. The text is split
// the same way as in IsActivityOrder, and the two must keep agreeing. A text that is too short or
// an unknown id changes nothing.
void ActivityOrderPaid(SandboxCall& c, int32_t, const std::string& extral) {
  const auto f = Text::Split(extral, ',');
  if (f.size() < 3) return;
  const int32_t buyType = Text::ParseInt(f[0]).value_or(0), id = Text::ParseInt(f[2]).value_or(0);
  Offers& o = OffersOf(c);
  if (buyType == MallRmbConfig::BUY_TYPE_GIFT) {
    if (Ptr<MallRmbConfig> m = FindDirect(id)) {
      Count(o.direct, id, 1);
      GiveAwards(c, ParseAwards(m->award));
    }
    return;
  }
  if (Ptr<MallRmbConfig> m = FindLimited(id)) {
    // The counter takes the package's own type, so gift 31 is counted as TYPE_EXCLUSIVE_GIFT
    // although it was found under the role kind.
    Count(o.limited, id, m->type);
    GiveAwards(c, ParseAwards(m->award));
  }
}

// Registers one handler for each remote call. The claims follow one pattern: check and refuse
// first, then record the claim, give the awards and build the reply from the changed state.
// Handlers count on Refuse not returning, since several have no return value after it.
void AddActivityHandlers(GameCalls& calls) {
  calls.On(ReqActivity::kQueryFullActivity, [](SandboxCall& c) {
    FullActivityInfo& info = Info(c);
    // Points the record at the current Vip object again, in case extra.vip was set to another one
    // after the record was filled.
    info.vipInfo = c.extra().vip;
    return c.extra().fullActivityInfo;
  });
  calls.On(ReqActivity::kBuyFund, [](SandboxCall& c) {
    FullActivityInfo& info = Info(c);
    // Both refusals come before any change, so a refused purchase costs no diamonds and does not
    // raise the buyer count.
    if (info.baughtFund) Refuse(GameCode::kAllReceived, "the fund is bought already");
    Player& p = c.player();
    if (p.diamond < kFundPrice) Refuse(GameCode::kTooFewItems, "too few diamonds for the fund");
    p.diamond -= kFundPrice;
    info.baughtFund = true;
    ++info.serverBaughtFundCount;
    return c.extra().fullActivityInfo;
  });
  calls.On(ReqActivity::kReceiveSelfFund, [](SandboxCall& c, int32_t level) {
    FullActivityInfo& info = Info(c);
    const AwardConfig* row = Level(info, AwardConfig::TYPE_个人基金, level);
    // Three conditions must hold: the fund is bought, the player has reached the level and the
    // level has not been taken. Recording the level just below is what stops a second claim.
    if (!info.baughtFund || c.player().level < level || Holds(info.pf->receiveSelfLevels, level))
      Refuse(GameCode::kNothingToTake, "self fund level not claimable");
    info.pf->receiveSelfLevels.push_back(level);
    auto awards = ParseAwards(row->lootInfo);
    GiveAwards(c, awards);
    return std::make_tuple(info.pf, awards);
  });
  calls.On(ReqActivity::kReceiveServerFund, [](SandboxCall& c, int32_t level) {
    FullActivityInfo& info = Info(c);
    const AwardConfig* row = Level(info, AwardConfig::TYPE_全服基金, level);
    // Here the requested level is measured against the number of fund buyers, so the player's own
    // purchase counts towards it: 57 becomes 58.
    if (!info.baughtFund || info.serverBaughtFundCount < level || Holds(info.pf->receiveServerLevels, level))
      Refuse(GameCode::kNothingToTake, "server fund level not claimable");
    info.pf->receiveServerLevels.push_back(level);
    auto awards = ParseAwards(row->lootInfo);
    GiveAwards(c, awards);
    return std::make_tuple(info.pf, awards);
  });
  calls.On(ReqActivity::kReceiveTotalChargeBounus, [](SandboxCall& c, int32_t level) {
    FullActivityInfo& info = Info(c);
    const AwardConfig* row = Level(info, AwardConfig::TYPE_累计充值, level);
    if (info.totalCharge < level || Holds(info.receiveChargeLevels, level))
      Refuse(GameCode::kNothingToTake, "recharge level not claimable");
    info.receiveChargeLevels.push_back(level);
    auto awards = ParseAwards(row->lootInfo);
    GiveAwards(c, awards);
    return std::make_tuple(ActivityOf(info), awards);
  });
  calls.On(ReqActivity::kReceiveTotalCostBounus, [](SandboxCall& c, int32_t level) {
    FullActivityInfo& info = Info(c);
    const AwardConfig* row = Level(info, AwardConfig::TYPE_累计消费, level);
    if (info.totalCost < level || Holds(info.receiveCostLevels, level))
      Refuse(GameCode::kNothingToTake, "spending level not claimable");
    info.receiveCostLevels.push_back(level);
    auto awards = ParseAwards(row->lootInfo);
    GiveAwards(c, awards);
    return std::make_tuple(ActivityOf(info), awards);
  });
  calls.On(ReqActivity::kReceiveExchange, [](SandboxCall& c, int32_t tradeId) {
    FullActivityInfo& info = Info(c);
    const AwardConfig* rule = Level(info, AwardConfig::TYPE_全民兑换规则, tradeId);
    // Trades done are kept as text, "1,2;3,1" meaning trade 1 twice and trade 3 once. The map
    // makes that countable and keeps the ids in ascending order when the text is written back.
    std::map<int32_t, int32_t> done;
    for (const std::string& e : Text::Split(info.receiveExchange, ';')) {
      const auto f = Text::Split(e, ',');
      if (f.size() == 2) done[Text::ParseInt(f[0]).value_or(0)] = Text::ParseInt(f[1]).value_or(0);
    }
    const int32_t limit = Text::ParseInt(Text::Split(rule->numInfo, ',').at(0)).value_or(0);
    if (done[tradeId] >= limit) Refuse(GameCode::kAllReceived, "trade limit reached");
    // The cost is taken before the count goes up and is stored, so a call that ends in TakeItem
    // leaves the trade uncounted.
    for (const Ptr<Award>& cost : ParseAwards(rule->lootInfo)) c.TakeItem(cost->itemId, cost->num);
    ++done[tradeId];
    std::string text;
    for (auto [id, times] : done)
      if (times > 0) text += (text.empty() ? "" : ";") + std::to_string(id) + "," + std::to_string(times);
    info.receiveExchange = text;
    auto awards = ParseAwards(rule->randomLootInfo);
    // A rule that lists several goods pays only the first of them.
    if (awards.size() > 1) awards.resize(1);
    GiveAwards(c, awards);
    return std::make_tuple(ActivityOf(info), awards);
  });
  calls.On(ReqActivity::kReceiveDailyVip, [](SandboxCall& c, int64_t recordId) {
    Player& p = c.player();
    PlayerExtra& extra = c.extra();
    if (!extra.vip) extra.vip = MakePtr<Vip>();
    Vip& vip = *extra.vip;
    // Days are counted at UTC+8, so the gift renews at 16:00 UTC. The same shift has to be applied
    // to the stored claim time, or the two day numbers could not be compared.
    const int64_t day = (c.nowSeconds * 1000 + 8 * 3600000) / kDayMs;
    const int64_t claimedDay = (vip.receiveDailyVipTime + 8 * 3600000) / kDayMs;
    // A claim time of 0 means never claimed. A player whose VIP level has changed since today's
    // claim may claim again, because the stored level no longer matches.
    if (p.vipLevel <= 0 || (vip.receiveDailyVipTime > 0 && claimedDay == day && vip.receiveDailyVipLevel == p.vipLevel))
      Refuse(GameCode::kAllReceived, "the VIP gift was taken today");
    vip.receiveDailyVipTime = c.nowSeconds * 1000;
    vip.receiveDailyVipLevel = p.vipLevel;
    // A nonzero record id doubles the gold: VIP 2 gets 3000 without one and 6000 with one.
    std::vector<Ptr<Award>> awards = {MakeAward(Award::TYPE_GOLD, 0, VipGold(p.vipLevel) * (recordId != 0 ? 2 : 1))};
    GiveAwards(c, awards);
    Info(c).vipInfo = extra.vip;
    return std::make_tuple(extra.vip, awards);
  });
  calls.On(ReqActivity::kUpdateSubType, [](SandboxCall& c) {
    FullActivityInfo& info = Info(c);
    info.roleId = kPeriodRole;
    return ActivityOf(info);
  });
  // The vector is copied into the reply but its packs are the account's own objects, so a claim
  // changes what the next query shows.
  calls.On(ReqActivity::kGetChargeFeedback, [](SandboxCall& c) { return OffersOf(c).feedback; });
  calls.On(ReqActivity::kGetChargeLogin, [](SandboxCall& c) { return OffersOf(c).signIn; });
  calls.On(ReqActivity::kReceiveChargeFeedback, [](SandboxCall& c, int32_t id) {
    Offers& o = OffersOf(c);
    for (const Ptr<AwardPack>& p : o.feedback)
      if (p->id == id && p->status == Award::CAN_GET) {
        // The status changes before the reply is built, so the list returned beside the awards
        // already shows this pack as taken.
        p->status = Award::ALEADY_GET;
        p->extra = "0";
        GiveAwards(c, p->awards);
        return std::make_tuple(p->awards, o.feedback);
      }
    Refuse(GameCode::kNothingToTake, "feedback not claimable");
  });
  calls.On(ReqActivity::kReceiveChargeLogin, [](SandboxCall& c, int32_t id) {
    for (const Ptr<AwardPack>& p : OffersOf(c).signIn)
      if (p->id == id && p->status == Award::CAN_GET) {
        p->status = Award::ALEADY_GET;
        GiveAwards(c, p->awards);
        return p->awards;
      }
    Refuse(GameCode::kNothingToTake, "sign-in day not claimable");
  });
  calls.On(ReqActivity::kQueryGiftByRMB,
           [](SandboxCall& c) { return std::make_tuple(DirectGroups(), OffersOf(c).direct); });
  calls.On(ReqActivity::kQueryLimitTimesActivity, [](SandboxCall& c) {
    Offers& o = OffersOf(c);
    const int64_t now = c.nowSeconds * 1000;
    // Offers that have ended are removed for good, including one that ends at this very moment. An
    // end time that cannot be read counts as 0 and goes as well.
    std::erase_if(o.countDowns,
                  [&](const Ptr<CountDownTimes>& cd) { return Text::ParseInt64(cd->endTime).value_or(0) <= now; });
    return o.countDowns;
  });
  // The counters cover every limited package the account has bought, not just those of the
  // requested kind.
  calls.On(ReqActivity::kQueryLimitTimesActivityByType,
           [](SandboxCall& c, int32_t kind) { return std::make_tuple(LimitedPackages(kind), OffersOf(c).limited); });
  calls.On(ReqActivity::kQueryRoleUpgradeLimitPackage,
           [](SandboxCall&) { return LimitedPackages(MallRmbConfig::TYPE_UPGRADE_ROLE).front(); });
  calls.On(ReqActivity::kQueryGmPushLimitPackage,
           [](SandboxCall&) { return LimitedPackages(MallRmbConfig::TYPE_UPGRADE_ROLE).back(); });
  calls.On(ReqActivity::kGetActivityDraw, [](SandboxCall& c, int32_t kind) { return DrawState(OffersOf(c), kind); });
  calls.On(ReqActivity::kDraw, [](SandboxCall& c, int32_t kind) {
    Offers& o = OffersOf(c);
    Player& p = c.player();
    if (p.diamond < kDrawVipPrice) Refuse(GameCode::kTooFewItems, "too few diamonds to draw");
    const bool fairy = kind == 1;
    std::vector<Ptr<Award>>& pool = fairy ? o.fairyPool : o.peoplePool;
    int32_t& count = fairy ? o.fairyCount : o.peopleCount;
    // The prize of each draw follows the count, skipping what the non-repeating pool gave already.
    Ptr<Award> prize;
    // The search starts at count * 3 modulo the pool size. With 8 prizes the draws visit positions
    // 0, 3, 6, 1, 4, 7, 2 and 5, each once, before starting over. If the pool's size were a
    // multiple of 3, the steps would revisit positions, and the inner loop would then move on to
    // the next prize left.
    for (size_t step = 0; step < pool.size() && !prize; ++step) {
      const Ptr<Award>& a = pool[(size_t(count) * 3 + step) % pool.size()];
      if (a->num > 0) prize = a;
    }
    // Refused before the price is taken, so an emptied pool costs nothing.
    if (!prize) Refuse(GameCode::kAllReceived, "the pool is drawn out");
    p.diamond -= kDrawVipPrice;
    ++count;
    // Copied before the pool entry is marked, since prize is the pool's own object and its num is
    // about to turn negative.
    auto won = MakeAward(prize->type, prize->itemId, prize->num);
    if (fairy) prize->num = -prize->num;
    if (won->type == Award::TYPE_ROLE) {
      c.GiveItem(won->itemId, 1);
    } else if (won->type != Award::TYPE_PET) {
      GiveAwards(c, {won});
    }
    // Built after the marking and the count, so the reply shows the pool as this draw left it.
    Ptr<ActivityInfo> info = DrawState(o, kind);
    info->award = won;
    return info;
  });
  calls.On(ReqActivity::kResetDraw, [](SandboxCall& c) {
    Offers& o = OffersOf(c);
    Player& p = c.player();
    if (p.diamond < kRefreshPrice) Refuse(GameCode::kTooFewItems, "too few diamonds to refresh");
    p.diamond -= kRefreshPrice;
    // Undoes the negation that marks drawn prizes; entries still in the pool are unaffected. With
    // the count back at 0, the same sequence of prizes begins again. The people pool keeps its
    // count.
    for (const Ptr<Award>& a : o.fairyPool) a->num = std::abs(a->num);
    o.fairyCount = 0;
    return true;
  });
  // Masters and apprentices: the player has three apprentices and may still enter a master's code.
  calls.On(ReqInvitationCode::kQueryMentorInfo, [](SandboxCall& c) {
    Mentor& m = OffersOf(c).mentor;
    auto info = MakePtr<PlayerMentorInfo>();
    info->teacherName = m.teacher;
    // The remainder plus 100000 keeps the number at six digits: account 42 gets MB100042.
    info->code = "MB" + std::to_string(100000 + c.account.id % 900000);
    info->bindLevel = 90;
    info->conditonLevel = 30;
    for (auto [name, level] : {std::pair{"星夜", 45}, std::pair{"小满", 33}, std::pair{"糖糖", 28}}) {
      auto p = MakePtr<SuperPlayerInfo>();
      p->name = name;
      p->level = level;
      info->superPlayerInfos.push_back(p);
    }
    // The apprenticeship is over once a master is bound and every graduation award has been taken.
    info->isLeaveSchool =
        !m.teacher.empty() && std::all_of(m.graduations.begin(), m.graduations.end(),
                                          [](const auto& g) { return g->status == Award::ALEADY_GET; });
    return std::make_tuple(m.invitations, info);
  });
  calls.On(ReqInvitationCode::kBindTeacher, [](SandboxCall& c, const std::string&, const std::string& code) {
    Mentor& m = OffersOf(c).mentor;
    if (!m.teacher.empty()) Refuse(GameCode::kAllReceived, "a master is bound already");
    // The length is all that is checked: any code of four or more characters binds the same fixed
    // master.
    if (code.size() < 4) Refuse(GameCode::kNothingToTake, "no player has that code");
    m.teacher = "晨曦";
    const int32_t level = c.player().level;
    // Opens the awards whose level, kept as text in extra, the player has reached: at level 45
    // those for 20 and 40 open and the one for 60 stays locked.
    for (const Ptr<AwardPack>& g : m.graduations)
      if (level >= Text::ParseInt(g->extra).value_or(0)) g->status = Award::CAN_GET;
    return std::string("ok");
  });
  calls.On(ReqInvitationCode::kReceiveStudentFinishAwards, [](SandboxCall& c, int32_t count) {
    for (const Ptr<AwardPack>& p : OffersOf(c).mentor.invitations)
      if (p->id == count && p->status == Award::CAN_GET) {
        p->status = Award::ALEADY_GET;
        GiveAwards(c, p->awards);
        return p->awards;
      }
    Refuse(GameCode::kNothingToTake, "invitation award not claimable");
  });
  calls.On(ReqInvitationCode::kQueryTeacherRank, [](SandboxCall&) {
    std::vector<Ptr<SuperPlayerInfo>> out;
    for (auto [name, count] : {std::pair{"月光骑士", "12人"}, std::pair{"晨曦", "9人"}, std::pair{"花间集", "7人"},
                               std::pair{"老练的旅人", "3人"}}) {
      auto p = MakePtr<SuperPlayerInfo>();
      p->name = name;
      p->extral = count;
      out.push_back(p);
    }
    return out;
  });
  calls.On(ReqInvitationCode::kQueryFinishGraduationAwards,
           [](SandboxCall& c) { return OffersOf(c).mentor.graduations; });
  // The argument is the graduation level, matched against extra, not the pack's id: 40 claims the
  // pack with id 2.
  calls.On(ReqInvitationCode::kGetFinishGraduationAwards, [](SandboxCall& c, int32_t level) {
    for (const Ptr<AwardPack>& p : OffersOf(c).mentor.graduations)
      if (p->extra == std::to_string(level) && p->status == Award::CAN_GET) {
        p->status = Award::ALEADY_GET;
        GiveAwards(c, p->awards);
        return p->awards;
      }
    Refuse(GameCode::kNothingToTake, "graduation award not claimable");
  });
  // The master's message to the player, a fixed text that depends only on whether a master is
  // bound. The player's own message to apprentices is the one that kGetContactContent and
  // kSetContactContent handle.
  calls.On(ReqInvitationCode::kGetTeacherContactContent, [](SandboxCall& c) {
    return OffersOf(c).mentor.teacher.empty() ? std::string("你还没有师父哦")
                                              : std::string("有问题随时找我，一起加油！");
  });
  calls.On(ReqInvitationCode::kGetContactContent, [](SandboxCall& c) { return OffersOf(c).mentor.contact; });
  calls.On(ReqInvitationCode::kSetContactContent, [](SandboxCall& c, const std::string& text) {
    OffersOf(c).mentor.contact = text;
    return true;
  });
  // Advert views and tickets: every view gets a record id of its own.
  calls.On(ReqAd::kRecordPlayerAdRecord, [](SandboxCall& c) { return c.kept.Get<AdRecordIds>().view++; });
  calls.On(ReqPack::kUseAdTicket, [](SandboxCall& c) {
    // The ticket is taken first, so a call that ends there uses up no record id.
    c.TakeItem(kTicket, 1);
    return c.kept.Get<AdRecordIds>().ticket++;
  });
  calls.On(ReqAd::kGetSeeAdSuccessAward, [](SandboxCall& c, int32_t, int32_t type) {
    // Advert types from 200 up pay 5000 gold and lower ones 20 diamonds; the call's first argument
    // has no influence.
    auto award = MakeAward(type >= 200 ? Award::TYPE_GOLD : Award::TYPE_DIAMOND, 0, type >= 200 ? 5000 : 20);
    GiveAwards(c, {award});
    return award;
  });
}
