// The where-to-get pop-up from its real template: a starred gate's rows sweep it once, n times or through the
// multi-sweep chooser; the house row enters the player's own house; the activity row comes back to the hero
// detail screen's grade tab only when it was opened over that screen; the side stages' and the profile's rows open
// their screens.
#include "IconFixture.h"
#include "TableRows.h"
#include "api/ApiDoubles.h"
#include "app/ItemsLinks.h"
#include "core/Global.h"
#include "items/bag/PropsView.h"
#include "items/gotfrom/GoodsDetailsGot.h"
#include "items/rules/ItemLinks.h"
#include "model/ActivityRecords.h"
#include "model/ConfigRecords.h"
#include "model/DollHouseRecords.h"
#include "model/ItemRecords.h"
#include "model/StageRecords.h"
#include "sandbox/GameCalls.h"
#include "stages/RegisterStages.h"
#include "ui/GotoHelper.h"
#include "ui/Screens.h"
#include "ui/UIManager.h"
#include "ui/UiHooks.h"

namespace {

// Drives the pop-up through its controller and checks what leaves it: recorded server calls, a
// scene name, the argument handed to the navigator, or the name of the current screen. SetUp
// defines one item with three ways, one gate with three stars in both its normal and elite form,
// and a screen below. OpenRows shows that item and returns its rows in grid order, and the tests
// pick them by position. The PVE way fills two rows, normal then elite, so the house is rows[2]
// and the activity rows[3].
constexpr int32_t kFragment = 3021, kGate = 1;

class WhereToGetPopUp : public IconTest {
 protected:
  void SetUp() override {
    IconTest::SetUp();
    RegisterStages();
    AbsRequest::InstallDefaultContext(MakePtr<CountingPolicy>());
    AbsRequest::fullyTestSender = sender;
    PutTable(Rows<ItemBase>{Row<ItemBase>([](ItemBase& b) {
      b.id = kFragment;
      b.name = "蓝铃碎片";
      b.itemType = 4;
      b.gotModule1 = "PVE";
      b.gotName1 = "副本";
      b.gotModule2 = "DOLLHOUSE";
      b.gotName2 = "娃娃屋";
      b.gotModule3 = "ACTIVITY";
      b.gotName3 = "活动";
    })});
    auto loot = [] {
      return Row<GateLoot>(
          [](GateLoot& l) { l.itemList.push_back(Row<WeightAward>([](WeightAward& w) { w.itemId = kFragment; })); });
    };
    PutTable(Rows<GateDefine>{Row<GateDefine>([&](GateDefine& g) {
      g.gateId = kGate;
      g.chapterId = 1;
      g.sectionId = 1;
      g.innerId = 1;
      g.name = "晨铃小镇·1";
      g.normal = loot();
      g.elite = loot();
    })});
    // Both star counts are set because the normal and the elite row each offer sweeps in the first
    // test.
    auto career = MakePtr<PlayerCareer>();
    career->maxGateId = kGate;
    career->careerInfo.push_back(Row<SectionInfo>([](SectionInfo& s) {
      s.gateId = kGate;
      s.star = 3;
      s.eliteStar = 3;
    }));
    extra().career = career;
    UserInstance::instance().SetDailyInfo(MakePtr<DailyInfo>());
    // The user's energy of 60 equals ten times vitNormal (6 x 10) and exceeds three times vitElite
    // (12 x 3 = 36), the largest counts swept below.
    Global::gameWorldConfig = Row<GameWorldConfig>([](GameWorldConfig& w) {
      w.vitNormal = 6;
      w.vitElite = 12;
      w.eliteDaily = 3;
    });
    user().energy = 60;
    user().level = 50;
    // A screen below the pop-up, as in the game.
    UIManager::NextMoudle(MakePtr<PropsController>());
    Frames(10);
  }
  // These hooks and settings are globals that outlive the fixture. The two ItemLinks hooks also
  // capture locals of the test body by reference, so they must not stay set for the next test.
  void TearDown() override {
    sender->calls.clear();
    AbsRequest::fullyTestSender = nullptr;
    AbsRequest::InstallDefaultContext(nullptr);
    Global::gameWorldConfig = nullptr;
    ItemLinks::heroDetailIsCurrent = nullptr;
    ItemLinks::reopenHeroGradeTab = nullptr;
    IconTest::TearDown();
  }
  // Returns an empty list when no pop-up stands, so callers assert the size before they index. The
  // pointers belong to the pop-up's nodes and are used only while it is open.
  std::vector<GoodsDetailsItemView*> OpenRows() {
    GoodsDetailsGotController::Get().ShowDetails(kFragment);
    Frames(5);
    std::vector<GoodsDetailsItemView*> rows;
    if (GoodsDetailsGotView* v = GoodsDetailsGotController::Instance.get())
      for (auto& child : v->node().FindDeep("grid")->children())
        if (auto* row = child->GetComponent<GoodsDetailsItemView>()) rows.push_back(row);
    return rows;
  }
  // A button that is absent and one that is inactive both read as "<hidden>", which keeps them
  // apart from a visible button with an empty title.
  static std::string Caption(GoodsDetailsItemView& row, const char* button) {
    Node* b = row.node().FindDeep(button);
    return b && b->activeSelf() ? TextOf(*b, "Title") : "<hidden>";
  }
  // Decodes the recorded arguments back to JSON, giving for example "G:BattleCareerHandler.wipe
  // [1,0]". An index past the recorded calls throws, so the tests check the number of calls first.
  std::string Sent(size_t i) {
    const SentCall& c = sender->calls.at(i);
    return c.function + " " + GameCalls::ArgumentsJson(c.function, ReceiveMsg(c.arguments));
  }
  Ptr<RecordingSender> sender = MakePtr<RecordingSender>();
};

TEST_F(WhereToGetPopUp, AStarredGatesRowsSweepItOnceNTimesOrThroughTheChooser) {
  auto rows = OpenRows();
  ASSERT_EQ(rows.size(), 4u);
  GoodsDetailsItemView& normal = *rows[0];
  GoodsDetailsItemView& elite = *rows[1];
  EXPECT_EQ(Caption(normal, "btn1"), "扫荡更多");
  EXPECT_EQ(Caption(normal, "btn2"), "扫荡");
  // The three is SetUp's eliteDaily, and it comes back as the third argument of the multiWipe call
  // below.
  EXPECT_EQ(Caption(elite, "btn1"), "扫荡3次");
  normal.OnClick2();
  Wait(0.6);  // the rows' busy mark
  elite.OnClick1();
  ASSERT_EQ(sender->calls.size(), 2u);
  // The arguments start with the gate id (kGate, 1) and then 0 for the normal form or 1 for the
  // elite one; multiWipe adds the count after them.
  EXPECT_EQ(Sent(0), "G:BattleCareerHandler.wipe [1,0]");
  EXPECT_EQ(Sent(1), "G:BattleCareerHandler.multiWipe [1,1,3,0]");
  // The normal row's main button opens the chooser, whose counts sweep.
  Wait(0.6);
  normal.OnClick1();
  GoodsDetailsGotView& popUp = *GoodsDetailsGotController::Instance;
  Node* chooser = popUp.node().FindDeep("moreWipe");
  ASSERT_TRUE(chooser);
  EXPECT_TRUE(chooser->activeSelf());
  Tap(*chooser->FindDeep("wipe10"));
  // Still only three calls in all: opening the chooser sent nothing, and the tap on its ten sent
  // one.
  ASSERT_EQ(sender->calls.size(), 3u);
  EXPECT_EQ(Sent(2), "G:BattleCareerHandler.multiWipe [1,0,10,0]");
}

TEST_F(WhereToGetPopUp, TheHouseRowEntersThePlayersOwnHouse) {
  std::string loaded;
  // Records the scene's name in place of loading it, so the test can compare it after the frames
  // have run.
  UiHooks::loadScene = [&](const std::string& scene) { loaded = scene; };
  Screens::Add(GotoHelper::kHouseHome, [] { return Ptr<BaseController>(); });
  // The address id of the player's house ends the scene name: 2 leads to "DollHouse2".
  extra().dollHouseList = {Row<DollHouse>([](DollHouse& h) { h.addressId = 2; })};
  auto rows = OpenRows();
  ASSERT_EQ(rows.size(), 4u);
  GoodsDetailsItemView& house = *rows[2];
  EXPECT_EQ(Caption(house, "btn1"), "前往");
  house.OnClick1();
  Frames(5);
  EXPECT_EQ(loaded, "DollHouse2");
}

TEST_F(WhereToGetPopUp, TheActivityRowComesBackToTheGradeTabOnlyOverTheHeroDetail) {
  std::vector<std::function<void()>> backs;
  // An argument of another type makes any_cast give null and records nothing, so the size check on
  // backs also proves that a callback object was passed each time. The null controller means that
  // no screen is made.
  Navigator::Register(GotoHelper::kActivityCenter, {.make = [&](const std::any& arg) {
                        if (auto* back = std::any_cast<std::function<void()>>(&arg)) backs.push_back(*back);
                        return Ptr<BaseController>();
                      }});
  bool overHeroDetail = false;
  int reopened = 0;
  ItemLinks::heroDetailIsCurrent = [&] { return overHeroDetail; };
  ItemLinks::reopenHeroGradeTab = [&] { ++reopened; };
  for (bool over : {false, true}) {
    // Set before the pop-up opens, so the answer is the same at opening and at the press.
    overHeroDetail = over;
    auto rows = OpenRows();
    ASSERT_EQ(rows.size(), 4u);
    rows[3]->OnClick1();
    Frames(5);
  }
  ASSERT_EQ(backs.size(), 2u);
  // Away from the hero detail screen the row still passes a std::function, but an empty one;
  // calling it would throw.
  EXPECT_FALSE(backs[0]);
  ASSERT_TRUE(backs[1]);
  backs[1]();
  EXPECT_EQ(reopened, 1);
}

TEST_F(WhereToGetPopUp, TheSideStagesAndTheProfileRowsOpenTheirScreens) {
  LinkItems();
  constexpr int32_t kBottle = 13;
  PutTable(Rows<ItemBase>{Row<ItemBase>([](ItemBase& b) {
    b.id = kBottle;
    b.name = "中经验瓶";
    b.gotModule1 = "EXPERIENCE";
    b.gotModule2 = "STARPVE";
    b.gotModule3 = "ARMY";
  })});
  Rows<ChallengeDefine> challenges;
  // The items name these ways in capitals, EXPERIENCE and STARPVE, while the challenge table is
  // keyed by Exp and Starpve. SetUp's level of 50 lies above the enterLimit of 20. ARMY gets no
  // challenge row.
  for (const char* module : {"Exp", "Starpve"})
    challenges.push_back(Row<ChallengeDefine>([&](ChallengeDefine& c) {
      c.module = module;
      c.enterLimit = 20;
    }));
  PutTable(challenges);
  const char* screens[] = {"GoldBattleController", "StarpveController", "ArmyInformationController"};
  // Each press leaves for another screen, so the pop-up is opened afresh for every row and v is
  // looked up again each time round.
  for (size_t k = 0; k < 3; ++k) {
    GoodsDetailsGotController::Get().ShowDetails(kBottle);
    Frames(5);
    GoodsDetailsGotView* v = GoodsDetailsGotController::Instance.get();
    ASSERT_TRUE(v);
    std::vector<GoodsDetailsItemView*> rows;
    for (auto& child : v->node().FindDeep("grid")->children())
      if (auto* row = child->GetComponent<GoodsDetailsItemView>()) rows.push_back(row);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Caption(*rows[k], "btn1"), "前往");
    rows[k]->OnClick1();
    // The level-checked rows pass a held mark, and hold the other rows back like any press.
    EXPECT_TRUE(v->isRequesting) << screens[k];
    Frames(10);
    EXPECT_EQ(Current(), screens[k]);
    // Leaves the opened screen, so that the next round starts from the one below it.
    if (BaseView* shown = UIManager::getCurrUIController()->GetView()) shown->ClickBack();
    Frames(10);
  }
}

}  // namespace
