// The league mines as the client last received them: every mine's live state, the mine the player chose, the
// client's own advance of the statuses when a count-down ends, and the mines' times and texts.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"

class LeagueMine;
class LeagueMineConf;

class LeagueMineInfoMgr {
 public:
  static LeagueMineInfoMgr& leagueMineInfoMgr();

  // The selected mine (the name would hide the record type, hence the underscore).
  Ptr<class LeagueMine> LeagueMine_;
  // All mines in the order of the last list reply; none before the first.
  std::optional<std::vector<Ptr<class LeagueMine>>> LeagueMines;

  // Merges one record: it replaces the entry (and the selected mine) of its id; an unknown id adds nothing.
  void refresLeagueMines(const Ptr<class LeagueMine>& leagueMine);
  void resetLeagueMines(int32_t status);
  // Every mine one step on from `status`: waiting or snatching to settling, settling to producing, producing to
  // waiting; idle stays.
  void resetLeagueMinesStatus(int32_t status);
  Ptr<class LeagueMine> MineOf(int32_t mineId) const;
};

namespace MineRules {
inline constexpr int32_t kReferenceMine = 1004, kOwnMineType = 1;
inline constexpr const char* kSettleTime = "21:00";
// The step after a status, as the count-downs move it.
int32_t NextStatus(int32_t status);
// "空闲中" to "结算中" on a map item, "空闲中" to "奖励结算中" on the detail screen; empty outside 0 to 4.
std::string ItemTip(int32_t status);
std::string DetailTip(int32_t status);
// The map's count-down: under a day "hh:mm:ss", from a day on "2天3小时15分".
std::string MapCountdown(int64_t seconds);
// "hh:mm:ss" of any length.
std::string Clock(int64_t seconds);
// The award of a mine row's extra text: type, item, count; none unless three whole numbers.
struct MineAward {
  int32_t type = 0, itemId = 0, count = 0;
};
std::optional<MineAward> AwardOf(const std::string& extra);
// The multiplier in a score holder text: the number between the last "(" and the next "倍"; 0 when it does not read,
// 1 when there is none.
double ScoreMultiplier(const std::string& leagueName);
// The producing estimate: `count` over the hours to the production's end hour, times the hours gone; the label's
// whole number (at most the count) and the bar's fill.
struct Progress {
  int32_t shown = 0;
  float fill = 0;
};
Progress Producing(int32_t count, int32_t endHour, int32_t serverHour);
}  // namespace MineRules
