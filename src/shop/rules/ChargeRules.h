// The recharge and VIP screen's rules: what a recharge row shows by its mall id and state, the days left on a card,
// the VIP progress line and bar, and what a VIP page shows.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Mall;
class Vip;
class VipConst;

namespace ChargeRules {

inline constexpr int32_t kMonthCard = 1, kExtremeCard = 2, kCard = 66, kDonation = 80;
inline constexpr int32_t kSecondAwardCard = 50, kRedCard = 51, kGreenCard = 52, kBlueCard = 53;
inline constexpr int32_t kRecommended = 16, kGiftType = 8;
inline constexpr int32_t MaxVipLevel = 25;

// The expiry (milliseconds) of the card that a mall id names, 0 for an entry without one.
int64_t ExpiryOf(const Vip& vip, int32_t mallId);
// Whole days between the expiry and now, less one.
int32_t DaysLeft(int64_t expiryMs, int64_t nowMs);

// What one recharge row shows.
struct Row {
  bool shown = true;
  std::optional<int32_t> discountDigit;
  std::string price;
  bool priceAtZero = false;  // the price label moves to x = 0 of its row
  bool tip = false;          // the "recommended" tip
  bool showDescription = true;
  std::optional<std::string> description;  // none: the template's text stays
  int32_t daysLeft = 0;
};
Row RowOf(const Mall& mall, const Vip& vip, int64_t nowMs);

// The VIP progress: the description, the label, the bar and the two level sprites.
struct Progress {
  std::string description;
  std::string label;
  float bar = 0;
  bool showCurrent = true;
  int32_t current = 0, next = 0;
};
Progress ProgressOf(int32_t vipLevel, int32_t sumCharge, const std::vector<int32_t>& thresholds);

// A VIP page's titles, privilege lines and condition.
std::string LeftTitle(int32_t level);
std::string RightTitle(int32_t level);
std::vector<std::string> Privileges(const std::string& description);
std::string Condition(int32_t level);

}  // namespace ChargeRules
