#include <gtest/gtest.h>

#include "SandboxRig.h"
#include "api/ReqDollHouse.h"
#include "api/ReqGuide.h"
#include "model/DollHouseRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"

namespace {

constexpr int32_t kSofa = 11030, kRugCard = 9050;

// A starter with no gold, its new sofa and, when asked, two rug cards in the bag.
struct LessonPlayer : EnteredPlayer {
  explicit LessonPlayer(int32_t cards) : EnteredPlayer("starter1") {
    account->player->gold = 0;
    if (cards > 0) {
      auto pack = MakePtr<Pack>();
      pack->goodsId = kRugCard;
      pack->goodsCount = cards;
      account->extra->packList.push_back(pack);
    }
  }
  Ptr<DollHouseItem> Sofa() const {
    for (const auto& p : account->extra->houseItemList)
      if (p && p->itemId == kSofa) return p;
    return nullptr;
  }
  int32_t Cards() const {
    int32_t n = 0;
    for (const auto& p : account->extra->packList)
      if (p && p->goodsId == kRugCard) n += p->goodsCount;
    return n;
  }
};

}  // namespace

// The guide's first upgrade asks no gold. With cards it feeds them as the upgrade does; a new player without cards
// sees the piece climb one level, once. The upgrade outside the lesson still wants its gold.
TEST(SandboxFurnitureLesson, TheLessonsUpgradeIsFreeAndNeedsNoCards) {
  {
    LessonPlayer p(0);
    ASSERT_TRUE(p.Sofa());
    const int32_t level = p.Sofa()->level;
    auto first = p.c->Call(ReqGuide::kUpHouseItemLevel, {kSofa, std::vector<int32_t>{}});
    ASSERT_TRUE(first && first->ok);
    EXPECT_EQ(p.Sofa()->level, level + 1) << "the lesson's piece climbs a level without cards";
    auto again = p.c->Call(ReqGuide::kUpHouseItemLevel, {kSofa, std::vector<int32_t>{}});
    ASSERT_TRUE(again && again->ok);
    EXPECT_EQ(p.Sofa()->level, level + 1) << "and only once";
  }
  {
    LessonPlayer p(2);
    auto plain = p.c->Call(ReqDollHouse::kUpLevel, {kSofa, std::vector<int32_t>{kRugCard, kRugCard}});
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->ok) << "outside the lesson the cards cost gold";
    EXPECT_EQ(p.Cards(), 2);
    const int32_t exp = p.Sofa()->exp;
    auto lesson = p.c->Call(ReqGuide::kUpHouseItemLevel, {kSofa, std::vector<int32_t>{kRugCard, kRugCard}});
    ASSERT_TRUE(lesson && lesson->ok);
    EXPECT_EQ(p.Cards(), 0);
    EXPECT_GT(p.Sofa()->exp, exp);
    EXPECT_EQ(p.account->player->gold, 0);
  }
}
