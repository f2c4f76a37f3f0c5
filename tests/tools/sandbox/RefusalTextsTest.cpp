#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "SandboxRig.h"
#include "api/ReqBattle.h"
#include "api/ReqCareer.h"
#include "api/ReqLogin.h"
#include "api/ReqMall.h"
#include "api/ReqPVEChallenge.h"
#include "api/ReqPack.h"
#include "api/ReqPet.h"
#include "api/ReqPlayerPermit.h"
#include "api/ReqPlayerStar.h"
#include "api/ReqRole.h"
#include "api/ReqSuperPvpRecord.h"
#include "model/ActivityRecords.h"
#include "model/BattleRecords.h"
#include "model/ConfigRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/ShopRecords.h"
#include "model/StageRecords.h"
#include "net/ManagedException.h"
#include "sandbox/ServedItems.h"

namespace {

// The veteran on the game socket, with the account at hand for what a case sets up.
struct RefusedPlayer : EnteredPlayer {
  RefusedPlayer() : EnteredPlayer("veteran1") {}
};

// What the player reads for a code: the served archive's text where it has one (the client loads those over its own
// at the start), else the client's own.
std::string PlayerText(int32_t code) {
  static const std::map<int32_t, std::string> served = [] {
    std::map<int32_t, std::string> texts;
    std::string error;
    for (const auto& row : ServedItems::ReadTable<ExceptionEntity>(SandboxDefaults::ContentFolder(), error))
      if (row) texts[row->code] = row->info;
    EXPECT_TRUE(error.empty()) << error;
    return texts;
  }();
  const auto it = served.find(code);
  return it != served.end() ? it->second : ManagedException::get(code);
}

// A mall entry of the player's: 50 diamonds a unit, its limit of `limitType` 5 units, `bought` of them bought.
void SellGoods(RefusedPlayer& p, int32_t mallId, int32_t costType, int32_t limitType, int32_t bought) {
  auto goods = MakePtr<Mall>();
  goods->mallId = mallId;
  goods->goodsId = 101;
  goods->num = 1;
  goods->cost = 50;
  goods->costType = costType;
  goods->limitType = limitType;
  goods->limitNum = 5;
  goods->buyNum = bought;
  p.account->extra->mallInfo.push_back(goods);
}

void SetCount(RefusedPlayer& p, int32_t goodsId, int32_t count) {
  for (auto& item : p.account->extra->packList)
    if (item && item->goodsId == goodsId) item->goodsCount = count;
}

// The places of the star board's cards still face down.
std::vector<int32_t> ClosedCards(RefusedPlayer& p) {
  std::vector<int32_t> closed;
  auto query = p.c->Call(ReqPlayerStar::kQuery, {});
  if (!query || !query->ok) return closed;
  auto [board] = p.c->Results(ReqPlayerStar::kQuery, *query);
  for (size_t i = 0; board && i < board->cardList.size(); ++i)
    if (board->cardList[i] && board->cardList[i]->state == StarCard::STATE_CLOSE) closed.push_back(int32_t(i));
  return closed;
}

// Every refusal that a player can bring about from the screens comes with a code of the game's, whose text the
// client shows (its own, or the served archive's in its place) and says why; none falls back to the text for an
// unknown code.
TEST(SandboxRefusals, WhatAPlayerCanMeetIsRefusedWithTheGamesOwnCodeAndText) {
  using Ids = std::vector<int32_t>;
  using Call = std::function<std::optional<GameClient::Answer>(RefusedPlayer&)>;
  struct Case {
    const char* what;
    Call call;
    int32_t code;
    const char* text;
  };
  const Case cases[] = {
      {"a line-up emptied of heroes",
       [](RefusedPlayer& p) { return p.c->Call(ReqBattle::kSaveBattleArray, {Ids{0, 0, 0, 0, 0, 0}, Ids{}}); }, 30013,
       "至少需要选定1个上场角色"},
      {"a hero on two slots",
       [](RefusedPlayer& p) { return p.c->Call(ReqBattle::kSaveBattleArray, {Ids{1, 1, 0, 0, 0, 0}, Ids{}}); }, 10119,
       "阵容角色不能重复"},
      {"a hero the player lacks",
       [](RefusedPlayer& p) { return p.c->Call(ReqBattle::kSaveBattleArray, {Ids{1, 99, 0, 0, 0, 0}, Ids{}}); }, 40002,
       "未解锁该角色"},
      {"a pet the player lacks",
       [](RefusedPlayer& p) { return p.c->Call(ReqPet::kSaveBattleArray, {Ids{99, 0, 0, 0}}); }, 400030,
       "你尚未拥有该灵宠"},
      {"a wave of a fight the server no longer holds",
       [](RefusedPlayer& p) { return p.c->Call(ReqBattle::kPveNext, {987654, 1, 0}); }, 30003, "战斗已结束"},
      {"a side stage level swept before it is won",
       [](RefusedPlayer& p) { return p.c->Call(ReqPVEChallenge::kWipe, {10001, 9}); }, 31003,
       "必须在关卡中获得三颗星才能扫荡"},
      {"a side stage fought once its day's tries are spent",
       [](RefusedPlayer& p) {
         auto& daily = p.account->extra->dailyInfo;
         if (!daily) daily = MakePtr<DailyInfo>();
         auto tries = MakePtr<GateTry>();
         tries->gateId = 10001;
         tries->tryTime = 3;
         daily->careerTry.push_back(tries);
         return p.c->Call(ReqPVEChallenge::kStartFight, {10001, 0, int64_t{0}});
       },
       31011, "挑战次数已用完，明天再来吧！"},
      {"a gate swept without the energy",
       [](RefusedPlayer& p) {
         auto gate = MakePtr<SectionInfo>();
         gate->gateId = 1;
         gate->star = 3;
         p.account->extra->career->careerInfo.insert(p.account->extra->career->careerInfo.begin(), gate);
         p.account->player->energy = 0;
         p.account->player->lastEnergyRecoverTime = p.rig.sandbox.options().clock() * 1000;
         return p.c->Call(ReqBattle::kWipe, {1, 0});
       },
       30002, "体力不足"},
      {"a chapter box asked for without its stars",
       [](RefusedPlayer& p) { return p.c->Call(ReqCareer::kReceiveSectionBox, {1, 9, 0}); }, 31009, "没有可领取的奖励"},
      {"a chapter box asked for once all three are received",
       [](RefusedPlayer& p) {
         auto box = MakePtr<SectionBoxInfo>();
         box->chapterId = 1;
         box->sectionId = 1;
         box->award = 3;
         p.account->extra->career->boxInfo.push_back(box);
         return p.c->Call(ReqCareer::kReceiveSectionBox, {1, 1, 0});
       },
       31008, "奖励已全部领取"},
      {"a star card turned twice",
       [](RefusedPlayer& p) {
         const std::vector<int32_t> closed = ClosedCards(p);
         if (closed.empty()) return std::optional<GameClient::Answer>();
         p.c->Call(ReqPlayerStar::kOpen, {closed[0], 0});
         return p.c->Call(ReqPlayerStar::kOpen, {closed[0], 0});
       },
       31100, "卡牌已翻开"},
      {"a stunt used twice in a day",
       [](RefusedPlayer& p) {
         const std::vector<int32_t> closed = ClosedCards(p);
         if (closed.size() < 2) return std::optional<GameClient::Answer>();
         p.c->Call(ReqPlayerStar::kOpen, {closed[0], PlayerStar::STUNT_DOUBLE});
         return p.c->Call(ReqPlayerStar::kOpen, {closed[1], PlayerStar::STUNT_DOUBLE});
       },
       31102, "特技已使用"},
      {"a replay of a record that is gone",
       [](RefusedPlayer& p) { return p.c->Call(ReqSuperPvpRecord::kPlayBack, {int64_t{424242}}); }, 99021,
       "战斗记录已过期，不支持回放"},
      {"more sold than the bag holds", [](RefusedPlayer& p) { return p.c->Call(ReqPack::kSold, {101, 999999}); }, 20003,
       "道具数量不足"},
      {"a hero raised past the team's level", [](RefusedPlayer& p) { return p.c->Call(ReqRole::kLevelUpBy, {1, 999}); },
       40016, "角色等级超出队伍等级"},
      {"five levels asked of bottles that give fewer",
       [](RefusedPlayer& p) { return p.c->Call(ReqRole::kLevelUpBy, {1, 5}); }, 40021, "道具数量不足以升5级"},
      {"a level asked of bottles that give less",
       [](RefusedPlayer& p) {
         for (int32_t bottle : {12, 13, 14, 15}) SetCount(p, bottle, 1);
         return p.c->Call(ReqRole::kLevelUpBy, {1, 1});
       },
       40020, "道具数量不足以升1级"},
      {"a compound without its materials",
       [](RefusedPlayer& p) {
         SetCount(p, 113, 0);
         return p.c->Call(ReqPack::kCombine, {102, 1});
       },
       20003, "道具数量不足"},
      {"a hero the player lacks raised", [](RefusedPlayer& p) { return p.c->Call(ReqRole::kLevelUpBy, {99, 1}); },
       40002, "未解锁该角色"},
      {"a head picture of a hero the player lacks",
       [](RefusedPlayer& p) { return p.c->Call(ReqLogin::kChangeHead, {99}); }, 40002, "未解锁该角色"},
      {"a garment bought twice",
       [](RefusedPlayer& p) {
         p.c->Call(ReqRole::kBuyRoleGarment, {1, 1});
         return p.c->Call(ReqRole::kBuyRoleGarment, {1, 1});
       },
       40031, "时装重复"},
      {"goods the mall does not sell", [](RefusedPlayer& p) { return p.c->Call(ReqMall::kBuyMallGood, {424242, 1}); },
       7004, "该商品已下架"},
      {"goods past the player's purchase limit",
       [](RefusedPlayer& p) {
         SellGoods(p, 9101, MallConst::COST_TYPE_DIAMOND, MallConst::LIMIT_PLAYER, 3);
         return p.c->Call(ReqMall::kBuyMallGood, {9101, 3});
       },
       10118, "购买次数已经用完"},
      {"goods of a shared stock that is sold out",
       [](RefusedPlayer& p) {
         SellGoods(p, 9102, MallConst::COST_TYPE_DIAMOND, MallConst::LIMIT_SERVER, 5);
         return p.c->Call(ReqMall::kBuyMallGood, {9102, 1});
       },
       7005, "商品剩余数量不足"},
      {"goods dearer than the player's diamonds",
       [](RefusedPlayer& p) {
         SellGoods(p, 9103, MallConst::COST_TYPE_DIAMOND, MallConst::LIMIT_NIL, 0);
         p.account->player->diamond = 49;
         return p.c->Call(ReqMall::kBuyMallGood, {9103, 1});
       },
       10009, "钻石不足"},
      {"goods dearer than the player's gold",
       [](RefusedPlayer& p) {
         SellGoods(p, 9104, MallConst::COST_TYPE_GOLD, MallConst::LIMIT_NIL, 0);
         p.account->player->gold = 49;
         return p.c->Call(ReqMall::kBuyMallGood, {9104, 1});
       },
       10007, "金币不足"},
      {"a free radar search once the day's are spent",
       [](RefusedPlayer& p) {
         p.account->player->vipLevel = 0;  // one free search a day
         p.account->extra->career->maxGateId = 100;
         p.c->Call(ReqPet::kSearch, {});
         return p.c->Call(ReqPet::kSearch, {});
       },
       30024, "今日免费刷新次数已用完"},
      {"a senior pass award before the senior pass is bought",
       [](RefusedPlayer& p) { return p.c->Call(ReqPlayerPermit::kReceiveAward, {11, 1}); }, 19003, "未解锁高级通行证"},
      {"a pass award of a level not reached",
       [](RefusedPlayer& p) { return p.c->Call(ReqPlayerPermit::kReceiveAward, {40, 0}); }, 10008, "等级不足"},
      {"a pass award claimed before",
       [](RefusedPlayer& p) { return p.c->Call(ReqPlayerPermit::kReceiveAward, {5, 0}); }, 10022, "奖励已领取"},
      {"a pass exchange dearer than the petals owned",
       [](RefusedPlayer& p) { return p.c->Call(ReqPlayerPermit::kExchangeGoods, {4201, 2}); }, 19001, "花瓣不足"},
      {"a pass exchange beyond its limit",
       [](RefusedPlayer& p) { return p.c->Call(ReqPlayerPermit::kExchangeGoods, {4207, 3}); }, 19002, "商品库存不足"},
      {"a second role on the account",
       [](RefusedPlayer& p) {
         return p.c->Call(ReqLogin::kCreatePlayer, {1, "新名字", "veteran1", 1, "0000", "d", "linux", "x"});
       },
       10003, "帐号已创建角色"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    RefusedPlayer p;
    auto answer = k.call(p);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ok);
    const int32_t code = answer->FailureCode();
    EXPECT_EQ(code, k.code);
    EXPECT_EQ(PlayerText(code), k.text);
  }
}

}  // namespace
