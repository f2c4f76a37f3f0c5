// The shop. The hero-contract lottery's two pools with their prices, tickets and free draws on the server's clock:
// the ordinary pool gives five free single draws a day, each five minutes after the last; the senior pool one free
// single draw a day. Every tenth draw the player makes brings a hero; a hero the player has comes as the hero's
// card instead. Gold and energy for diamonds, as many times a day as the VIP level allows (three and one more a
// level, as the VIP table says); a shake of the money tree hits a critical multiple three times in ten.
#include <algorithm>
#include <random>

#include "api/PushDefault.h"
#include "api/ReqDailyInviteInfo.h"
#include "api/ReqMagicShop.h"
#include "api/ReqMall.h"
#include "api/ReqOrder.h"
#include "api/ReqPlayerFriend.h"
#include "engine/base/Text.h"
#include "model/ActivityRecords.h"
#include "model/DollHouseRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/RechargeRecords.h"
#include "model/ShopRecords.h"
#include "model/SocialRecords.h"
#include "sandbox/Accounts.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/PlayerRules.h"
#include "sandbox/handlers/Shop.h"
#include "sandbox/handlers/ShopPools.h"

namespace {

// Serves the shop's calls from one list of mall entries in the player's extra state, with fixed
// tables for recharges and lottery terms beside it. FillShopWorld puts the goods and the gold and
// energy offers into that list, and the handlers registered by AddShopHandlers look entries up
// there, so the filling has to come first. A purchase is checked, then paid, and then its goods
// and counters are written. Lottery draws and gift packs both end in Grant, which changes the
// player and returns the award as really given. Recharge orders go through PayOrder, whose VIP
// level and first-recharge state decide what later calls allow.
constexpr int32_t kFreeOrdinaryDraws = 5;
// Both waits are in milliseconds, the unit of the free-draw times they are added to. The senior
// wait runs 24 hours from the draw itself, so it does not end at a change of day.
constexpr int64_t kOrdinaryWaitMs = 5 * 60 * 1000, kSeniorWaitMs = 24 * 3600 * 1000;
constexpr int32_t kDiamonds = 2;
// Also the refusal code for gold and energy purchases beyond the day's limit, not just for free
// draws.
constexpr int32_t kNoFreeDraw = 60001;
// Serves both as the spacing of the sure hero and as the size of a multiple draw. Ten draws in a
// row cross exactly one multiple of ten, so a ten draw holds one sure hero wherever the count
// stood before it.
constexpr int32_t kGuarantee = 10;
// Offer n of the day has the id first + n - 1, which gives gold 101 to 120 and energy 201 to 220.
// IsGoods treats the whole span 101 to 220 as offers, so no goods may take an id inside it.
constexpr int32_t kGoldOffers = 20, kEnergyOffers = 20, kFirstGold = 101, kFirstEnergy = 201;
constexpr int32_t kCritPercent = 30;

// The day's purchase limits of a VIP level, as the VIP table has them.
int32_t DayLimit(int32_t vipLevel) { return 3 + std::max(0, vipLevel); }

// Finds a mall entry by id among the player's own entries, skipping null ones; the first match
// wins. Null means the entry is absent, and the callers refuse the purchase then.
Ptr<Mall> Offer(SandboxCall& c, int32_t mallId) {
  for (const Ptr<Mall>& m : c.extra().mallInfo)
    if (m && m->mallId == mallId) return m;
  return nullptr;
}

// Builds a gold or energy offer priced in diamonds (costType 2, the same value as kDiamond).
// FillRecords runs first and the offer's own values are set after it, so they are the ones that
// stay.
Ptr<Mall> MakeOffer(int32_t mallId, const char* name, int32_t cost, int32_t num) {
  auto m = MakePtr<Mall>();
  FillRecords(*m);
  m->mallId = mallId;
  m->name = name;
  m->cost = cost;
  m->costType = 2;
  m->num = num;
  return m;
}

// Prices are in diamonds, and the ticket is the item id that pays for one draw.
struct PoolTerms {
  int32_t id, priceOne, priceTen, ticket;
  const char* name;
};
// Ten draws at once cost less than ten singles: 260 against 280 in the ordinary pool and 800
// against 880 in the senior one.
constexpr PoolTerms kPools[] = {{ShopPools::kOrdinary, 28, 260, ShopPools::kOrdinaryTicket, "普通契约"},
                                {ShopPools::kSenior, 88, 800, ShopPools::kSeniorTicket, "高级契约"}};

// The pointer goes into the constant table and stays valid. The null for an unknown id matters to
// the buying handler, because ShopPools::Pool itself answers any id other than the senior one with
// the ordinary pool.
const PoolTerms* TermsOf(int32_t id) {
  for (const PoolTerms& p : kPools)
    if (p.id == id) return &p;
  return nullptr;
}

int64_t NowMs(const SandboxCall& c) { return c.nowSeconds * 1000; }

// Takes a fresh snapshot of the lottery for the client; it spends nothing. The ordinary pool's
// count and wait come from the day's record, the senior pool's wait from the lasting record, which
// must exist.
Ptr<MagicShopNew> ShopState(SandboxCall& c) {
  auto s = MakePtr<MagicShopNew>();
  DailyInfo& d = DailyOf(c);
  const int64_t now = NowMs(c);
  s->normalTotal = kFreeOrdinaryDraws;
  // Counts the free draws already used, not those left, and is capped so that it cannot exceed the
  // total shown beside it.
  s->normalTimes = std::min(d.normalOneNum, kFreeOrdinaryDraws);
  // The time left in milliseconds, or 0 once the moment has passed: 60 seconds after a free draw
  // it is 300000 - 60000 = 240000. The type is spelled out because the literal 0 is an int and
  // std::max needs both arguments alike.
  s->normalCountdown = std::max<int64_t>(0, d.normalOneFreeTime - now);
  s->premiumCountdown = std::max<int64_t>(0, c.extra().lastingInfo->premiumOneFreeTime - now);
  for (const PoolTerms& t : kPools) {
    auto p = MakePtr<PickPool>();
    p->id = t.id;
    p->poolType = kDiamonds;
    p->poolName = t.name;
    p->priceOne = t.priceOne;
    p->priceTen = t.priceTen;
    p->ticket = t.ticket;
    s->pools.push_back(p);
  }
  return s;
}

// Adds a new hero at level 1. SetHeroNature sees just the hero, so its role id and level are set
// before that call; RecomputeHeroes sees just the extra state, so the hero must already be among
// the fighters by then.
void JoinHero(SandboxCall& c, int32_t roleId) {
  auto hero = MakePtr<PlayerRole>();
  FillRecords(*hero);
  hero->roleId = roleId;
  hero->level = 1;
  SetHeroNature(*hero);
  c.extra().fighters.push_back(hero);
  AddHeroPieces(c.extra(), roleId);
  RecomputeHeroes(c.extra());
}

// One card of a pool: a hero at every tenth draw, else by the pool's odds.
const ShopPools::Prize& DrawOne(int32_t poolId, int32_t drawNumber, std::mt19937& rng) {
  // Refers to the pool's static rows, so the prize returned by reference outlives the call.
  const auto& pool = ShopPools::Pool(poolId);
  // The number counts from 1 and already includes this draw, so 10, 20, 30 and so on take this
  // branch. The count is shared by both pools and by every way of paying.
  if (drawNumber % kGuarantee == 0) {
    std::vector<const ShopPools::Prize*> heroes;
    for (const auto& p : pool)
      if (p.type == Award::TYPE_ROLE) heroes.push_back(&p);
    // The sure hero is picked evenly and the percents play no part: one in five in the ordinary
    // pool, one in nine in the senior pool. The pool must hold at least one hero, or size() - 1
    // would wrap around.
    return *heroes.at(std::uniform_int_distribution<size_t>(0, heroes.size() - 1)(rng));
  }
  // The roll is scaled to the sum of the rows, so the percents act as weights and an edited pool
  // still works when they no longer add up to 100.
  double total = 0;
  for (const auto& p : pool) total += p.percent;
  double roll = std::uniform_real_distribution<double>(0, total)(rng);
  // Walks the rows, taking each weight off the roll until the rest falls inside one. In the
  // ordinary pool a roll of 4.0 passes two rows of 1.5, leaving 2.5 and then 1.0, and stops at the
  // third row, item 3100.
  for (const auto& p : pool) {
    if (roll < p.percent) return p;
    roll -= p.percent;
  }
  // Reached when rounding in the subtractions leaves a tiny rest after the last row; that row is
  // the answer then.
  return pool.back();
}

// Applies a prize to the player and returns what was given, which can differ from the prize: a
// hero already owned turns into an item. Callers must therefore report this result and not the row
// they drew.
Ptr<Award> Grant(SandboxCall& c, const ShopPools::Prize& p) {
  Player& player = c.player();
  if (p.type == Award::TYPE_ROLE) {
    // A hero's item id is 3000 + 10 × role id, so 3060 stands for role 6.
    const int32_t roleId = (p.itemId - 3000) / 10;
    if (!OwnsHero(c, roleId)) {
      JoinHero(c, roleId);
      return MakeAward(Award::TYPE_ROLE, p.itemId, 1);
    }
    c.GiveItem(p.itemId, 1);  // a hero the player has comes as the hero's card
    return MakeAward(Award::TYPE_ITEM, p.itemId, 1);
  }
  // Gold and diamonds are counters on the player; whatever else is drawn goes in as an item. The
  // senior pool's row of type 9 takes that item path too, while the returned award keeps type 9.
  if (p.type == Award::TYPE_GOLD)
    player.gold += p.num;
  else if (p.type == Award::TYPE_DIAMOND)
    player.diamond += p.num;
  else
    c.GiveItem(p.itemId, p.num);
  return MakeAward(p.type, p.itemId, p.num);
}

// The recharge list: id, name, yuan, diamonds it brings, discount, group, order, description.
struct Recharge {
  int32_t id;
  const char* name;
  // PayOrder reads yuan and diamonds; the discount, type and rank just go into the list entry. An
  // order for entry 6 thus brings its full 1280 diamonds whatever its discount says.
  int32_t yuan, diamonds, discount, goodType, rank;
  const char* content;
};
constexpr int32_t kRecommended = 16, kGift = 8, kPlain = 1;
constexpr Recharge kRecharges[] = {
    {1, "月卡", 30, 300, 100, kRecommended, 1, "立得300钻石，30天内每天再领100钻石"},
    {2, "至尊卡", 98, 980, 100, kPlain, 2, "立得980钻石，永久每天领取150钻石"},
    {66, "福利卡", 25, 250, 100, kPlain, 3, "立得250钻石，开启每日福利"},
    {3, "一小袋钻石", 6, 60, 100, kPlain, 4, ""},
    {4, "一袋钻石", 30, 300, 100, kGift, 5, "首次购买加赠30钻石"},
    {5, "一盒钻石", 68, 680, 100, kGift, 6, "首次购买加赠68钻石"},
    {6, "一箱钻石", 128, 1280, 80, kRecommended, 7, ""},
    {7, "一堆钻石", 328, 3280, 75, kGift, 8, "首次购买加赠328钻石"},
    {8, "钻石宝库", 648, 6480, 70, kGift, 9, "首次购买加赠648钻石"},
    {50, "次元卡", 12, 120, 100, kPlain, 10, "7天内每日领取双倍奖励"},
    {51, "红卡", 18, 180, 100, kPlain, 11, "7天内每日领取180钻石"},
    {52, "绿卡", 18, 180, 100, kPlain, 12, "7天内扫荡不消耗体力"},
    {53, "蓝卡", 18, 180, 100, kPlain, 13, "7天内金币收益提升"},
    {80, "打赏", 0, 0, 100, kPlain, 14, "喜欢这个游戏，就请制作组喝杯奶茶吧"},
};
// The month-card list and the donation list.
constexpr Recharge kMonthCards[] = {
    {1, "月卡·30天", 30, 300, 100, kRecommended, 1, "立得300钻石，30天内每天再领100钻石"},
    {9, "季卡·90天", 88, 880, 100, kRecommended, 2, "立得880钻石，90天内每天再领100钻石"}};
// These bring no diamonds but still count towards the recharge total and the first-recharge gift,
// since PayOrder looks at the yuan for both.
constexpr Recharge kDonations[] = {{81, "请制作组喝杯奶茶", 6, 0, 100, kPlain, 1, ""},
                                   {82, "请制作组吃顿晚饭", 18, 0, 100, kPlain, 2, ""},
                                   {83, "给制作组加个鸡腿", 30, 0, 100, kPlain, 3, ""}};
constexpr int32_t kMonthDays = 30, kSeasonDays = 90, kCardDays = 7;
// kNothing answers a claim of the first-recharge gift before any paid order, kTaken one after it
// was received; kTaken also covers a VIP gift bought before.
constexpr int32_t kNoLevel = 10008, kTaken = 31008, kNothing = 31009;
// The first of three comma-separated fields in an order's extra text that marks it as a background
// order; the second field is then the decoration id.
constexpr int32_t kBackgroundOrder = 11;

// Turns a recharge row into a list entry with costType 1, where the diamond offers have 2. The
// row's diamond count is not copied, as PayOrder takes it from the table again.
Ptr<Mall> EntryOf(const Recharge& r) {
  auto m = MakePtr<Mall>();
  FillRecords(*m);
  m->mallId = r.id;
  m->name = r.name;
  m->cost = r.yuan;
  m->costType = 1;
  m->discount = r.discount;
  m->goodType = r.goodType;
  m->goodRank = r.rank;
  m->giftContent = r.content;
  return m;
}

// Searches the three tables in turn and returns the first match, or null. Id 1 stands in both the
// recharge list and the month-card list, and an order for it uses the recharge list's row, so keep
// the two rows' yuan and diamonds equal.
const Recharge* RechargeOf(int32_t id) {
  for (const Recharge& r : kRecharges)
    if (r.id == id) return &r;
  for (const Recharge& r : kMonthCards)
    if (r.id == id) return &r;
  for (const Recharge& r : kDonations)
    if (r.id == id) return &r;
  return nullptr;
}

// The VIP level a recharge total reaches by the VIP table: level v from v × v × 60.
int32_t VipLevelOf(int32_t sumCharge) {
  // Climbs while the next level's threshold is met, up to level 25. A total of 300 passes 60 and
  // 240 but not 540, which gives level 2; a total below 60 gives level 0.
  int32_t v = 0;
  while (v < 25 && (v + 1) * (v + 1) * 60 <= sumCharge) ++v;
  return v;
}

// The VIP gift of a level, as the VIP table lists it.
std::vector<Ptr<Award>> VipGift(int32_t v) {
  // Level 3 gives 200 diamonds, four of item 102 and 30000 gold. The lower bound of 1 keeps the
  // gold from being zero at level 0.
  return {MakeAward(Award::TYPE_DIAMOND, 0, 50 * v + 50), MakeAward(Award::TYPE_ITEM, 102, v + 1),
          MakeAward(Award::TYPE_GOLD, 0, 10000 * std::max(v, 1))};
}

// The first-recharge gift: a hero, diamonds, crystals, gold and cakes.
std::vector<Ptr<Award>> FirstGift() {
  // The query and the claim both build the gift here, so what is shown is what is handed out,
  // except that Grant turns the hero into its card for a player who has that hero.
  return {MakeAward(Award::TYPE_ROLE, 3070, 1), MakeAward(Award::TYPE_DIAMOND, 0, 200),
          MakeAward(Award::TYPE_ITEM, 102, 5), MakeAward(Award::TYPE_GOLD, 0, 50000),
          MakeAward(Award::TYPE_ITEM, 111, 5)};
}

// Hands out a list of awards through Grant and appends the results to out, which keeps what it
// held before.
void GiveAll(SandboxCall& c, const std::vector<Ptr<Award>>& awards, std::vector<Ptr<Award>>& out) {
  for (const Ptr<Award>& a : awards) {
    // Grant looks at the type, item id and count alone, so the percent of 0 and the shown id
    // merely fill the remaining fields.
    ShopPools::Prize p{a->type, a->itemId, a->num, 0, a->itemId};
    out.push_back(Grant(c, p));
  }
}

// The expiry that a card entry extends; none for an entry that is no card.
int64_t* CardOf(Vip& vip, int32_t id) {
  // Entries 1 and 9 extend the same expiry, so a month card and a season card add up. The pointer
  // leads into the given record, so writing through it changes the player's VIP state.
  switch (id) {
    case 1:
    case 9:
      return &vip.monthCard;
    case 50:
      return &vip.secondAwardCard;
    case 51:
      return &vip.redCard;
    case 52:
      return &vip.greenCard;
    case 53:
      return &vip.blueCard;
    default:
      return nullptr;
  }
}

// The mall's goods: id, goods id, name, count, price, currency, group, order, label, discount, limit kind and number,
// VIP level, and whether it sells for a few days only.
struct Goods {
  // A limitType of 0 means no purchase limit; a friend can be asked to pay just for such goods.
  int32_t mallId, goodsId;
  const char* name;
  int32_t num, cost, costType, goodType, rank, labelType, discount, limitType, limitNum, vip;
  bool timed;
  const char* pack;  // what a pack holds, as award text
};
constexpr int32_t kDiamond = 2, kGold = 3, kFriendship = 8;
// FillShopWorld takes the first row's id as the sign that this whole table is loaded, so that row
// must stay an entry that remains in the list. Rows from 80000 up are the special offers that a
// refresh removes and deals again.
constexpr Goods kGoods[] = {
    {1001, 111, "草莓蛋糕", 1, 30, kDiamond, 1, 1, 1, 100, 0, 0, 0, false, ""},
    {1002, 114, "经验药水", 1, 20, kDiamond, 1, 2, 0, 100, 0, 0, 0, false, ""},
    {1003, 101, "晨光苹果", 5, 40, kDiamond, 1, 3, 0, 100, 0, 0, 0, false, ""},
    {1004, 20, "保护锁", 1, 50, kDiamond, 1, 4, 0, 100, 1, 3, 0, false, ""},
    {1005, 71, "普通契约书", 1, 25, kDiamond, 1, 5, 2, 100, 0, 0, 0, false, ""},
    {1006, 72, "高级契约书", 1, 80, kDiamond, 1, 6, 4, 100, 1, 5, 3, false, ""},
    {1007, 46, "喇叭", 1, 20, kDiamond, 1, 7, 0, 100, 0, 0, 0, false, ""},
    {1008, 113, "月牙石", 2, 60, kDiamond, 1, 8, 3, 80, 0, 0, 0, true, ""},
    {1009, 120, "星星糖", 5, 2000, kGold, 1, 9, 0, 100, 0, 0, 0, false, ""},
    {2001, 35001, "新手礼包", 1, 60, kDiamond, 4, 1, 1, 100, 1, 1, 0, false, "0,101,5;0,111,3;3,0,5000"},
    {2002, 35002, "每日礼盒", 1, 30, kDiamond, 4, 2, 0, 100, 1, 2, 0, false, "0,114,2;0,115,2;2,0,50"},
    {2003, 35003, "星光宝箱", 1, 120, kDiamond, 4, 3, 3, 80, 0, 0, 0, false, "0,102,3;0,112,1;3,0,20000"},
    {2004, 35005, "勇者宝箱", 1, 300, kDiamond, 4, 4, 4, 100, 0, 0, 5, false, "0,105,1;0,118,2;3,0,50000"},
    {3001, 102, "星辉水晶", 1, 40, kDiamond, 2, 1, 0, 100, 0, 0, 0, false, ""},
    {3002, 103, "樱花花瓣", 5, 1500, kGold, 2, 2, 0, 100, 0, 0, 0, false, ""},
    {3003, 104, "魔法羽杖", 1, 3000, kGold, 2, 3, 0, 100, 0, 0, 0, false, ""},
    {3004, 105, "金冠碎片", 1, 120, kDiamond, 2, 4, 1, 100, 2, 20, 0, false, ""},
    {3005, 106, "誓约指环", 1, 60, kDiamond, 2, 5, 0, 100, 0, 0, 0, false, ""},
    {3006, 107, "银铃钥匙", 1, 2500, kGold, 2, 6, 0, 100, 0, 0, 0, false, ""},
    {3007, 110, "缎带", 5, 1000, kGold, 2, 7, 0, 100, 0, 0, 0, false, ""},
    {3008, 112, "魔镜", 1, 80, kDiamond, 2, 8, 0, 100, 0, 0, 0, false, ""},
    {3009, 116, "幸运四叶草", 1, 2000, kGold, 2, 9, 0, 100, 0, 0, 0, false, ""},
    {3010, 117, "魔法书页", 5, 2500, kGold, 2, 10, 0, 100, 0, 0, 0, false, ""},
    {3011, 118, "宝石原石", 1, 50, kDiamond, 2, 11, 0, 100, 0, 0, 0, false, ""},
    {3012, 81, "光之灵珠", 1, 30, kDiamond, 2, 12, 0, 100, 0, 0, 0, false, ""},
    {3013, 82, "水之灵珠", 1, 30, kDiamond, 2, 13, 0, 100, 0, 0, 0, false, ""},
    {3014, 83, "木之灵珠", 1, 30, kDiamond, 2, 14, 0, 100, 0, 0, 0, false, ""},
    {3015, 84, "暗之灵珠", 1, 30, kDiamond, 2, 15, 0, 100, 0, 0, 0, false, ""},
    {6001, 9001, "花边小床", 1, 200, kDiamond, 6, 1, 2, 100, 0, 0, 0, false, ""},
    {6002, 9002, "橡木书架", 1, 8000, kGold, 6, 2, 0, 100, 0, 0, 0, false, ""},
    {6003, 9004, "小圆桌", 1, 5000, kGold, 6, 3, 0, 100, 0, 0, 0, false, ""},
    {6004, 9006, "钢琴", 1, 360, kDiamond, 6, 4, 1, 100, 0, 0, 0, false, ""},
    {6005, 75, "摇钱树肥料", 1, 20, kDiamond, 6, 5, 0, 100, 0, 0, 0, false, ""},
    {7001, 109, "小熊玩偶", 1, 30, kFriendship, 7, 1, 0, 100, 0, 0, 0, false, ""},
    {7002, 115, "体力饭团", 1, 20, kFriendship, 7, 2, 0, 100, 1, 5, 0, false, ""},
    {7003, 101, "晨光苹果", 3, 15, kFriendship, 7, 3, 0, 100, 0, 0, 0, false, ""},
    {80001, 102, "星辉水晶", 5, 100, kDiamond, 1, 1, 3, 50, 1, 1, 0, false, ""},
    {80002, 118, "宝石原石", 5, 120, kDiamond, 1, 2, 3, 60, 1, 1, 0, false, ""},
    {80003, 35003, "星光宝箱", 2, 160, kDiamond, 4, 3, 3, 70, 1, 1, 0, false, "0,102,3;0,112,1;3,0,20000"},
    {80004, 72, "高级契约书", 2, 120, kDiamond, 1, 4, 3, 75, 1, 1, 0, false, ""},
};
// The refresh deals the next of these into the special offers.
constexpr Goods kOfferDeck[] = {
    {80005, 105, "金冠碎片", 3, 150, kDiamond, 1, 5, 3, 60, 1, 1, 0, false, ""},
    {80006, 112, "魔镜", 3, 120, kDiamond, 1, 6, 3, 50, 1, 1, 0, false, ""},
    {80007, 89, "升阶宝珠", 5, 200, kDiamond, 1, 7, 3, 70, 1, 1, 0, false, ""},
    {80008, 71, "普通契约书", 5, 80, kDiamond, 1, 8, 3, 65, 1, 1, 0, false, ""},
};
// The refresh price is in diamonds. The timed days run from the first listing, not from the making
// of the entry.
constexpr int32_t kRefreshCost = 50, kTimedDays = 3;
constexpr int32_t kLimitedNoFriend = 7006;

// Builds a list entry from a goods row. The end time of a timed row is not set here, because it
// depends on when the player first lists the mall.
Ptr<Mall> GoodsEntry(const Goods& g) {
  auto m = MakePtr<Mall>();
  FillRecords(*m);
  m->mallId = g.mallId;
  m->goodsId = g.goodsId;
  m->name = g.name;
  m->num = g.num;
  m->cost = g.cost;
  m->costType = g.costType;
  m->goodType = g.goodType;
  m->goodRank = g.rank;
  m->labelType = g.labelType;
  m->discount = g.discount;
  m->limitType = g.limitType;
  m->limitNum = g.limitNum;
  m->limitVIP = g.vip;
  m->hasLimitTime = g.timed;
  // The pack text belongs in a nested record, which is used without a check and so must exist once
  // FillRecords has run.
  m->tinyAwardConfig->awardInfo = g.pack;
  return m;
}

// Keeps the gold and energy offers, which share the stored list, out of the mall's goods.
bool IsGoods(const Mall& m) { return m.mallId < kFirstGold || m.mallId >= kFirstEnergy + kEnergyOffers; }

// The mall's list: its goods in order, the special offers last; a time-limited one runs for some days from now.
std::vector<Ptr<Mall>> MallList(SandboxCall& c) {
  std::vector<Ptr<Mall>> goods, offers;
  for (const Ptr<Mall>& m : c.extra().mallInfo) {
    if (!m || !IsGoods(*m)) continue;
    // The end is stamped into the stored entry at the first listing, and later listings leave it
    // alone because it is no longer 0. First listed at second 1000000, an entry ends at (1000000 +
    // 259200) × 1000 milliseconds.
    if (m->hasLimitTime && m->limitEndTime == 0) m->limitEndTime = (c.nowSeconds + kTimedDays * 86400) * 1000;
    (m->mallId >= 80000 && m->mallId <= 83999 ? offers : goods).push_back(m);
  }
  goods.insert(goods.end(), offers.begin(), offers.end());
  return goods;
}

}  // namespace

