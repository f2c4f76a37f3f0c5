// The activity rows from their real templates: the claim button, marks and advert mark by the pack's state and
// the switches, the icon slots, the named, share, mentor, exchange and festival forms, the recharge feedback and
// sign-in rows with their own requests, and the sign-in cells.
#include "IconFixture.h"
#include "activities/RegisterActivities.h"
#include "activities/widgets/ActivityItem.h"
#include "api/ApiDoubles.h"
#include "api/RemoteCodec.h"
#include "api/ReqActivity.h"
#include "core/Global.h"
#include "items/widgets/PetHeadIcon.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"

namespace {

constexpr const char* kRow = "UIPrefab/Activities/ActivityItem";
constexpr const char* kChargeRow = "UIPrefab/Activities/ActivityItemCharge";

Ptr<Award> Gift(int32_t type, int32_t itemId, int32_t num) {
  auto a = MakePtr<Award>();
  a->type = type;
  a->itemId = itemId;
  a->num = num;
  return a;
}

// Awards count up from item 101 with 5 pieces, so two awards are 101 x5 and 102 x6. What extra
// holds depends on the row form: a level, a progress such as 30/60, or a number of claims left.
Ptr<AwardPack> Pack(int32_t id, int32_t status, int awards = 2, std::string extra = "") {
  auto p = MakePtr<AwardPack>();
  p->id = id;
  p->status = status;
  p->extra = std::move(extra);
  for (int i = 0; i < awards; ++i) p->awards.push_back(Gift(Award::TYPE_ITEM, 101 + i, 5 + i));
  return p;
}

// Fixture that makes rows from templates, reads their parts by node name and records requests
// instead of sending them.
class ActivityRows : public IconTest {
 protected:
  void SetUp() override {
    IconTest::SetUp();
    RegisterActivities();
    // The requests a row makes on its own take their policy and sender from these static settings,
    // so both are set before a test makes a row.
    AbsRequest::InstallDefaultContext(MakePtr<CountingPolicy>());
    AbsRequest::fullyTestSender = sender;
  }
  // The sender and the sign-in hook are static and outlive the test. The hook may capture a test's
  // local variables by reference, so it must not survive into the next test.
  void TearDown() override {
    AbsRequest::fullyTestSender = nullptr;
    ActivityItem::signClaimed = nullptr;
    IconTest::TearDown();
  }
  ActivityItem& Row(const char* path = kRow) { return *Make(path).GetComponent<ActivityItem>(); }
  // Finds inactive parts as well, which lets On report false for a hidden part.
  static Node& Part(ActivityItem& row, const char* name) { return *row.node().FindDeep(name); }
  static bool On(ActivityItem& row, const char* name) { return Part(row, name).activeSelf(); }
  // The leading :: is needed because this function's own name hides the component type inside the
  // class.
  static std::string Sprite(ActivityItem& row) { return Part(row, "objBtn").GetComponent<::Sprite>()->spriteName(); }
  // Raises the event directly, so a hidden button is still pressed. An empty click list therefore
  // shows that the row ignores the press, not merely that the button is out of sight.
  void Click(ActivityItem& row) { Part(row, "objBtn").GetComponent<Button>()->onClick.Raise(); }
  int VisibleSlots(ActivityItem& row) {
    int n = 0;
    for (const auto& c : Part(row, "propIconList").children()) n += c->activeSelf() ? 1 : 0;
    return n;
  }
  // A new fixture object is built for each test, so the recorded calls start out empty.
  std::shared_ptr<RecordingSender> sender = std::make_shared<RecordingSender>();
};

TEST_F(ActivityRows, GenericRowFollowsThePackState) {
  // A null sprite and text mark the case whose button is hidden, where neither is checked.
  struct Case {
    int32_t status;
    bool adsOn, button, claimed, adMark, clickable;
    const char* sprite;
    const char* text;
  };
  const Case cases[] = {
      {Award::CAN_GET, false, true, false, false, true, ActivityItem::kCanSprite, "领取"},
      {Award::CAN_GET, true, true, false, true, true, ActivityItem::kCanSprite, "领取"},
      {Award::ALEADY_GET, true, false, true, false, false, nullptr, nullptr},
      {Award::CANNOT_GET, true, true, false, false, false, ActivityItem::kCannotSprite, "未达成"},
  };
  for (const Case& c : cases) {
    // The switch is set before the row is filled, because filling is when the advert mark is
    // decided.
    extra().isOpenAd = c.adsOn;
    ActivityItem& row = Row();
    std::vector<int> clicks;
    row.InitItem("累计充值100钻石", "领取", "未达成", Pack(7, c.status), [&](int id) { clicks.push_back(id); });
    EXPECT_EQ(TextOf(row.node(), "title"), "累计充值100钻石");
    EXPECT_EQ(On(row, "objBtn"), c.button) << c.status;
    EXPECT_EQ(On(row, "objGetted"), c.claimed) << c.status;
    // The mark needs both the switch and a claimable pack; the last two cases have the switch on
    // and still show none.
    EXPECT_EQ(On(row, "adSprite"), c.adMark) << c.status << c.adsOn;
    if (c.sprite) {
      EXPECT_EQ(Sprite(row), c.sprite) << c.status;
      EXPECT_EQ(TextOf(row.node(), "btnText"), c.text) << c.status;
      EXPECT_EQ(Part(row, "RedPoint").activeSelf(), c.status == Award::CAN_GET);
    }
    Click(row);
    // The handler receives the pack's id, 7, and only from the claimable cases.
    EXPECT_EQ(clicks, c.clickable ? std::vector<int>{7} : std::vector<int>{}) << c.status;
  }
}

TEST_F(ActivityRows, IconsFillAsManySlotsAsThereAreAndOpenTheirTips) {
  ActivityItem& row = Row();
  row.InitItem("t", "领取", "未达成", Pack(1, Award::CAN_GET, 7), nullptr);
  // Awards beyond the fifth are left out without an error.
  EXPECT_EQ(VisibleSlots(row), 5) << "seven awards, five slots";
  const Button* slot = Part(row, "prop0").GetComponent<Button>();
  // The slot's parameter must hold exactly a std::string, or any_cast throws. It begins with 101,
  // the item id of the first award.
  EXPECT_EQ(std::any_cast<std::string>(slot->parameter), "101,1,195");
  ActivityItem& two = Row();
  two.InitItem("t", "领取", "未达成", Pack(1, Award::CAN_GET, 2), nullptr);
  EXPECT_EQ(VisibleSlots(two), 2);
}

TEST_F(ActivityRows, SevenDayAndSpendingRowsAlsoNeedTheirOwnSwitch) {
  extra().isOpenAd = true;
  ActivityItem& seven = Row();
  seven.InitItemSeven("t", "领取", "未达成", Pack(1, Award::CAN_GET), nullptr);
  EXPECT_FALSE(On(seven, "adSprite"));
  extra().sevenOpen = true;
  // Filling the same row again picks up the changed switch.
  seven.InitItemSeven("t", "领取", "未达成", Pack(1, Award::CAN_GET), nullptr);
  EXPECT_TRUE(On(seven, "adSprite"));
  ActivityItem& spend = Row();
  spend.InitItemSpend("t", "领取", "未达成", Pack(1, Award::CAN_GET), nullptr);
  // The general advert switch and the seven-day switch are both on by now, so neither stands in
  // for the spending row's own one.
  EXPECT_FALSE(On(spend, "adSprite")) << "rebate switch off";
}

TEST_F(ActivityRows, NamedRowsOfTheTotalsLeadToWhereTheTotalGrows) {
  std::vector<int> clicks;
  ActivityItem& charge = Row();
  // The activity's name picks the form: 累计充值 keeps its button usable while the pack can't be
  // claimed yet, and the press passes id 3 to the same handler.
  charge.InitItemWithName("t", "累计充值", Pack(3, Award::CANNOT_GET), [&](int id) { clicks.push_back(id); });
  EXPECT_EQ(TextOf(charge.node(), "btnText"), "前往");
  EXPECT_EQ(Sprite(charge), ActivityItem::kCanSprite) << "the go-to button keeps its sprite";
  Click(charge);
  ActivityItem& other = Row();
  other.InitItemWithName("t", "别的活动", Pack(4, Award::CANNOT_GET), [&](int id) { clicks.push_back(id); });
  EXPECT_EQ(Sprite(other), ActivityItem::kCannotSprite);
  // Under any other name an unclaimable row ignores the press, so 4 never reaches the list.
  Click(other);
  EXPECT_EQ(clicks, std::vector<int>{3});
}

TEST_F(ActivityRows, ShareMilestoneTargetIsTheIdModuloAHundred) {
  int shared = 0;
  // The hook is static and captures a local variable, and TearDown doesn't reset it, so the test
  // clears it before it ends.
  ActivityItem::shareNew = [&] { ++shared; };
  std::vector<int> clicks;
  ActivityItem& reached = Row();
  // Pack 105 gives the target 105 % 100 = 5. Both rows have the same pack status, so the count of
  // shares alone decides: 5 reaches the target, 4 does not.
  reached.InitItemShare("分享", "领取", "去分享", 5, false, Pack(105, 0), [&](int id) { clicks.push_back(id); });
  EXPECT_EQ(TextOf(reached.node(), "progressText"), "进度: 5/5");
  EXPECT_EQ(Sprite(reached), ActivityItem::kShareCanSprite);
  Click(reached);
  ActivityItem& below = Row();
  below.InitItemShare("分享", "领取", "去分享", 4, false, Pack(105, 0), [&](int id) { clicks.push_back(id); });
  EXPECT_EQ(Sprite(below), ActivityItem::kShareCannotSprite);
  // Below the target the press opens sharing and leaves the claim handler alone, so 105 is
  // recorded once.
  Click(below);
  EXPECT_EQ(clicks, std::vector<int>{105});
  EXPECT_EQ(shared, 1);
  ActivityItem::shareNew = nullptr;
}

TEST_F(ActivityRows, MentorRowPassesTheLevelFromExtra) {
  std::vector<int> clicks;
  ActivityItem& row = Row();
  row.InitTeacherItem("出师", Pack(901, Award::CAN_GET, 1, "30"), [&](int level) { clicks.push_back(level); });
  // The handler gets 30, parsed from extra, and not the pack id 901.
  Click(row);
  EXPECT_EQ(clicks, std::vector<int>{30});
  // Refilled as unclaimable, the row swaps its button for a separate mark instead of greying it.
  row.InitTeacherItem("出师", Pack(901, Award::CANNOT_GET, 1, "30"), nullptr);
  EXPECT_TRUE(On(row, "objCannotGet"));
  EXPECT_FALSE(On(row, "objBtn"));
}

TEST_F(ActivityRows, RechargeSignInRowReadsItsExtraAndClaimsItself) {
  std::vector<int32_t> marked;
  ActivityItem::signClaimed = [&](int32_t id) { marked.push_back(id); };
  ActivityItem& row = Row(kChargeRow);
  auto pack = Pack(2, Award::CAN_GET, 0, "30/60");
  // Replaces the empty list so that the strip has one plain icon and one pet.
  pack->awards = {Gift(Award::TYPE_DIAMOND, 0, 60), Gift(Award::TYPE_PET, 3, 1)};
  row.InitItemWithName(pack, nullptr, false);
  // The day in the title is the pack's id, 2.
  EXPECT_EQ(TextOf(row.node(), "title"), "[956A44]第2天充值[-][FF0000]60钻石");
  EXPECT_EQ(TextOf(row.node(), "progressText"), "进度:30/60");
  EXPECT_EQ(TextOf(row.node(), "btnText"), "领取");
  Node& grid = Part(row, "grid");
  ASSERT_EQ(grid.children().size(), 2u);
  EXPECT_TRUE(grid.children()[1]->GetComponent<PetHeadIcon>()) << "a pet award shows as a pet head";
  // No handler was passed in, so the row has to send the claim itself.
  Click(row);
  ASSERT_EQ(sender->calls.size(), 1u);
  EXPECT_EQ(sender->Last().function, "G:ActivityHandler.receiveChargeLogin");
  // The argument is the pack's id as four little-endian bytes, 02 00 00 00.
  EXPECT_EQ(sender->Last().arguments, Le32(2));
  Message m;
  // The outer braces list the operation's results, the inner ones the awards: one result holding
  // one award.
  RemoteCodec::WriteResults(ReqActivity::kReceiveChargeLogin, m, {{Gift(Award::TYPE_DIAMOND, 0, 60)}});
  sender->Last().Answer(m.FormatLocal());
  // The row changes only once the answer arrives, and then also reports its id through the static
  // hook.
  EXPECT_TRUE(On(row, "objGetted"));
  EXPECT_FALSE(On(row, "objBtn"));
  EXPECT_EQ(marked, std::vector<int32_t>{2});
  row.InitItemWithName(pack, nullptr, false);
  // Two icons and not four: the earlier ones are removed before the new ones are added.
  EXPECT_EQ(grid.children().size(), 2u) << "a refill replaces the strip";
}

TEST_F(ActivityRows, FeedbackRowGoesToRechargeUntilItCanBeClaimed) {
  int charge = 0;
  GlobalManager::openers.openCharge = [&](int) { ++charge; };
  std::vector<size_t> replies;
  ActivityItem& row = Row(kChargeRow);
  // Keeps just the number of awards in each reply, which is enough to see that the action ran and
  // got the decoded list.
  auto action = [&](std::vector<Ptr<Award>> a, std::vector<Ptr<AwardPack>>) { replies.push_back(a.size()); };
  // The pack's id, 300, is the amount in the title, and extra supplies the number of claims left.
  row.InitItemWithName(Pack(300, Award::CANNOT_GET, 1, "0"), action, true);
  EXPECT_EQ(TextOf(row.node(), "title"), "[956A44]单笔充值[-][FF0000]300钻石[-][956A44]即可领取[-]");
  EXPECT_EQ(TextOf(row.node(), "progressText"), "可领取次数:0");
  EXPECT_EQ(TextOf(row.node(), "btnText"), "前往");
  Click(row);
  EXPECT_EQ(charge, 1);
  EXPECT_TRUE(sender->calls.empty());
  row.InitItemWithName(Pack(300, Award::CAN_GET, 1, "2"), action, true);
  Click(row);
  ASSERT_EQ(sender->calls.size(), 1u);
  EXPECT_EQ(sender->Last().function, "G:ActivityHandler.receiveChargeFeedback");
  Message m;
  // This operation answers with two lists, awards and then packs, matching the action's two
  // parameters; the second is empty here.
  RemoteCodec::WriteResults(ReqActivity::kReceiveChargeFeedback, m, {{Gift(2, 0, 30)}, {}});
  sender->Last().Answer(m.FormatLocal());
  EXPECT_EQ(replies, std::vector<size_t>{1});
  // The same row was refilled, so a press handler left over from the first fill would have raised
  // this to 2.
  EXPECT_EQ(charge, 1) << "a claimable row no longer leads to recharging";
}

TEST_F(ActivityRows, ExchangeAndFestivalForms) {
  std::vector<int> clicks;
  ActivityItem& trade = Row("UIPrefab/Activities/ActivityItemExchange");
  trade.InitExchangeItem("剩余次数:3", Pack(11, Award::CAN_GET), Gift(Award::TYPE_ITEM, 102, 1),
                         [&](int id) { clicks.push_back(id); });
  EXPECT_EQ(TextOf(trade.node(), "countLabel"), "剩余次数:3");
  EXPECT_EQ(TextOf(trade.node(), "btnText"), "兑换");
  Click(trade);
  // The second fill reuses the row with an unclaimable pack, so its press adds nothing and 11
  // appears once.
  trade.InitExchangeItem("剩余次数:0", Pack(11, Award::CANNOT_GET), Gift(Award::TYPE_ITEM, 102, 1),
                         [&](int id) { clicks.push_back(id); });
  EXPECT_EQ(Sprite(trade), ActivityItem::kCannotSprite);
  Click(trade);
  EXPECT_EQ(clicks, std::vector<int>{11});

  auto festival = MakePtr<Festival>();
  festival->id = 4;
  festival->name = "端午节";
  festival->month = 6;
  festival->date = 10;
  ActivityItem& row = Row("UIPrefab/Activities/ActivityItemFestival");
  // An unclaimable festival shows its opening day, built from month and date, where the button
  // would stand.
  row.InitFestivalItem(festival, Pack(4, Award::CANNOT_GET), nullptr);
  EXPECT_EQ(TextOf(row.node(), "title"), "端午节");
  EXPECT_TRUE(On(row, "objTime"));
  EXPECT_EQ(TextOf(row.node(), "timeText"), "6月10日开启");
  EXPECT_FALSE(On(row, "objBtn"));
  // The opening day's plate, the claim button and the stamp stand inside the row's picture, off the row's rim.
  const Rect picture = Bounds(Part(row, "replaceBg"));
  // The button is hidden in this state, yet its place is measured all the same.
  for (const char* part : {"objTime", "objBtn", "objGetted"}) {
    const Rect r = Bounds(Part(row, part));
    EXPECT_LE(r.xMax(), picture.xMax() - 6) << part;
  }
}

// The VIP double mark of a day leaves the award's name under the award in sight, in both sign-in calendars.
TEST_F(ActivityRows, TheVipDoubleMarkOfADayCoversNotTheAwardsName) {
  for (const char* path : {"UIPrefab/Activities/ActivitySignInCell", "UIPrefab/Activities/SignInDayCell"}) {
    SCOPED_TRACE(path);
    ActivityItem& cell = Row(path);
    auto award = MakePtr<SignInAward>();
    award->type = Award::TYPE_GOLD;
    award->num = 5000;
    award->vipLevel = 3;
    // With two days signed, index 4 is a day still to come, and the VIP level of 3 brings up the
    // double mark.
    cell.InitSignInItem(award, 4, 2);
    // Two frames run first so that the positions are settled before they are measured.
    Frames(2);
    const Rect mark = Bounds(Part(cell, "signInVipTag")), name = Bounds(Part(cell, "itemName"));
    // Two rectangles are apart when one ends at or before the start of the other on either axis;
    // sharing an edge is allowed.
    const bool apart = mark.xMax() <= name.x || name.xMax() <= mark.x || mark.yMax() <= name.y || name.yMax() <= mark.y;
    EXPECT_TRUE(apart) << "mark " << mark.x << "," << mark.y << " " << mark.w << "x" << mark.h << " name " << name.x
                       << "," << name.y << " " << name.w << "x" << name.h;
    // Being apart would also hold for a mark pushed out of the cell, so its place within the cell
    // is checked as well.
    EXPECT_TRUE(Covers(cell.node(), Part(cell, "signInVipTag")));
  }
}

// Today's day of the monthly calendar shows both its red point and its arrow, neither over the other, inside the day.
TEST_F(ActivityRows, TodaysRedPointLeavesTheArrowInSight) {
  // The cell is not filled with an award. Both parts are switched on by hand, so the template's
  // own layout is what is measured.
  ActivityItem& cell = Row("UIPrefab/Activities/SignInDayCell");
  Part(cell, "RedPoint").SetActive(true);
  Part(cell, "arrowSprite").SetActive(true);
  Frames(2);
  const Rect point = Bounds(Part(cell, "RedPoint")), arrow = Bounds(Part(cell, "arrowSprite"));
  const bool apart =
      point.xMax() <= arrow.x || arrow.xMax() <= point.x || point.yMax() <= arrow.y || arrow.yMax() <= point.y;
  EXPECT_TRUE(apart);
  EXPECT_TRUE(Covers(cell.node(), Part(cell, "arrowSprite")));
}

TEST_F(ActivityRows, SignInCellsMarkTheSignedDaysAndTodaysCellSigns) {
  std::vector<int> signs;
  // With two days signed, index 0 is already signed and index 2 is today's. Titles count from 1,
  // so they read day 1 and day 3.
  for (int index : {0, 2}) {
    ActivityItem& cell = Row("UIPrefab/Activities/ActivitySignInCell");
    auto award = MakePtr<SignInAward>();
    award->type = Award::TYPE_GOLD;
    award->num = 1000;
    // Level 0 means no VIP bonus, so the label and tag stay hidden.
    award->vipLevel = index == 2 ? 3 : 0;
    cell.InitSignInItem(award, index, 2);
    EXPECT_EQ(TextOf(cell.node(), "signInTitleDays"), "第" + std::to_string(index + 1) + "天");
    EXPECT_EQ(On(cell, "signInMask"), index < 2);
    EXPECT_EQ(On(cell, "signInCheckMark"), index < 2);
    EXPECT_EQ(On(cell, "signInlbVip"), index == 2);
    EXPECT_EQ(On(cell, "signInVipTag"), index == 2);
    if (index == 2) {
      EXPECT_EQ(TextOf(cell.node(), "signInlbVip"), "v3双倍");
      // Signing is attached after the fill, and the press goes to the button on the cell's root
      // node, not to objBtn. The handler gets the index counted from 0.
      cell.SetSignInItem(index, [&](int i) { signs.push_back(i); });
      cell.node().GetComponent<Button>()->onClick.Raise();
    }
  }
  EXPECT_EQ(signs, std::vector<int>{2});
}

TEST_F(ActivityRows, ARowWithoutItsTitleOrPackStaysAsItWas) {
  ActivityItem& row = Row();
  // Without a pack the fill changes nothing, and the button stays on as in the template.
  row.InitItem("t", "领取", "未达成", nullptr, nullptr);
  EXPECT_TRUE(On(row, "objBtn"));
  // The title is destroyed at once, so the next fill already finds it missing.
  DestroyImmediate(Ref<Node>(&Part(row, "title")));
  row.InitItem("t", "领取", "未达成", Pack(1, Award::ALEADY_GET), nullptr);
  // A claimed pack would show this stamp, so its absence proves that the fill stopped before
  // touching the row.
  EXPECT_FALSE(On(row, "objGetted"));
  EXPECT_EQ(VisibleSlots(row), 0);
}

}  // namespace
