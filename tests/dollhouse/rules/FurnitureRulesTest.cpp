// The furniture upgrade's rules: pieces by kind, the card list's order, gain and cost, the level climb, the next
// threshold and beauty at each quality, and the order of the refusals.
#include "RulesTables.h"
#include "dollhouse/rules/FurnitureRules.h"
#include "model/DollHouseRecords.h"
#include "model/ShopRecords.h"

namespace {

using FurnitureRules::FurnitureUpgrade;
using FurnitureRules::Refusal;

// A piece needs 10·(n−1)·n experience for level n (none for level 1); quality q's card gives 10·2^(q−1) and costs
// 100·q gold; beauty starts at 5·q and adds q a level. Level 40 is written; quality 5 lacks its beauty rows.
class FurnitureRulesTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    auto def = [](int32_t id, int32_t type, const char* typeDesc, const char* texture) {
      return Row<HouseItem>(
          [=](HouseItem& h) { h.id = id, h.type = type, h.typeDesc = typeDesc, h.texture = texture; });
    };
    // Besides good pieces the table holds one row for each reason to leave a piece out: 12 is a
    // doll, 9501 has a default wall's texture, 9600 has type 800 and 9700 has a label that the
    // kind table lacks. The ids 4242 and 9999 get no row on purpose.
    PutTable<HouseItem>({def(12, 12, "娃娃", ""), def(9001, 9001, "座椅", "9001"), def(9002, 9002, "座椅", "9002"),
                         def(9003, 9003, "床", "9003"), def(9004, 9004, "桌子", "9004"),
                         def(9005, 9005, "植物", "9005"), def(9501, 9501, "墙纸", "default wall_101"),
                         def(9511, 9511, "墙纸", "wall_stripe"), def(9600, 800, "座椅", "low type"),
                         def(9700, 9700, "浴缸", "no such kind")});
    auto item = [](int32_t id, int32_t quality) {
      return Row<ItemBase>([=](ItemBase& b) { b.id = id, b.quality = quality, b.name = "家私" + std::to_string(id); });
    };
    PutTable<ItemBase>({item(9001, 3), item(9002, 5), item(9003, 2), item(9004, 3), item(9005, 1), item(9501, 1),
                        item(9511, 2), item(101, 2)});
    Rows<FuncMall> mall;
    auto value = [&](const std::string& name, int32_t price) {
      mall.push_back(Row<FuncMall>([&](FuncMall& f) { f.name = name, f.price = price; }));
    };
    // Level 1 costs 0, level 2 costs 20, level 3 costs 60, level 4 costs 120 and level 40 costs
    // 15600. These are totals counted from the start, not steps from one level to the next.
    for (int lv = 1; lv <= 40; ++lv) value("FURNITURE_EXP-" + std::to_string(lv), 10 * (lv - 1) * lv);
    for (int q = 1; q <= 5; ++q) {
      value("RARE_EXP-" + std::to_string(q), 10 << (q - 1));
      value("RARE_COST-" + std::to_string(q), 100 * q);
      if (q < 5) {
        value("RARE_START_FACE-" + std::to_string(q), 5 * q);
        value("RARE_INCREASE_FACE-" + std::to_string(q), q);
      }
    }
    PutTable<FuncMall>(mall);
    // The kind table is filled here for each test, so the call inside the kind table's own test is
    // already a second one.
    u.AddEnglishVSChinese();
  }
  static Ptr<DollHouseItem> Owned(int32_t id, int32_t level = 1, int32_t exp = 0) {
    return Row<DollHouseItem>([=](DollHouseItem& d) { d.itemId = id, d.level = level, d.exp = exp; });
  }
  std::vector<int32_t> CardIds() const {
    std::vector<int32_t> ids;
    for (const auto& p : u.furnitureCards) ids.push_back(p->goodsId);
    return ids;
  }
  FurnitureUpgrade u;
};

TEST_F(FurnitureRulesTest, TheKindTableKeepsItsOrderAndFindsKeysByLabel) {
  ASSERT_EQ(u.typeDic.size(), 11u);
  EXPECT_EQ(u.typeDic.begin()->first, "wall");
  std::string key = "stale";
  EXPECT_TRUE(u.GetKeyByValue("地毯", key));
  EXPECT_EQ(key, "carptet");
  // A miss empties the key instead of leaving "carptet" from the lookup above, so a caller can't
  // go on with an old kind.
  EXPECT_FALSE(u.GetKeyByValue("浴缸", key));
  EXPECT_EQ(key, "");
  u.AddEnglishVSChinese();
  EXPECT_EQ(u.typeDic.size(), 11u) << "filled once";
}

