// The beauty screen's lists: what counts as placed, the suits' order and the furniture's order.
#include "RulesTables.h"
#include "dollhouse/face/FurnitureFace.h"
#include "model/DollHouseRecords.h"

namespace {

// The suits have different sizes, so an order by pieces placed can be told from the table's order.
class FurnitureFaceTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    auto suit = [](int32_t id, std::vector<int32_t> items) {
      return Row<SuitConf>([&](SuitConf& s) {
        s.id = id;
        // Six fields are read below, so shorter lists are padded with 0, which stands for no
        // piece.
        items.resize(6, 0);
        s.itemId1 = items[0], s.itemId2 = items[1], s.itemId3 = items[2];
        s.itemId4 = items[3], s.itemId5 = items[4], s.itemId6 = items[5];
      });
    };
    PutTable<SuitConf>(
        {suit(1, {9001, 9002}), suit(2, {9101, 9102, 9103, 9104}), suit(3, {9201}), suit(4, {9301, 9302})});
  }
  // The slots hold the ids of the pieces standing on this one, with 0 for an empty slot.
  static Ptr<DollHouseItem> Item(int32_t id, std::vector<int32_t> slots = {}) {
    return Row<DollHouseItem>([&](DollHouseItem& d) { d.itemId = id, d.slotInfo = slots; });
  }
  static Ptr<DollHouse> Room(std::vector<Ptr<DollHouseItem>> items) {
    return Row<DollHouse>([&](DollHouse& h) { h.items = items; });
  }
  static std::vector<int32_t> Ids(const std::vector<Ptr<DollHouseItem>>& list) {
    std::vector<int32_t> ids;
    for (const auto& d : list) ids.push_back(d->itemId);
    return ids;
  }
};

// The rooms are flattened in order, each piece followed by what its slots hold. The 0 in the first
// slot adds nothing, and doll 12 is kept at this stage.
TEST_F(FurnitureFaceTest, AStackedPieceCountsAsPlacedRightAfterItsHolder) {
  const auto placed = FurnitureFaceView::PlacedOf({Room({Item(9101, {0, 9102}), Item(12)}), Room({Item(9201)})});
  EXPECT_EQ(Ids(placed), (std::vector<int32_t>{9101, 9102, 12, 9201}));
}

// Piece 9102 is placed only through a slot of 9101, yet it is the third piece that puts suit 2
// first. Suits 1 and 4 tie at one, so 1 stays ahead.
TEST_F(FurnitureFaceTest, SuitsComeMostCompleteFirstAndTiesKeepTableOrder) {
  // Suit 2 has three of four placed, suit 1 and suit 4 one each, suit 3 none.
  const auto placed = FurnitureFaceView::PlacedOf({Room({Item(9101, {9102}), Item(9103), Item(9001), Item(9302)})});
  EXPECT_EQ(FurnitureFaceView::SuitOrder(placed), (std::vector<int32_t>{2, 1, 4, 3}));
}

// Placed 9002 and 9005 come out reversed, then 9001 and 9003 follow in the order given. Id 8999 is
// dropped like doll 12 while 9001 stays, so the cut lies between those two.
TEST_F(FurnitureFaceTest, PlacedFurnitureComesFirstInReverseAndDollsAreLeftOut) {
  const auto placed = FurnitureFaceView::PlacedOf({Room({Item(9002), Item(9005)})});
  const auto order =
      FurnitureFaceView::FurnitureOrder({Item(12), Item(9001), Item(9002), Item(9003), Item(9005), Item(8999)}, placed);
  EXPECT_EQ(Ids(order), (std::vector<int32_t>{9005, 9002, 9001, 9003}));
}

}  // namespace
