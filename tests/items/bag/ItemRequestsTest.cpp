// The item screens around their server calls, from their real templates: compounding's busy state whichever way
// its call ends, the hero card's reveal as new or owned, the refusal for lack of gold, the buy-quantity and
// choose-one pop-ups that send one request per press until it ends, and a result action that serves one opening.
#include "IconFixture.h"
#include "TableRows.h"
#include "api/ApiDoubles.h"
#include "api/RemoteCodec.h"
#include "api/ReqGuide.h"
#include "api/ReqMall.h"
#include "api/ReqPack.h"
#include "heroes/reveal/GetSingleRole.h"
#include "items/compound/CompoundView.h"
#include "items/gifts/UseSpecialGiftPack.h"
#include "items/shop/GoodsAttribute.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/ShopRecords.h"
#include "net/RemoteContext.h"
#include "net/codec/Packet.h"
#include "ui/UIManager.h"

namespace {

// A hero card and its fragment, and a plain item made of a material.
constexpr int32_t kCard = 3050, kCardFragment = 3051, kHero = 5;
constexpr int32_t kWand = 104, kPetal = 102;

// The values are typed by the request's own descriptor, so a reply of the wrong shape does not
// compile. They are written into a packet with the request's codec, and the recorded call receives
// that packet.
template <class D>
void Answer(SentCall& call, const D& d, const typename D::Results& values) {
  Message m;
  RemoteCodec::WriteResults(d, m, values);
  call.Answer(m.FormatLocal());
}

// Ends a recorded call through the failure hook of its own context, so no reply is ever decoded.
// The assertion leaves only this helper, so a test has to check the outcome for itself.
void Refuse(SentCall& call) {
  auto* context = dynamic_cast<RemoteContext*>(call.policy.get());
  ASSERT_NE(context, nullptr) << call.function;
  context->OnManagedFailed(BizException(1, "refused"));
}

// An ordinary item unless told otherwise; the hero recipe passes TYPE_ROLE for its product.
Ptr<Award> Piece(int32_t itemId, int32_t num, int32_t type = Award::TYPE_ITEM) {
  return Row<Award>([&](Award& a) {
    a.type = type;
    a.itemId = itemId;
    a.num = num;
  });
}

// Calls are recorded by the sender and stay pending until a test answers, refuses or times them
// out, which lets a test look at the screen while a call is under way. The pop-up controllers are
// shared by all tests, so what is set on them has to be undone.
class ItemRequests : public IconTest {
 protected:
  void SetUp() override {
    IconTest::SetUp();
    // The context and the sender are static, so they are installed before any screen can make a
    // request, and TearDown takes both away.
    AbsRequest::InstallDefaultContext(MakePtr<CountingPolicy>());
    AbsRequest::fullyTestSender = sender;
    Rows<ItemBase> items;
    for (auto [id, name, type] : {std::tuple{kWand, "魔法杖", 1}, std::tuple{kPetal, "樱花花瓣", 3},
                                  std::tuple{kCard, "蓝铃", 1}, std::tuple{kCardFragment, "蓝铃碎片", 4}})
      items.push_back(Row<ItemBase>([&](ItemBase& b) {
        b.id = id;
        b.name = name;
        b.info = std::string(name) + "的说明";
        b.itemType = type;
        b.quality = 3;
      }));
    PutTable(items);
    // Both recipes ask for 40 of one material and 100 gold, so a bag of 80 covers two compounds.
    PutTable(Rows<Combine>{Row<Combine>([](Combine& c) {
                             c.id = kWand;
                             c.category = Combine::CATEGORY_MASTER;
                             c.gold = 100;
                             c.baseInfo = {Piece(kPetal, 40)};
                             c.toInfo = {Piece(kWand, 1)};
                           }),
                           Row<Combine>([](Combine& c) {
                             c.id = kCard;
                             c.category = Combine::CATEGORY_ROLE;
                             c.gold = 100;
                             c.baseInfo = {Piece(kCardFragment, 40)};
                             c.toInfo = {Piece(kCard, 1, Award::TYPE_ROLE)};
                           })});
    // Far above any price used here, so that lack of money plays a part only where a test lowers
    // it.
    user().gold = 10000;
    user().diamond = 1000;
  }
  void TearDown() override {
    sender->calls.clear();
    AbsRequest::fullyTestSender = nullptr;
    AbsRequest::InstallDefaultContext(nullptr);
    // The result actions capture local variables of the test body by reference. Those are gone by
    // now, so an action left on a shared controller would write to dead variables if a later test
    // set it off.
    GoodsAttributeController::Get().callBackWhitParam = nullptr;
    UseSpecialGiftPackController::Get().callBackWhitParam = nullptr;
    IconTest::TearDown();
  }
  // Opens the screen on one recipe and lets it run ten frames. The reference belongs to the open
  // view and must not be used once that screen has been closed.
  CompoundView& OpenCompound(int32_t category, int32_t recipe) {
    auto c = MakePtr<CompoundController>();
    c->isDefalut = false;
    c->type = category;
    c->itemId = recipe;
    UIManager::NextMoudle(c);
    Frames(10);
    EXPECT_TRUE(c->view);
    return *c->view;
  }
  // The compound button, then the count pop-up's buy button on one piece.
  void Compound(CompoundView& v) {
    v.OnClickCompoundButton();
    Frames(2);
    // A failure here returns from this helper only, which is why the callers check the recorded
    // calls before they use the last one.
    ASSERT_TRUE(GoodsAttributeView::Instance);
    GoodsAttributeView::Instance->OnClickBuy();
  }
  // The tree is prepared first, so that visibility is judged on its present state.
  bool Visible(const std::string& text) {
    root->Prepare();
    return root->FindVisibleText(text) != nullptr;
  }
  static Ptr<Mall> Goods(int32_t mallId, int32_t goodsId, int32_t cost, int32_t costType = 2) {
    return Row<Mall>([&](Mall& m) {
      m.mallId = mallId;
      m.goodsId = goodsId;
      m.cost = cost;
      m.costType = costType;
      m.name = "商品";
    });
  }
  // Counts the calls recorded since the list was last cleared, ended ones included. A second press
  // after a refusal therefore gives 2, not 1.
  size_t CallsOf(const std::string& function) const {
    size_t n = 0;
    for (const auto& c : sender->calls)
      if (c.function == function) ++n;
    return n;
  }
  Ptr<RecordingSender> sender = MakePtr<RecordingSender>();
};

TEST_F(ItemRequests, ACompoundThatEndsBadlyLeavesNoBusyStateAndNoBlocker) {
  // A refusal on the server never reaches the reply handler; a reply of false does.
  const struct {
    const char* name;
    bool refused;
  } endings[] = {{"refused by the server", true}, {"answered false", false}};
  // Enough for two compounds, so a shortage of petals cannot be what stops the press after a
  // failed call.
  Bag(kPetal, 80);
  for (const auto& ending : endings) {
    CompoundView& v = OpenCompound(Combine::CATEGORY_MASTER, kWand);
    Compound(v);
    ASSERT_EQ(CallsOf("G:PackHandler.combine"), 1u) << ending.name;
    // The busy state and the blocker are up as soon as the call is out, before any reply.
    EXPECT_TRUE(v.isCompounding);
    EXPECT_TRUE(ActiveOf(v.node(), "obj_Boxlider"));
    if (ending.refused)
      Refuse(sender->Last());
    else
      Answer(sender->Last(), ReqPack::kCombine, {false});
    Frames(2);
    EXPECT_FALSE(v.isCompounding) << ending.name;
    EXPECT_FALSE(ActiveOf(v.node(), "obj_Boxlider")) << ending.name;
    // The next press is served: the count pop-up opens again, with no "busy" toast.
    GoodsAttributeView::Instance = {};
    // Instance has just been cleared, so a pop-up found after this press must be a new one and not
    // the one that sent the failed call.
    v.OnClickCompoundButton();
    Frames(2);
    EXPECT_TRUE(GoodsAttributeView::Instance) << ending.name;
    EXPECT_FALSE(Visible("正在合成中....!")) << ending.name;
    GoodsAttributeView::Instance->Close();
    // Emptied so that the next ending, on a freshly opened screen, again counts exactly one call.
    sender->calls.clear();
    v.ClickBack();
    Frames(10);
  }
}

TEST_F(ItemRequests, TheGuidesCompoundThatFailsLeavesNoBusyState) {
  const struct {
    const char* name;
    std::function<void(SentCall&)> end;
  } endings[] = {
      {"refused by the server", [](SentCall& call) { Refuse(call); }},
      {"timed out", [](SentCall& call) { dynamic_cast<RemoteContext&>(*call.policy).OnTimeout(nullptr); }},
      {"answered false", [](SentCall& call) { Answer(call, ReqGuide::kCombineOrvel, {false}); }},
  };
  // One view goes through all three endings, so a busy state left by one would also block the
  // next. No petals are put in the bag here; the guide's call is expected to go out all the same.
  CompoundView& v = OpenCompound(Combine::CATEGORY_MASTER, kWand);
  for (const auto& ending : endings) {
    sender->calls.clear();
    v.GuiderCompound();
    ASSERT_EQ(CallsOf("G:NewbieGuideHandler.combineOrvel"), 1u) << ending.name;
    EXPECT_TRUE(v.isCompounding);
    ending.end(sender->Last());
    Frames(2);
    EXPECT_FALSE(v.isCompounding) << ending.name;
    // The guide's next compound goes out, with no "busy" toast.
    v.GuiderCompound();
    // The failed call is still in the list, so the total is two.
    EXPECT_EQ(CallsOf("G:NewbieGuideHandler.combineOrvel"), 2u) << ending.name;
    EXPECT_FALSE(Visible("正在合成中....!")) << ending.name;
    // The second call has to end as well, or the next round would begin with the screen busy.
    Refuse(sender->Last());
    Frames(2);
  }
}

TEST_F(ItemRequests, AHeroCardIsRevealedAsNewOnlyWhileTheHeroIsNotOwned) {
  // At 40 fragments a compound, this covers both rounds.
  Bag(kCardFragment, 80);
  CompoundView& v = OpenCompound(Combine::CATEGORY_ROLE, kCard);
  const struct {
    bool owned;
    // The unowned round must come first: the hero added for the second round stays in the player's
    // list.
    GetSingleType shown;
  } rounds[] = {{false, GetSingleType::ROLE}, {true, GetSingleType::GOTROLE}};
  for (const auto& round : rounds) {
    if (round.owned) extra().fighters.push_back(Row<PlayerRole>([](PlayerRole& r) { r.roleId = kHero; }));
    Compound(v);
    ASSERT_FALSE(sender->calls.empty());
    Answer(sender->Last(), ReqPack::kCombine, {true});
    Wait(2);
    // The reveal has to be the current screen, not merely have been created.
    auto* reveal = dynamic_cast<GetSingleRoleConroller*>(UIManager::getCurrUIController().get());
    ASSERT_NE(reveal, nullptr) << "owned " << round.owned;
    // The reveal carries the id of the card, 3050, whereas ownership is recorded under the hero's
    // role id, 5.
    EXPECT_EQ(reveal->RoleId, kCard);
    EXPECT_EQ(reveal->type, round.shown) << "owned " << round.owned;
    EXPECT_FALSE(v.isCompounding);
    ASSERT_TRUE(reveal->GetView());
    // Closing the reveal brings back the compound screen, which the next round presses again.
    reveal->GetView()->ClickBack();
    Frames(10);
  }
}

TEST_F(ItemRequests, TooLittleGoldIsAlwaysToldAndSendsNothing) {
  Bag(kPetal, 80);
  // One below the recipe's 100. The petals would do for two compounds, so gold alone is the
  // obstacle.
  user().gold = 99;
  CompoundView& v = OpenCompound(Combine::CATEGORY_MASTER, kWand);
  v.OnClickCompoundButton();
  Frames(3);
  EXPECT_TRUE(Visible("金币不足， 请前往充值？"));
  // The refusal comes before the count pop-up, so no count can be chosen and no call is made.
  EXPECT_FALSE(GoodsAttributeView::Instance);
  EXPECT_TRUE(sender->calls.empty());
}

TEST_F(ItemRequests, ARecipeOfMoreMaterialsThanTheRingHoldsShowsItsFirstEight) {
  std::vector<Ptr<Award>> nine;
  // The needs rise from 1 to 9, which makes the ninth material the tightest: 80 / 9 gives 8
  // compounds. If only the eight on the ring counted, 80 / 8 would give 10; gold would allow 100.
  for (int i = 0; i < 9; ++i) nine.push_back(Piece(kPetal, 1 + i));
  // The recipe has to be in the table before the screen opens on it.
  PutTable(Rows<Combine>{Row<Combine>([&](Combine& c) {
    c.id = kWand;
    c.category = Combine::CATEGORY_MASTER;
    c.gold = 100;
    c.baseInfo = nine;
    c.toInfo = {Piece(kWand, 1)};
  })});
  Bag(kPetal, 80);
  CompoundView& v = OpenCompound(Combine::CATEGORY_MASTER, kWand);
  int shown = 0;
  for (const auto& icon : v.comIconList) shown += icon->activeSelf();
  EXPECT_EQ(v.comIconList.size(), 8u);
  EXPECT_EQ(shown, 8);
  // The count offered is bounded by every material, the ninth too.
  v.OnClickCompoundButton();
  Frames(2);
  ASSERT_TRUE(GoodsAttributeView::Instance);
  EXPECT_EQ(GoodsAttributeView::Instance->mMall->limitNum, 8);  // 80 petals, 9 a compound for the ninth
}

TEST_F(ItemRequests, APurchaseIsSentOncePerPressUntilItsCallEnds) {
  auto& c = GoodsAttributeController::Get();
  c.Show(Goods(7, kWand, 60));
  Frames(2);
  ASSERT_TRUE(GoodsAttributeView::Instance);
  GoodsAttributeView& v = *GoodsAttributeView::Instance;
  // Two presses with no frame between them: the second meets a call that is still pending and is
  // dropped.
  v.OnClickBuy();
  v.OnClickBuy();
  EXPECT_EQ(CallsOf("G:MallHandler.buyMallGood"), 1u);
  // A refused purchase leaves the pop-up open, and the next press is sent.
  Refuse(sender->Last());
  Frames(1);
  // The pop-up must have outlived the refusal, since the reference taken before it is used again
  // below.
  ASSERT_TRUE(GoodsAttributeView::Instance);
  v.OnClickBuy();
  EXPECT_EQ(CallsOf("G:MallHandler.buyMallGood"), 2u);
}

// Every currency that goods are priced in shows its own picture beside the price, never a stand-in coin.
TEST_F(ItemRequests, EachPriceCurrencyShowsItsOwnPicture) {
  auto& c = GoodsAttributeController::Get();
  for (int32_t costType : {2, 3, 14, 15, 19}) {
    c.Show(Goods(7, kWand, 60, costType));
    Frames(2);
    ASSERT_TRUE(GoodsAttributeView::Instance) << costType;
    Node* cost = GoodsAttributeView::Instance->node().FindDeep("cost");
    ASSERT_TRUE(cost) << costType;
    // The picture's name is a minus sign followed by the currency's number, such as -14.
    EXPECT_EQ(cost->GetComponent<Sprite>()->spriteName(), "-" + std::to_string(costType));
    // Currencies 2 and 3 are drawn 25 wide, the other three 45.
    EXPECT_EQ(cost->GetComponent<Sprite>()->size().x, costType <= 3 ? 25 : 45) << costType;
    // Closed each time, so that the next currency is read from a pop-up of its own.
    GoodsAttributeView::Instance->Close();
    Frames(2);
  }
}

TEST_F(ItemRequests, NoGoodsOpensNoPopUpAndKeepsNoResultAction) {
  auto& c = GoodsAttributeController::Get();
  int ran = 0;
  // The action is set before Show, which ties it to that one opening, even an opening that is
  // turned down.
  c.callBackWhitParam = [&](int32_t) { ++ran; };
  // Taken before the refused opening, so that a node left behind by it would raise the number.
  const size_t before = UIManager::getGameObject()->children().size();
  c.Show(nullptr);
  Frames(2);
  EXPECT_FALSE(c.goView);
  EXPECT_FALSE(GoodsAttributeView::Instance);
  EXPECT_EQ(UIManager::getGameObject()->children().size(), before) << "nothing left over the screen";
  // The action set for the refused opening does not follow the next purchase.
  c.Show(Goods(8, kPetal, 10));
  Frames(2);
  ASSERT_TRUE(GoodsAttributeView::Instance);
  GoodsAttributeView::Instance->OnClickBuy();
  ASSERT_EQ(CallsOf("G:MallHandler.buyMallGood"), 1u);
  // The purchase has to succeed, because a failed one would leave the counter at 0 whether or not
  // the old action was still set.
  Answer(sender->Last(), ReqMall::kBuyMallGood, {{Piece(kPetal, 1)}});
  Frames(3);
  EXPECT_EQ(ran, 0);
}

TEST_F(ItemRequests, AResultActionServesTheOpeningItWasSetFor) {
  auto& c = GoodsAttributeController::Get();
  int first = 0;
  // Adds up the pieces bought, so it stays 0 only if this action never runs for a real purchase.
  c.callBackWhitParam = [&](int32_t bought) { first += bought; };
  c.Show(Goods(7, kWand, 60));
  Frames(2);
  ASSERT_TRUE(GoodsAttributeView::Instance);
  // Leaving without buying must drop the action too; otherwise the petals bought next would be
  // reported to it.
  GoodsAttributeView::Instance->Close();  // left without buying
  Frames(2);
  c.Show(Goods(8, kPetal, 10));
  Frames(2);
  ASSERT_TRUE(GoodsAttributeView::Instance);
  GoodsAttributeView::Instance->OnClickBuy();
  ASSERT_EQ(CallsOf("G:MallHandler.buyMallGood"), 1u);
  Answer(sender->Last(), ReqMall::kBuyMallGood, {{Piece(kPetal, 1)}});
  Frames(3);
  EXPECT_EQ(first, 0);
  // A purchase that succeeds closes the pop-up, unlike a refused one.
  EXPECT_FALSE(GoodsAttributeView::Instance);
}

TEST_F(ItemRequests, AChooseOnePackIsOpenedOncePerPressUntilItsCallEnds) {
  auto config = Row<AwardConfig>([](AwardConfig& a) {
    a.id = 35001;
    a.name = "自选礼包";
    // Two choices parted by a semicolon, each with its item id in second place: the wand, 104, and
    // the petal, 102.
    a.lootInfo = "1,104,1;1,102,2";
  });
  int results = 0;
  auto& c = UseSpecialGiftPackController::Get();
  c.callBackWhitParam = [&](std::vector<Ptr<UseEffect>>) { ++results; };
  c.show(config);
  Frames(2);
  ASSERT_TRUE(UseSpecialGiftPack::Instance);
  UseSpecialGiftPack& v = *UseSpecialGiftPack::Instance;
  // A choice is made once, before the first press.
  v.onClickItem(1);
  v.onClickUsePack();
  v.onClickUsePack();
  ASSERT_EQ(CallsOf("G:PackHandler.useSpecialPack"), 1u);
  Refuse(sender->Last());
  Frames(1);
  // The choice outlasts the refusal, so this press sends a second call without picking again.
  v.onClickUsePack();
  EXPECT_EQ(CallsOf("G:PackHandler.useSpecialPack"), 2u);
  // Neither the refused call nor the pending one has run the result action.
  EXPECT_EQ(results, 0);
}

}  // namespace
