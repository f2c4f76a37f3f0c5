// The hero-contract lottery's rules that need no screen: the guarantee line, the free-draw texts and count-down
// format, the price label's place, the draw kind of a pool and count with its share key, which awards pause for a
// reveal, the promotion text, and the prize list format of the odds panel.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DateTime.h"

namespace LotteryRules {

inline constexpr int32_t kOrdinaryPool = 1, kSeniorPool = 2;
inline constexpr int32_t kGuaranteeEvery = 10;
inline constexpr int32_t kAwardRole = 8, kAwardHouseItem = 9;
inline constexpr int32_t kHeroCardFirst = 3000, kHeroCardLast = 3999, kCardStep = 10;

// "再购买[fff000]n[-]次，必获得[f96422]角色[-]", n from 10 down to 1.
std::string GuaranteeLine(int32_t drawTimes);
// The remaining time: "hh:mm:ss" with whole hours (not limited to 24), else "mm:ss".
std::string TsToString(TimeSpan left);
// The ordinary pool's free-draw line, now and while its count-down runs.
std::string OrdinaryFreeText(int32_t left, int32_t total);
std::string OrdinaryCountdownText(TimeSpan remaining, int32_t left, int32_t total);
// Whether the ordinary single draw is free now.
bool OrdinaryFree(int32_t normalTimes, int32_t normalTotal, int64_t normalCountdown);
// The price label's x: -5 for up to five characters, else -6 × min(length − 5, 7) − 3.
float PriceLabelX(std::string_view text);

// The draw kind (1 to 4) of a pool and count, which names the share counter; 0 for a pool of no kind.
int32_t DrawKind(int32_t poolId, int32_t count);
// The share counter's key of a draw kind; empty outside 1 to 4.
std::string ShareKey(int32_t drawKind);

// What a drawn card pauses for: a hero, a house item or a hero card (the card of a hero already owned) opens the
// reveal.
enum class Reveal { None, Role, Fitment, GotRole };
Reveal RevealOf(int32_t type, int32_t itemId);
// The role id of a hero card or role award's item id.
inline int32_t RoleOfCard(int32_t itemId) { return (itemId - kHeroCardFirst) / 10; }
// The effect index of an item quality: quality − 1 when it is a valid index of `count`, else 0.
int EffectIndex(std::optional<int32_t> quality, int count);

// The promotion description: "size#text" sets a font size (0 when it is no whole number); the text is the last part.
struct Promotion {
  std::optional<int32_t> fontSize;
  std::string text;
};
Promotion ParsePromotion(const std::string& description);

// One prize line of the odds panel.
struct Prize {
  int32_t type = 0;
  int32_t goodsId = 0;
  int32_t num = 0;
  float probability = 0;
  std::string prefixData;
};
// "type,item,count,probability%[,prefix];…" in entry order; entries of two characters or fewer, and entries whose
// first three fields are not whole numbers or whose probability is not a number, are skipped.
std::vector<Prize> CalculatePrizes(std::string_view text);
// The probability as the row shows it: a plain decimal of at most seven significant digits.
std::string ProbabilityText(float probability);

}  // namespace LotteryRules
