/*
 * Works out how tall a list's backing is, how a background's price is written and what a tap on it
 * leads to, from the arguments alone. PriceOf and BuyOf split rmb at the same two points, so a
 * change to one band belongs in both.
 */
#include "shop/rules/BackgroundRules.h"

namespace BackgroundRules {

// An odd last row still takes a full line: 3 rows give 2 lines, 2 × 180 + 60 = 420. An empty list
// keeps the padding of 60.
float BackingHeight(size_t rows) { return float((rows + 1) / 2) * kRowHeight + kBackingPad; }

Price PriceOf(int32_t diamond, int32_t rmb, bool showCharge) {
  Price p;
  if (rmb < 1) {
    p.text = std::to_string(diamond);
    p.diamond = true;
  } else if (rmb > kActivityOnly) {
    p.text = "限定活动获取";
  } else if (showCharge) {
    p.text = "￥" + std::to_string(rmb);
    p.moved = true;
  } else {
    p.text = "即将上线";
  }
  return p;
}

Buy BuyOf(int32_t rmb, bool showCharge) {
  if (rmb > kActivityOnly) return Buy::ActivityOnly;  // the activities' toast comes first
  if (rmb > 0) return showCharge ? Buy::Order : Buy::NotYet;
  return showCharge ? Buy::Diamonds : Buy::NotYet;
}

std::string OrderExtra(int32_t id, int32_t sortRank) {
  return "11," + std::to_string(id) + "," + std::to_string(sortRank);
}

}  // namespace BackgroundRules
