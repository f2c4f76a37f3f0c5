// The arena's plain rules: the daily reward hours, the challenge count and its purchases, the rank-award bands and
// their texts, and the draw of three opponents out of a ladder reply.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"

class ArenaTopInfo;
class DailyArenaInfo;
class FuncMall;

namespace ArenaRules {

inline constexpr std::array<int32_t, 3> timeList{12, 18, 21};
// The rank-award thresholds: a rank is paid by the first one not below it.
inline constexpr std::array<int32_t, 23> kRankAwards{1,  2,  3,  4,  5,  6,  7,   8,   9,   10,  20, 30,
                                                     40, 50, 60, 70, 80, 90, 100, 200, 300, 400, 500};
inline constexpr const char* kRankAwardKey = "ARENA_RANK_AWARD-";
inline constexpr int32_t kOpponentSlots = 3;
inline constexpr float kSearchSeconds = 10;

// "12:00", "18:00" or "21:00": the first reward hour after `hour`, the first of the next day from 21:00 on.
std::string NextRewardTime(int hour);
// The challenges of the day: what the server allows and the VIP level's extras; the count label and the fight check
// both read it. `vipExtra` is the VIP row's arenaBattleCount, 0 without a row.
int32_t ChallengeTotal(const DailyArenaInfo& day, int32_t vipExtra);
std::string CountLabel(const DailyArenaInfo& day, int32_t vipExtra);
bool HasChallengeLeft(const DailyArenaInfo& day, int32_t vipExtra);
// "VIP等级：2 (可购买次数：3/3)": a player buys up to VIP level + 1 challenges a day.
std::string BuyTip(int32_t vipLevel, int32_t vipCount);
// The threshold whose award a rank gets; none above 500 or for a rank below 1.
std::optional<int32_t> AwardThreshold(int32_t rank);
// The rank text of each award row whose key is `prefix` + n and whose award text holds two awards or more, in the
// table's order: "第n名" up to 10, then "第p+1-n名" from the previous row shown.
struct AwardBand {
  std::string rankText;
  int32_t gem = 0, apple = 0;
  int32_t first = 0, last = 0;  // the ranks the band pays
};
std::vector<AwardBand> AwardBands(const std::vector<std::pair<std::string, std::string>>& keyAndExtra,
                                  const std::string& prefix);
// Up to three entries of `list` drawn without repetition, `pick(n)` choosing one of the n left; the largest rank
// number first.
std::vector<Ptr<ArenaTopInfo>> Draw(std::vector<Ptr<ArenaTopInfo>> list, const std::function<int(int)>& pick);
// "LV30", or "LV1转30" for a hero of grade 1 or more.
std::string HeadLevel(int32_t level, int32_t rebirth);
// The team panel's numbers: level, fighting power, rank and VIP level, one a line.
std::string TeamNumbers(const ArenaTopInfo& ati);
// The remaining wait as the count-down shows it: minutes and seconds.
std::string WaitText(int64_t seconds);
// A record row's rank change: the arrow sprite ("rank_up" for a rise to a smaller number) and the number shown.
struct RankMove {
  const char* arrow;
  int32_t amount;
};
RankMove RankMoveOf(int32_t oldRank, int32_t nowRank);
// The text after a record row's age: who fought whom and how it ended, by the record's type and result.
std::string RecordInfo(int32_t type, int32_t result, const std::string& name);
// Whether a good of the exchange mall is sold out: bought since the last refresh.
bool SoldOut(int32_t mallId, const std::vector<int32_t>& boughtList);

// Whether an opponent is one of the server's own players (a negative id), whose card cannot be opened.
inline bool IsNpc(int64_t playerId) { return playerId < 0; }

}  // namespace ArenaRules