// Covers the month-card and donation tables as well as the main recharge list, just as PayOrder
// does.
bool IsRechargeEntry(int32_t mallId) { return RechargeOf(mallId) != nullptr; }

// Credits an order in one of two ways. A background order is recognised by its extra text before
// the mall id is looked at, adds the decoration and returns without touching diamonds, recharge
// total or cards; other orders need a row in the recharge tables.
void PayOrder(SandboxCall& c, int32_t mallId, const std::string& extral) {
  Player& p = c.player();
  Vip& vip = *c.extra().vip;
  const std::vector<std::string> parts = Text::Split(extral, ',');
  // Exactly three fields are needed. A first field that is no number compares unequal, so such an
  // order goes on as an ordinary recharge.
  if (parts.size() == 3 && Text::ParseInt(parts[0]) == kBackgroundOrder) {
    const int32_t id = Text::ParseInt(parts[1]).value_or(0);
    auto owned = MakePtr<PlayerDecoration>();
    owned->decorationId = id;
    owned->xtype = 1;
    c.extra().playerDecorationList.push_back(owned);
    // Sends the whole list of decorations, so it has to follow the adding of the new one.
    c.Push(PushDefault::kPushDecorationUpdate, {c.extra().playerDecorationList});
    return;
  }
  const Recharge* r = RechargeOf(mallId);
  // The code below uses the row unchecked and relies on Refuse not returning.
  if (!r) Refuse(SandboxCode::kBadRequest, "no such recharge entry");
  p.diamond += r->diamonds;
  // The total grows by ten a yuan, the scale VipLevelOf works in: 6 yuan make 60 and reach level
  // 1, 30 yuan make 300 and reach level 2.
  p.sumCharge += r->yuan * 10;
  // Taking the larger value keeps a level the player already holds above what the total alone
  // would give.
  p.vipLevel = std::max(p.vipLevel, VipLevelOf(p.sumCharge));
  // Days are added to the later of the present expiry and now. A month card with 10 days left ends
  // up with 40, while one that has run out starts again from now with 30.
  if (int64_t* card = CardOf(vip, mallId)) {
    const int64_t now = c.nowSeconds * 1000;
    const int32_t days = mallId == 9 ? kSeasonDays : mallId == 1 ? kMonthDays : kCardDays;
    *card = std::max(*card, now) + days * kDayMs;
  }
  if (mallId == 2) vip.charge.push_back(mallId);
  // Opens the first-recharge gift once: the state goes from 0 to 1 here and to 2 when the gift is
  // received, so later orders cannot reopen it. An entry that costs nothing leaves it closed.
  if (vip.firstCharge == 0 && r->yuan > 0) vip.firstCharge = 1;
  auto info = MakePtr<ChargeInfo>();
  info->diamond = r->diamonds;
  info->mallId = mallId;
  c.Push(PushDefault::kPushChargeInfo, {info});
  // The charge push above goes out for every credited recharge, but an award of zero diamonds
  // would be empty, so donations skip this one.
  if (r->diamonds > 0)
    c.Push(PushDefault::kPushAwardByRMB, {std::vector<Ptr<Award>>{MakeAward(Award::TYPE_DIAMOND, 0, r->diamonds)}});
}

