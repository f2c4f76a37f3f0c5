/*
 * Computes the arena's limits, reward bands, opponent draw and display texts from the arguments
 * and the header's constant tables. Nothing is kept between calls, and randomness comes in as a
 * function, so a fixed `pick` gives a repeatable draw. The challenge total is the one sum behind
 * both the count label and the fight check, so the two cannot disagree.
 */
#include "pvp/rules/ArenaRules.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Sort.h"
#include "items/rules/AwardText.h"
#include "model/ItemRecords.h"
#include "model/PvpRecords.h"

namespace ArenaRules {

std::string NextRewardTime(int hour) {
  // Starting from the first hour covers the wrap to the next day. The comparison is strict: at 12
  // the answer is 18:00, and at 21 no hour is later, so 12:00 stays.
  int32_t next = timeList.front();
  for (int32_t h : timeList)
    if (h > hour) {
      next = h;
      break;
    }
  return std::to_string(next) + ":00";
}

int32_t ChallengeTotal(const DailyArenaInfo& day, int32_t vipExtra) { return day.countMax + std::max(0, vipExtra); }

std::string CountLabel(const DailyArenaInfo& day, int32_t vipExtra) {
  const int32_t total = ChallengeTotal(day, vipExtra);
  // The remainder stops at 0 even when more challenges were made than allowed: 8 made out of 7
  // reads "0/7".
  return std::to_string(std::max(0, total - day.count)) + "/" + std::to_string(total);
}

bool HasChallengeLeft(const DailyArenaInfo& day, int32_t vipExtra) { return day.count < ChallengeTotal(day, vipExtra); }

std::string BuyTip(int32_t vipLevel, int32_t vipCount) {
  const int32_t most = vipLevel + 1;
  return "VIP等级：" + std::to_string(vipLevel) + " (可购买次数：" + std::to_string(most - vipCount) + "/" +
         std::to_string(most) + ")";
}

std::optional<int32_t> AwardThreshold(int32_t rank) {
  if (rank < 1) return std::nullopt;
  // Relies on the table being in ascending order: rank 11 gets 20 and rank 101 gets 200.
  for (int32_t t : kRankAwards)
    if (t >= rank) return t;
  return std::nullopt;
}

// Each band starts right after the previous one kept, so the rows must come in ascending order.
// Rows 10 and 20 make the second band "第11-20名". A skipped row does not move `previous`: if 20 is
// unusable, row 30 covers 11 to 30.
std::vector<AwardBand> AwardBands(const std::vector<std::pair<std::string, std::string>>& keyAndExtra,
                                  const std::string& prefix) {
  std::vector<AwardBand> out;
  int32_t previous = 0;
  for (const auto& [key, extra] : keyAndExtra) {
    // Searching backwards from position 0 can match only at the very start, so this tests for the
    // prefix.
    if (key.rfind(prefix, 0) != 0) continue;
    const auto n = GoodsAttribute::sti(std::string_view(key).substr(prefix.size()));
    if (!n) continue;
    const auto awards = GoodsAttribute::stringToAwardList(extra);
    if (!awards || awards->size() < 2 || !awards->at(0) || !awards->at(1)) continue;
    AwardBand band;
    band.rankText = *n < 11 ? "第" + std::to_string(*n) + "名"
                            : "第" + std::to_string(previous + 1) + "-" + std::to_string(*n) + "名";
    band.gem = awards->at(0)->num;
    band.apple = awards->at(1)->num;
    band.first = previous + 1;
    band.last = *n;
    previous = *n;
    out.push_back(std::move(band));
  }
  return out;
}

// Works on its own copy of the list, so erasing drawn entries leaves the caller's untouched. The
// clamp keeps an out-of-range pick inside what is left.
std::vector<Ptr<ArenaTopInfo>> Draw(std::vector<Ptr<ArenaTopInfo>> list, const std::function<int(int)>& pick) {
  std::vector<Ptr<ArenaTopInfo>> drawn;
  while (drawn.size() < size_t(kOpponentSlots) && !list.empty()) {
    const int n = static_cast<int>(list.size());
    const int k = std::clamp(pick(n), 0, n - 1);
    drawn.push_back(list[size_t(k)]);
    list.erase(list.begin() + k);
  }
  // Null entries must go before the sort, which dereferences both sides. They have used up a slot
  // by then, so fewer than three may come back.
  std::erase(drawn, nullptr);
  StableSort(drawn, [](const Ptr<ArenaTopInfo>& a, const Ptr<ArenaTopInfo>& b) { return a->rank > b->rank; });
  return drawn;
}

std::string HeadLevel(int32_t level, int32_t rebirth) {
  if (rebirth >= 1) return "LV" + std::to_string(rebirth) + "转" + std::to_string(level);
  return "LV" + std::to_string(level);
}

std::string TeamNumbers(const ArenaTopInfo& ati) {
  return std::to_string(ati.level) + "\n" + std::to_string(ati.totalFighting) + "\n" + std::to_string(ati.rank) + "\n" +
         std::to_string(ati.vipLevel);
}

std::string WaitText(int64_t seconds) {
  seconds = std::max<int64_t>(0, seconds);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600 % 24),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  // Cuts off the hours and their colon: 125 seconds are formatted as "00:02:05" and returned as
  // "02:05".
  return std::string(buf).substr(3);
}

RankMove RankMoveOf(int32_t oldRank, int32_t nowRank) {
  // A smaller rank is a better one: from 50 to 20 the difference is -30, shown as "rank_up" with
  // 30.
  const int32_t d = nowRank - oldRank;
  return {d > 0 ? "rank_down" : d == 0 ? "rank_unchange" : "rank_up", d < 0 ? -d : d};
}

// Types 100 and 300 are told as the player's own attack, 200 and 400 as a challenge he received. A
// result other than 1 reads as a defeat, and an unlisted type gives an empty text.
std::string RecordInfo(int32_t type, int32_t result, const std::string& name) {
  const bool won = result == 1;
  if (type == 100 || type == 300)
    return "[2F2117]您对[-][5026eb]" + name +
           (won ? "[-][2F2117]使出致命一击并获得胜利" : "[-][2F2117]使出致命一击但却失败了");
  if (type == 200 || type == 400)
    return won ? "[2F2117]您收到了[-][5026eb]" + name + "[-][2F2117]的挑战最后却赢了"
               : "[2F2117]您受到了[-][5026eb]" + name + "[-][2F2117]的挑战在最后输了";
  return {};
}

bool SoldOut(int32_t mallId, const std::vector<int32_t>& boughtList) {
  return std::find(boughtList.begin(), boughtList.end(), mallId) != boughtList.end();
}

}  // namespace ArenaRules
