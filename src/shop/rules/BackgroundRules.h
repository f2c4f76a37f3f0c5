// The main-screen backgrounds' rules: which rows are backgrounds, which are on sale, the backing heights of the two
// lists, the price line of a row on sale and what a tap on it does.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace BackgroundRules {

inline constexpr int32_t kLastBackground = 999, kDefault = 1;
inline constexpr int32_t kActivityOnly = 9000;
inline constexpr float kRowHeight = 180, kBackingPad = 60;

// The height of a list's backing for its rows, two a line.
float BackingHeight(size_t rows);

// The price line of a background on sale.
struct Price {
  std::string text;
  bool diamond = false;  // the diamond sprite shows
  bool moved = false;    // the label moves to (0, -40, 0)
};
Price PriceOf(int32_t diamond, int32_t rmb, bool showCharge);

// What a tap on a background on sale does.
enum class Buy { Order, Diamonds, ActivityOnly, NotYet };
Buy BuyOf(int32_t rmb, bool showCharge);
// The extra text of a paid order: "11,id,sortRank".
std::string OrderExtra(int32_t id, int32_t sortRank);

}  // namespace BackgroundRules