// Adds what is missing and leaves the rest, so it can run again on a state that already has the
// shop. Activities, goods and offers are tested separately, and a state with some of them gets
// just the others.
void FillShopWorld(PlayerExtra& extra) {
  // The lottery's promotion line and the recharge guide's switch (shown from level 20) among the activities.
  auto listed = [&extra](int32_t id) {
    return std::any_of(extra.activityList.begin(), extra.activityList.end(),
                       [id](const Ptr<ActivityControl>& a) { return a && a->id == id; });
  };
  if (!listed(15)) {
    auto promo = MakePtr<ActivityControl>();
    FillRecords(*promo);
    promo->id = 15;
    promo->name = "限时召唤";
    promo->description = "18#限时提升：高级契约中星河、雪绒出现概率翻倍";
    extra.activityList.push_back(promo);
  }
  if (!listed(97)) {
    auto guide = MakePtr<ActivityControl>();
    FillRecords(*guide);
    guide->id = 97;
    guide->name = "充值引导";
    guide->vtype = 20;
    extra.activityList.push_back(guide);
  }
  // One entry anywhere between the first gold id and the last energy id counts as the whole set of
  // offers being present.
  bool has = false;
  for (const Ptr<Mall>& m : extra.mallInfo)
    if (m && m->mallId >= kFirstGold && m->mallId < kFirstEnergy + kEnergyOffers) has = true;
  const bool hasGoods = std::any_of(extra.mallInfo.begin(), extra.mallInfo.end(),
                                    [](const Ptr<Mall>& m) { return m && m->mallId == kGoods[0].mallId; });
  if (!hasGoods)
    for (const Goods& g : kGoods) extra.mallInfo.push_back(GoodsEntry(g));
  // The goods are handled above because this return ends the method. In the gold offers below, the
  // second costs 10 for 5000 gold, the third 20 for 6000 and the twentieth 100 for 11000.
  if (has) return;
  // The first shake of a day is free; later ones cost more every few times and bring more gold.
  for (int32_t n = 1; n <= kGoldOffers; ++n)
    extra.mallInfo.push_back(
        MakeOffer(kFirstGold - 1 + n, "金币", n == 1 ? 0 : 10 * ((n + 1) / 2), 5000 + 1000 * (n / 3)));
  // The price rises every second purchase, 50 for the first two, 100 for the next two and 500 for
  // the last two, while the energy stays at 120.
  for (int32_t n = 1; n <= kEnergyOffers; ++n)
    extra.mallInfo.push_back(MakeOffer(kFirstEnergy - 1 + n, "体力", 50 * ((n + 1) / 2), 120));
}

