/*
 * Holds the one shared copy of the mine list and the chosen mine, and the pure rules for statuses,
 * texts and estimates. The screens store server records here and read them back by id. When a
 * count-down ends they pass in the status it was started for, and the whole list moves on locally
 * without a request. Every list method does nothing until the first list has been stored.
 */
#include "league/mines/LeagueMineInfoMgr.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/base/Text.h"
#include "model/LeagueRecords.h"

LeagueMineInfoMgr& LeagueMineInfoMgr::leagueMineInfoMgr() {
  static LeagueMineInfoMgr one;
  return one;
}

// Swaps the pointer and copies no fields, so a Ptr taken earlier still points at the former
// record; holders have to ask MineOf again.
void LeagueMineInfoMgr::refresLeagueMines(const Ptr<class LeagueMine>& record) {
  if (!record || !LeagueMines) return;
  for (Ptr<class LeagueMine>& m : *LeagueMines) {
    if (LeagueMine_ && LeagueMine_->mineId == record->mineId) LeagueMine_ = record;
    if (m && m->mineId == record->mineId) m = record;
  }
}

// Writes into the shared records, so a chosen mine that came from the list changes too.
void LeagueMineInfoMgr::resetLeagueMines(int32_t status) {
  if (!LeagueMines) return;
  for (const Ptr<class LeagueMine>& m : *LeagueMines)
    if (m) m->status = status;
}

// The next step is worked out once, from the argument, and written to every mine whatever status
// each one had.
void LeagueMineInfoMgr::resetLeagueMinesStatus(int32_t status) {
  if (!LeagueMines) return;
  const int32_t next = MineRules::NextStatus(status);
  // Idle and unknown statuses map to themselves, and then no mine is touched.
  if (next == status) return;
  resetLeagueMines(next);
}

Ptr<class LeagueMine> LeagueMineInfoMgr::MineOf(int32_t mineId) const {
  if (!LeagueMines) return {};
  for (const Ptr<class LeagueMine>& m : *LeagueMines)
    if (m && m->mineId == mineId) return m;
  return {};
}

namespace MineRules {

int32_t NextStatus(int32_t s) {
  switch (s) {
    case LeagueMine::LEAGUE_MINE_STAUS_WAITING_SNATCING:
    case LeagueMine::LEAGUE_MINE_STAUS_SNATCING:
      return LeagueMine::LEAGUE_MINE_STAUS_FINISH;
    case LeagueMine::LEAGUE_MINE_STAUS_FINISH:
      return LeagueMine::LEAGUE_MINE_STAUS_IN_PRODUCTION;
    case LeagueMine::LEAGUE_MINE_STAUS_IN_PRODUCTION:
      return LeagueMine::LEAGUE_MINE_STAUS_WAITING_SNATCING;
    default:
      return s;
  }
}

std::string ItemTip(int32_t s) {
  static const char* const kTips[] = {"空闲中", "生产中", "待抢夺", "抢夺中", "结算中"};
  return s >= 0 && s < 5 ? kTips[s] : "";
}

std::string DetailTip(int32_t s) {
  static const char* const kTips[] = {"空闲中", "生产中", "待抢夺", "抢夺中", "奖励结算中"};
  return s >= 0 && s < 5 ? kTips[s] : "";
}

std::string Clock(int64_t seconds) {
  // Negative input shows as zero. Hours are not wrapped into days: 90061 seconds give "25:01:01".
  seconds = std::max<int64_t>(0, seconds);
  char b[32];
  std::snprintf(b, sizeof b, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return b;
}

std::string MapCountdown(int64_t seconds) {
  // From a full day on the seconds are dropped: 90061 gives "1天1小时1分".
  if (seconds < 86400) return Clock(seconds);
  return std::to_string(seconds / 86400) + "天" + std::to_string(seconds / 3600 % 24) + "小时" +
         std::to_string(seconds / 60 % 60) + "分";
}

// The text "2, 15, 300" gives type 2, item 15 and count 300; parts after the third are ignored.
std::optional<MineAward> AwardOf(const std::string& extra) {
  const std::vector<std::string> parts = Text::Split(extra, ',');
  if (parts.size() < 3) return std::nullopt;
  const auto type = Text::ParseInt(Text::Trim(parts[0])), item = Text::ParseInt(Text::Trim(parts[1])),
             count = Text::ParseInt(Text::Trim(parts[2]));
  if (!type || !item || !count) return std::nullopt;
  return MineAward{*type, *item, *count};
}

// A name ending in "(1.5倍)" gives 1.5.
double ScoreMultiplier(const std::string& name) {
  const size_t open = name.rfind('(');
  if (open == std::string::npos) return 1;
  std::string piece = name.substr(open + 1);
  const size_t times = piece.find("倍");
  if (times != std::string::npos) piece = piece.substr(0, times);
  return Text::ParseDouble(Text::Trim(piece)).value_or(0);
}

Progress Producing(int32_t count, int32_t endHour, int32_t serverHour) {
  // For a count of 1200, end hour 20 and server hour 10 the estimate is 1200 / 20 * 10 = 600, with
  // the bar half full.
  const int32_t divisor = serverHour <= endHour ? endHour : endHour + 24 - serverHour;
  if (count <= 0 || divisor <= 0) return {0, 0};
  const float estimate = float(count) / float(divisor) * float(serverHour);
  return {int32_t(std::min(float(count), estimate)), std::min(estimate / float(count), 1.f)};
}

}  // namespace MineRules
