/*
 * Computes the lottery screen's texts, label position, draw kinds and reveal choices, and parses
 * the promotion and odds strings, without keeping state between calls. DrawKind feeds ShareKey,
 * and TsToString supplies the time in the count-down line. The parsers tolerate malformed text: a
 * bad prize entry is dropped and the rest still come through.
 */
#include "shop/rules/LotteryRules.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "engine/base/Text.h"

namespace LotteryRules {

namespace {
constexpr int kShortPrice = 5, kPriceStep = 6, kPriceSteps = 7;
constexpr float kShortPriceX = -5, kPriceShift = -3;
constexpr size_t kShortestEntry = 2, kPrizeFields = 4, kPrefixField = 4;
constexpr int kProbabilityDigits = 7;

std::string TwoDigits(int64_t v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
  return buf;
}
}  // namespace

std::string GuaranteeLine(int32_t drawTimes) {
  // The double modulo keeps the remainder between 0 and 9 even for a negative count. 13 draws
  // leave 10 − 3 = 7, and 20 draws start a new round at 10.
  const int32_t left = kGuaranteeEvery - ((drawTimes % kGuaranteeEvery) + kGuaranteeEvery) % kGuaranteeEvery;
  return "再购买[fff000]" + std::to_string(left) + "[-]次，必获得[f96422]角色[-]";
}

std::string TsToString(TimeSpan left) {
  // A time already past is held at zero and shows as 00:00, never as a negative number.
  const int64_t ms = std::max<int64_t>(0, left.TotalMilliseconds());
  const int64_t hours = ms / TimeSpan::kMsPerHour;
  const int64_t minutes = ms / TimeSpan::kMsPerMinute % 60, seconds = ms / TimeSpan::kMsPerSecond % 60;
  if (hours != 0) return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
  return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

std::string OrdinaryFreeText(int32_t left, int32_t total) {
  return "今日免费" + std::to_string(left) + "/" + std::to_string(total);
}

std::string OrdinaryCountdownText(TimeSpan remaining, int32_t left, int32_t total) {
  return TsToString(remaining) + "后免费 【" + std::to_string(left) + "/" + std::to_string(total) + "】";
}

bool OrdinaryFree(int32_t normalTimes, int32_t normalTotal, int64_t normalCountdown) {
  // Both conditions must hold: a free draw remains today and the wait has run out.
  return normalTimes < normalTotal && normalCountdown < 1;
}

float PriceLabelX(std::string_view text) {
  // The length is counted in UTF-16 units, since a byte count would make Chinese text seem longer.
  // Eight characters give −6 × 3 − 3 = −21, and from twelve on the label stays at −45.
  const int length = Text::Utf16Length(text);
  if (length <= kShortPrice) return kShortPriceX;
  return float(-kPriceStep * std::min(length - kShortPrice, kPriceSteps)) + kPriceShift;
}

int32_t DrawKind(int32_t poolId, int32_t count) {
  // A count of ten or more is treated as a ten-fold draw, and anything below as a single one.
  const bool ten = count >= kGuaranteeEvery;
  if (poolId == kOrdinaryPool) return ten ? 2 : 1;
  if (poolId == kSeniorPool) return ten ? 4 : 3;
  return 0;
}

std::string ShareKey(int32_t drawKind) {
  switch (drawKind) {
    case 1:
      return "ordinaryOneCount";
    case 2:
      return "ordinaryTenCount";
    case 3:
      return "seniorOneCount";
    case 4:
      return "seniorTenCount";
    default:
      return {};
  }
}

Reveal RevealOf(int32_t type, int32_t itemId) {
  // The award type is tested before the item id, so the id range matters only for other types.
  // There 3120 opens the reveal and 3121 does not.
  if (type == kAwardRole) return Reveal::Role;
  if (type == kAwardHouseItem) return Reveal::Fitment;
  // Only the hero cards (3000 + 10 × the hero): the fragments beside them (3001 + 10 × the hero), the trial cards
  // (30000 on) and the packs (35001 on) also begin with a 3 but hold no hero.
  if (itemId >= kHeroCardFirst && itemId <= kHeroCardLast && itemId % kCardStep == 0) return Reveal::GotRole;
  return Reveal::None;
}

int EffectIndex(std::optional<int32_t> quality, int count) {
  if (!quality) return 0;
  // Quality counts from 1 and the index from 0, so quality 3 gives 2; a missing or out-of-range
  // quality falls back to the first effect.
  const int i = *quality - 1;
  return i >= 0 && i < count ? i : 0;
}

Promotion ParsePromotion(const std::string& description) {
  Promotion p;
  const std::vector<std::string> parts = Text::Split(description, '#');
  // A size is read only when there are exactly two parts. With more, fontSize stays unset and just
  // the last part becomes the text.
  if (parts.size() == 2) p.fontSize = Text::ParseInt(parts[0]).value_or(0);
  p.text = parts.empty() ? description : parts.back();
  return p;
}

std::vector<Prize> CalculatePrizes(std::string_view text) {
  std::vector<Prize> out;
  for (const std::string& entry : Text::Split(text, ';')) {
    if (entry.size() <= kShortestEntry) continue;
    const std::vector<std::string> f = Text::Split(entry, ',');
    if (f.size() < kPrizeFields) continue;
    const auto type = Text::ParseInt(Text::Trim(f[0])), id = Text::ParseInt(Text::Trim(f[1])),
               num = Text::ParseInt(Text::Trim(f[2]));
    // Without a percent sign, find returns npos and substr keeps the whole field, so "0.5%" and
    // "0.5" parse alike.
    const std::string odds = Text::Trim(f[3].substr(0, f[3].find('%')));
    const auto probability = Text::ParseFloat(odds);
    if (!type || !id || !num || !probability) continue;
    Prize p{*type, *id, *num, *probability, {}};
    if (f.size() > kPrefixField) p.prefixData = f[kPrefixField];
    out.push_back(std::move(p));
  }
  return out;
}

std::string ProbabilityText(float probability) {
  char buf[48];
  // Seven significant digits hide the float's rounding noise, so 0.1 stays "0.1". to_chars writes
  // no terminating zero, hence the string is built from the range up to end.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, probability, std::chars_format::general, kProbabilityDigits);
  if (ec != std::errc()) return "0";
  return std::string(buf, end);
}

}  // namespace LotteryRules
