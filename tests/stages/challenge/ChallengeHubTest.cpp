// The challenge hub on its real template: an entry above the player's level shows its lock, and a later refresh
// after the player has reached the level takes the lock and its line away again. The gold battle's reward list
// leads from a reward to the item's sources.
#include "IconFixture.h"
#include "api/ApiDoubles.h"
#include "model/ActivityRecords.h"
#include "model/StageRecords.h"
#include "stages/RegisterStages.h"
#include "stages/challenge/Challenge.h"
#include "stages/rules/StageLinks.h"

namespace {

Ptr<ChallengeDefine> Entry(int32_t gateId, const char* module, int32_t enterLimit) {
  return Row<ChallengeDefine>([&](ChallengeDefine& c) {
    c.gateId = gateId;
    c.name = "试炼";
    c.module = module;
    c.enterLimit = enterLimit;
    c.timesLimit = 3;
  });
}

class Hub : public IconTest, public WithDefaultPolicy {
 protected:
  void SetUp() override {
    IconTest::SetUp();
    RegisterStages();
    AbsRequest::fullyTestSender = MakePtr<RecordingSender>();
    UserInstance::instance().SetDailyInfo(MakePtr<DailyInfo>());
    PutTable<ChallengeDefine>({Entry(10001, "Gold", 15), Entry(10005, "LeagueTrial", 30)});
  }
  ChallengeView& Open() {
    controller = MakePtr<ChallengeController>();
    UIManager::NextMoudle(controller);
    Frames(10);
    EXPECT_TRUE(controller->view);
    return *controller->view;
  }
  struct Look {
    std::string info;
    bool mask, tappable;
  };
  static Look LookOf(ChallengeView& v, int32_t gateId) {
    Node* entry = v.node().FindDeep("challenge" + std::to_string(gateId));
    EXPECT_TRUE(entry) << gateId;
    if (!entry) return {};
    return {TextOf(*entry, "info"), ActiveOf(*entry, "mask"), entry->GetComponent<Button>()->interactable()};
  }
  Ptr<ChallengeController> controller;
};

TEST_F(Hub, AnEntryUnlocksOnTheRefreshAfterThePlayerReachesItsLevel) {
  user().level = 10;
  ChallengeView& v = Open();
  const struct {
    int32_t gateId;
    const char* lockedLine;
    const char* openLine;
  } entries[] = {
      {10001, "[87523e]15级开启[-]", "[87523e]可挑战[-] [87523e]3[-][87523e]/3[-]"},
      {10005, "[87523e]30级开启[-]", ""},  // the league trial's line is its own screen's business
  };
  for (const auto& e : entries) {
    const Look locked = LookOf(v, e.gateId);
    EXPECT_EQ(locked.info, e.lockedLine);
    EXPECT_TRUE(locked.mask) << e.gateId;
    EXPECT_FALSE(locked.tappable) << e.gateId;
  }
  user().level = 40;
  v.CheckItem();
  for (const auto& e : entries) {
    const Look open = LookOf(v, e.gateId);
    EXPECT_EQ(open.info, e.openLine) << e.gateId;
    EXPECT_FALSE(open.mask) << e.gateId;
    EXPECT_TRUE(open.tappable) << e.gateId;
  }
}

// On a 19.5:9 screen the row grows by the extra width, and the four entries of the sample content fit it whole:
// no card is cut at the row's edge.
TEST_F(Hub, FourEntriesFitWholeOnAWideScreen) {
  user().level = 40;
  PutTable<ChallengeDefine>(
      {Entry(10001, "Gold", 15), Entry(10002, "Exp", 20), Entry(10003, "Starpve", 25), Entry(10004, "Pk", 30)});
  root->SetScreenSize(1560, 720);
  ChallengeView& v = Open();
  Node* scroll = v.node().FindDeep("hubScroll");
  ASSERT_TRUE(scroll);
  for (int32_t gateId : {10001, 10002, 10003, 10004}) {
    Node* entry = v.node().FindDeep("challenge" + std::to_string(gateId));
    ASSERT_TRUE(entry) << gateId;
    EXPECT_TRUE(Covers(*scroll, *entry)) << gateId;
  }
}

TEST_F(Hub, ARewardOfTheGoldBattleListLeadsToTheItemsSources) {
  std::vector<int32_t> asked;
  StageScreens::showWhereToGet = [&asked](int32_t itemId) { asked.push_back(itemId); };
  auto c = MakePtr<GoldBattleController>();
  c->challengeDefine = Entry(10001, "Gold", 15);
  UIManager::NextMoudle(c);
  Frames(10);
  ASSERT_TRUE(c->view);
  const std::vector<Ptr<Award>> rewards = {MakeAward(0, 101, 2), MakeAward(0, 116, 1)};
  c->view->OpenReward(&rewards);
  Frames(2);
  Node* grid = c->view->node().FindDeep("rewardGrid");
  ASSERT_TRUE(grid);
  ASSERT_EQ(grid->childCount(), 2u);
  Tap(*grid->children()[1]);
  EXPECT_EQ(asked, (std::vector<int32_t>{116}));
  StageScreens::showWhereToGet = nullptr;
}

// The gold battle's rewards of the highest open level sit whole inside their well, the names below the icons too, on
// the common screen shape as on a tall one.
TEST_F(Hub, TheGoldBattlesRewardsFitInsideTheirWell) {
  user().level = 40;
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
    root->SetScreenSize(w, h);
    auto c = MakePtr<GoldBattleController>();
    c->challengeDefine = Entry(10001, "Gold", 15);
    c->challengeDefine->levelLimits = {15, 30};
    UIManager::NextMoudle(c);
    Frames(10);
    ASSERT_TRUE(c->view);
    ChallengeInfo info;
    info.loots2 = {MakeAward(3, 0, 14000), MakeAward(0, 101, 7)};
    c->view->InitAward(info);
    Frames(2);
    Node* well = c->view->node().FindDeep("bottomWell");
    Node* grid = c->view->node().FindDeep("propGrid");
    ASSERT_TRUE(well && grid);
    ASSERT_EQ(grid->childCount(), 2u);
    for (const auto& cell : grid->children()) {
      Node* name = cell->FindDeep("itemName");
      ASSERT_TRUE(name);
      EXPECT_TRUE(Covers(*well, *cell)) << w << "x" << h;
      EXPECT_TRUE(Covers(*well, *name)) << w << "x" << h;
    }
    c->view->ClickBack();
    Frames(10);
  }
}

