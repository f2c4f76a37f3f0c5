/*
 * Filters mall goods and prepares their row texts: special offers are split off the list, goods
 * not on sale are left out, and the rest are handed over in pages. NextPage relies on OnSale for
 * each entry and returns the cursor for the following call. Limits and end times are read from the
 * goods record, and the current time comes from the caller.
 */
#include "shop/rules/MallRules.h"

#include "model/ShopRecords.h"

namespace MallRules {

namespace {
constexpr int32_t kNoLimit = 0, kPurchaseLimit = 1, kStock = 2;
constexpr float kAtBottom = 0.999f;
}  // namespace

bool IsSpecialOffer(const Mall& m) { return m.mallId >= kOfferFirst && m.mallId <= kOfferLast; }

std::vector<Ptr<Mall>> TakeOffers(std::vector<Ptr<Mall>>& list) {
  std::vector<Ptr<Mall>> offers;
  // Only the last kOfferWindow entries are searched; an offer id further forward stays among the
  // ordinary goods. Both lists keep their order.
  const size_t from = list.size() > size_t(kOfferWindow) ? list.size() - kOfferWindow : 0;
  std::vector<Ptr<Mall>> kept(list.begin(), list.begin() + std::ptrdiff_t(from));
  for (size_t i = from; i < list.size(); ++i) {
    if (list[i] && IsSpecialOffer(*list[i]))
      offers.push_back(list[i]);
    else
      kept.push_back(list[i]);
  }
  list = std::move(kept);
  return offers;
}

bool OnSale(const Mall& m, int64_t nowMs) {
  // With a limit type set, a limitNum of 0 takes the goods off sale even if none were bought.
  if (m.limitType != kNoLimit && (m.limitNum == 0 || m.buyNum >= m.limitNum)) return false;
  if (m.hasLimitTime && m.limitEndTime < nowMs) return false;
  return true;
}

int TabOf(int32_t goodType) {
  for (int i = 0; i < 5; ++i)
    if (ItemTypes[i] == goodType) return i;
  return 0;
}

bool Paged(int32_t t) { return t == 2 || t == 6 || t == 7; }

Limit LimitOf(const Mall& m) {
  Limit l;
  if (m.limitType == kPurchaseLimit) {
    l.shown = true;
    if (m.buyNum >= m.limitNum) {
      l.text = "已购买";
      l.soldOut = true;
      // Sold-out ordinary goods lose their row, while a special offer stays and shows as bought.
      l.drop = !IsSpecialOffer(m);
    } else {
      l.text = "限购 " + std::to_string(m.limitNum - m.buyNum) + "/" + std::to_string(m.limitNum);
    }
  } else if (m.limitType == kStock) {
    l.shown = true;
    l.text = "剩余数：" + std::to_string(m.limitNum - m.buyNum);
    l.drop = m.limitNum - m.buyNum < 1;
  }
  return l;
}

// 80 is written as 8 and 85 as 85.
std::string SaleText(int32_t discount) { return std::to_string(discount % 10 == 0 ? discount / 10 : discount) + "折!"; }

std::string TimeLeft(TimeSpan left) {
  if (left.Days() >= 1) return "剩余:" + std::to_string(left.Days()) + "天";
  // Reached only below one day, so the total hours stay under 24.
  return "剩余:" + std::to_string(left.TotalMilliseconds() / TimeSpan::kMsPerHour) + "小时" +
         std::to_string(left.Minutes()) + "分";
}

Page NextPage(const std::vector<Ptr<Mall>>& group, size_t cursor, int64_t nowMs) {
  Page p;
  size_t i = cursor;
  // The page counts entries looked at, not rows found, so it may come back short or even empty
  // before the group ends. Continue from considered, not from the number of rows.
  for (; i < group.size() && i < cursor + kPage; ++i)
    if (group[i] && OnSale(*group[i], nowMs)) p.rows.push_back(group[i]);
  p.considered = i;
  return p;
}

bool AtListEnd(float contentHeight, float windowHeight, float normalizedPosition) {
  // Content that fits the window cannot be scrolled, so it counts as at the end; otherwise the
  // position need only come within 0.001 of 1.
  return contentHeight <= windowHeight || normalizedPosition >= kAtBottom;
}

}  // namespace MallRules
