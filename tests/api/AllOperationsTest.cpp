// Every operation of every request class: the function name it sends and how many argument bytes it writes
// for zero values (4 for int32, 8 for int64, 1 for a bool, an empty text, an empty list or an absent record).
#include <gtest/gtest.h>

#include <functional>

#include "ApiDoubles.h"
#include "api/ReqArenaTop.h"
#include "api/ReqCdKey.h"
#include "api/ReqExchangeMall.h"
#include "api/ReqFestivalGift.h"
#include "api/ReqGoodsExchange.h"
#include "api/ReqHighRankAwards.h"
#include "api/ReqLeagueMall.h"
#include "api/ReqLeaguePlayer.h"
#include "api/ReqLevelAwards.h"
#include "api/ReqMagicShop.h"
#include "api/ReqMallTime.h"
#include "api/ReqOrder.h"
#include "api/ReqPack.h"
#include "api/ReqPet.h"
#include "api/ReqPlayerAd.h"
#include "api/ReqPlayerDecoration.h"
#include "api/ReqPvpMatchMall.h"
#include "api/ReqRoleEquip.h"
#include "api/ReqRoleEquipConf.h"
#include "api/ReqRoleGarment.h"
#include "api/ReqRoleStrengthen.h"
#include "api/ReqSetting.h"
#include "api/ReqSuperArenaMall.h"
#include "api/ReqTalkChannel.h"

