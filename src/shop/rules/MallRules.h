// The mall's rules: which entries of a reply are special offers, whether an entry is on sale, the texts of its
// limit, label and count-down, the starting tab of a goods type, and the pages of the paged tabs.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "engine/base/Ptr.h"

class Mall;

namespace MallRules {

inline constexpr int32_t kPage = 12;
inline constexpr int32_t kOfferFirst = 80000, kOfferLast = 83999, kOfferWindow = 8;
inline constexpr int32_t kSpecialTab = 8, kFriendshipTab = 7;
inline constexpr int32_t ItemTypes[] = {1, 4, 2, 6, 7, 8};

bool IsSpecialOffer(const Mall& m);
// Takes the special offers among the last eight entries out of `list`, in list order.
std::vector<Ptr<Mall>> TakeOffers(std::vector<Ptr<Mall>>& list);
// Not on sale: a limit reached (a limit of 0 included), or a time limit past.
bool OnSale(const Mall& m, int64_t nowMs);
// The tab that a goods type opens on.
int TabOf(int32_t goodType);
// Whether a tab pages its rows.
bool Paged(int32_t goodType);

// The count line of a limit: "限购 3/5", "已购买", "剩余数：2", or none.
struct Limit {
  bool shown = false;
  std::string text;
  bool soldOut = false;  // a purchase limit reached: no price, the button off
  bool drop = false;     // the row goes
};
Limit LimitOf(const Mall& m);
// The sale label: "8折!" for 80, "85折!" for 85.
std::string SaleText(int32_t discount);
// The count-down of a time-limited row.
std::string TimeLeft(TimeSpan left);

// One page of a paged tab: from the entry after the last one considered, at most a page, the on-sale ones.
struct Page {
  std::vector<Ptr<Mall>> rows;
  size_t considered = 0;  // the cursor after this page
};
Page NextPage(const std::vector<Ptr<Mall>>& group, size_t cursor, int64_t nowMs);
// Whether a drag has brought the list to its end, so the next page follows: scrolled to the bottom, or a list no
// taller than its window (one whose shown rows were thinned by skipped entries), whose end is always in view.
bool AtListEnd(float contentHeight, float windowHeight, float normalizedPosition);

}  // namespace MallRules
