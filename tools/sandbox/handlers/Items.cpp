// The bag: selling, using, the choose-one packs and their definitions. Sold pieces bring the served item table's
// price each, and pieces that the table does not let go are refused; a used piece gives what its table row
// promises (a role card its hero, a piece of furniture itself, a prop its experience, energy or gold), and one that
// promises nothing is kept; a choose-one pack holds three rewards and gives the chosen one.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "api/PushDefault.h"
#include "api/ReqGuide.h"
#include "api/ReqMall.h"
#include "api/ReqPack.h"
#include "api/ReqRole.h"
#include "model/ActivityRecords.h"
#include "model/DollHouseRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/ShopRecords.h"
#include "model/StageRecords.h"
#include "sandbox/Accounts.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/PlayerRules.h"

namespace {

constexpr int32_t kTooFewItems = GameCode::kTooFewItems;

// Item kinds of the item table.
constexpr int32_t kKindProp = 1, kKindRoleCard = 3, kKindFurniture = 6;

// What one used prop gives, as its description in the sample item table says: experience for each hero of the
// line-up, energy or gold. The experience bottles give what they give a fed hero.
struct UseGift {
  int32_t effect, awardType, num;
};
constexpr int32_t kAppleExp = 50, kPotionExp = 1000, kCakeEnergy = 30, kRiceBallEnergy = 20, kPurseGold = 5000;
const std::map<int32_t, UseGift>& UseGifts() {
  static const std::map<int32_t, UseGift> gifts = [] {
    std::map<int32_t, UseGift> g = {
        {101, {UseEffect::GET_EXP, Award::TYPE_ROLE_EXP, kAppleExp}},                // 晨光苹果
        {114, {UseEffect::GET_EXP, Award::TYPE_ROLE_EXP, kPotionExp}},               // 经验药水
        {111, {UseEffect::GET_ENERGY, Award::TYPE_PLAYER_ENERGY, kCakeEnergy}},      // 草莓蛋糕
        {115, {UseEffect::GET_ENERGY, Award::TYPE_PLAYER_ENERGY, kRiceBallEnergy}},  // 体力饭团
        {119, {UseEffect::GET_AWARD, Award::TYPE_GOLD, kPurseGold}},                 // 金币袋
    };
    for (int32_t bottle : {12, 13, 14, 15}) g[bottle] = {UseEffect::GET_EXP, Award::TYPE_ROLE_EXP, BottleExp(bottle)};
    // 小经验卡, 中经验卡 and 大经验卡: 2000, 8000 and 32000.
    for (int32_t k = 1; k <= 3; ++k) g[120 + k] = {UseEffect::GET_EXP, Award::TYPE_ROLE_EXP, 500 << (2 * k)};
    return g;
  }();
  return gifts;
}

struct ChoosePack {
  const char* name;
  const char* loot;
};
const std::map<int32_t, ChoosePack>& ChoosePacks() {
  static const std::map<int32_t, ChoosePack> packs = {
      {35001, {"新手礼包", "0,101,5;0,111,3;3,0,5000"}},  {35002, {"每日礼盒", "0,114,2;0,115,2;2,0,50"}},
      {35003, {"星光宝箱", "0,102,3;0,112,1;3,0,20000"}}, {35004, {"节日福袋", "0,109,2;0,120,10;2,0,100"}},
      {35005, {"勇者宝箱", "0,105,1;0,118,2;3,0,50000"}},
  };
  return packs;
}

void GiveAward(SandboxCall& c, const Award& a) {
  if (a.type == Award::TYPE_GOLD)
    c.player().gold += a.num;
  else if (a.type == Award::TYPE_DIAMOND)
    c.player().diamond += a.num;
  else if (a.type == Award::TYPE_PLAYER_ENERGY)
    c.player().energy += a.num;
  else if (a.type == Award::TYPE_ROLE_EXP)
    for (PlayerRole* hero : LineUpHeroes(c.extra())) AddHeroExp(c.extra(), *hero, a.num, c.player().level);
  else
    c.GiveItem(a.itemId, a.num);
}

// A hero the player did not have joins at level 1.
void GiveHero(SandboxCall& c, int32_t roleId) {
  auto hero = MakePtr<PlayerRole>();
  FillRecords(*hero);
  hero->roleId = roleId;
  hero->level = 1;
  SetHeroNature(*hero);
  c.extra().fighters.push_back(hero);
  AddHeroPieces(c.extra(), roleId);
  RecomputeHeroes(c.extra());
}

Ptr<UseEffect> AwardEffect(int32_t type, int32_t itemId, int32_t num) {
  auto effect = MakePtr<UseEffect>();
  effect->type = UseEffect::GET_AWARD;
  effect->awards.push_back(MakeAward(type, itemId, num));
  return effect;
}

// The card that the compounding lesson makes, and its hero.
constexpr int32_t kLessonCard = 3200, kLessonHero = 20;

// The sample recipes: what one compound takes and gives.
struct Recipe {
  int32_t gold;
  std::vector<std::pair<int32_t, int32_t>> materials;  // item, pieces
  int32_t productType, product;
};
const std::map<int32_t, Recipe>& Recipes() {
  static const std::map<int32_t, Recipe> recipes = [] {
    std::map<int32_t, Recipe> r;
    const std::pair<int32_t, int32_t> heroes[] = {{1, 5}, {2, 4}, {3, 4}, {4, 5},  {5, 4},  {6, 3},
                                                  {7, 5}, {8, 3}, {9, 5}, {10, 3}, {11, 4}, {19, 4}};
    for (auto [hero, quality] : heroes) {
      const int32_t card = 3000 + 10 * hero;
      r[card] = {2000 * quality, {{card + 1, 10 * quality}}, Award::TYPE_ROLE, card};
    }
    // The hero whom the compounding lesson brings: her card takes ten fragments, whatever her quality.
    r[kLessonCard] = {2000 * 3, {{kLessonCard + 1, 10}}, Award::TYPE_ROLE, kLessonCard};
    r[102] = {500, {{113, 5}, {116, 2}}, 0, 102};
    r[89] = {800, {{102, 3}, {105, 1}, {112, 1}}, 0, 89};
    r[106] = {300, {{110, 4}, {103, 4}}, 0, 106};
    return r;
  }();
  return recipes;
}

constexpr int32_t kNoGold = 10007;
// A mall's refusals: goods it no longer sells, a player's purchase limit used up, a stock that all players share
// sold out.
constexpr int32_t kNoGoods = GameCode::kOffSale;  // "该商品已下架"
constexpr int32_t kLimitUsed = 10118;             // "购买次数已经用完"
constexpr int32_t kSoldOut = 7005;                // "商品剩余数量不足"
constexpr int32_t kCostDiamond = 2, kCostGold = 3, kCostFriendship = 8;
constexpr int32_t kNoFriendship = 10111;  // "友谊勋章不足"
constexpr int32_t kNoRecipe = GameCode::kNoTableRow;

// Trial hero cards, 30000 + 10 × the hero's id: each offers the hero for one, three or seven days, of a better
// grade the longer the stay, and the hero joins the helpers first, in place of an earlier trial hero.
constexpr int32_t kTrialCardFirst = 30000, kTrialCardLast = 30999;
constexpr int32_t kTrialDays[] = {1, 3, 7};
constexpr int32_t kTrialGrades[] = {1, 2, 3};
constexpr int32_t kSecondsADay = 86400;

int32_t TrialHeroOf(int32_t itemId) {
  return itemId >= kTrialCardFirst && itemId <= kTrialCardLast ? (itemId - kTrialCardFirst) / 10 : 0;
}

Ptr<ExRoleCardConfig> TrialOffer(int32_t itemId) {
  auto card = MakePtr<ExRoleCardConfig>();
  card->itemId = itemId;
  card->roleId = TrialHeroOf(itemId);
  card->quality1 = kTrialGrades[0];
  card->lastTime1 = kTrialDays[0];
  card->quality2 = kTrialGrades[1];
  card->lastTime2 = kTrialDays[1];
  card->quality3 = kTrialGrades[2];
  card->lastTime3 = kTrialDays[2];
  return card;
}

bool IsTrialHelper(const Ptr<FriendHelpInfo>& h) { return h && h->playerId < 0 && h->lastTime > 0; }

}  // namespace