namespace {

// One row of the table. The test makes the call and compares what the recording sender received
// with the last two fields; nothing is sent to a server.
struct OperationCase {
  // Serves only to name the operation in failure messages, since all rows run inside one test.
  const char* operation;
  // Makes a temporary request object and calls it with a null callback and {} for each argument.
  // The braces give every parameter its zero value whatever its type: 0, false, an empty text or
  // list, or a null record. A new parameter therefore needs one more {} here and a larger byte
  // count. None of the lambdas captures anything, so they can live in a static table.
  std::function<void()> call;
  // The full remote name, which can't be derived from the class and method. Most names start with
  // "G:", but those of ReqTalkChannel do not. The handler part may differ from the class, as with
  // ReqExchangeMall and ArenaMallHandler, and may end in Handle instead of Handler. The first
  // letter of the method varies too: BuyHeadFrameOrBackGround keeps its capital while
  // updateHeadFrameOrBackGround has none. Copy the exact text when adding a row.
  const char* function;
  // The sum of the widths of all arguments. CreateOrder has four arguments and 10 bytes, which is
  // two int32 and two single-byte values, 4 + 4 + 1 + 1. UseDecoration has two and 12 bytes, one
  // int32 and one int64. QueryPlayerInfo writes 8 bytes for a single int64, while Buy of ReqPack
  // writes 8 for two int32. The sum tells nothing about the order of the arguments.
  size_t argumentBytes;
};

// Hands out one shared table by reference. The test calls this twice, for the loop and for the
// final count, and gets the same rows both times.
const std::vector<OperationCase>& Operations() {
  // Built on the first call and kept until the program ends. Building it sends nothing, because
  // each request object is created only when its lambda runs, and by then the fixture has put its
  // policy in place. A request created directly in the table would come before or outlive that
  // policy.
  static const std::vector<OperationCase> cases = {
      {"ReqSetting.GiftCode", [] { ReqSetting().GiftCode(nullptr, {}); }, "G:SettingHandler.giftCode", 1},
      {"ReqSetting.QueryPlayerInfo", [] { ReqSetting().QueryPlayerInfo(nullptr, {}); },
       "G:SettingHandler.queryPlayerInfo", 8},
      {"ReqSetting.UpdateUserHead", [] { ReqSetting().UpdateUserHead(nullptr, {}, {}); },
       "G:SettingHandler.updateUserHead", 8},
      {"ReqSetting.UpdateUserName", [] { ReqSetting().UpdateUserName(nullptr, {}); }, "G:SettingHandler.updateUserName",
       1},
      {"ReqPack.Buy", [] { ReqPack().Buy(nullptr, {}, {}); }, "G:PackHandler.buy", 8},
      {"ReqPack.CloseItemLock", [] { ReqPack().CloseItemLock(nullptr); }, "G:PackHandler.closeItemLock", 0},
      {"ReqPack.Combine", [] { ReqPack().Combine(nullptr, {}, {}); }, "G:PackHandler.combine", 8},
      {"ReqPack.GetAwardConfigInfor", [] { ReqPack().GetAwardConfigInfor(nullptr, {}); },
       "G:PackHandler.getAwardConfigInfor", 4},
      {"ReqPack.Lock", [] { ReqPack().Lock(nullptr, {}); }, "G:PackHandler.lock", 1},
      {"ReqPack.Loudspeaker", [] { ReqPack().Loudspeaker(nullptr, {}, {}); }, "G:PackHandler.loudspeaker", 5},
      {"ReqPack.OpenItemLock", [] { ReqPack().OpenItemLock(nullptr); }, "G:PackHandler.openItemLock", 0},
      {"ReqPack.QueryPackListByType", [] { ReqPack().QueryPackListByType(nullptr, {}); },
       "G:PackHandler.queryPackListByType", 4},
      {"ReqPack.QueryUserPack", [] { ReqPack().QueryUserPack(nullptr); }, "G:PackHandler.queryUserPack", 0},
      {"ReqPack.Sold", [] { ReqPack().Sold(nullptr, {}, {}); }, "G:PackHandler.sold", 8},
      {"ReqPack.Unlock", [] { ReqPack().Unlock(nullptr, {}); }, "G:PackHandler.unlock", 1},
      {"ReqPack.Use", [] { ReqPack().Use(nullptr, {}, {}); }, "G:PackHandler.use", 8},
      {"ReqPack.UseAdTicket", [] { ReqPack().UseAdTicket(nullptr); }, "G:PackHandler.useAdTicket", 0},
      {"ReqPack.UseDecoration", [] { ReqPack().UseDecoration(nullptr, {}, {}); }, "G:PackHandler.useDecoration", 12},
      {"ReqPack.UseSpecialPack", [] { ReqPack().UseSpecialPack(nullptr, {}, {}, {}, {}); },
       "G:PackHandler.useSpecialPack", 16},
      {"ReqPet.DiamondSearch", [] { ReqPet().DiamondSearch(nullptr); }, "G:PetHandler.diamondSearch", 0},
      {"ReqPet.QueryGateInfo", [] { ReqPet().QueryGateInfo(nullptr, {}); }, "G:PetHandler.queryGateInfo", 4},
      {"ReqPet.SaveBattleArray", [] { ReqPet().SaveBattleArray(nullptr, {}); }, "G:PetHandler.saveBattleArray", 1},
      {"ReqPet.Search", [] { ReqPet().Search(nullptr); }, "G:PetHandler.search", 0},
      {"ReqPet.Show", [] { ReqPet().Show(nullptr); }, "G:PetHandler.show", 0},
      {"ReqPlayerDecoration.BuyHeadFrameOrBackGround",
       [] { ReqPlayerDecoration().BuyHeadFrameOrBackGround(nullptr, {}, {}); },
       "G:PlayerDecorationHandler.BuyHeadFrameOrBackGround", 8},
      {"ReqPlayerDecoration.UpdateHeadFrameOrBackGround",
       [] { ReqPlayerDecoration().UpdateHeadFrameOrBackGround(nullptr, {}, {}); },
       "G:PlayerDecorationHandler.updateHeadFrameOrBackGround", 8},
      {"ReqRoleEquip.AllUpLevel", [] { ReqRoleEquip().AllUpLevel(nullptr, {}); }, "G:RoleEquipHandle.allUpLevel", 4},
      {"ReqRoleEquip.BuyRoleEquip", [] { ReqRoleEquip().BuyRoleEquip(nullptr, {}, {}); },
       "G:RoleEquipHandle.buyRoleEquip", 8},
      {"ReqRoleEquip.BuyRoleSinglEquip", [] { ReqRoleEquip().BuyRoleSinglEquip(nullptr, {}, {}, {}); },
       "G:RoleEquipHandle.buyRoleSinglEquip", 12},
      {"ReqRoleEquip.Query", [] { ReqRoleEquip().Query(nullptr, {}, {}); }, "G:RoleEquipHandle.query", 8},
      {"ReqRoleEquip.QueryAll", [] { ReqRoleEquip().QueryAll(nullptr, {}); }, "G:RoleEquipHandle.queryAll", 4},
      {"ReqRoleEquip.QueryAllForDetail", [] { ReqRoleEquip().QueryAllForDetail(nullptr, {}); },
       "G:RoleEquipHandle.queryAllForDetail", 4},
      {"ReqRoleEquip.UpLevel", [] { ReqRoleEquip().UpLevel(nullptr, {}, {}, {}); }, "G:RoleEquipHandle.upLevel", 12},
      {"ReqRoleEquipConf.Query", [] { ReqRoleEquipConf().Query(nullptr, {}, {}); }, "G:RoleEquipConfHandle.query", 8},
      {"ReqRoleGarment.Dressing", [] { ReqRoleGarment().Dressing(nullptr, {}, {}); }, "G:RoleGarmentHandler.dressing",
       8},
      {"ReqRoleGarment.QuerayMallGarment", [] { ReqRoleGarment().QuerayMallGarment(nullptr); },
       "G:RoleGarmentHandler.QuerayMallGarment", 0},
      {"ReqRoleGarment.QueryAll", [] { ReqRoleGarment().QueryAll(nullptr); }, "G:RoleGarmentHandler.queryAll", 0},
      {"ReqRoleStrengthen.ExchangeRolePower", [] { ReqRoleStrengthen().ExchangeRolePower(nullptr, {}, {}); },
       "G:RoleStrengthenHandle.ExchangeRolePower", 5},
      {"ReqRoleStrengthen.FreeStrengthenRole", [] { ReqRoleStrengthen().FreeStrengthenRole(nullptr, {}); },
       "G:RoleStrengthenHandle.FreeStrengthenRole", 4},
      {"ReqRoleStrengthen.QueryStrengthenBaseInfo", [] { ReqRoleStrengthen().QueryStrengthenBaseInfo(nullptr, {}); },
       "G:RoleStrengthenHandle.QueryStrengthenBaseInfo", 4},
      {"ReqRoleStrengthen.StrengthenRole", [] { ReqRoleStrengthen().StrengthenRole(nullptr, {}, {}); },
       "G:RoleStrengthenHandle.StrengthenRole", 5},
      {"ReqExchangeMall.BuyArena", [] { ReqExchangeMall().BuyArena(nullptr, {}); }, "G:ArenaMallHandler.buyArena", 4},
      {"ReqExchangeMall.BuyDreamPagoda", [] { ReqExchangeMall().BuyDreamPagoda(nullptr, {}); },
       "G:ArenaMallHandler.buyDreamPagoda", 4},
      {"ReqExchangeMall.FirstBuyArena", [] { ReqExchangeMall().FirstBuyArena(nullptr); },
       "G:ArenaMallHandler.firstBuyArena", 0},
      {"ReqExchangeMall.QueryArenaList", [] { ReqExchangeMall().QueryArenaList(nullptr); },
       "G:ArenaMallHandler.queryArenaList", 0},
      {"ReqExchangeMall.QueryDreamPagodaList", [] { ReqExchangeMall().QueryDreamPagodaList(nullptr); },
       "G:ArenaMallHandler.queryDreamPagodaList", 0},
      {"ReqExchangeMall.RefreshArena", [] { ReqExchangeMall().RefreshArena(nullptr); },
       "G:ArenaMallHandler.refreshArena", 0},
      {"ReqExchangeMall.RefreshDreamPagoda", [] { ReqExchangeMall().RefreshDreamPagoda(nullptr); },
       "G:ArenaMallHandler.refreshDreamPagoda", 0},
      {"ReqPvpMatchMall.BuyPvpMatch", [] { ReqPvpMatchMall().BuyPvpMatch(nullptr, {}); },
       "G:PvpMatchMallHandler.buyPvpMatch", 4},
      {"ReqPvpMatchMall.QueryPvpMatchList", [] { ReqPvpMatchMall().QueryPvpMatchList(nullptr); },
       "G:PvpMatchMallHandler.queryPvpMatchList", 0},
      {"ReqPvpMatchMall.RefreshPvpMatch", [] { ReqPvpMatchMall().RefreshPvpMatch(nullptr); },
       "G:PvpMatchMallHandler.refreshPvpMatch", 0},
      {"ReqSuperArenaMall.BuySuperArena", [] { ReqSuperArenaMall().BuySuperArena(nullptr, {}); },
       "G:SuperArenaMallHandler.buySuperArena", 4},
      {"ReqSuperArenaMall.QuerySuperArenaList", [] { ReqSuperArenaMall().QuerySuperArenaList(nullptr); },
       "G:SuperArenaMallHandler.querySuperArenaList", 0},
      {"ReqSuperArenaMall.RefreshSuperArena", [] { ReqSuperArenaMall().RefreshSuperArena(nullptr); },
       "G:SuperArenaMallHandler.refreshSuperArena", 0},
      {"ReqLeagueMall.BuyMall", [] { ReqLeagueMall().BuyMall(nullptr, {}, {}); }, "G:LeagueMallHandler.buyMall", 8},
      {"ReqLeagueMall.QueryMallList", [] { ReqLeagueMall().QueryMallList(nullptr); },
       "G:LeagueMallHandler.queryMallList", 0},
      {"ReqGoodsExchange.Exchange", [] { ReqGoodsExchange().Exchange(nullptr, {}); }, "G:GoodsExchangeHandler.exchange",
       4},
      {"ReqGoodsExchange.Query", [] { ReqGoodsExchange().Query(nullptr, {}, {}); }, "G:GoodsExchangeHandler.query", 8},
      {"ReqGoodsExchange.QueryList", [] { ReqGoodsExchange().QueryList(nullptr); }, "G:GoodsExchangeHandler.queryList",
       0},
      {"ReqGoodsExchange.QueryListByGoodsId", [] { ReqGoodsExchange().QueryListByGoodsId(nullptr, {}); },
       "G:GoodsExchangeHandler.queryListByGoodsId", 4},
      {"ReqMagicShop.Buy", [] { ReqMagicShop().Buy(nullptr, {}, {}); }, "G:MagicShopHandler.buy", 8},
      {"ReqMagicShop.BuyNew", [] { ReqMagicShop().BuyNew(nullptr, {}, {}, {}); }, "G:MagicShopHandler.buyNew", 12},
      {"ReqMagicShop.QueryMagicShop", [] { ReqMagicShop().QueryMagicShop(nullptr); },
       "G:MagicShopHandler.queryMagicShop", 0},
      {"ReqMagicShop.QueryPickPool", [] { ReqMagicShop().QueryPickPool(nullptr); }, "G:MagicShopHandler.queryPickPool",
       0},
      {"ReqMallTime.Buy", [] { ReqMallTime().Buy(nullptr, {}); }, "G:MallTimeLimitHandler.buy", 4},
      {"ReqOrder.CreateOrder", [] { ReqOrder().CreateOrder(nullptr, {}, {}, {}, {}); }, "G:OrderHandler.createOrder",
       10},
      {"ReqOrder.QueryDonationList", [] { ReqOrder().QueryDonationList(nullptr); }, "G:OrderHandler.queryDonationList",
       0},
      {"ReqOrder.QueryFirstCharge", [] { ReqOrder().QueryFirstCharge(nullptr); }, "G:OrderHandler.queryFirstCharge", 0},
      {"ReqOrder.QueryMonthCardList", [] { ReqOrder().QueryMonthCardList(nullptr); },
       "G:OrderHandler.queryMonthCardList", 0},
      {"ReqOrder.QueryOrderMall", [] { ReqOrder().QueryOrderMall(nullptr); }, "G:OrderHandler.queryOrderMall", 0},
      {"ReqOrder.ReceiveFirstCharge", [] { ReqOrder().ReceiveFirstCharge(nullptr); },
       "G:OrderHandler.receiveFirstCharge", 0},
      {"ReqOrder.ReceiveVipBonus", [] { ReqOrder().ReceiveVipBonus(nullptr, {}); }, "G:OrderHandler.receiveVipBonus",
       4},
      {"ReqPlayerAd.ReceiveGift", [] { ReqPlayerAd().ReceiveGift(nullptr, {}); }, "G:PlayerAdHandle.ReceiveGift", 4},
      {"ReqPlayerAd.RecordEveryGiftAd", [] { ReqPlayerAd().RecordEveryGiftAd(nullptr, {}, {}); },
       "G:PlayerAdHandle.RecordEveryGiftAd", 8},
      {"ReqPlayerAd.RecordEveryGiftAdAndReceive", [] { ReqPlayerAd().RecordEveryGiftAdAndReceive(nullptr, {}, {}); },
       "G:PlayerAdHandle.RecordEveryGiftAdAndReceive", 8},
      {"ReqPlayerAd.QueryGift", [] { ReqPlayerAd().QueryGift(nullptr); }, "G:PlayerAdHandle.queryGift", 0},
      {"ReqCdKey.Exchange", [] { ReqCdKey().Exchange(nullptr, {}); }, "G:CdKeyHandler.exchange", 1},
      {"ReqFestivalGift.Query", [] { ReqFestivalGift().Query(nullptr); }, "G:FestivalGiftHandler.query", 0},
      {"ReqFestivalGift.ReceiveAward", [] { ReqFestivalGift().ReceiveAward(nullptr, {}); },
       "G:FestivalGiftHandler.receiveAward", 4},
      {"ReqHighRankAwards.Query", [] { ReqHighRankAwards().Query(nullptr); }, "G:HighRankAwardsHandler.query", 0},
      {"ReqLevelAwards.Query", [] { ReqLevelAwards().Query(nullptr); }, "G:LevelAwardsHandler.query", 0},
      {"ReqLevelAwards.ReceiveAward", [] { ReqLevelAwards().ReceiveAward(nullptr, {}); },
       "G:LevelAwardsHandler.receiveAward", 4},
      {"ReqTalkChannel.Enter", [] { ReqTalkChannel().Enter(nullptr, {}); }, "TalkChannelHandler.enter", 1},
      {"ReqTalkChannel.EnterBatch", [] { ReqTalkChannel().EnterBatch(nullptr, {}); }, "TalkChannelHandler.enterBatch",
       1},
      {"ReqTalkChannel.Quit", [] { ReqTalkChannel().Quit(nullptr, {}); }, "TalkChannelHandler.quit", 1},
      {"ReqTalkChannel.SendInviteJoinInviteLeague",
       [] { ReqTalkChannel().SendInviteJoinInviteLeague(nullptr, {}, {}, {}); },
       "TalkChannelHandler.sendInviteJoinInviteLeague", 3},
      {"ReqTalkChannel.TalkForLeagueChat", [] { ReqTalkChannel().TalkForLeagueChat(nullptr, {}, {}, {}); },
       "TalkChannelHandler.talkForLeagueChat", 3},
      {"ReqTalkChannel.TalkForWorldChat", [] { ReqTalkChannel().TalkForWorldChat(nullptr, {}, {}, {}); },
       "TalkChannelHandler.talkForWorldChat", 3},
  };
  // The reference stays valid after the return because the table is static; a plain local vector
  // would leave it dangling.
  return cases;
}

// The second base supplies the policy whose sender records the calls. The lambdas create their
// requests without naming a policy, so they depend on the default one that this base provides for
// the length of the test. It is inherited as protected, which keeps policy reachable from the test
// body.
class AllOperations : public ::testing::Test, protected WithDefaultPolicy {};

// Walks through the table and checks three things for each row: that exactly one call goes out,
// under which name, and with which bytes. Covering a new operation takes a new row and a higher
// total at the end, with no change to the loop.
TEST_F(AllOperations, EachSendsItsOwnFunctionWithItsArguments) {
  for (const auto& c : Operations()) {
    // One sender serves all rows, so the calls of the previous row are dropped first. Without this
    // the second row would already find two calls and fail the size check.
    policy->sender.calls.clear();
    c.call();
    // Guards the reads of Last below, which need a recorded call. As an ASSERT it ends the whole
    // test at the first operation that sends nothing or sends twice, so the rows after it are not
    // tried in that run. The two EXPECT checks let the loop go on, and one run can list several
    // wrong names or sizes.
    ASSERT_EQ(policy->sender.calls.size(), 1u) << c.operation;
    EXPECT_EQ(policy->sender.Last().function, c.function) << c.operation;
    // Round brackets make a vector of argumentBytes zeros: 8 gives eight zero bytes and 0 gives an
    // empty vector. Length and content are both compared, so an absent record or empty list
    // written with a non-zero marker byte would fail even at the right length.
    EXPECT_EQ(policy->sender.Last().arguments, std::vector<uint8_t>(c.argumentBytes, 0)) << c.operation;
  }
  // Ties the table to its full size. The loop alone would still pass if a row were dropped, so
  // this number has to change together with the rows.
  EXPECT_EQ(Operations().size(), 88u);
}

}  // namespace
