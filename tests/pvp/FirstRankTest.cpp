// The first-rank panel's reading of the server's text: five fields or nothing, the model's name with and without a
// suit, a hero id that is no number, and the model camera's widening on screens narrower than 16:9.
#include <gtest/gtest.h>

#include "pvp/rank/NumberOne.h"

TEST(FirstRank, ReadsFiveFieldsOrNothing) {
  const auto first = NumberOneRules::Parse("900003,4,月光小兔,0,1268");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->playerId, 900003);
  EXPECT_EQ(first->heroId, 4);
  EXPECT_EQ(first->name, "月光小兔");
  EXPECT_EQ(first->likes, "1268");
  EXPECT_FALSE(NumberOneRules::Parse("900003,4,月光小兔,0"));
  EXPECT_FALSE(NumberOneRules::Parse(""));
}

TEST(FirstRank, ModelNameCarriesTheSuitUnlessItIsZero) {
  const std::pair<const char*, const char*> cases[] = {
      {"1,7,a,0,5", "M7"}, {"1,7,a,3,5", "M7S3"}, {"1,12,a,1,5", "M12S1"}};
  for (auto [text, model] : cases) EXPECT_EQ(NumberOneRules::ModelName(*NumberOneRules::Parse(text)), model) << text;
}

TEST(FirstRank, AHeroThatIsNoNumberLoadsTheDefaultHero) {
  const auto first = NumberOneRules::Parse("1,x,a,0,5");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->heroId, NumberOneRules::kDefaultHero);
  EXPECT_EQ(NumberOneRules::ModelName(*first), "Mx");
}

TEST(FirstRank, NarrowScreensWidenTheCamera) {
  EXPECT_NEAR(NumberOneRules::NarrowFieldOfView(1920, 1080), 21, 1e-4);
  EXPECT_NEAR(NumberOneRules::NarrowFieldOfView(1024, 768), 21 + (1.7777778f - 1024.f / 768) * 11.25f, 1e-4);
  EXPECT_NEAR(NumberOneRules::NarrowFieldOfView(2400, 1080), 21 + (2400.f / 1080 - 1.7777778f) * 11.25f, 1e-4);
}
