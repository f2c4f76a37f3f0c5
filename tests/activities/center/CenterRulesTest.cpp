// The activity center's plain rules: which activities get tabs and in what order, the level ladders and their
// sort, the recharge cards' days left across the turn of the year, the exchange's record of trades, and the
// packages' sold-out order, names, order texts and count-down texts.
#include <gtest/gtest.h>

#include "RulesTables.h"
#include "TableRows.h"
#include "activities/center/ActivityCenter.h"
#include "activities/center/ActivityPanels.h"
#include "activities/packages/Packages.h"
#include "activities/rules/ActivityMgr.h"
#include "core/DateTime.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/RechargeRecords.h"

namespace {

// Feeds small hand-made records to the rules behind the activity center, the packages and the
// diamond draw, and compares the ids, texts or counts that come back. The makers here fill in the
// few fields a case needs, and small readers such as Ids and Cells turn the record lists back into
// numbers, so a failure prints readable values. The rules tested with plain TEST get their data as
// arguments. The LimitOffers test runs on RulesTest because the refresh it calls writes into the
// logged-in player's lasting info, which must exist first.
Ptr<ActivityControl> Act(int32_t id, int32_t vorder, int32_t vtype = 2, bool active = true) {
  auto a = MakePtr<ActivityControl>();
  a->id = id;
  a->vorder = vorder;
  a->vtype = vtype;
  a->isActive = active;
  return a;
}

// Reduces records to their ids, so that gtest compares and prints numbers instead of pointers.
std::vector<int32_t> Ids(const std::vector<Ptr<ActivityControl>>& list) {
  std::vector<int32_t> out;
  for (const auto& a : list) out.push_back(a->id);
  return out;
}

// Pins how the sorting rules stack: display order first, then red points moved forward, then the
// opener above them all. With red points on 11 and 14 the result is 14, 11, 9, 12: the red tab
// later in display order ends up in front.
TEST(CenterTabs, OrderByDisplayOrderWithRedPointsForwardAndTheOpenerFirst) {
  struct Case {
    const char* what;
    std::vector<Ptr<ActivityControl>> list;
    bool showCharge;
    std::vector<int32_t> red;
    int opener;
    std::vector<int32_t> want;
  };
  // An opener of -1 matches no id in these lists, so it stands for no tab asked for. In the last
  // case ten activities go in and 9 and 12 alone remain, which pins the ids that disappear
  // together with recharging.
  const Case cases[] = {
      {"vorder 3, 1, 2", {Act(9, 3), Act(12, 1), Act(18, 2)}, true, {}, -1, {12, 18, 9}},
      {"equal vorder keeps the list's order", {Act(18, 1), Act(12, 1), Act(9, 1)}, true, {}, -1, {18, 12, 9}},
      {"red points on B and D", {Act(9, 1), Act(11, 2), Act(12, 3), Act(14, 4)}, true, {11, 14}, -1, {14, 11, 9, 12}},
      {"the opener above red points", {Act(9, 1), Act(11, 2), Act(27, 3)}, true, {9}, 27, {27, 9, 11}},
      {"an opener not listed changes nothing", {Act(9, 1), Act(11, 2)}, true, {11}, 27, {11, 9}},
      {"other kinds and inactive ones get no tab",
       {Act(9, 1, 1), Act(11, 2, 2, false), Act(12, 3)},
       true,
       {},
       -1,
       {12}},
      {"recharge hidden",
       {Act(9, 1), Act(11, 2), Act(13, 3), Act(14, 4), Act(20, 5), Act(21, 6), Act(22, 7), Act(23, 8), Act(27, 9),
        Act(12, 10)},
       false,
       {},
       -1,
       {9, 12}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Ids(ActivityCenterRules::OrderTabs(c.list, c.showCharge, c.red, c.opener)), c.want) << c.what;
}

// Here subType carries the ladder level; the exchange test below uses the same field for the trade
// id. An empty loot text makes a level without awards.
Ptr<AwardConfig> Conf(int32_t type, int32_t level, std::string loot) {
  auto c = MakePtr<AwardConfig>();
  c->type = type;
  c->subType = level;
  c->lootInfo = std::move(loot);
  return c;
}

TEST(CenterLadders, TotalRechargeLevelsReachedClaimedAndSortedClaimedLast) {
  FullActivityInfo info;
  // Four of the five rows are of type 11; the row of type 12 must not enter this ladder. The 900
  // level has no loot, which the last argument of LevelLadder decides to keep (false) or to skip
  // (true).
  info.list = {Conf(11, 100, "2,0,10"), Conf(11, 300, "2,0,30"), Conf(11, 600, "2,0,60"), Conf(12, 50, "2,0,5"),
               Conf(11, 900, "")};
  // The total equals the 300 level exactly, so this also pins that reaching a level includes its
  // own amount.
  info.totalCharge = 300;
  info.receiveChargeLevels = {100};
  auto packs = ActivityCenterRules::LevelLadder(info, 11, info.totalCharge, info.receiveChargeLevels, false);
  ASSERT_EQ(packs.size(), 4u) << "a level without awards still counts for the red point";
  ActivityCenterView::SortAwardPack(packs);
  std::vector<std::pair<int32_t, int32_t>> got;
  for (const auto& p : packs) got.push_back({p->id, p->status});
  // Status 1 is reached and unclaimed, 0 not reached, 2 claimed. The sort puts them in the order
  // 1, 0, 2 and keeps levels rising within a status, so 600 stands before 900 and the claimed 100
  // goes last although it is the lowest.
  EXPECT_EQ(got, (std::vector<std::pair<int32_t, int32_t>>{{300, 1}, {600, 0}, {900, 0}, {100, 2}}));
  EXPECT_EQ(ActivityCenterRules::LevelLadder(info, 11, 300, {}, true).size(), 3u) << "spending skips empty levels";
}

TEST(CenterCards, DaysLeftCountWholeDatesAcrossTheNewYear) {
  const DateTime utcStart = ActivityCenterView::getDate(0);
  // Measures milliseconds from the very date that getDate gives for 0, so the cases hold whatever
  // base getDate counts from. Card ends are set at noon, while the cases' current times lie before
  // and after noon, so an answer that depended on the hour would show.
  auto ms = [&](int y, int m, int d) { return (DateTime::FromParts(y, m, d, 12) - utcStart).TotalMilliseconds(); };
  struct Case {
    int32_t mall;
    int64_t card;
    DateTime today;
    std::string want;
  };
  // The number shown is one less than the distance between the two dates: 30 January to 9 February
  // is 10 dates and reads 9, and 28 December to 5 January is 8 and reads 7. From 31 December to 1
  // January it comes to 0 and the text is empty. Subtracting day-of-year numbers would fail the
  // second and third cases, as the year changes between the dates. Mall id 2 reads as claimed with
  // two months left, and a card time of 0 gives no text.
  const Case cases[] = {
      {1, ms(2027, 2, 9), DateTime::FromParts(2027, 1, 30, 9), "[96724C]剩余领取时间:[-][FF0000]9天[-]"},
      {1, ms(2027, 1, 5), DateTime::FromParts(2026, 12, 28, 9), "[96724C]剩余领取时间:[-][FF0000]7天[-]"},
      {52, ms(2027, 1, 1), DateTime::FromParts(2026, 12, 31, 23), ""},
      {2, ms(2027, 3, 1), DateTime::FromParts(2027, 1, 1, 8), "[96724C]已领取[-]"},
      {1, 0, DateTime::FromParts(2027, 1, 1, 8), ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ActivityCenterView::CardStateText(c.mall, c.card, c.today), c.want) << c.mall << " " << c.card;
}

TEST(CenterExchange, TradesDoneAreReadByTheRuleTradeId) {
  // The last argument is an index into these rules, not a trade id. Index 1 leads to the rule with
  // subType 5, whose entry "5,2" in the record gives 2; index 2 leads to trade 7, which has no
  // entry and gives 0.
  std::vector<Ptr<AwardConfig>> rules = {Conf(15, 3, ""), Conf(15, 5, ""), Conf(15, 7, "")};
  EXPECT_EQ(ExchangeActivity::AlreadyReceivedCount("3,1;5,2", rules, 0), 1);
  EXPECT_EQ(ExchangeActivity::AlreadyReceivedCount("3,1;5,2", rules, 1), 2);
  EXPECT_EQ(ExchangeActivity::AlreadyReceivedCount("3,1;5,2", rules, 2), 0);
  EXPECT_EQ(ExchangeActivity::AlreadyReceivedCount("", rules, 0), 0);
  // Three kinds of bad entry in one text: a count that is no number, an empty entry, and an id
  // without a count.
  EXPECT_EQ(ExchangeActivity::AlreadyReceivedCount("3,x;;5", rules, 0), 0) << "garbled entries are skipped";
}

// Five is a minimum width filled with leading zeros, not a limit: a sixth digit is kept.
TEST(CenterFund, BuyerCountShowsAtLeastFiveDigits) {
  EXPECT_EQ(OpenFundActivity::BuyerCount(7), "00007");
  EXPECT_EQ(OpenFundActivity::BuyerCount(10), "00010");
  EXPECT_EQ(OpenFundActivity::BuyerCount(123), "00123");
  EXPECT_EQ(OpenFundActivity::BuyerCount(12345), "12345");
  EXPECT_EQ(OpenFundActivity::BuyerCount(123456), "123456");
}

// The times field is the purchase limit that the sold-out rule compares with a counter.
Ptr<MallRmbConfig> Pkg(int32_t id, int32_t type, int32_t sort, int32_t times) {
  auto m = MakePtr<MallRmbConfig>();
  m->id = id;
  m->type = type;
  m->sort = sort;
  m->times = times;
  return m;
}

// A purchase counter: how many times the package with this id was bought.
Ptr<GameITN> Bought(int32_t id, int32_t times) {
  auto g = MakePtr<GameITN>();
  g->id = id;
  g->times = times;
  return g;
}

TEST(Packages, SoldOutPackagesGoLastInTheOrderOfTheirCounters) {
  // Package 3 is bought 1 of 1 and package 2 is bought 2 of 2, so both are sold out; package 4 is
  // bought 1 of 5 and stays in front with the unbought 1. The counters list 3 before 2, while both
  // the input order and the sort field would put 2 first, so the expected 3, 2 can come from the
  // counters alone.
  auto list = PackageRules::SoldOutLast({Pkg(1, 3, 3, 1), Pkg(2, 3, 1, 2), Pkg(3, 3, 2, 1), Pkg(4, 3, 4, 5)},
                                        {Bought(3, 1), Bought(2, 2), Bought(4, 1)});
  std::vector<int32_t> ids;
  for (const auto& m : list) ids.push_back(m->id);
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 4, 3, 2}));
}

