// The campaign's shared vocabulary: how a gate id encodes season, chapter and place; where the player's stars,
// tries and resets live; how many sweeps a gate allows; the elite reset offer; and the jump from another screen
// straight onto a gate. Nothing here talks to the server.
//
//   ChapterHelper::GateLabel(110)              // "2-1-10"
//   ChapterHelper::FindMaxWipeTime(gateId, true) // a sweep count, or -2 (no energy), -3 (no elite tries)
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"

class Button;
class GateDefine;
class PlaceInfo;
class LeagueMonsterBase;
class LeagueMonsterConfig;
class RoleBase;
class RoleConfig;
class Node;
class SectionInfo;

namespace ChapterHelper {

inline constexpr int32_t kGatesPerChapter = 10, kChaptersPerSeason = 10, kGatesPerSeason = 100;
inline constexpr int32_t kNoEnergy = -2, kNoEliteTries = -3;
inline constexpr int32_t kMostSweeps = 10;

constexpr int32_t Season(int32_t gateId) { return (gateId - 1) / kGatesPerSeason + 1; }
constexpr int32_t Chapter(int32_t gateId) { return (gateId - 1) % kGatesPerSeason / kGatesPerChapter + 1; }
constexpr int32_t GateInChapter(int32_t gateId) {
  return gateId % kGatesPerChapter == 0 ? kGatesPerChapter : gateId % kGatesPerChapter;
}
// Season, chapter and gate joined by "-".
std::string GateLabel(int32_t gateId);

bool IsFightCurGate(int32_t gateId);
int32_t FindNormalGateStar(int32_t gateId);
// The gate's progress entry, or a zeroed one for a gate never fought.
Ptr<SectionInfo> FindSectionInfo(int32_t gateId);
int32_t FindGateStar(int32_t gateId, bool isElite);
int32_t FindGateTryTime(int32_t gateId);
int32_t GetEliteCopyResetTimes(int32_t gateId);
// How many sweeps the energy (and for elite the day's tries) allow, at most 10; or -2 / -3.
int32_t FindMaxWipeTime(int32_t gateId, bool isElite);
Ptr<GateDefine> GetSingleGateDefine(int32_t gateId);
// A copy of the chapter's rows in gate order; empty for a chapter absent from the table.
std::vector<Ptr<GateDefine>> GetSingleSectionDefine(int32_t season, int32_t chapter);
// The star boxes of a chapter already received in one mode (0 to 3).
int32_t BoxStage(int32_t season, int32_t chapter, bool isElite);

// What the gate screen is opened with when another screen jumps onto a gate.
struct GateJump {
  bool isElite = false;
  int32_t ChapterId = 0;  // the chapter within the season
  int32_t curSeason = 0;
  int32_t gatteId = 0;
  bool isGoto = true;
  bool canTurnBack = true;
};
// A gate opened in pet-capture mode, on the one gate where a pet was found (the pet radar's found pets).
struct PetGateJump {
  int32_t ChapterId = 0;  // the chapter within the season
  int32_t curSeason = 0;
  int32_t petId = 0;
  int32_t gatteId = 0;
  int32_t petGateId = 0;
  Ptr<PlaceInfo> placeInfo;  // the guide's scripted pet; none otherwise
};
// The navigator key under which the gate screen registers its opener; the argument is a `GateJump` or a
// `PetGateJump`.
inline constexpr const char* kGateSelectKey = "GATESELECT";
// Opens the gate screen on a gate. A gate beyond the next to clear is refused with a toast; so is, with a log
// line, a gate the table lacks. True only when the gate screen opened.
bool GotoFB(int32_t gateId, bool isElite);

// The dialog that offers one more elite reset for diamonds (running `reset` on confirmation), or a VIP upgrade
// once the day's resets are spent.
void ResetEliteTimesOrUpgradeVip(int32_t gateId, std::function<void()> reset);

void ChangeButtonSprite(Button& button, const std::string& spriteName);
int32_t ShowRoleCardId(int32_t roleId);
// base / 10000 × rate in single precision, truncated toward zero.
int32_t calRateValue(int32_t base, int32_t rate);
int64_t calRateValue(int64_t base, int32_t rate);
Ptr<LeagueMonsterBase> showMonsterBase(int32_t rebirth, int32_t level, const LeagueMonsterConfig& config);
// A hero's attributes at a grade and level: the first base row of both, scaled by the role's rates the same way.
Ptr<RoleBase> ShowRoleBase(int32_t rebirth, int32_t level, const RoleConfig& config);

}  // namespace ChapterHelper

// The campaign's red dots. Only the energy dot of the hall's campaign button is ever lit; the chapter, season and
// box dots answer false.
class GateCommData {
 public:
  static constexpr int32_t kEnergyDotAbove = 5;
  static constexpr int32_t kBoxStars[3] = {9, 21, 30};

  std::map<int32_t, std::map<int32_t, std::map<int32_t, int32_t>>> redDotDic;

  void GetRedDotData() {}
  bool GetCurChapterRedDotState(int32_t, int32_t, bool) const { return false; }
  bool GetCurChapterRedDotStateSingle(int32_t, int32_t, bool) const { return false; }
  bool GetRedDotCurException(int32_t, int32_t, bool) const { return false; }
  bool GetRedDotExceptBySection(int32_t, int32_t) const { return false; }
  // Whether the chapter's next star box is due with these stars.
  bool CanGetReward(int32_t season, int32_t chapter, int32_t stars, bool isElite) const;
  // Hides the object's child "Sprite_redDot", whatever the state.
  void SetTransformRedDotState(Node& object, bool state) const;
  bool GetCopyRedDot() const;
};

namespace GlobalManager {
// Made on first use and kept for the life of the process.
GateCommData& gateInstance();
}  // namespace GlobalManager
