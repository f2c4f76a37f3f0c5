// The bag: selling, using, the choose-one packs and their definitions. Sold pieces bring a flat price each; a used
// piece brings gold; a choose-one pack holds three rewards and gives the chosen one.
#include <map>
#include <string>

#include "api/ReqPack.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"

namespace {

constexpr int32_t kSellPrice = 10;    // gold a sold piece brings
constexpr int32_t kUseGold = 100;     // gold a used piece brings
constexpr int32_t kNotOwned = 20002;  // the table's "道具数量不足"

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
  else
    c.GiveItem(a.itemId, a.num);
}

Ptr<UseEffect> AwardEffect(int32_t type, int32_t itemId, int32_t num) {
  auto award = MakePtr<Award>();
  award->type = type;
  award->itemId = itemId;
  award->num = num;
  auto effect = MakePtr<UseEffect>();
  effect->type = UseEffect::GET_AWARD;
  effect->awards.push_back(award);
  return effect;
}

}  // namespace

void AddItemHandlers(GameCalls& calls) {
  calls.On(ReqPack::kSold, [](SandboxCall& c, int32_t goodsId, int32_t num) {
    if (num < 1) Refuse(kNotOwned, "nothing to sell");
    c.TakeItem(goodsId, num);
    c.player().gold += kSellPrice * num;
    return true;
  });
  calls.On(ReqPack::kUse, [](SandboxCall& c, int32_t goodsId, int32_t num) {
    if (num < 1) Refuse(kNotOwned, "nothing to use");
    c.TakeItem(goodsId, num);
    auto effect = AwardEffect(Award::TYPE_GOLD, 0, kUseGold * num);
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
             if (!ChoosePacks().count(packId)) Refuse(kNotOwned, "not a choose-one pack");
             c.TakeItem(packId, 1);
             auto effect = AwardEffect(selectType, selectId, selectNum);
             GiveAward(c, *effect->awards.front());
             return std::vector<Ptr<UseEffect>>{effect};
           });
}
