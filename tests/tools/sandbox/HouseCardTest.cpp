#include <gtest/gtest.h>

#include "SandboxRig.h"
#include "api/ReqDollHouse.h"
#include "model/DollHouseRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"

namespace {

// A starter in the mushroom house with both house cards in the bag.
struct CardHolder : EnteredPlayer {
  CardHolder() : EnteredPlayer("starter1") {
    for (int32_t id : {40020, 40030}) {
      auto pack = MakePtr<Pack>();
      pack->goodsId = id;
      pack->goodsCount = 1;
      account->extra->packList.push_back(pack);
    }
  }
  int32_t Address() const { return account->extra->dollHouseList.front()->addressId; }
  bool Holds(int32_t id) const {
    for (const auto& p : account->extra->packList)
      if (p && p->goodsId == id && p->goodsCount > 0) return true;
    return false;
  }
  bool Use(int32_t id) {
    auto a = c->Call(ReqDollHouse::kUseCard, {id});
    return a && a->ok;
  }
};

}  // namespace

// A house card brings the house after the player's own and is spent; out of order, or the house already owned, it
// is refused and kept. Each house comes with its own number of rooms, bare.
TEST(SandboxHouseCard, CardsBringTheNextHouseInOrder) {
  CardHolder p;
  ASSERT_EQ(p.Address(), 1);
  EXPECT_FALSE(p.Use(40030)) << "the castle's card waits for the garden house";
  EXPECT_TRUE(p.Holds(40030));
  ASSERT_TRUE(p.Use(40020));
  EXPECT_EQ(p.Address(), 2);
  EXPECT_EQ(p.account->extra->dollHouseList.size(), 3u);
  EXPECT_FALSE(p.Holds(40020));
  ASSERT_TRUE(p.Use(40030));
  EXPECT_EQ(p.Address(), 3);
  EXPECT_EQ(p.account->extra->dollHouseList.size(), 4u);
  EXPECT_FALSE(p.Use(40030)) << "a spent card is gone";
  EXPECT_FALSE(p.Use(40001)) << "not a house";
}