TEST_F(FurnitureRulesTest, PiecesAreGroupedByKindInOwnedOrderLeavingOutWhatIsNoPiece) {
  // Of these nine, 9002, 9001, 9511 and 9003 remain. 9002 stands before 9001 here to show that a
  // kind keeps the owned order and isn't sorted by id.
  extra().houseItemList = {Owned(9002), Owned(12),   Owned(9501), Owned(9001), Owned(9600),
                           Owned(9700), Owned(4242), Owned(9511), Owned(9003)};
  u.GetOwnFurnitrueData();
  ASSERT_EQ(u.PiecesOf("sofa").size(), 2u);
  EXPECT_EQ(u.PiecesOf("sofa")[0]->itemId, 9002);
  EXPECT_EQ(u.PiecesOf("sofa")[1]->itemId, 9001);
  ASSERT_EQ(u.PiecesOf("wall").size(), 1u) << "the default wall is left out, the striped one stays";
  EXPECT_EQ(u.PiecesOf("wall")[0]->itemId, 9511);
  EXPECT_EQ(u.PiecesOf("bed").size(), 1u);
  EXPECT_EQ(u.dollHouseItemList.size(), 3u) << "no doll, low type, unknown kind or missing row";
  // The kind number is no index into dollHouseItemList: that holds three groups here, while the
  // sofa's kind is 4. The position does count within the kind's own pieces, where 9001 comes
  // second.
  int kind = -1, position = -1;
  EXPECT_TRUE(u.FindPiece(9001, kind, position));
  EXPECT_EQ(kind, 4);
  EXPECT_EQ(position, 1);
  EXPECT_FALSE(u.FindPiece(9004, kind, position)) << "not owned";
}

TEST_F(FurnitureRulesTest, CardsComeBestQualityFirstWithEachEntrysCopiesTogether) {
  Bag(9003, 2);  // quality 2
  Bag(9001, 3);  // quality 3: before the 2s
  Bag(101, 5);   // below 9000
  Bag(9501, 4);  // a default wall
  Bag(9999, 1);  // no furniture row
  Bag(9004, 1);  // quality 3: after the other 3s, before the 2s
  Bag(9002, 1);  // quality 5: first
  Bag(9005, 0);  // none left
  u.GetOwnFurnitureCardData();
  // The list has one entry for each copy, not for each bag row: 1 + 3 + 1 + 2 = 7 cards from the
  // four rows that pass.
  EXPECT_EQ(CardIds(), (std::vector<int32_t>{9002, 9001, 9001, 9001, 9004, 9003, 9003}));
}

TEST_F(FurnitureRulesTest, GainAndCostAddUpEachSelectedCardByItsQuality) {
  // The keys go in as 4, 0, 2, 7, so ConsumeList can be seen to keep the order of insertion rather
  // than that of the keys. The same card id may stand under several keys and counts each time. An
  // id without a definition adds no gain or cost but still stays in the list.
  u.selIdList.Set(4, 9003);
  u.selIdList.Set(0, 9003);
  u.selIdList.Set(2, 9002);
  u.selIdList.Set(7, 4242);  // no definition: nothing
  u.GetChangeExp();
  EXPECT_EQ(u.changeExp, 2 * 20 + 160);
  EXPECT_EQ(u.consGold, 2 * 200 + 500);
  EXPECT_EQ(u.ConsumeList(), (std::vector<int32_t>{9003, 9003, 9002, 4242})) << "in the order chosen";
  // Erase goes by key, so one of the two 9003 cards remains. The sum is made anew on each call:
  // adding to the earlier 200 would give 380, not 180.
  u.selIdList.Erase(4);
  u.GetChangeExp();
  EXPECT_EQ(u.changeExp, 20 + 160);
}