TEST(Packages, KindsNamesOrderTextsAndCountDowns) {
  EXPECT_EQ(PackageRules::TabName(7), "专属祝福");
  EXPECT_EQ(PackageRules::TabName(8), "专属祝福") << "pushed gifts show under the exclusive tab";
  EXPECT_EQ(PackageRules::TabName(9), "");
  EXPECT_EQ(PackageRules::RowName(*Pkg(1, 3, 0, 1)), "金币祝福礼包");
  EXPECT_EQ(PackageRules::RowName(*Pkg(1, 7, 0, 1)), "专属礼包") << "no hero of that id";
  auto pushed = Pkg(31, 8, 0, 1);
  pushed->secondExtral = "晨铃特别礼包";
  EXPECT_EQ(PackageRules::RowName(*pushed), "晨铃特别礼包");
  // The order text ends with the package's type and id, here 3 and 25.
  EXPECT_EQ(PackageRules::LimitExtra(*Pkg(25, 3, 0, 1)), "4,3,25");
  // 10862 seconds are 3 hours, 1 minute and 2 seconds. From a full day on, a day count and a dot
  // go in front of the hours, as the next check shows.
  EXPECT_EQ(PackageRules::TipsTimeLeft(3 * 3600 + 62), "03:01:02");
  EXPECT_EQ(PackageRules::TipsTimeLeft(2 * 86400 + 5 * 3600), "2.05:00:00");
  EXPECT_FLOAT_EQ(DirectChargePackageItem::NameShift(20), 65);
  EXPECT_FLOAT_EQ(DirectChargePackageItem::NameShift(16), 0);

  // End times are handed over as text, so the checks below compare strings.
  auto cd = [](int64_t id, int32_t type, const char* end) {
    auto c = MakePtr<CountDownTimes>();
    c->id = id;
    c->type = type;
    c->endTime = end;
    return c;
  };
  // The two entries of type 3 share id 0 and differ in their end, which shows which one is picked.
  // The pushed gifts of type 8 have ids of their own, and 31 stands before 32, so a match by type
  // alone would return "200" for package 32.
  std::vector<Ptr<CountDownTimes>> list = {cd(0, 3, "100"), cd(31, 8, "200"), cd(32, 8, "300"), cd(0, 3, "400")};
  EXPECT_EQ(PackageRules::CountDownOf(*Pkg(1, 3, 0, 1), list)->endTime, "100") << "the first of its kind";
  EXPECT_EQ(PackageRules::CountDownOf(*Pkg(32, 8, 0, 1), list)->endTime, "300") << "a pushed gift by its id";
  // No entry has type 5, so the result is a null pointer that a caller must check before reading
  // endTime.
  EXPECT_FALSE(PackageRules::CountDownOf(*Pkg(1, 5, 0, 1), list));
}

