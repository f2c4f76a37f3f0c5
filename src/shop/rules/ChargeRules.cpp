/*
 * Decides what a recharge row and the VIP progress line show, reading the records and the time
 * passed in and changing none of them. RowOf takes a card's expiry from ExpiryOf, turns it into
 * days with DaysLeft and picks the texts by mall id. ProgressOf works apart from the rows, on a
 * threshold table indexed by VIP level.
 */
#include "shop/rules/ChargeRules.h"

#include <algorithm>

#include "core/DateTime.h"
#include "engine/base/Text.h"
#include "model/RechargeRecords.h"
#include "model/ShopRecords.h"

namespace ChargeRules {

namespace {
constexpr int32_t kNoDiscount = 99;
constexpr int32_t kShowDaysFrom = 2;
}  // namespace

int64_t ExpiryOf(const Vip& vip, int32_t mallId) {
  switch (mallId) {
    case kMonthCard:
      return vip.monthCard;
    case kSecondAwardCard:
      return vip.secondAwardCard;
    case kRedCard:
      return vip.redCard;
    case kGreenCard:
      return vip.greenCard;
    case kBlueCard:
      return vip.blueCard;
    default:
      return 0;
  }
}

int32_t DaysLeft(int64_t expiryMs, int64_t nowMs) {
  // An expiry three and a half days ahead gives 3 − 1 = 2. An expiry of 0, which ExpiryOf returns
  // for an id without a card, lies far in the past, so the result is negative and no row takes it
  // for a running card.
  const int64_t span = expiryMs - nowMs;
  // Whole days of the difference, toward zero, as a span's day count is.
  return int32_t(span / TimeSpan::kMsPerDay) - 1;
}

Row RowOf(const Mall& m, const Vip& vip, int64_t nowMs) {
  Row r;
  const auto& bought = vip.charge;
  // The extreme card disappears once its id is among the bought charges; the other fields then
  // keep their defaults, so a caller must test shown first.
  if (m.mallId == kExtremeCard && std::find(bought.begin(), bought.end(), m.mallId) != bought.end()) {
    r.shown = false;
    return r;
  }
  // A discount of 80 gives the digit 8; from 100 upwards the digit stays unset.
  if (m.discount <= kNoDiscount) r.discountDigit = m.discount / 10;
  r.price = "￥" + std::to_string(m.cost);
  switch (m.mallId) {
    case kMonthCard:
    case kExtremeCard:
    case kCard:
    case kDonation:
      if (m.mallId == kDonation) {
        r.price = "立即打赏";
        r.priceAtZero = true;
        r.description = m.giftContent;
        r.showDescription = !m.giftContent.empty();
        break;
      }
      r.tip = m.goodType == kRecommended;
      r.daysLeft = DaysLeft(ExpiryOf(vip, m.mallId), nowMs);
      r.description = m.giftContent;
      if (m.mallId == kMonthCard) {
        r.price = "购买月卡";
        r.priceAtZero = true;
        // The count must be positive, so by DaysLeft's subtraction at least two whole days must
        // remain; otherwise the gift text set above stays.
        if (r.daysLeft > 0) r.description = "月卡生效中，剩余：" + std::to_string(r.daysLeft) + "天";
      }
      break;
    case kSecondAwardCard:
    case kRedCard:
    case kGreenCard:
    case kBlueCard:
      r.daysLeft = DaysLeft(ExpiryOf(vip, m.mallId), nowMs);
      // These cards switch to the count-down only from 2 days left, which means three whole days
      // to the expiry.
      r.description =
          r.daysLeft >= kShowDaysFrom ? "生效中，剩余：" + std::to_string(r.daysLeft) + "天" : m.giftContent;
      r.tip = m.goodType == kRecommended;
      break;
    default:
      if (m.goodType == kRecommended) {
        r.tip = true;
      } else {
        r.showDescription = m.goodType == kGiftType;
        if (r.showDescription) r.description = m.giftContent;
      }
  }
  return r;
}

Progress ProgressOf(int32_t vipLevel, int32_t sumCharge, const std::vector<int32_t>& thresholds) {
  Progress p;
  // A level outside the table reads as 0 instead of running past its end.
  auto threshold = [&](int32_t level) {
    return level >= 0 && size_t(level) < thresholds.size() ? thresholds[size_t(level)] : 0;
  };
  p.current = vipLevel;
  if (vipLevel >= MaxVipLevel) {
    p.description = "[CEA680]最高VIP等级";
    p.showCurrent = false;
    p.label = std::to_string(sumCharge) + "/" + std::to_string(threshold(MaxVipLevel));
    p.bar = 1;
    p.next = MaxVipLevel;
    return p;
  }
  // At level 3 with 450 charged and a level 4 threshold of 600, the line asks for 150 more, the
  // label reads 450/600 and the bar stands at 0.75. A threshold of 0 leaves the bar empty rather
  // than dividing by zero.
  const int32_t need = threshold(vipLevel + 1);
  p.description = vipLevel == 0
                      ? "[CEA680]再充值任意金额可成为"
                      : "[CEA680]再充值[-][FECC45]" + std::to_string(need - sumCharge) + "钻石[-][CEA680]可成为";
  p.label = std::to_string(sumCharge) + "/" + std::to_string(need);
  p.bar = need > 0 ? std::clamp(float(sumCharge) / float(need), 0.f, 1.f) : 0;
  p.next = vipLevel + 1;
  return p;
}

std::string LeftTitle(int32_t level) { return "VIP " + std::to_string(level) + " 特权"; }
std::string RightTitle(int32_t level) { return "VIP " + std::to_string(level) + " 超值礼包"; }
std::vector<std::string> Privileges(const std::string& description) { return Text::Split(description, ';'); }
std::string Condition(int32_t level) { return "VIP " + std::to_string(level) + " 可购买"; }

}  // namespace ChargeRules
