// What the end screens of a fight ask of features that sit beside the battle: the team level-up pop-up, the newbie
// guide's steps and overlay, the friend-help dialog of the campaign, the acquisition reveal of a new pet and the
// rewarded advert. `app/` fills them; a hook left empty answers as a finished guide and a build without that
// feature would (no pop-up, no help: the next fight starts without a friend, no advert).
#pragma once
#include <cstdint>
#include <functional>

#include "engine/base/Ptr.h"

class CallPolicy;
class Component;
class PetAward;
class Player;

namespace BattleEndLinks {

// The level-up pop-up from `old` to `now`; `shown` runs once its panel is up.
inline std::function<void(Ptr<Player> old, Ptr<Player> now, std::function<void()> shown)> showTeamLevelUp;
// Whether the newbie guide is over (the level-up check waits for it).
inline std::function<bool()> guideOver;
// The guide's first twenty big steps, whose next gates 8 to 10 use the scripted help dialog.
inline std::function<bool()> isNewGuideHelpBattle;
// Starts the guide state at a step (a pending feature guide).
inline std::function<void(int32_t bigStep, int32_t smallStep)> startGuideAt;
// The victory screen registers itself with the open guide overlay, so that the guide's steps can press its buttons.
inline std::function<void(Component* victoryView)> registerVictoryView;
// The campaign's friend-help dialog; `chosen` gets the helping friend's player id (0: none).
inline std::function<void(std::function<void(int64_t)> chosen)> showHelpBattle;
inline std::function<void(int32_t nextGateId, std::function<void(int64_t)> chosen)> showGuiderHelpBattle;
// The policy of the next gate's start once the friend-help dialog was asked: a refused or lost start closes the
// dialog, whose buttons would only ask again. Empty: the shared default policy.
inline std::function<Ptr<CallPolicy>()> helpStartPolicy;
// The acquisition reveal of a newly won pet, as a window.
inline std::function<void(Ptr<PetAward> award)> showPetReveal;
// Plays the rewarded advert of a type; the advert service claims and shows its reward.
inline std::function<void(int32_t adType)> playAd;
// The battle dialogue registers with the open guide overlay, whose clicks go through to it when `letThrough`.
inline std::function<void(Component* dialogueView, bool letThrough)> guideDialogue;
// The guide's first battle was reported: its first-reply flag is set and the overlay closes.
inline std::function<void()> firstBattleReported;
// The acquisition reveal of a hero (the guide's first battle ends on role 3010), as a window.
inline std::function<void(int32_t roleId, bool isEnable)> showRoleReveal;
// How many next gates the victory screen has started since the gate screen last counted (the gate screen reads it).
inline int32_t addGateId = 0;

}  // namespace BattleEndLinks
