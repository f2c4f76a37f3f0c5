// Collection sets are claimed in order, and only with every piece owned.
#include "RulesTables.h"
#include "dollhouse/collection/CollFurnCards.h"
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
