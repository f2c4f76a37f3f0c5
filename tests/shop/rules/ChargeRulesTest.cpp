// The recharge screen's rules against hand-worked tables: what a row shows by its mall id and state, days left on a
// card, the VIP progress at the ends and between, the VIP page's texts, and the first-recharge gift's hero.
#include <gtest/gtest.h>

#include "model/ItemRecords.h"
#include "model/RechargeRecords.h"
#include "model/ShopRecords.h"
#include "shop/charge/FirstCharge.h"
#include "shop/rules/ChargeRules.h"

using namespace ChargeRules;

namespace {
// Milliseconds throughout; a fixed "now" keeps every day count below independent of the machine's
// clock.
constexpr int64_t kDay = 86400000, kNow = 1'700'000'000'000;

// The defaults describe an ordinary entry: price 30, no discount and a non-empty text, so each
// test changes only the field it is about.
Mall Entry(int32_t id, int32_t goodType = 1, int32_t discount = 100, const char* content = "内容") {
  Mall m;
  m.mallId = id;
  m.cost = 30;
  m.goodType = goodType;
  m.discount = discount;
  m.giftContent = content;
  return m;
}
}  // namespace

TEST(ChargeRules, RowsShowByTheirKind) {
  Vip vip;
  // The purchase sits in a Vip of its own, so the shared `vip` stays unbought and the same entry
  // is expected to show on the next check.
  EXPECT_FALSE(RowOf(
                   Entry(2),
                   [] {
                     Vip v;
                     v.charge = {2};
                     return v;
                   }(),
                   kNow)
                   .shown);  // the extreme card, bought
  EXPECT_TRUE(RowOf(Entry(2), vip, kNow).shown);
  Row month = RowOf(Entry(1, kRecommended), vip, kNow);
  EXPECT_EQ(month.price, "购买月卡");
  EXPECT_TRUE(month.priceAtZero && month.tip);
  EXPECT_EQ(month.description, "内容");
  // Five days and a second remain, yet the text says 4: the rule takes one off the whole days. The
  // extra second keeps the case clear of the exact day edge.
  vip.monthCard = kNow + 5 * kDay + 1000;
  EXPECT_EQ(RowOf(Entry(1), vip, kNow).description, "月卡生效中，剩余：4天");
  Row donation = RowOf(Entry(80, 1, 100, ""), vip, kNow);
  EXPECT_EQ(donation.price, "立即打赏");
  EXPECT_FALSE(donation.showDescription);
  Row gift = RowOf(Entry(5, kGiftType), vip, kNow);
  EXPECT_EQ(gift.price, "￥30");
  EXPECT_EQ(gift.description, "内容");
  Row plain = RowOf(Entry(3, 1), vip, kNow);
  EXPECT_FALSE(plain.showDescription);
  // The flag and the text are separate: a recommended row asks for its description while
  // `description` holds no value, unlike the month card above, which fills it.
  Row recommended = RowOf(Entry(6, kRecommended), vip, kNow);
  EXPECT_TRUE(recommended.tip && recommended.showDescription && !recommended.description);
}

TEST(ChargeRules, TimeCardsShowTheirDaysFromTwo) {
  Vip vip;
  vip.redCard = kNow + 2 * kDay + 1000;  // one whole day left after the rule's one less
  EXPECT_EQ(RowOf(Entry(51), vip, kNow).description, "内容");
  vip.redCard = kNow + 3 * kDay + 1000;
  EXPECT_EQ(RowOf(Entry(51), vip, kNow).description, "生效中，剩余：2天");
  // An end time of 0 lies far before now, and the count goes negative instead of stopping at 0.
  EXPECT_EQ(DaysLeft(0, kNow) < 0, true);
}

// The units are dropped, so 75 gives 7; at 100 there is no digit at all.
TEST(ChargeRules, DiscountBadgeShowsItsTensDigit) {
  Vip vip;
  EXPECT_EQ(RowOf(Entry(6, 1, 100), vip, kNow).discountDigit, std::nullopt);
  EXPECT_EQ(RowOf(Entry(6, 1, 75), vip, kNow).discountDigit, 7);
  EXPECT_EQ(RowOf(Entry(6, 1, 80), vip, kNow).discountDigit, 8);
}

TEST(ChargeRules, TheProgressReadsTheNextThreshold) {
  // Indexed by VIP level, 0 to 25: 0, 60, 240 and so on up to 37500.
  const std::vector<int32_t> t = [] {
    std::vector<int32_t> v;
    for (int i = 0; i <= 25; ++i) v.push_back(i * i * 60);
    return v;
  }();
  Progress zero = ProgressOf(0, 0, t);
  EXPECT_EQ(zero.description, "[CEA680]再充值任意金额可成为");
  EXPECT_EQ(zero.label, "0/60");
  EXPECT_EQ(zero.next, 1);
  // Level 1 aims at t[2] = 240, so 240 - 60 = 180 are missing. The bar is 60/240, measured from
  // zero and not from the level's own threshold.
  Progress mid = ProgressOf(1, 60, t);
  EXPECT_EQ(mid.description, "[CEA680]再充值[-][FECC45]180钻石[-][CEA680]可成为");
  EXPECT_EQ(mid.label, "60/240");
  EXPECT_FLOAT_EQ(mid.bar, 0.25f);
  // There is no t[26], so the last level keeps itself as next and its own threshold in the label;
  // 40000/37500 would pass 1, and the bar stops there.
  Progress top = ProgressOf(25, 40000, t);
  EXPECT_EQ(top.description, "[CEA680]最高VIP等级");
  EXPECT_EQ(top.label, "40000/37500");
  EXPECT_FLOAT_EQ(top.bar, 1);
  EXPECT_FALSE(top.showCurrent);
  EXPECT_EQ(top.next, 25);
}

TEST(ChargeRules, VipPageTexts) {
  EXPECT_EQ(LeftTitle(3), "VIP 3 特权");
  EXPECT_EQ(RightTitle(3), "VIP 3 超值礼包");
  EXPECT_EQ(Condition(3), "VIP 3 可购买");
  EXPECT_EQ(Privileges("甲;乙;丙"), (std::vector<std::string>{"甲", "乙", "丙"}));
}

TEST(FirstChargeRules, TheGiftsHeroIsItsLastRoleItem) {
  auto award = [](int32_t id) {
    auto a = MakePtr<Award>();
    a->itemId = id;
    return a;
  };
  const std::vector<Ptr<Award>> gift = {award(3070), award(102), award(30010), award(3070)};
  EXPECT_EQ(FirstChargeRules::RoleItemOf(gift), 3070);
  EXPECT_EQ(FirstChargeRules::RoleItemOf({award(30010), award(102)}), 30010);
  EXPECT_EQ(FirstChargeRules::RoleItemOf({award(102)}), 0);
  Ptr<Award> taken;
  // Only the first 3070 is taken out and handed back through `taken`; its duplicate at index 3
  // stays, and the order of the rest is kept.
  const auto rest = FirstChargeRules::Without(gift, 3070, &taken);
  ASSERT_EQ(rest.size(), 3u);
  EXPECT_EQ(taken, gift[0]);
  EXPECT_EQ(rest[2], gift[3]);
  EXPECT_TRUE(FirstChargeRules::IsTrialCard(30010));
  EXPECT_FALSE(FirstChargeRules::IsRoleItem(5001));
}
