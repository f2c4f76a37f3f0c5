// The gold and energy purchase's rules against hand-worked tables: the offer of the next purchase, the times line,
// the gold price and critical-hit texts, and the fly-out's multiple and growth.
#include <gtest/gtest.h>

#include "model/ShopRecords.h"
#include "shop/rules/GoldEnergyRules.h"

using namespace GoldEnergyRules;

namespace {
std::vector<Ptr<Mall>> Offers(std::initializer_list<int32_t> ids) {
  std::vector<Ptr<Mall>> out;
  for (int32_t id : ids) {
    auto m = MakePtr<Mall>();
    m->mallId = id;
    m->cost = id % 100;
    out.push_back(m);
  }
  return out;
}
}  // namespace

TEST(GoldEnergyRules, TheNextPurchaseTakesItsNumberedOfferOrTheLastOfItsKind) {
  const auto offers = Offers({101, 102, 103, 104, 105, 201, 202, 221});
  EXPECT_EQ(GoldOffer(offers, 3)->mallId, 104);
  EXPECT_EQ(GoldOffer(offers, 9)->mallId, 105);    // past the list: the last gold offer
  EXPECT_EQ(GoldOffer(offers, 120)->mallId, 105);  // from the hundredth on, never an energy offer
  EXPECT_EQ(EnergyOffer(offers, 1)->mallId, 202);
  EXPECT_EQ(EnergyOffer(offers, 5)->mallId, 221);
  EXPECT_EQ(GoldOffer(Offers({201}), 0), nullptr);
  const auto many = Offers({101, 199, 200});
  EXPECT_EQ(GoldOffer(many, 150)->mallId, 199);
}

TEST(GoldEnergyRules, TheTimesLineKeepsItsTemplatePrefix) {
  EXPECT_EQ(TimesLine("今日可摇：（0/0）", 3, 10), "今日可摇：（7/10）");
  EXPECT_EQ(TimesLine("今日可购买：", 0, 4), "今日可购买：（4/4）");
  EXPECT_EQ(TimesLine("次数", 1, 4), "（3/4）");  // no colon: no prefix
}

TEST(GoldEnergyRules, AFreeShakeHasItsOwnTexts) {
  EXPECT_EQ(GoldCost(0), "本次免费");
  EXPECT_EQ(CritDesc(0), "30%概率暴击2~5倍");
  EXPECT_EQ(GoldCost(20), "20");
  EXPECT_EQ(CritDesc(20), "30%概率暴击5~10倍");
}

TEST(GoldEnergyRules, TheMultipleShowsAtMostOneDecimalAndBigOnesGrow) {
  const std::pair<int32_t, const char*> texts[] = {{25, "2.5"}, {30, "3"}, {11, "1.1"}, {100, "10"}};
  for (auto [tenths, text] : texts) EXPECT_EQ(Multiple(tenths), text) << tenths;
  EXPECT_FLOAT_EQ(CritGrowth(29), 1);
  EXPECT_FLOAT_EQ(CritGrowth(30), 1.1f);
  EXPECT_FLOAT_EQ(CritGrowth(50), 1.21f);
}
