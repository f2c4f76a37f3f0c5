// The activity center from its real template, against recorded requests: the fund panel's two top tabs keep the
// chosen look on the ladder they show, also when the panel is shown again.
#include "IconFixture.h"
#include "activities/RegisterActivities.h"
#include "activities/center/ActivityCenter.h"
#include "activities/center/ActivityPanels.h"
#include "api/ApiDoubles.h"
#include "api/RemoteCodec.h"
#include "api/ReqActivity.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/RechargeRecords.h"
#include "ui/GotoHelper.h"
#include "ui/UIManager.h"

namespace {

// Drives the activity center's window inside a test scene with a sender that records requests
// instead of a server. Open puts the activity list into the player's records, shows the window,
// checks that it asked for the full activity data and answers with the given info, after which a
// test reads sprites, texts and active flags from the window's nodes. Anything the window reads
// while it opens, such as the player's level or the VIP table, must be set before Open. The
// greeting test goes through GotoHelper instead and checks which controller ends up on top.
Ptr<ActivityControl> Listed(int32_t id, const char* name, int32_t vorder) {
  auto a = MakePtr<ActivityControl>();
  a->id = id;
  a->name = name;
  a->isActive = true;
  a->vtype = 2;
  a->vorder = vorder;
  return a;
}

// One ladder row: subType is the level to reach, and type says which of the ladders it belongs to.
Ptr<AwardConfig> Level(int32_t type, int32_t level, std::string loot) {
  auto c = MakePtr<AwardConfig>();
  c->type = type;
  c->subType = level;
  c->lootInfo = std::move(loot);
  return c;
}

// Holds the controller and the recording sender for a test, so the window and the requests it made
// stay within reach after Open returns.
class CenterScreen : public IconTest {
 protected:
  void SetUp() override {
    IconTest::SetUp();
    RegisterActivities();
    AbsRequest::InstallDefaultContext(MakePtr<CountingPolicy>());
    AbsRequest::fullyTestSender = sender;
  }
  // The sender and the default context are static and would carry over into the next test, so both
  // are taken back before the base fixture tears down.
  void TearDown() override {
    AbsRequest::fullyTestSender = nullptr;
    AbsRequest::InstallDefaultContext(nullptr);
    IconTest::TearDown();
  }
  // Uses EXPECT checks because gtest's ASSERT macros return without a value and cannot stand in a
  // function that returns a reference. If no view was made, the failure is recorded but the
  // function still goes on to use the view.
  ActivityCenterView& Open(std::vector<Ptr<ActivityControl>> list, Ptr<FullActivityInfo> info) {
    extra().activityList = std::move(list);
    controller = MakePtr<ActivityCenterController>();
    UIManager::NextMoudle(controller);
    // The window gets some frames to build itself and send its query; without them there would be
    // no recorded request to answer.
    Frames(10);
    EXPECT_TRUE(controller->view);
    EXPECT_EQ(sender->Last().function, "G:ActivityHandler.queryFullActivity");
    Message m;
    // Encodes the info with the same request descriptor the client uses, so the reply passes
    // through the real decoding.
    RemoteCodec::WriteResults(ReqActivity::kQueryFullActivity, m, {info});
    sender->Last().Answer(m.FormatLocal());
    Frames(2);
    return *controller->view;
  }
  static std::string SpriteName(Node& n) { return n.GetComponent<Sprite>()->spriteName(); }
  static float Height(Node& n) { return n.GetComponent<Sprite>()->size().y; }
  Ptr<ActivityCenterController> controller;
  std::shared_ptr<RecordingSender> sender = std::make_shared<RecordingSender>();
};

TEST_F(CenterScreen, TheFundTabsCarryTheChosenLookToTheLadderShown) {
  user().level = 30;
  auto info = MakePtr<FullActivityInfo>();
  info->baughtFund = true;
  info->serverBaughtFundCount = 12;
  // One row for each ladder: type 9 with level 20 for the player's own level, type 10 with 10 for
  // the number of buyers. Their titles differ, so the title in the grid tells which ladder is
  // shown.
  info->list = {Level(9, 20, "2,0,500"), Level(10, 10, "3,0,50000")};
  ActivityCenterView& v = Open({Listed(ActivityControl::TYPE_开服基金, "开服基金", 1)}, info);
  Node& self = *v.node().FindDeep("openFundsTabSelfGet");
  Node& server = *v.node().FindDeep("openFundsTabserverGet");
  // Taken right after opening, when the self tab is the chosen one. The test learns both looks
  // from the window instead of naming sprites, and the next check makes sure they differ, since
  // equal names would let the later comparisons pass without a change.
  const std::string chosen = SpriteName(self), other = SpriteName(server);
  ASSERT_NE(chosen, other);
  OpenFundActivity& fund = *v.node().FindDeep("openFundsPanel")->GetComponent<OpenFundActivity>();

  // Calls the handler directly, as a tap on the server tab would. Both tabs must change: the
  // tapped one takes the chosen look and the other gives it up.
  fund.OnClickTopTab(server);
  EXPECT_EQ(SpriteName(server), chosen);
  EXPECT_EQ(SpriteName(self), other);
  EXPECT_FLOAT_EQ(Height(server), OpenFundActivity::kChosenTabHeight);
  EXPECT_EQ(TextOf(*v.node().FindDeep("openFundsGrid"), "title"),
            "[956A44]购买人数达到[-][FF0000]10[-][956A44]即可领取[-]");

  // Shown again, the panel opens on the self ladder, and the self tab looks chosen again.
  v.ShowPanel(ActivityControl::TYPE_开服基金);
  // The server tab was chosen last, so these checks fail if the panel shows the self ladder again
  // but leaves the tabs as they were.
  EXPECT_EQ(SpriteName(self), chosen);
  EXPECT_EQ(SpriteName(server), other);
  EXPECT_FLOAT_EQ(Height(self), OpenFundActivity::kChosenTabHeight);
  EXPECT_FLOAT_EQ(Height(server), OpenFundActivity::kOtherTabHeight);
  EXPECT_EQ(TextOf(*v.node().FindDeep("openFundsGrid"), "title"),
            "[956A44]等级达到[-][FF0000]20级[-][956A44]即可领取[-]");
}

}  // namespace

