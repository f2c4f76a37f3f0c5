/*
 * Answers questions about the end of a fight from plain values: a battle type number, a gate, a
 * last round, a count of dead. The functions keep no state, so they can be called in any order,
 * and some build on others: the victory return screen falls back to the defeat table, and the next
 * series type rests on the first-two test. Most type tests are number lists, so a new battle type
 * gets the default answer until it is added to each list that concerns it.
 */
#include "battle/screens/EndScreenRules.h"

#include <charconv>
#include <cstdlib>
#include <initializer_list>

#include "engine/base/Text.h"
#include "model/HeroRecords.h"
#include "model/PvpRecords.h"
#include "model/SuperPvpRecords.h"

namespace {

bool In(int32_t v, std::initializer_list<int32_t> set) {
  for (int32_t x : set)
    if (x == v) return true;
  return false;
}

}  // namespace

// The lists here and in VictoryHidesRewards share no type, so the order of the tests does not
// change an answer; an unlisted type gets bar 0.
int32_t EndScreenRules::VictoryButtonBar(int32_t t, bool eliteOpen) {
  if (In(t, {5, 7, 8, 9, 11, 18, 21})) return 0;
  if (t == 2) return eliteOpen ? 1 : 0;
  if (In(t, {13, 26, 27, 28, 32, 33, 34})) return 2;
  if (VictoryHidesRewards(t)) return 4;
  return 0;
}

bool EndScreenRules::VictoryHidesRewards(int32_t t) {
  return In(t, {12, 14, 15, 17, 19, 20, 22, 23, 24, 25, 29, 30, 31, 35, 36, 37});
}

// A list of exclusions: an unknown type shows the block. Type 12 is true here and in
// VictoryHidesRewards too, so neither answer can be derived from the other.
bool EndScreenRules::VictoryShowsHeroExp(int32_t t) { return !In(t, {13, 14, 19, 26, 27, 28, 32, 33, 34}); }

bool EndScreenRules::VictoryShowsNoAward(int32_t t) {
  return !In(t, {13, 14, 19, 20, 22, 23, 24, 25, 26, 27, 28, 32, 33, 34});
}

// A win differs from a loss for four types: 4 and 9 name no screen, while 3 and 37 get their own
// where the defeat table would give the main hall.
std::optional<std::string> EndScreenRules::VictoryReturnScreen(int32_t t) {
  if (t == 4 || t == 9) return std::nullopt;
  if (t == 3) return "PVPSearchController";
  if (t == 37) return "LeagueTrialController";
  return FailReturnScreen(t);
}

std::string EndScreenRules::FailReturnScreen(int32_t t) {
  switch (t) {
    case 2:
      return "GateSlectController";
    case 5:
      return "GateLootController";
    case 7:
      return "GoldBattleController";
    case 8:
      return "StarpveController";
    case 11:
    case 12:
      return "EmailController";
    case 13:
    case 15:
      return "ArenaController";
    case 14:
      return "FriendsController";
    case 16:
      return "RobPlayerController";
    case 18:
    case 21:
      return "LeagueTerritoryController";
    case 19:
    case 20:
      return "LeagueTaskController";
    case 22:
      return "LeagueBossBattleController";
    case 23:
    case 24:
    case 25:
      return "LeagueSnatchMineController";
    case 28:
    case 31:
      return "SuperPvpController";
    case 34:
      return "LeagueTrialController";
    default:
      return kMainHall;
  }
}

std::string EndScreenRules::WinTips(int32_t t, int32_t gateId, int32_t roleDead, std::optional<int32_t> lastRound) {
  if (t == 8) return "";
  // The round falls back to 10 when the fight has no record, so the line always has a number.
  if (t == 7 && gateId == kMoneyTreeGate)
    return "在 " + std::to_string(lastRound.value_or(kMoneyTreeDefaultRounds)) + " 回合内击倒BOSS";
  return roleDead != 0 ? "阵亡了" + std::to_string(roleDead) + "小伙伴" : "没有小伙伴阵亡";
}