class LimitOffers : public RulesTest {};

TEST_F(LimitOffers, TheLatestEndOnlyRises) {
  // The refresh stores its latest end in this record, so it has to be there before the first call.
  extra().lastingInfo = MakePtr<LastingInfo>();
  auto cd = [](const char* end) {
    auto c = MakePtr<CountDownTimes>();
    c->endTime = end;
    return c;
  };
  // Of 5000 and 9000 the larger is kept. The null entry must be passed over, and it is also left
  // out of the stored list, which therefore holds two.
  ActivityMgr::instance().refreshCountDownTimes({cd("5000"), cd("9000"), nullptr});
  EXPECT_EQ(extra().lastingInfo->limitTimes, 9000);
  EXPECT_EQ(ActivityMgr::instance().countDownTimes.size(), 2u);
  // A later list that ends sooner does not pull the stored end back from 9000 to 7000.
  ActivityMgr::instance().refreshCountDownTimes({cd("7000")});
  EXPECT_EQ(extra().lastingInfo->limitTimes, 9000);
  // TakeTrigger reads the flag and clears it in one call, so one trigger yields true once.
  ActivityMgr::instance().isTriggeerLimit = true;
  EXPECT_TRUE(ActivityMgr::instance().TakeTrigger());
  EXPECT_FALSE(ActivityMgr::instance().TakeTrigger()) << "presented once";
}

}  // namespace

