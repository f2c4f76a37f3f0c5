// The helper chooser's openings: without a worthwhile helper, or while the result screens run on their own, the
// caller hears 0 at once; the guide's gates start their fight even then.
#include "RulesTables.h"
#include "items/widgets/PropItem.h"
#include "model/HeroRecords.h"
#include "model/PlayerRecords.h"
#include "model/StageRecords.h"
#include "stages/rules/StageLinks.h"
#include "stages/widgets/HelpBattle.h"
#include "ui/UiFrameFixture.h"

namespace {

// Drives the chooser's shared controller through Show and ShowGuider and collects every id its
// callback receives in `heard`, in order. An id of 0 means a fight without a helper. The
// controller and the autoClick slot outlive a test, so SetUp clears goView and TearDown clears the
// slot, and each test puts in the helpers it needs.
struct HelpPopup : UiFrameTest {
  void SetUp() override {
    UiFrameTest::SetUp();
    Templates::RegisterComponent<HelpBattleView>("HelpBattleView");
    Templates::RegisterComponent<HelpBattleItem>("HelpBattleItem");
    Templates::RegisterComponent<PropItem>("PropItem");
    UserInstance::Reset();
    UserInstance::instance().playerExtra = MakePtr<PlayerExtra>();
    auto user = MakePtr<UserData>();
    user->playerId = 77;
    UserInstance::SetUserData(user);
    HelpBattleConroller::Get().goView = {};
  }
  void TearDown() override {
    StageBattle::slots.autoClick = nullptr;
    UserInstance::Reset();
    UiFrameTest::TearDown();
  }
  std::vector<int64_t> heard;
  std::function<void(int64_t)> Hear() {
    // Captures the fixture, so the callback must not be run after the test has ended.
    return [this](int64_t id) { heard.push_back(id); };
  }
};

TEST_F(HelpPopup, NoHelperWorthOfferingStartsTheFightAlone) {
  HelpBattleConroller::Get().Show(Hear());
  EXPECT_EQ(heard, (std::vector<int64_t>{0}));
  EXPECT_FALSE(HelpBattleConroller::Get().goView);
}

TEST_F(HelpPopup, TheGuidesGatesFightEvenWithoutAPopup) {
  // Stands for result screens that run on their own.
  StageBattle::slots.autoClick = [] { return true; };
  HelpBattleConroller::Get().ShowGuider(4, Hear());
  EXPECT_EQ(heard, (std::vector<int64_t>{0})) << "the guide would wait for a fight forever";
}

TEST_F(HelpPopup, AUsedHelperIsRefusedAndSkipHandsZero) {
  auto used = MakePtr<FriendHelpInfo>();
  used->playerId = 5;
  used->name = "用过了";
  used->isHelp = true;
  used->role = MakePtr<TinyPlayerRole>();
  auto fresh = MakePtr<FriendHelpInfo>();
  fresh->playerId = 6;
  fresh->name = "新朋友";
  fresh->role = MakePtr<TinyPlayerRole>();
  UserInstance::instance().playerExtra->helpList = {used, fresh};
  HelpBattleConroller::Get().Show(Hear());
  Wait(0.5);
  HelpBattleView* view = HelpBattleConroller::Get().goView.get();
  ASSERT_TRUE(view);
  std::vector<HelpBattleItem*> rows;
  view->node().Walk([&](Node& n) {
    // Takes only the rows that were given a helper; an unfilled row of the template has no fhi.
    if (auto* item = n.GetComponent<HelpBattleItem>(); item && item->fhi) rows.push_back(item);
  });
  ASSERT_EQ(rows.size(), 2u);
  // The list was given as 5, 6, but 5 has isHelp set and moves behind 6.
  EXPECT_EQ(rows[0]->fhi->playerId, 6) << "unused first";
  rows[1]->ClickFight();
  EXPECT_TRUE(heard.empty()) << "refused with the toast";
  rows[0]->ClickFight();
  view->ClickSkip();
  // The refused click on 5 leaves no trace; the fight with 6 and the skip both answer through the
  // one callback.
  EXPECT_EQ(heard, (std::vector<int64_t>{6, 0}));
}

}  // namespace
