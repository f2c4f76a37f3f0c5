// The shop: the hero-contract lottery's two pools with their prices, tickets and free draws on the server's clock.
// The ordinary pool gives five free single draws a day, each five minutes after the last; the senior pool one free
// single draw a day. Every tenth draw the player makes brings a hero; a hero the player has comes as the hero's
// card instead.
#include <algorithm>
#include <random>

#include "api/PushDefault.h"
#include "api/ReqMagicShop.h"
#include "model/ActivityRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/ShopRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/PlayerRules.h"
#include "sandbox/handlers/ShopPools.h"

namespace {

constexpr int32_t kFreeOrdinaryDraws = 5;
constexpr int64_t kOrdinaryWaitMs = 5 * 60 * 1000, kSeniorWaitMs = 24 * 3600 * 1000;
constexpr int32_t kDiamonds = 2;
constexpr int32_t kNoDiamond = 10009, kNoFreeDraw = 60001;
constexpr int32_t kGuarantee = 10;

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

}  // namespace

void AddShopHandlers(GameCalls& calls) {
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
