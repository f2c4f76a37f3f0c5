// The main hall's decisions as plain functions over plain state, so that the screen only applies them: the pop-up
// queue, the function unlocks and their buttons, the energy count-down, the quiz window, the bar slide, the
// seven-day teaser and the level-up pop-up's rows.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/UserInstance.h"
#include "engine/base/Ptr.h"

class OpenLevelDefine;

namespace FunctionUnlocks {
inline constexpr int32_t kExtraRowId = 220;
// The session's list (`UserInstance::funcBtnList`), made at login; empty until then and after logout.
std::vector<FunctionBtn>& List();
// One entry per unlock row of level 1 to 20, then the row with id 220; functions already open count as shown.
std::vector<FunctionBtn> Build(const std::vector<Ptr<OpenLevelDefine>>& rows, int32_t playerLevel);
// The hall button that shows a function, empty when it has none.
std::string ButtonOf(const std::string& iconName);

// One unlock pass: the buttons to show and the entries that play the unlock effect, in list order.
struct Pass {
  std::vector<std::string> shown;
  std::vector<FunctionBtn> unlocked;
};
Pass Check(std::vector<FunctionBtn>& list, int32_t playerLevel);
// The flight of the unlock effect starts this high above its button's bar.
int32_t FlightStartY(const std::string& iconName);
}  // namespace FunctionUnlocks

namespace PopupQueue {
inline constexpr const char* kReBackAward = "ReBackAward";
inline constexpr const char* kPromotion = "Promotion";
inline constexpr const char* kActivity = "Activity";
inline constexpr const char* kActivityCenter = "ActivityCenter";
std::vector<std::string> Initial();

enum class Action { None, QueryReturnReward, Promotion, Activity, ActivityCenter };

// What the queue reads of the session and the device.
struct Inputs {
  bool inGuide = false;
  int32_t level = 0;
  int32_t returnBackType = 0;
  bool promotionActive = false;
  std::string promotionDate, today;
  // Whether a screen is there to open for each pop-up; a pop-up without one is passed over.
  bool canQueryReturn = true, canPromote = true, canShowActivity = true, canShowActivityCenter = true;
};
// The session's flags that the queue sets.
struct Flags {
  bool isShowReturnReward = false, isShowPromotion = false, isShowActivity = false, isShowActivityCenter = false;
};

// Handles the first key of the queue: at most one pop-up opens. A key that is not due keeps its place and the keys
// behind it wait; a due key whose screen is missing leaves the queue and opens nothing.
Action Next(std::vector<std::string>& queue, Flags& flags, const Inputs& in);
void Remove(std::vector<std::string>& queue, const std::string& key, bool isRemove);
}  // namespace PopupQueue

namespace HallRules {
inline constexpr int32_t kEnergyShownCap = 200;
inline constexpr int32_t kEnergyRetrySeconds = 150;
inline constexpr int32_t kRefreshStepSeconds = 2;
inline constexpr float kBarSlideSeconds = 0.35f;

// "12.35万 / 200".
std::string EnergyText(int64_t energy);
// One step of the energy count-down: true when the recovery request is due (lastTime is raised by 150), else
// lastTime falls by 2.
bool EnergyStep(int64_t& lastTime);
// The seconds to the next recovery from the player's record.
int64_t EnergyCountdown(int64_t lastEnergyRecoverTimeMs, int64_t engeryRecoverSeconds, int64_t serverTimeMs);
// Strictly inside the quiz's daily window; the dates do not count.
bool InQuizWindow(TimeSpan now, TimeSpan start, TimeSpan end);
// The bars' share of the way at time t of the slide.
float SlideShare(float t);

// The seven-day teaser: shown while fewer than seven days are claimed.
struct Teaser {
  bool shown = false;
  bool claimable = false;  // "Click to receive" with a red point, else "Tomorrow"
  int32_t pack = 0;        // the pack whose first award shows
};
Teaser SevenDayTeaser(int32_t status, int32_t dayMax);
enum class AwardLook { RoleHead, PetHead, Item };
AwardLook TeaserLook(int32_t itemId, int32_t awardType);
int32_t TeaserRole(int32_t itemId);
// The top bar's seven-day teaser is offered unless the seven-day activity is present and off, or all are claimed.
bool OffersSevenDays(bool sevenDaysPresent, bool sevenDaysActive, int32_t status);
}  // namespace HallRules

namespace TeamLevelUpRules {
inline constexpr int32_t kFirstShownId = 110;
inline constexpr int32_t kEnergyPerLevel = 100;
inline constexpr size_t kMaxRows = 3;
// The features shown after a rise to `newLevel`, by level, equal levels in table order.
std::vector<Ptr<OpenLevelDefine>> Items(const std::vector<Ptr<OpenLevelDefine>>& rows, int32_t newLevel);
// By level, equal levels keeping their order.
void SortList(std::vector<Ptr<OpenLevelDefine>>& item);
struct Layout {
  int32_t bgPanelHeight, gridY, funcPanelY;
};
Layout LayoutFor(size_t features);
int32_t EnergyBefore(int32_t oldLevel, int32_t newLevel, int32_t newEnergy);
// "12级开启", or "家族3级开启" for the league.
std::string OpenLevelText(const OpenLevelDefine& row);
}  // namespace TeamLevelUpRules