void AddItemHandlers(GameCalls& calls) {
  calls.On(ReqRole::kHasRoleExperience, [](SandboxCall& c, int32_t itemId) {
    if (TrialHeroOf(itemId) <= 0 || c.ItemCount(itemId) < 1) Refuse(kTooFewItems, "no such trial card");
    const auto& helpers = c.extra().helpList;
    return std::make_tuple(std::any_of(helpers.begin(), helpers.end(), IsTrialHelper), TrialOffer(itemId));
  });
  calls.On(ReqRole::kRoleExperience, [](SandboxCall& c, int32_t itemId, int32_t option) {
    const int32_t roleId = TrialHeroOf(itemId);
    if (roleId <= 0 || option < 1 || option > 3) Refuse(kTooFewItems, "no such trial offer");
    c.TakeItem(itemId, 1);
    auto trial = MakePtr<FriendHelpInfo>();
    trial->playerId = -roleId;
    trial->name = "限时";
    trial->level = c.player().level;
    trial->head = roleId;
    trial->lastTime = kTrialDays[option - 1] * kSecondsADay;
    trial->role = MakePtr<TinyPlayerRole>();
    trial->role->roleId = roleId;
    trial->role->level = c.player().level;
    trial->role->rebirth = kTrialGrades[option - 1];
    trial->role->fighting = OtherHeroFighting(roleId, trial->role->level, trial->role->rebirth);
    auto& helpers = c.extra().helpList;
    auto at = std::find_if(helpers.begin(), helpers.end(), IsTrialHelper);
    if (at != helpers.end())
      *at = trial;
    else
      helpers.insert(helpers.begin(), trial);
    return trial;
  });
  calls.On(ReqPack::kSold, [](SandboxCall& c, int32_t goodsId, int32_t num) {
    if (num < 1) Refuse(kTooFewItems, "nothing to sell");
    // A sale that the table refuses is answered false, which the bag tells as a failed sale.
    const auto sale = c.itemSales.find(goodsId);
    if (sale == c.itemSales.end() || !sale->second.canSell) return false;
    c.TakeItem(goodsId, num);
    c.player().gold += sale->second.sellGold * num;
    return true;
  });
  calls.On(ReqPack::kUse, [](SandboxCall& c, int32_t goodsId, int32_t num) {
    if (num < 1 || c.ItemCount(goodsId) < num) Refuse(kTooFewItems, "nothing to use");
    const auto row = c.itemSales.find(goodsId);
    const int32_t kind = row == c.itemSales.end() ? 0 : row->second.itemType;
    if (kind == kKindRoleCard && goodsId % 10 == 0 && !OwnsHero(c, (goodsId - 3000) / 10)) {
      // One card brings its hero; the others stay in the bag.
      c.TakeItem(goodsId, 1);
      GiveHero(c, (goodsId - 3000) / 10);
      auto effect = AwardEffect(Award::TYPE_ROLE, goodsId, 1);
      effect->type = UseEffect::UNLOCK_PLAYER_ROLE;
      return std::vector<Ptr<UseEffect>>{effect};
    }
    if (kind == kKindFurniture && std::none_of(c.extra().houseItemList.begin(), c.extra().houseItemList.end(),
                                               [goodsId](const auto& h) { return h && h->itemId == goodsId; })) {
      c.TakeItem(goodsId, 1);
      auto piece = MakePtr<DollHouseItem>();
      piece->itemId = goodsId;
      piece->num = 1;
      piece->level = 1;
      c.extra().houseItemList.push_back(piece);
      c.Push(PushDefault::kPushDollHouseItemUpdate, {{piece}});
      auto effect = AwardEffect(Award::TYPE_DOLLHOUSEITEM, goodsId, 1);
      effect->type = UseEffect::GET_HOUSE_ITEM;
      return std::vector<Ptr<UseEffect>>{effect};
    }
    const auto gift = UseGifts().find(goodsId);
    if (kind != kKindProp || gift == UseGifts().end()) {
      // Nothing that the row promises: the piece stays, and the bag tells that nothing came of it.
      auto effect = MakePtr<UseEffect>();
      effect->type = UseEffect::GET_AWARD;
      return std::vector<Ptr<UseEffect>>{effect};
    }
    c.TakeItem(goodsId, num);
    auto effect = AwardEffect(gift->second.awardType, 0, gift->second.num * num);
    effect->type = gift->second.effect;
    GiveAward(c, *effect->awards.front());
    return std::vector<Ptr<UseEffect>>{effect};
  });
  calls.On(ReqPack::kGetAwardConfigInfor, [](SandboxCall& c, int32_t packId) {
    const auto it = ChoosePacks().find(packId);
    if (it == ChoosePacks().end() || c.ItemCount(packId) < 1) return std::make_tuple(false, Ptr<AwardConfig>());
    auto config = MakePtr<AwardConfig>();
    config->id = packId;
    config->name = it->second.name;
    config->type = 0;
    config->lootInfo = it->second.loot;
    return std::make_tuple(true, config);
  });
  calls.On(ReqPack::kUseSpecialPack,
           [](SandboxCall& c, int32_t packId, int32_t selectId, int32_t selectNum, int32_t selectType) {
             if (!ChoosePacks().count(packId)) Refuse(kTooFewItems, "not a choose-one pack");
             c.TakeItem(packId, 1);
             auto effect = AwardEffect(selectType, selectId, selectNum);
             GiveAward(c, *effect->awards.front());
             return std::vector<Ptr<UseEffect>>{effect};
           });
  // Compounding; the guide's compounding, after its robbery brought the missing fragment, follows the same recipe.
  auto combine = [](SandboxCall& c, int32_t id, int32_t num) {
    const auto it = Recipes().find(id);
    if (it == Recipes().end() || num < 1) Refuse(kNoRecipe, "no such recipe");
    const Recipe& r = it->second;
    if (int64_t(c.player().gold) < int64_t(r.gold) * num) Refuse(kNoGold, "not enough gold");
    for (auto [item, pieces] : r.materials)
      if (c.ItemCount(item) < pieces * num) Refuse(kTooFewItems, "not enough materials");
    c.player().gold -= r.gold * num;
    for (auto [item, pieces] : r.materials) c.TakeItem(item, pieces * num);
    if (r.productType == Award::TYPE_ROLE) {
      // A hero card of a hero the player lacks brings the hero; of one the player has, the card itself.
      if (!OwnsHero(c, (r.product - 3000) / 10)) {
        GiveHero(c, (r.product - 3000) / 10);
        if (num > 1) c.GiveItem(r.product, num - 1);
      } else {
        c.GiveItem(r.product, num);
      }
    } else {
      c.GiveItem(r.product, num);
    }
    return true;
  };
  calls.On(ReqPack::kCombine, combine);
  // The lesson's compounding is scripted: it makes the lesson's card from the fragments the player holds (the
  // screen shows them full) without asking for gold, and brings her hero once; a replayed lesson gets the same
  // answer and nothing more. Any other recipe follows its rules.
  calls.On(ReqGuide::kCombineOrvel, [combine](SandboxCall& c, int32_t id, int32_t num) {
    if (id != kLessonCard) return combine(c, id, num);
    if (OwnsHero(c, kLessonHero)) return true;
    for (auto [item, pieces] : Recipes().at(kLessonCard).materials)
      c.TakeItem(item, std::min(pieces, c.ItemCount(item)));
    GiveHero(c, kLessonHero);
    return true;
  });
  calls.On(ReqPack::kOpenItemLock, [](SandboxCall& c) {
    if (c.ItemCount(20) < 1) return false;
    c.player().itemLockState = 1;
    return true;
  });
  calls.On(ReqPack::kCloseItemLock, [](SandboxCall& c) {
    c.player().itemLockState = 0;
    return true;
  });
  calls.On(ReqMall::kBuyMallGood, [](SandboxCall& c, int32_t mallId, int32_t num) {
    Ptr<Mall> goods;
    for (const auto& m : c.extra().mallInfo)
      if (m && m->mallId == mallId) goods = m;
    if (num < 1) Refuse(SandboxCode::kBadRequest, "no count to buy");
    if (!goods) Refuse(kNoGoods, "no such goods");
    if (goods->limitType != MallConst::LIMIT_NIL && goods->buyNum + num > goods->limitNum)
      Refuse(goods->limitType == MallConst::LIMIT_SERVER ? kSoldOut : kLimitUsed, "over the limit");
    const int64_t price = int64_t(goods->cost) * num;
    if (goods->costType == kCostDiamond) {
      if (c.player().diamond < price) Refuse(kNoDiamond, "not enough diamonds");
      c.player().diamond -= int32_t(price);
    } else if (goods->costType == kCostGold) {
      if (c.player().gold < price) Refuse(kNoGold, "not enough gold");
      c.player().gold -= int32_t(price);
    } else if (goods->costType == kCostFriendship) {
      if (c.player().friendshipMedal < price) Refuse(kNoFriendship, "not enough friendship medals");
      c.player().friendshipMedal -= int32_t(price);
    }
    goods->buyNum += num;
    const int32_t pieces = std::max(1, goods->num) * num;
    c.GiveItem(goods->goodsId, pieces);
    // Furniture comes by the house's delivery: the bag tells of it after the reply, so that the buyer's client
    // can tell a first piece (its reveal) from another card of one it holds.
    const auto row = c.itemSales.find(goods->goodsId);
    c.bagAfterReply = row != c.itemSales.end() && row->second.itemType == kKindFurniture;
    auto award = MakePtr<Award>();
    award->itemId = goods->goodsId;
    award->num = pieces;
    return std::vector<Ptr<Award>>{award};
  });
}
