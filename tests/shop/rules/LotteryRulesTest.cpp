// The lottery's rules against hand-worked tables: the guarantee line, the free-draw texts and count-down, the
// price label's place, draw kinds and share keys, which cards pause for a reveal, the promotion text and the odds
// panel's prize list.
#include <gtest/gtest.h>

#include "shop/rules/LotteryRules.h"

using namespace LotteryRules;

TEST(LotteryRules, TheGuaranteeCountsDownToTheNextTenthDraw) {
  // The count is 10 less the draws' remainder by ten: 11 leaves 9. On a full ten it starts over at
  // 10 and never reads 0.
  const std::pair<int32_t, int32_t> cases[] = {{0, 10}, {10, 10}, {20, 10}, {9, 1}, {11, 9}, {5, 5}};
  for (auto [draws, left] : cases)
    EXPECT_EQ(GuaranteeLine(draws), "再购买[fff000]" + std::to_string(left) + "[-]次，必获得[f96422]角色[-]") << draws;
}

TEST(LotteryRules, FreeDrawTextsAndTheirCountDown) {
  EXPECT_EQ(OrdinaryFreeText(0, 5), "今日免费0/5");
  // TimeSpan::Of takes days, hours, minutes, seconds. Hours appear only when there are some, so
  // four minutes and seven seconds read 04:07.
  EXPECT_EQ(OrdinaryCountdownText(TimeSpan::Of(0, 0, 4, 7), 4, 5), "04:07后免费 【4/5】");
  EXPECT_EQ(TsToString(TimeSpan::Of(0, 0, 0, 59)), "00:59");
  EXPECT_EQ(TsToString(TimeSpan::Of(1, 2, 3, 4)), "26:03:04");  // whole hours, past a day
  // Every free draw of the day used: priced, even with no wait left.
  EXPECT_FALSE(OrdinaryFree(5, 5, 0));
  // A free draw needs both conditions: uses left today and no wait left. Here 2 of 5 are used, but
  // the wait still blocks it.
  EXPECT_FALSE(OrdinaryFree(2, 5, 1000));
  EXPECT_TRUE(OrdinaryFree(2, 5, 0));
}

TEST(LotteryRules, ThePriceLabelMovesLeftForLongerTexts) {
  // Up to five characters stay at -5; six give -9 and each further one moves 6 more, so seven give
  // -15 and twelve -45, where it stops. Characters count, not bytes: "免费" takes six bytes in UTF-8
  // but keeps -5.
  const std::pair<const char*, float> cases[] = {{"免费", -5},           {"28", -5},     {"10000", -5},
                                                 {"10 / 10", -15},       {"123456", -9}, {"123456789012", -45},
                                                 {"12345678901234", -45}};
  for (auto [text, x] : cases) EXPECT_EQ(PriceLabelX(text), x) << text;
}

TEST(LotteryRules, EachPoolAndCountHasItsDrawKindAndShareKey) {
  EXPECT_EQ(DrawKind(1, 1), 1);
  EXPECT_EQ(DrawKind(1, 10), 2);
  EXPECT_EQ(DrawKind(2, 1), 3);
  EXPECT_EQ(DrawKind(2, 10), 4);
  // An unknown pool yields kind 0, for which ShareKey below returns an empty key.
  EXPECT_EQ(DrawKind(3, 1), 0);
  EXPECT_EQ(ShareKey(1), "ordinaryOneCount");
  EXPECT_EQ(ShareKey(4), "seniorTenCount");
  EXPECT_EQ(ShareKey(0), "");
  EXPECT_EQ(ShareKey(5), "");
}

TEST(LotteryRules, OnlyHeroesHouseItemsAndHeroCardsPauseForTheReveal) {
  struct Case {
    int32_t type, itemId;
    Reveal want;
  };
  // Types 8 and 9 decide by type. For type 0 the id decides: 3010 and 3190 are hero cards, while
  // 3011, with a last digit other than 0, and the five-digit ids are not.
  const Case cases[] = {
      {8, 3010, Reveal::Role}, {9, 9006, Reveal::Fitment}, {0, 3010, Reveal::GotRole}, {0, 3190, Reveal::GotRole},
      {0, 3011, Reveal::None}, {0, 35001, Reveal::None},   {0, 30010, Reveal::None},   {0, 3, Reveal::None},
      {3, 0, Reveal::None},    {0, 101, Reveal::None},
  };
  for (const Case& c : cases) EXPECT_EQ(RevealOf(c.type, c.itemId), c.want) << c.type << "," << c.itemId;
  // The hero's number is what lies between 3000 and the final zero: (3190 - 3000) / 10 = 19.
  EXPECT_EQ(RoleOfCard(3190), 19);
}

TEST(LotteryRules, ACardsGlowFollowsItsQuality) {
  // Quality counts from 1 and the index from 0. A quality beyond the five effects, 0 or none falls
  // back to the first.
  EXPECT_EQ(EffectIndex(3, 5), 2);
  EXPECT_EQ(EffectIndex(6, 5), 0);
  EXPECT_EQ(EffectIndex(0, 5), 0);
  EXPECT_EQ(EffectIndex(std::nullopt, 5), 0);
}

TEST(LotteryRules, APromotionSetsItsSizeOnlyWithOneSeparator) {
  Promotion p = ParsePromotion("22#限时up：夜樱");
  EXPECT_EQ(p.fontSize, 22);
  EXPECT_EQ(p.text, "限时up：夜樱");
  // One separator, but an unreadable size: the size is set to 0, which differs from the unset size
  // of the cases below.
  p = ParsePromotion("大#夜樱");
  EXPECT_EQ(p.fontSize, 0);
  // With two separators the size is ignored and only the last piece is kept as text.
  p = ParsePromotion("22#a#夜樱来了");
  EXPECT_EQ(p.fontSize, std::nullopt);
  EXPECT_EQ(p.text, "夜樱来了");
  p = ParsePromotion("夜樱来了");
  EXPECT_EQ(p.fontSize, std::nullopt);
  EXPECT_EQ(p.text, "夜樱来了");
}

TEST(LotteryRules, ThePrizeListSkipsEntriesItCannotRead) {
  const auto prizes =
      CalculatePrizes("8,3010,1,1.5%;0,101,3,12.5%,限定;;ab;0,x,1,2%;0,102,2;3,-3,5000,abc%;2,-2,100,5%;");
  // Kept are the entries for 3010, 101 and -2. Dropped are the empty one, "ab", the id "x", the
  // one without a percentage and "abc%"; a negative id alone is no reason to drop.
  ASSERT_EQ(prizes.size(), 3u);
  EXPECT_EQ(prizes[0].type, 8);
  EXPECT_EQ(prizes[0].goodsId, 3010);
  EXPECT_EQ(prizes[0].prefixData, "");
  EXPECT_EQ(prizes[1].num, 3);
  EXPECT_FLOAT_EQ(prizes[1].probability, 12.5f);
  EXPECT_EQ(prizes[1].prefixData, "限定");
  EXPECT_EQ(prizes[2].goodsId, -2);
  EXPECT_EQ(ProbabilityText(12.5f), "12.5");
  EXPECT_EQ(ProbabilityText(5), "5");
  EXPECT_EQ(ProbabilityText(0.3333333f), "0.3333333");
}