// The climb starts at the level given and goes up only. From level 3 a total of 200 passes 120 for
// level 4 and meets 200 for level 5 exactly, which is enough. At level 5 a total of 119 would by
// itself reach just level 3, yet 5 is kept. At 40 there is no further row to reach.
TEST_F(FurnitureRulesTest, TheLevelClimbsWhileTheNextThresholdIsReached) {
  const struct {
    int32_t level, total, reached;
  } cases[] = {
      {1, 0, 1},       {1, 19, 1},      {1, 20, 2},      {1, 59, 2},
      {1, 60, 3},      {3, 200, 5},     {5, 119, 5},  // a total below its own level's value keeps the level
      {39, 15600, 40}, {39, 15599, 39}, {40, 99999, 40}, {0, 0, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FurnitureRules::GetLevel(c.level, c.total), c.reached) << c.level << " " << c.total;
}

TEST_F(FurnitureRulesTest, AMissingLevelRowStopsTheClimb) {
  Rows<FuncMall> mall;
  for (int lv : {1, 2, 4})
    mall.push_back(Row<FuncMall>([&](FuncMall& f) { f.name = "FURNITURE_EXP-" + std::to_string(lv), f.price = lv; }));
  // This replaces the rows from SetUp, leaving a gap at level 3. The total 1000 is far above the
  // value of level 4, but the climb doesn't jump the gap. The missing row reads as -1, which lies
  // below every total here, so it has to be told apart from a real threshold before comparing.
  PutTable<FuncMall>(mall);
  EXPECT_EQ(FurnitureRules::GetLevel(1, 1000), 2);
  EXPECT_EQ(FurnitureRules::GetFuncMallDataByKey("FURNITURE_EXP-3"), -1);
}

// The threshold belongs to the level after newLevel, and progress is the whole total divided by
// it, cut to two decimals: 900 / 1100 gives 0.81 and 15599 / 15600 gives 0.99, not 1. It isn't
// capped, so 16500 / 15600 gives 1.05. Beauty is the start value plus the increase times the
// level: quality 2 going from level 1 to 3 shows 12 and then 16.
TEST_F(FurnitureRulesTest, ThePreviewShowsTheNextThresholdAndBeautyAtEachQuality) {
  const struct {
    int32_t quality, level, exp, gain;
    int32_t newLevel, threshold, face, newFace;
    float progress;
  } cases[] = {
      {1, 1, 0, 0, 1, 20, 5 + 1, 5 + 1, 0.0f},
      {2, 1, 0, 60, 3, 120, 10 + 2, 10 + 6, 0.5f},
      {3, 2, 25, 35, 3, 120, 15 + 6, 15 + 9, 0.5f},
      {4, 10, 900, 0, 10, 1100, 20 + 40, 20 + 40, 0.81f},
      {3, 39, 15000, 599, 39, 15600, 15 + 117, 15 + 117, 0.99f},
      {3, 39, 15000, 600, 40, 15600, 15 + 117, 15 + 120, 1.0f},  // at the top value: that value itself
      {3, 40, 15600, 900, 40, 15600, 15 + 120, 15 + 120, 1.05f},
      {5, 3, 60, 0, 3, 120, 0, 0, 0.5f},  // no beauty rows for the quality: 0
  };
  for (const auto& c : cases) {
    // The item table gives 9001 quality 3, but the quality passed in decides the beauty, so one id
    // serves all the rows.
    const auto p = FurnitureRules::PreviewOf(*Owned(9001, c.level, c.exp), c.quality, c.gain);
    SCOPED_TRACE(testing::Message() << "quality " << c.quality << " level " << c.level << " total " << c.exp + c.gain);
    EXPECT_EQ(p.level, c.level);
    EXPECT_EQ(p.total, c.exp + c.gain);
    EXPECT_EQ(p.newLevel, c.newLevel);
    EXPECT_EQ(p.threshold, c.threshold);
    EXPECT_NEAR(p.progress, c.progress, 1e-4);
    EXPECT_EQ(p.face, c.face);
    EXPECT_EQ(p.newFace, c.newFace);
  }
}

TEST_F(FurnitureRulesTest, RefusalsComeInTheirOrder) {
  // The table below holds raw pointers, so these two must stay alive until the loop ends.
  const auto top = Owned(9001, 40), mid = Owned(9001, 12);
  const struct {
    const DollHouseItem* owned;
    int64_t gold;
    int32_t cost;
    size_t cards;
    Refusal expected;
  } cases[] = {
      {top.get(), 0, 500, 3, Refusal::MaxLevel},  // before gold, even with cards
      {mid.get(), 499, 500, 3, Refusal::NoGold},
      {mid.get(), 500, 500, 3, Refusal::None},  // gold equal to the cost passes
      {mid.get(), 0, 0, 0, Refusal::NoCards},
      {nullptr, 100, 0, 1, Refusal::None},
  };
  // With no gold and no cost the gold check passes, and the lack of cards is what refuses. A null
  // piece has no level to be refused for.
  for (const auto& c : cases)
    EXPECT_EQ(FurnitureRules::UpgradeRefusal(c.owned, c.gold, c.cost, c.cards), c.expected) << c.gold << " " << c.cards;
}

}  // namespace