// Registers the shop's calls. The friend list is added here just when no handler for it exists
// yet, so a handler meant to serve it must be registered before this runs.
void AddShopHandlers(GameCalls& calls) {
  calls.On(ReqMall::kQueryMallGoods, [](SandboxCall& c) { return MallList(c); });
  calls.On(ReqMall::kRefreshMallGoodsWithDiamond, [](SandboxCall& c) {
    if (c.player().diamond < kRefreshCost) Refuse(kNoDiamond, "not enough diamonds");
    c.player().diamond -= kRefreshCost;
    auto& list = c.extra().mallInfo;
    // The ids on show are noted before the erase, since they alone tell which set of offers comes
    // next.
    std::vector<int32_t> was;
    for (const Ptr<Mall>& m : list)
      if (m && m->mallId >= 80000 && m->mallId <= 83999) was.push_back(m->mallId);
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const Ptr<Mall>& m) { return m && m->mallId >= 80000 && m->mallId <= 83999; }),
               list.end());
    // The next four of the deck and the table's own offers take turns.
    const bool dealDeck = !was.empty() && was.front() < kOfferDeck[0].mallId;
    // Offers 80001 to 80004 on show lead to the deck's 80005 to 80008. With the deck on show, or
    // no offers at all, the table's own four come back.
    if (dealDeck)
      for (const Goods& g : kOfferDeck) list.push_back(GoodsEntry(g));
    else
      for (const Goods& g : kGoods)
        if (g.mallId >= 80000) list.push_back(GoodsEntry(g));
    return MallList(c);
  });
  // Checks whether a friend may be asked to pay for these goods and answers true; no diamonds move
  // here.
  calls.On(ReqMall::kRequestPay, [](SandboxCall& c, int64_t friendId, int32_t mallId, int32_t num) {
    Ptr<Mall> goods;
    for (const Ptr<Mall>& m : c.extra().mallInfo)
      if (m && m->mallId == mallId) goods = m;
    if (!goods || num < 1 || friendId == 0) Refuse(SandboxCode::kBadRequest, "no such goods or friend");
    if (goods->limitType != 0) Refuse(kLimitedNoFriend, "限购商品不能代付");
    return true;
  });
  // The friends the stand-in knows, when no other file serves them.
  if (!calls.Has(std::string(ReqPlayerFriend::kQueryFriendList.kName)))
    calls.On(ReqPlayerFriend::kQueryFriendList, [](SandboxCall&) {
      std::vector<Ptr<PlayerFriendInfo>> out;
      const std::tuple<int64_t, const char*, int32_t, int32_t> friends[] = {
          {20001, "小铃铛", 2, 3}, {20002, "蒲公英", 3, 0}, {20003, "星星糖", 4, 5}};
      for (auto [id, name, head, vip] : friends) {
        auto f = MakePtr<PlayerFriendInfo>();
        f->playerId = id;
        f->name = name;
        f->head = head;
        f->vipLevel = vip;
        f->level = 30;
        out.push_back(f);
      }
      return out;
    });
  calls.On(ReqOrder::kQueryOrderMall, [](SandboxCall& c) {
    std::vector<Ptr<Mall>> list;
    for (const Recharge& r : kRecharges) list.push_back(EntryOf(r));
    return std::tuple(list, c.extra().vip);
  });
  calls.On(ReqOrder::kQueryMonthCardList, [](SandboxCall&) {
    std::vector<Ptr<Mall>> list;
    for (const Recharge& r : kMonthCards) list.push_back(EntryOf(r));
    return list;
  });
  calls.On(ReqOrder::kQueryDonationList, [](SandboxCall&) {
    std::vector<Ptr<Mall>> list;
    for (const Recharge& r : kDonations) list.push_back(EntryOf(r));
    return list;
  });
  calls.On(ReqOrder::kReceiveVipBonus, [](SandboxCall& c, int32_t level) {
    Vip& vip = *c.extra().vip;
    // The player's level must reach the gift's level, but gifts of lower levels stay open, and
    // they may be bought in any order.
    if (level < 1 || level > 25 || c.player().vipLevel < level) Refuse(kNoLevel, "VIP等级不足");
    if (std::find(vip.vipBonus.begin(), vip.vipBonus.end(), level) != vip.vipBonus.end()) Refuse(kTaken, "礼包已购买");
    // The price grows faster than the diamonds in the gift: level 1 pays 60 and brings 100, level
    // 5 pays and brings 300, level 6 pays 360 and brings 350.
    const int32_t price = 60 * level;
    if (c.player().diamond < price) Refuse(kNoDiamond, "not enough diamonds");
    c.player().diamond -= price;
    vip.vipBonus.push_back(level);
    std::vector<Ptr<Award>> out;
    GiveAll(c, VipGift(level), out);
    return std::tuple(out, c.extra().vip);
  });
  calls.On(ReqOrder::kQueryFirstCharge, [](SandboxCall&) { return FirstGift(); });
  calls.On(ReqOrder::kReceiveFirstCharge, [](SandboxCall& c) {
    Vip& vip = *c.extra().vip;
    // Just state 1 can be received; 0 means no paid order yet and 2 already received, which
    // decides the code sent back.
    if (vip.firstCharge != 1) Refuse(vip.firstCharge == 2 ? kTaken : kNothing, "首充礼包不可领取");
    vip.firstCharge = 2;
    std::vector<Ptr<Award>> out;
    GiveAll(c, FirstGift(), out);
    return std::tuple(out, c.extra().vip);
  });
  calls.On(ReqMall::kBuyGold, [](SandboxCall& c, int32_t times) {
    DailyInfo& daily = DailyOf(c);
    // The client names which purchase of the day it wants. A repeat of a call that already went
    // through carries an old number and is refused, so it is not charged twice.
    if (times != daily.buyGoldTimes + 1) Refuse(SandboxCode::kBadRequest, "not the day's next purchase");
    if (daily.buyGoldTimes >= DayLimit(c.player().vipLevel)) Refuse(kNoFreeDraw, "今日摇钱树次数已经用完");
    // Purchases beyond the twentieth reuse the last offer. VIP level 18 allows 3 + 18 = 21 a day,
    // and the twenty-first is priced as the twentieth.
    Ptr<Mall> offer = Offer(c, kFirstGold - 1 + std::min(times, kGoldOffers));
    if (!offer) Refuse(SandboxCode::kBadRequest, "no gold offer");
    if (c.player().diamond < offer->cost) Refuse(kNoDiamond, "not enough diamonds");
    c.player().diamond -= offer->cost;
    // The seed is made of player, purchases so far and day number, so the same shake on the same
    // day has the same outcome. It reads the counter before the increment below.
    std::mt19937 rng(uint32_t(c.player().playerId * 31 + daily.buyGoldTimes + c.nowSeconds / 86400));
    // The multiple is kept in tenths, so 10 means the plain amount. A critical free shake gives
    // 2.0 to 5.0 times the gold, a paid one 5.0 to 10.0 times.
    int32_t crit = 10;
    if (std::uniform_int_distribution<int32_t>(1, 100)(rng) <= kCritPercent)
      crit = offer->cost == 0 ? std::uniform_int_distribution<int32_t>(20, 50)(rng)
                              : std::uniform_int_distribution<int32_t>(50, 100)(rng);
    // The product is made in 64 bits and divided last, which keeps the tenths: 5000 gold at 25
    // gives 12500.
    const int32_t gold = int32_t(int64_t(offer->num) * crit / 10);
    c.player().gold += gold;
    ++daily.buyGoldTimes;
    // Answers with a copy of the day's record, taken after the counter has gone up.
    return std::tuple(MakePtr<DailyInfo>(daily), crit, gold);
  });
  calls.On(ReqMall::kBuyEnergy, [](SandboxCall& c, int32_t times) {
    DailyInfo& daily = DailyOf(c);
    if (times != daily.buyEnergyTimes + 1) Refuse(SandboxCode::kBadRequest, "not the day's next purchase");
    if (daily.buyEnergyTimes >= DayLimit(c.player().vipLevel)) Refuse(kNoFreeDraw, "今日购买体力次数已耗尽");
    Ptr<Mall> offer = Offer(c, kFirstEnergy - 1 + std::min(times, kEnergyOffers));
    if (!offer) Refuse(SandboxCode::kBadRequest, "no energy offer");
    if (c.player().diamond < offer->cost) Refuse(kNoDiamond, "not enough diamonds");
    c.player().diamond -= offer->cost;
    // Called with the present time before the bought energy is added, so it works on the amount
    // the player had before the purchase.
    RecoverEnergy(c.player(), c.nowSeconds);
    c.player().energy += offer->num;
    ++daily.buyEnergyTimes;
    return MakePtr<DailyInfo>(daily);
  });
  calls.On(ReqMagicShop::kQueryPickPool, [](SandboxCall& c) { return ShopState(c); });
  // Settles the payment first and draws afterwards, so a refused payment leaves the draw count and
  // the prizes untouched.
  calls.On(ReqMagicShop::kBuyNew, [](SandboxCall& c, int32_t buyWay, int32_t poolId, int32_t num) {
    const PoolTerms* terms = TermsOf(poolId);
    if (!terms || (num != 1 && num != kGuarantee)) Refuse(SandboxCode::kBadRequest, "no such pool or count");
    DailyInfo& daily = DailyOf(c);
    LastingInfo& lasting = *c.extra().lastingInfo;
    const int64_t now = NowMs(c);
    if (buyWay == MagicShop::FREE_BUY) {
      if (num != 1) Refuse(SandboxCode::kBadRequest, "free draws are single");
      if (poolId == ShopPools::kOrdinary) {
        // Two limits apply: the day's count and the wait since the last free draw. The five draws
        // can come at minutes 0, 5, 10, 15 and 20 at the earliest, and after the fifth the wait no
        // longer matters.
        if (daily.normalOneNum >= kFreeOrdinaryDraws || daily.normalOneFreeTime > now)
          Refuse(kNoFreeDraw, "免费次数尚未恢复");
        ++daily.normalOneNum;
        daily.normalOneFreeTime = now + kOrdinaryWaitMs;
      } else {
        // The senior pool has no counter; the wait alone limits it to one free draw in 24 hours.
        if (lasting.premiumOneFreeTime > now) Refuse(kNoFreeDraw, "免费次数尚未恢复");
        lasting.premiumOneFreeTime = now + kSeniorWaitMs;
      }
    } else if (buyWay == MagicShop::EXCHANGE_BUY) {
      c.TakeItem(terms->ticket, num);  // refuses with too few tickets
    } else if (buyWay == MagicShop::NORMAL_BUY) {
      // Tickets are taken one for each draw, so just this way of paying has a lower price for ten.
      const int32_t price = num == 1 ? terms->priceOne : terms->priceTen;
      if (c.player().diamond < price) Refuse(kNoDiamond, "not enough diamonds");
      c.player().diamond -= price;
    } else {
      Refuse(SandboxCode::kBadRequest, "no such way to pay");
    }
    // The seed depends on the player and the draws made so far. The same state therefore gives the
    // same prizes, and the growing count makes the next purchase start from another seed.
    std::mt19937 rng(uint32_t(c.player().playerId * 7919 + lasting.drawTimes));
    std::vector<Ptr<Award>> out;
    // The count goes up before each draw, so the first draw ever is number 1. From a count of 7,
    // ten draws are numbers 8 to 17 and the sure hero is the third of them.
    for (int32_t k = 0; k < num; ++k) out.push_back(Grant(c, DrawOne(poolId, ++lasting.drawTimes, rng)));
    // Sent after the loop so that the client gets the final count and, after a free senior draw,
    // the new waiting time.
    c.Push(PushDefault::kPushLastingInfo, {c.extra().lastingInfo});
    return out;
  });
  // A shared draw: the pool's single or ten draw for nothing, once for each of the day's shares of that draw
  // (kinds 1 and 2 the ordinary pool's one and ten, 3 and 4 the senior pool's).
  calls.On(ReqDailyInviteInfo::kSingleLottery, [](SandboxCall& c, int32_t kind) {
    static const char* const keys[] = {"ordinaryOneCount", "ordinaryTenCount", "seniorOneCount", "seniorTenCount"};
    // This check also guards the index into the four keys below.
    if (kind < 1 || kind > 4) Refuse(SandboxCode::kBadRequest, "no such shared draw");
    SpendShare(c, keys[kind - 1]);
    // Kinds 1 and 2 are the ordinary pool, odd kinds are single draws: kind 3 is one senior draw
    // and kind 4 ten.
    const int32_t poolId = kind <= 2 ? ShopPools::kOrdinary : ShopPools::kSenior;
    const int32_t num = kind % 2 == 1 ? 1 : kGuarantee;
    LastingInfo& lasting = *c.extra().lastingInfo;
    // Uses the same count and seed as bought draws, so shared draws also bring the next sure hero
    // nearer.
    std::mt19937 rng(uint32_t(c.player().playerId * 7919 + lasting.drawTimes));
    std::vector<Ptr<Award>> out;
    for (int32_t k = 0; k < num; ++k) out.push_back(Grant(c, DrawOne(poolId, ++lasting.drawTimes, rng)));
    c.Push(PushDefault::kPushLastingInfo, {c.extra().lastingInfo});
    return out;
  });
}
