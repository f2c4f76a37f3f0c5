// What the campaign asks of the features around it: the newbie guide (its step, its overlay), the battle (taking
// a started fight over, the result screens' auto-continue) and the chained fights of the victory screen. The app
// fills the slots; an empty one answers as for a player who finished the guide and a build without a battle.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"

class Award;

class BattlePosInfo;
class Component;

namespace StageGuide {

struct Slots {
  std::function<int32_t()> bigStep;    // -1 outside the guide
  std::function<int32_t()> smallStep;  // -1 outside the guide
  // Opens the overlay for the current step; false when the player is not in the guide or no step matches.
  std::function<bool()> open;
  std::function<bool()> overlayExists;
  // Puts a shown overlay back over a pop-up that opened under it.
  std::function<void()> raiseOverlay;
  std::function<void()> executeNext;
  // Sets the guide to a step, and whether the guide's table has a row for one.
  std::function<void(int32_t big, int32_t small)> init;
  // Places the guide at a step as a login resumes it (at its row, or its lesson's resume row), the overlay on
  // that row.
  std::function<void(int32_t big, int32_t small)> resume;
  std::function<bool(int32_t big, int32_t small)> hasStep;
  // Tells the guide which screen its campaign steps drive ("gateView", "chapterView", "transView").
  std::function<void(const std::string& role, Component* screen)> registerScreen;
  // A feature's lesson: true when it runs, or starts now because it is due (its feature open, nothing else taught).
  std::function<bool(int32_t module)> beginLesson;
};
inline Slots slots;

inline int32_t BigStep() { return slots.bigStep ? slots.bigStep() : -1; }
inline int32_t SmallStep() { return slots.smallStep ? slots.smallStep() : -1; }
inline bool IsStep(int32_t big, int32_t small) { return BigStep() == big && SmallStep() == small; }
// The guide's help-battle phase: inside the guide and below big step 20.
inline bool IsNewGuideHelpBattle() { return BigStep() >= 0 && BigStep() < 20; }
inline bool Open() { return slots.open && slots.open(); }
inline void Resume(int32_t big, int32_t small) {
  if (slots.resume) slots.resume(big, small);
}
inline bool OverlayExists() { return slots.overlayExists && slots.overlayExists(); }
inline void RaiseOverlay() {
  if (slots.raiseOverlay) slots.raiseOverlay();
}
inline void ExecuteNext() {
  if (slots.executeNext) slots.executeNext();
}
inline bool BeginLesson(int32_t module) { return slots.beginLesson && slots.beginLesson(module); }
// The screen that hosts a lesson's first rows: the lesson starts when due and its overlay opens.
inline bool OpenLesson(int32_t module) {
  if (!BeginLesson(module)) return false;
  return OverlayExists() || Open();
}
inline void Register(const std::string& role, Component* screen) {
  if (slots.registerScreen) slots.registerScreen(role, screen);
}

}  // namespace StageGuide

namespace StageBattle {

// Battle types of the campaign and the side stages.
inline constexpr int32_t kPveWar = 2, kPveChallenge = 7, kPveStarPve = 8;

struct Slots {
  // Stores the line-ups, the gate and the mode (or level or card index) for the battle and starts its loading.
  std::function<void(Ptr<BattlePosInfo> posInfo, int32_t gateId, int32_t model, int32_t battleType)> start;
  // Opens the choice of heroes before a fight of another kind (5: an item's drop gate), for a gate and mode;
  // false when no such screen is built.
  std::function<bool(int32_t executeType, int32_t gateId, bool common)> chooseRoles;
  // Hands over (and clears) the count of next gates the victory screen started since it was last taken.
  std::function<int32_t()> takeChainedGates;
  // The result screens' auto-continue toggle.
  std::function<bool()> autoClick;
  std::function<void(bool)> setAutoClick;
};
inline Slots slots;

inline bool AutoClick() { return slots.autoClick && slots.autoClick(); }

// The navigator key of the list of gates that drop an item; the argument is a `GateLootArgs`.
inline constexpr const char* kGateLootKey = "GATELOOT";

// How many times the victory screen chained into the next gate since the gate screen last came back; the victory
// screen adds one per chained fight and the gate screen's return reads and clears it.
inline int32_t addGateId = 0;

}  // namespace StageBattle

// What other features reach of the open gate screen: the failure handling of spent elite tries, and the rewarded
// adverts that pay for a sweep (type 8) or a chapter's star box (type 12). The gate screen fills them while it
// is open; empty ones answer that it is not.
namespace StageScreens {
inline std::function<bool()> gateIsOpen;
inline std::function<bool()> gateIsCurrent;
inline std::function<void(int32_t gateId)> resetEliteTime;
inline std::function<void(int32_t recordId)> advertSweep;
inline std::function<void()> advertBox;
// The item's details with the places it comes from (the bag's where-to-get pop-up); the app fills it.
inline std::function<void(int32_t itemId)> showWhereToGet;
// The advert award of a boss gate: its awards, the hero who offers them, the offer's text, elite or normal, and
// the gate; the advert features fill it. Empty: no offer.
inline std::function<void(std::vector<Ptr<Award>> awards, int32_t roleId, const std::string& content, bool isElite,
                          int32_t gateId)>
    offerBossAdvert;
inline bool GateIsCurrent() { return gateIsCurrent && gateIsCurrent(); }
}  // namespace StageScreens
