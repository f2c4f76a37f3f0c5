// The shop. The hero-contract lottery's two pools with their prices, tickets and free draws on the server's clock:
// the ordinary pool gives five free single draws a day, each five minutes after the last; the senior pool one free
// single draw a day. Every tenth draw the player makes brings a hero; a hero the player has comes as the hero's
// card instead. Gold and energy for diamonds, as many times a day as the VIP level allows (three and one more a
// level, as the VIP table says); a shake of the money tree hits a critical multiple three times in ten.
#include <algorithm>
#include <random>

#include "api/PushDefault.h"
#include "api/ReqMagicShop.h"
#include "api/ReqMall.h"
#include "api/ReqOrder.h"
#include "engine/base/Text.h"
#include "model/ActivityRecords.h"
#include "model/DollHouseRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/RechargeRecords.h"
#include "model/ShopRecords.h"
#include "sandbox/Accounts.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/PlayerRules.h"
#include "sandbox/handlers/Shop.h"
#include "sandbox/handlers/ShopPools.h"

namespace {

constexpr int32_t kFreeOrdinaryDraws = 5;
constexpr int64_t kOrdinaryWaitMs = 5 * 60 * 1000, kSeniorWaitMs = 24 * 3600 * 1000;
constexpr int32_t kDiamonds = 2;
constexpr int32_t kNoDiamond = 10009, kNoFreeDraw = 60001;
constexpr int32_t kGuarantee = 10;
constexpr int32_t kGoldOffers = 20, kEnergyOffers = 20, kFirstGold = 101, kFirstEnergy = 201;
constexpr int32_t kCritPercent = 30;

// The day's purchase limits of a VIP level, as the VIP table has them.
int32_t DayLimit(int32_t vipLevel) { return 3 + std::max(0, vipLevel); }

Ptr<Mall> Offer(SandboxCall& c, int32_t mallId) {
  for (const Ptr<Mall>& m : c.extra().mallInfo)
    if (m && m->mallId == mallId) return m;
  return nullptr;
}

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

struct PoolTerms {
  int32_t id, priceOne, priceTen, ticket;
  const char* name;
};
constexpr PoolTerms kPools[] = {{ShopPools::kOrdinary, 28, 260, ShopPools::kOrdinaryTicket, "普通契约"},
                                {ShopPools::kSenior, 88, 800, ShopPools::kSeniorTicket, "高级契约"}};

const PoolTerms* TermsOf(int32_t id) {
  for (const PoolTerms& p : kPools)
    if (p.id == id) return &p;
  return nullptr;
}

int64_t NowMs(const SandboxCall& c) { return c.nowSeconds * 1000; }

Ptr<MagicShopNew> ShopState(SandboxCall& c) {
  auto s = MakePtr<MagicShopNew>();
  DailyInfo& d = DailyOf(c);
  const int64_t now = NowMs(c);
  s->normalTotal = kFreeOrdinaryDraws;
  s->normalTimes = std::min(d.normalOneNum, kFreeOrdinaryDraws);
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

bool OwnsHero(SandboxCall& c, int32_t roleId) {
  return std::any_of(c.extra().fighters.begin(), c.extra().fighters.end(),
                     [roleId](const Ptr<PlayerRole>& h) { return h && h->roleId == roleId; });
}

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
  const auto& pool = ShopPools::Pool(poolId);
  if (drawNumber % kGuarantee == 0) {
    std::vector<const ShopPools::Prize*> heroes;
    for (const auto& p : pool)
      if (p.type == Award::TYPE_ROLE) heroes.push_back(&p);
    return *heroes.at(std::uniform_int_distribution<size_t>(0, heroes.size() - 1)(rng));
  }
  double total = 0;
  for (const auto& p : pool) total += p.percent;
  double roll = std::uniform_real_distribution<double>(0, total)(rng);
  for (const auto& p : pool) {
    if (roll < p.percent) return p;
    roll -= p.percent;
  }
  return pool.back();
}

Ptr<Award> Grant(SandboxCall& c, const ShopPools::Prize& p) {
  Player& player = c.player();
  if (p.type == Award::TYPE_ROLE) {
    const int32_t roleId = (p.itemId - 3000) / 10;
    if (!OwnsHero(c, roleId)) {
      JoinHero(c, roleId);
      return MakeAward(Award::TYPE_ROLE, p.itemId, 1);
    }
    c.GiveItem(p.itemId, 1);  // a hero the player has comes as the hero's card
    return MakeAward(Award::TYPE_ITEM, p.itemId, 1);
  }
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
constexpr Recharge kDonations[] = {{81, "请制作组喝杯奶茶", 6, 0, 100, kPlain, 1, ""},
                                   {82, "请制作组吃顿晚饭", 18, 0, 100, kPlain, 2, ""},
                                   {83, "给制作组加个鸡腿", 30, 0, 100, kPlain, 3, ""}};
constexpr int64_t kDayMs = 86400000;
constexpr int32_t kMonthDays = 30, kSeasonDays = 90, kCardDays = 7;
constexpr int32_t kNoLevel = 10008, kTaken = 31008, kNothing = 31009;
constexpr int32_t kBackgroundOrder = 11;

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
  int32_t v = 0;
  while (v < 25 && (v + 1) * (v + 1) * 60 <= sumCharge) ++v;
  return v;
}

// The VIP gift of a level, as the VIP table lists it.
std::vector<Ptr<Award>> VipGift(int32_t v) {
  return {MakeAward(Award::TYPE_DIAMOND, 0, 50 * v + 50), MakeAward(Award::TYPE_ITEM, 102, v + 1),
          MakeAward(Award::TYPE_GOLD, 0, 10000 * std::max(v, 1))};
}

// The first-recharge gift: a hero, diamonds, crystals, gold and cakes.
std::vector<Ptr<Award>> FirstGift() {
  return {MakeAward(Award::TYPE_ROLE, 3070, 1), MakeAward(Award::TYPE_DIAMOND, 0, 200),
          MakeAward(Award::TYPE_ITEM, 102, 5), MakeAward(Award::TYPE_GOLD, 0, 50000),
          MakeAward(Award::TYPE_ITEM, 111, 5)};
}

void GiveAll(SandboxCall& c, const std::vector<Ptr<Award>>& awards, std::vector<Ptr<Award>>& out) {
  for (const Ptr<Award>& a : awards) {
    ShopPools::Prize p{a->type, a->itemId, a->num, 0, a->itemId};
    out.push_back(Grant(c, p));
  }
}

// The expiry that a card entry extends; none for an entry that is no card.
int64_t* CardOf(Vip& vip, int32_t id) {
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

}  // namespace

bool IsRechargeEntry(int32_t mallId) { return RechargeOf(mallId) != nullptr; }

void PayOrder(SandboxCall& c, int32_t mallId, const std::string& extral) {
  Player& p = c.player();
  Vip& vip = *c.extra().vip;
  const std::vector<std::string> parts = Text::Split(extral, ',');
  if (parts.size() == 3 && Text::ParseInt(parts[0]) == kBackgroundOrder) {
    const int32_t id = Text::ParseInt(parts[1]).value_or(0);
    auto owned = MakePtr<PlayerDecoration>();
    owned->decorationId = id;
    owned->xtype = 1;
    c.extra().playerDecorationList.push_back(owned);
    c.Push(PushDefault::kPushDecorationUpdate, {c.extra().playerDecorationList});
    return;
  }
  const Recharge* r = RechargeOf(mallId);
  if (!r) Refuse(SandboxCode::kBadRequest, "no such recharge entry");
  p.diamond += r->diamonds;
  p.sumCharge += r->yuan * 10;
  p.vipLevel = std::max(p.vipLevel, VipLevelOf(p.sumCharge));
  if (int64_t* card = CardOf(vip, mallId)) {
    const int64_t now = c.nowSeconds * 1000;
    const int32_t days = mallId == 9 ? kSeasonDays : mallId == 1 ? kMonthDays : kCardDays;
    *card = std::max(*card, now) + days * kDayMs;
  }
  if (mallId == 2) vip.charge.push_back(mallId);
  if (vip.firstCharge == 0 && r->yuan > 0) vip.firstCharge = 1;
  auto info = MakePtr<ChargeInfo>();
  info->diamond = r->diamonds;
  info->mallId = mallId;
  c.Push(PushDefault::kPushChargeInfo, {info});
  if (r->diamonds > 0)
    c.Push(PushDefault::kPushAwardByRMB, {std::vector<Ptr<Award>>{MakeAward(Award::TYPE_DIAMOND, 0, r->diamonds)}});
}

void FillShopWorld(PlayerExtra& extra) {
  // The lottery's promotion line and the recharge guide's switch (shown from level 20) among the activities.
  auto has15 = std::any_of(extra.activityList.begin(), extra.activityList.end(),
                           [](const Ptr<ActivityControl>& a) { return a && a->id == 15; });
  if (!has15) {
    auto promo = MakePtr<ActivityControl>();
    FillRecords(*promo);
    promo->id = 15;
    promo->name = "限时召唤";
    promo->description = "18#限时提升：高级契约中星河、雪绒出现概率翻倍";
    extra.activityList.push_back(promo);
    auto guide = MakePtr<ActivityControl>();
    FillRecords(*guide);
    guide->id = 97;
    guide->name = "充值引导";
    guide->vtype = 20;
    extra.activityList.push_back(guide);
  }
  bool has = false;
  for (const Ptr<Mall>& m : extra.mallInfo)
    if (m && m->mallId >= kFirstGold && m->mallId < kFirstEnergy + kEnergyOffers) has = true;
  if (has) return;
  // The first shake of a day is free; later ones cost more every few times and bring more gold.
  for (int32_t n = 1; n <= kGoldOffers; ++n)
    extra.mallInfo.push_back(
        MakeOffer(kFirstGold - 1 + n, "金币", n == 1 ? 0 : 10 * ((n + 1) / 2), 5000 + 1000 * (n / 3)));
  for (int32_t n = 1; n <= kEnergyOffers; ++n)
    extra.mallInfo.push_back(MakeOffer(kFirstEnergy - 1 + n, "体力", 50 * ((n + 1) / 2), 120));
}

void AddShopHandlers(GameCalls& calls) {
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
    if (level < 1 || level > 25 || c.player().vipLevel < level) Refuse(kNoLevel, "VIP等级不足");
    if (std::find(vip.vipBonus.begin(), vip.vipBonus.end(), level) != vip.vipBonus.end()) Refuse(kTaken, "礼包已购买");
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
    if (vip.firstCharge != 1) Refuse(vip.firstCharge == 2 ? kTaken : kNothing, "首充礼包不可领取");
    vip.firstCharge = 2;
    std::vector<Ptr<Award>> out;
    GiveAll(c, FirstGift(), out);
    return std::tuple(out, c.extra().vip);
  });
  calls.On(ReqMall::kBuyGold, [](SandboxCall& c, int32_t times) {
    DailyInfo& daily = DailyOf(c);
    if (times != daily.buyGoldTimes + 1) Refuse(SandboxCode::kBadRequest, "not the day's next purchase");
    if (daily.buyGoldTimes >= DayLimit(c.player().vipLevel)) Refuse(kNoFreeDraw, "今日摇钱树次数已经用完");
    Ptr<Mall> offer = Offer(c, kFirstGold - 1 + std::min(times, kGoldOffers));
    if (!offer) Refuse(SandboxCode::kBadRequest, "no gold offer");
    if (c.player().diamond < offer->cost) Refuse(kNoDiamond, "not enough diamonds");
    c.player().diamond -= offer->cost;
    std::mt19937 rng(uint32_t(c.player().playerId * 31 + daily.buyGoldTimes + c.nowSeconds / 86400));
    int32_t crit = 10;
    if (std::uniform_int_distribution<int32_t>(1, 100)(rng) <= kCritPercent)
      crit = offer->cost == 0 ? std::uniform_int_distribution<int32_t>(20, 50)(rng)
                              : std::uniform_int_distribution<int32_t>(50, 100)(rng);
    const int32_t gold = int32_t(int64_t(offer->num) * crit / 10);
    c.player().gold += gold;
    ++daily.buyGoldTimes;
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
    RecoverEnergy(c.player(), c.nowSeconds);
    c.player().energy += offer->num;
    ++daily.buyEnergyTimes;
    return MakePtr<DailyInfo>(daily);
  });
  calls.On(ReqMagicShop::kQueryPickPool, [](SandboxCall& c) { return ShopState(c); });
  calls.On(ReqMagicShop::kBuyNew, [](SandboxCall& c, int32_t buyWay, int32_t poolId, int32_t num) {
    const PoolTerms* terms = TermsOf(poolId);
    if (!terms || (num != 1 && num != kGuarantee)) Refuse(SandboxCode::kBadRequest, "no such pool or count");
    DailyInfo& daily = DailyOf(c);
    LastingInfo& lasting = *c.extra().lastingInfo;
    const int64_t now = NowMs(c);
    if (buyWay == MagicShop::FREE_BUY) {
      if (num != 1) Refuse(SandboxCode::kBadRequest, "free draws are single");
      if (poolId == ShopPools::kOrdinary) {
        if (daily.normalOneNum >= kFreeOrdinaryDraws || daily.normalOneFreeTime > now)
          Refuse(kNoFreeDraw, "免费次数尚未恢复");
        ++daily.normalOneNum;
        daily.normalOneFreeTime = now + kOrdinaryWaitMs;
      } else {
        if (lasting.premiumOneFreeTime > now) Refuse(kNoFreeDraw, "免费次数尚未恢复");
        lasting.premiumOneFreeTime = now + kSeniorWaitMs;
      }
    } else if (buyWay == MagicShop::EXCHANGE_BUY) {
      c.TakeItem(terms->ticket, num);  // refuses with too few tickets
    } else if (buyWay == MagicShop::NORMAL_BUY) {
      const int32_t price = num == 1 ? terms->priceOne : terms->priceTen;
      if (c.player().diamond < price) Refuse(kNoDiamond, "not enough diamonds");
      c.player().diamond -= price;
    } else {
      Refuse(SandboxCode::kBadRequest, "no such way to pay");
    }
    std::mt19937 rng(uint32_t(c.player().playerId * 7919 + lasting.drawTimes));
    std::vector<Ptr<Award>> out;
    for (int32_t k = 0; k < num; ++k) out.push_back(Grant(c, DrawOne(poolId, ++lasting.drawTimes, rng)));
    c.Push(PushDefault::kPushLastingInfo, {c.extra().lastingInfo});
    return out;
  });
}