// The gold battle's panel has its 16:9 size on a taller and on a wider screen too, in the middle: its title, advice
// button, levels and rewards stay on it, none left floating over a stretched panel's empty band or off its side.
TEST_F(Hub, TheGoldBattlePanelKeepsItsShapeAndItsPartsOnEveryScreenShape) {
  user().level = 40;
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{1560, 720}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    root->SetScreenSize(w, h);
    auto c = MakePtr<GoldBattleController>();
    c->challengeDefine = Entry(10001, "Gold", 15);
    UIManager::NextMoudle(c);
    Frames(10);
    ASSERT_TRUE(c->view);
    Node* panel = c->view->node().FindDeep("goldBg");
    ASSERT_TRUE(panel);
    const Rect r = Bounds(*panel);
    EXPECT_NEAR(r.w, 932, 0.5f);
    EXPECT_NEAR(r.h, 512, 0.5f);
    EXPECT_NEAR(r.x + r.w / 2, 0, 0.5f);
    EXPECT_NEAR(r.y + r.h / 2, 0, 0.5f);
    for (const char* part : {"ribbon", "adviceButton", "levelScroll", "bottomWell"}) {
      Node* n = c->view->node().FindDeep(part);
      ASSERT_TRUE(n) << part;
      EXPECT_TRUE(Covers(*panel, *n)) << part;
    }
    c->view->ClickBack();
    Frames(10);
  }
}

}  // namespace