namespace {

Ptr<Award> Prize(int32_t type, int32_t itemId, int32_t num) {
  auto a = MakePtr<Award>();
  a->type = type;
  a->itemId = itemId;
  a->num = num;
  return a;
}

// Reads the pool cell by cell through the item ids, where a hidden cell shows up as kPlaceholder.
std::vector<int32_t> Cells(const std::vector<Ptr<Award>>& pool) {
  std::vector<int32_t> out;
  for (const auto& a : pool) out.push_back(a->itemId);
  return out;
}

TEST(DiamondDrawPool, EightPrizesRingTheFourEmptyCells) {
  std::vector<Ptr<Award>> pool;
  for (int i = 1; i <= 8; ++i) pool.push_back(Prize(0, 100 + i, 1));
  constexpr int32_t H = DiamondDraws::kPlaceholder;
  // Read as rows of four, the twelve cells are 101 to 104, then 105, two hidden, 106, then 107,
  // two hidden, 108. The hidden cells fall at indexes 5, 6, 9 and 10, the middle of the grid.
  EXPECT_EQ(Cells(DiamondDraws::WithPlaceholders(pool)),
            (std::vector<int32_t>{101, 102, 103, 104, 105, H, H, 106, 107, H, H, 108}));
}

TEST(DiamondDrawPool, AShortPoolIsPaddedWithHiddenCells) {
  constexpr int32_t H = DiamondDraws::kPlaceholder;
  // Eleven cells are expected for both short pools: three prizes and eight hidden cells here,
  // eleven hidden cells for the empty pool.
  EXPECT_EQ(Cells(DiamondDraws::WithPlaceholders({Prize(0, 101, 1), Prize(0, 102, 1), Prize(0, 103, 1)})),
            (std::vector<int32_t>{101, 102, 103, H, H, H, H, H, H, H, H}));
  EXPECT_EQ(Cells(DiamondDraws::WithPlaceholders({})), (std::vector<int32_t>{H, H, H, H, H, H, H, H, H, H, H}));
}

TEST(DiamondDrawPool, ASecondEqualPrizeMarksTheNextUndrawnEntry) {
  // A drawn entry is marked by turning its num negative in place, so 300 becomes -300 and no
  // longer equals the prize searched for. That lets the second call pass over index 0 and reach
  // the equal prize at index 2.
  std::vector<Ptr<Award>> pool = {Prize(2, 0, 300), Prize(0, 104, 5), Prize(2, 0, 300)};
  EXPECT_TRUE(DiamondDraws::MarkDrawn(pool, *Prize(2, 0, 300)));
  EXPECT_TRUE(DiamondDraws::MarkDrawn(pool, *Prize(2, 0, 300)));
  EXPECT_EQ(pool[0]->num, -300);
  EXPECT_EQ(pool[2]->num, -300) << "the first stays drawn and the second is marked";
  EXPECT_FALSE(DiamondDraws::MarkDrawn(pool, *Prize(2, 0, 300))) << "nothing left of that prize";
  EXPECT_EQ(pool[1]->num, 5);
  // Item id and count equal those of the entry at index 1, but its type is 0, so nothing is
  // marked.
  EXPECT_FALSE(DiamondDraws::MarkDrawn(pool, *Prize(3, 104, 5))) << "type and id both match";
}

}  // namespace