std::optional<std::string> EndScreenRules::FailAdvice(int32_t t, int32_t gateId, std::optional<int32_t> lastRound) {
  // Tested before the long-fight rule, so the money tree gate keeps its own advice even after 35
  // rounds. The numbers in both texts are literals and do not follow the constants.
  if (t == 7 && gateId == kMoneyTreeGate) return "要10回合内战胜摇钱树，通过以下方式提升自己吧！";
  if (lastRound && *lastRound >= kLongFightRounds) return " 您35回合都没有战胜对方，通过以下方式提升自己吧！";
  return std::nullopt;
}

std::string EndScreenRules::SeriesScore(int32_t winTimes, int32_t failTimes, const std::string* leagueScore) {
  std::string s = "最终比分： " + std::to_string(winTimes) + ":" + std::to_string(failTimes);
  if (leagueScore) s += "    获得积分：" + *leagueScore;
  return s;
}

// Only the size of the change shows, not its direction: 12 to 9 and 9 to 12 both give 3.
std::string EndScreenRules::RankUpText(int32_t oldRank, int32_t nowRank, bool spaced) {
  return "[68FFB3]" + std::to_string(std::abs(nowRank - oldRank)) + "[-][ffffff]" + (spaced ? " )" : ")") + "[-]";
}

bool EndScreenRules::IsSeriesFirstTwo(int32_t t) { return In(t, {26, 27, 29, 30, 32, 33, 35, 36}); }

bool EndScreenRules::IsSeriesLast(int32_t t) { return In(t, {28, 31, 34, 37}); }

std::string EndScreenRules::SeriesTimes(int32_t t) {
  if (In(t, {26, 29, 32, 35})) return "第一场战斗";
  if (In(t, {27, 30, 33, 36})) return "第二场战斗";
  return "";
}

std::string EndScreenRules::SeriesTips(bool won, int32_t roleDead, std::optional<int32_t> lastRound) {
  if (won) return roleDead != 0 ? "阵亡了" + std::to_string(roleDead) + "小伙伴" : "没有小伙伴阵亡";
  if (!lastRound || *lastRound < kLongFightRounds) return "战斗失败";
  return " 您35回合都没有战胜对方，战斗失败";
}

// Relies on the three fights of a series having consecutive numbers, as in 26, 27, 28: 26 gives
// 27, 27 gives 28, and 28 gives none.
std::optional<int32_t> EndScreenRules::SeriesNextType(int32_t t) {
  if (IsSeriesFirstTwo(t)) return t + 1;
  return std::nullopt;
}

EndScreenRules::PvpRival EndScreenRules::Rival(int32_t t, const PvpFightInfo* fight, const SuperPvpBattleInfo* series) {
  if (fight) return {fight->name, fight->playerId, fight->head};
  // The series record counts only for series types, so one that is still held cannot name the
  // opponent of a single fight.
  if (series && (IsSeriesFirstTwo(t) || IsSeriesLast(t))) return {series->enemyName, series->enemyPlayerId, 0};
  return {};
}

// The id travels as text and may exceed 32 bits, so it is read as a 64-bit number.
std::optional<int64_t> EndScreenRules::ParseRecordId(const std::string& text) {
  const std::string s = Text::Trim(text);
  int64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars stops at the first foreign character, so the end check refuses "12a"; a number
  // beyond 64 bits is refused through ec.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// Level 3 to 5 with 40 of 160 experience gives 1, 1, 0.25. Without a level gained only the ratio
// remains, and a full value of 0 gives 0 instead of a division by zero.
std::vector<float> EndScreenRules::ExpBarTargets(const LevelAndExp& lae) {
  std::vector<float> targets;
  for (int32_t i = lae.oldLevel; i < lae.newLevel; ++i) targets.push_back(1.0f);
  targets.push_back(lae.newFullExp != 0 ? static_cast<float>(lae.newExp) / static_cast<float>(lae.newFullExp) : 0.0f);
  return targets;
}
