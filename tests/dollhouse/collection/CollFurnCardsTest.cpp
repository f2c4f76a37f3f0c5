// Collection sets are claimed in order, and only with every piece owned; a set's card and its reward fit its window.
#include "RulesTables.h"
#include "WindowShapesFixture.h"
#include "dollhouse/collection/CollFurnCards.h"
#include "dollhouse/upgrade/FurnitureLinks.h"
#include "model/DollHouseRecords.h"

namespace {

class CollFurnCardsTest : public RulesTest {
 protected:
  static Ptr<HouseSet> Piece(int32_t id) {
    return Row<HouseSet>([=](HouseSet& s) { s.id = id; });
  }
  static void Own(int32_t id) {
    extra().houseItemList.push_back(Row<DollHouseItem>([=](DollHouseItem& d) { d.itemId = id; }));
  }
};

TEST_F(CollFurnCardsTest, OnlyTheSetAfterTheLastReceivedWithEveryPieceOwnedIsClaimable) {
  Own(9001);
  Own(9002);
  const std::vector<Ptr<HouseSet>> complete = {Piece(9001), Piece(9002)};
  const std::vector<Ptr<HouseSet>> missing = {Piece(9001), Piece(9003)};
  const struct {
    int set;
    int32_t received;
    const std::vector<Ptr<HouseSet>>* rows;
    bool claimable;
  } cases[] = {
      {3, 2, &complete, true},  {3, 2, &missing, false}, {2, 2, &complete, false},  // received already
      {4, 2, &complete, false},                                                     // one before it is not
      {1, 0, &complete, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CollFurnCardsView::Claimable(c.set, c.received, *c.rows), c.claimable) << c.set << " " << c.received;
}

}  // namespace

// A piece's outline: the parts before the text's last ";", each two trimmed numbers; a part without a comma is
// skipped; three pieces' outlines are moved by their fixed offsets.
TEST(CollFurnCardsOutline, PointsBecomeTheOutlineOfThePiece) {
  using V = std::vector<Vec2>;
  struct Case {
    const char* points;
    int32_t id;
    V outline;
  };
  const Case cases[] = {
      {"", 9005, {}},
      {"0,0;10,0;5,8;", 9005, {{0, 0}, {10, 0}, {5, 8}}},
      {" -1.5 , 2 ;3,4 ;bad;5,6;", 9005, {{-1.5f, 2}, {3, 4}, {5, 6}}},
      {"1,2;3,4", 9005, {{1, 2}}},  // what follows the last ";" is not a point
      {"0,0;10,0;", 10250, {{-35.85f, 0}, {10 - 35.85f, 0}}},
      {"0,0;", 10310, {{-211.8f, 42.6f}}},
      {"1,1;", 10350, {{1, 1 - 85.37f}}},
  };
  for (const Case& c : cases) {
    const V got = CollFurnCardsView::PieceOutline(c.points, c.id);
    ASSERT_EQ(got.size(), c.outline.size()) << c.points;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].x, c.outline[i].x, 1e-4) << c.points << " #" << i;
      EXPECT_NEAR(got[i].y, c.outline[i].y, 1e-4) << c.points << " #" << i;
    }
  }
}

namespace {

class CollFurnCardsShapes : public WindowShapesTest {
 protected:
  void SetUp() override {
    WindowShapesTest::SetUp();
    RegisterFurnitureScreens();
  }
};

// On every shape the set's name, its card and its reward stand one under another inside the window's rim, the
// reward's well and claim button clear of the window's lower rim.
TEST_F(CollFurnCardsShapes, TheCardAndItsRewardStandInsideTheWindowsRim) {
  constexpr float kRim = 14;
  for (auto [w, h] : kShapes) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    root->SetScreenSize(w, h);
    Node& screen = Make("UIPrefab/DollHouse/CollFurnCards/Prefab_CollFurnCards");
    Frames(2);
    const Rect window = Bounds(*screen.FindDeep("collWindow")), plate = Bounds(*screen.FindDeep("namePlate")),
               card = Bounds(*screen.FindDeep("cardArea")), well = Bounds(*screen.FindDeep("awardWell")),
               claim = Bounds(*screen.FindDeep("button_get"));
    EXPECT_GE(plate.y, card.yMax()) << "the name on the card";
    EXPECT_GE(card.y, well.yMax()) << "the card on the reward";
    for (const Rect& r : {well, claim}) EXPECT_GE(r.y - window.y, kRim) << "on the window's lower rim";
    DestroyImmediate(&screen);
  }
}

}  // namespace