// The next VIP level's row leads to recharging: its button keeps its red point, and no advert mark shows there.
TEST_F(CenterScreen, TheNextVipLevelOffersRechargingWithARedPointAndNoAdvertMark) {
  user().vipLevel = 3;
  extra().isOpenAd = true;
  // The player is at level 3 and the table also has a row for 4, so there is a next level to show
  // in the bottom row. The table goes in before Open, because PutTable drops the tables built so
  // far.
  PutTable<VipConst>({Row<VipConst>([](VipConst& v) { v.vipLevel = 3, v.vipDailyBonusInfo = "3,0,4000"; }),
                      Row<VipConst>([](VipConst& v) { v.vipLevel = 4, v.vipDailyBonusInfo = "3,0,5000"; })});
  auto info = MakePtr<FullActivityInfo>();
  info->vipInfo = MakePtr<Vip>();
  ActivityCenterView& v = Open({Listed(ActivityControl::TYPE_VIP福利, "VIP福利", 1)}, info);
  Node& top = *v.node().FindDeep("vipItemTop");
  Node& next = *v.node().FindDeep("vipItemBottom");
  EXPECT_EQ(TextOf(top, "title"), "VIP3专属");
  // The advert mark does show on the current level's row. This proves that adverts are on, so its
  // absence on the next row below comes from that row's own rule.
  EXPECT_TRUE(ActiveOf(top, "adSprite"));
  ASSERT_TRUE(next.activeSelf());
  EXPECT_EQ(TextOf(next, "title"), "VIP4专属");
  EXPECT_EQ(TextOf(next, "btnText"), "充值");
  EXPECT_TRUE(next.FindDeep("objBtn")->FindDeep("RedPoint")->activeSelf());
  EXPECT_FALSE(ActiveOf(next, "adSprite"));
}

// The hall's greeting asks for the center with the direct-purchase activity first: it opens whenever the center
// has a tab to show, the direct-purchase activity listed or not, and never as an empty window.
TEST_F(CenterScreen, TheHallsGreetingOpensTheCenterWheneverItHasATab) {
  // Each of these three misses one condition for a tab: the active flag, the kind that belongs to
  // the center, or an id that has a tab.
  auto inactive = Listed(ActivityControl::TYPE_开服基金, "开服基金", 1);
  inactive->isActive = false;
  auto notCenter = Listed(ActivityControl::TYPE_开服基金, "开服基金", 1);
  notCenter->vtype = 0;
  auto noTab = Listed(32, "推广", 1);
  struct Case {
    const char* what;
    std::vector<Ptr<ActivityControl>> list;
    bool opens;
  };
  const Case cases[] = {
      {"nothing listed", {}, false},
      {"only an inactive activity", {inactive}, false},
      {"only an activity of another screen", {notCenter}, false},
      {"only an activity without a tab", {noTab}, false},
      {"the fund", {Listed(ActivityControl::TYPE_开服基金, "开服基金", 1)}, true},
      {"the direct purchase", {Listed(ActivityControl::TYPE_直冲礼包, "直购礼包", 1)}, true},
  };
  for (const Case& c : cases) {
    // Starts each case with fresh windows and a fresh scene, so a center opened by the case before
    // cannot pass for one opened now.
    UIManager::ResetAll();
    MakeScene(true);
    extra().activityList = c.list;
    // Asks for the direct purchase in every case, so the fund case shows that the center opens
    // even when the activity asked for is not in the list.
    GotoHelper(root).Go(GotoHelper::kActivityCenter, int(ActivityControl::TYPE_直冲礼包));
    Frames(5);
    const Ptr<BaseController> top = UIManager::getCurrUIController();
    // With nothing opened there may be no controller on top, so the pointer is tested before its
    // name is read.
    EXPECT_EQ(top && top->name == "ActivityCenterController", c.opens) << c.what;
  }
}
