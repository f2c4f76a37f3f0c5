// The plain rules of the screens that end a fight: which button bar the victory screen shows, the screen each
// battle type returns to, the battle notes and advice lines, the notes of the between-fights screen of a
// three-team series, the next step of a series, and the fill targets of an experience bar. The end screens call
// these; tests reach them without a window.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class LevelAndExp;
class PvpFightInfo;
class SuperPvpBattleInfo;

namespace EndScreenRules {

inline constexpr const char* kMainHall = "MainGameController";
inline constexpr int32_t kLongFightRounds = 35;
inline constexpr int32_t kMoneyTreeGate = 10001;
inline constexpr int32_t kMoneyTreeDefaultRounds = 10;

// The victory screen's button bar: 0, 1 (the campaign's next gate), 2 (ranked PVP) or 4 (replays and friendly
// fights, without rewards); `eliteOpen` is the campaign's condition for bar 1.
int32_t VictoryButtonBar(int32_t battleType, bool eliteOpen);
// Whether the reward block and the hero experience block hide (bar 4).
bool VictoryHidesRewards(int32_t battleType);
// Whether the hero experience block shows (PVE and the fights that give hero experience).
bool VictoryShowsHeroExp(int32_t battleType);
// Whether a win without item awards shows the "no reward" mark.
bool VictoryShowsNoAward(int32_t battleType);
// The screen that the victory screen returns to; none for the types that name none (4 and 9).
std::optional<std::string> VictoryReturnScreen(int32_t battleType);
// The screen that the defeat screen returns to.
std::string FailReturnScreen(int32_t battleType);

// The victory screen's line of battle notes; `lastRound` is the round of the record's last line, if any.
std::string WinTips(int32_t battleType, int32_t gateId, int32_t roleDead, std::optional<int32_t> lastRound);
// The defeat screen's advice, or none to keep the template's text.
std::optional<std::string> FailAdvice(int32_t battleType, int32_t gateId, std::optional<int32_t> lastRound);
// "最终比分： 2:1", with the league score for the league trial's last fight when `withLeagueScore`.
std::string SeriesScore(int32_t winTimes, int32_t failTimes, const std::string* leagueScore);
// "[68FFB3]3[-][ffffff] )[-]": the rank change in its colour tags; `spaced` puts the blank before the bracket.
std::string RankUpText(int32_t oldRank, int32_t nowRank, bool spaced);

// The series: the types of the first two team fights, which end on the between-fights screen.
bool IsSeriesFirstTwo(int32_t battleType);
// The last fight of a series (28, 31, 34, 37).
bool IsSeriesLast(int32_t battleType);
// "第一场战斗" or "第二场战斗"; empty for another type.
std::string SeriesTimes(int32_t battleType);
// The between-fights note: the dead on a win, the failure on a loss.
std::string SeriesTips(bool won, int32_t roleDead, std::optional<int32_t> lastRound);
// The type of the next fight of a series, or none after the last.
std::optional<int32_t> SeriesNextType(int32_t battleType);
// The record id of a series' second fight, as the series record stores it in text; none when it is not a number.
std::optional<int64_t> ParseRecordId(const std::string& text);

// The opponent that the PVP end screens name and picture.
struct PvpRival {
  std::string name;
  int64_t playerId = 0;
  int32_t head = 0;  // the opponent's head picture; 0 when none is known
};
// The fight's opponent record when it has one; in a three-team series without one, the series' opponent (whose
// record carries no head); otherwise nobody.
PvpRival Rival(int32_t battleType, const PvpFightInfo* fight, const SuperPvpBattleInfo* series);

// The fill targets of a head's experience bar: 1 per level gained, then the new ratio.
std::vector<float> ExpBarTargets(const LevelAndExp& lae);

}  // namespace EndScreenRules
