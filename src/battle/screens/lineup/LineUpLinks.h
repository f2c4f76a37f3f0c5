// What the line-up editors need of the screens above them: the guide overlay, the hall's 3D team and the
// windows of other features. `app/` fills these; an empty one does nothing, and the navigator keys below show
// "敬请期待" until a feature registers them.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ptr.h"

class Component;
class PlayerRole;

namespace LineUpLinks {

// Navigator keys of the windows the editors open. Their arguments: the hero information takes
// `RoleInfoArgs`, the bonds window the working line-up (`std::vector<int32_t>`), the pet information and the
// collection book an `int32_t` (the pet id, the book's type); the profile on its line-up beauty panel nothing.
inline constexpr const char* kRoleInfo = "SINGLEROLEINFO";
inline constexpr const char* kBonds = "LUCKYCHANCE";
inline constexpr const char* kLeagueMagical = "LEAGUEMAGICALPOWER";
inline constexpr const char* kPetInfo = "SINGLEPETINFO";
inline constexpr const char* kHandBook = "HANDBOOK";
inline constexpr const char* kTeamFace = "TEAMFACE";
// The squad chooser, opened with a `std::map<std::string, std::any>` naming the fight: "executeType" (int32_t),
// "gateId" (int32_t), "common" (bool), "pvpRecordId" (int32_t).
inline constexpr const char* kChooseRole = "CHOOSEROLE";

// The hero information: the hero, and whose bonuses its figures show: 1 none (the hero's own attributes), 0 the
// saved attack line-up, 2 the defence line-up, 3 the line-up in `rIds`.
struct RoleInfoArgs {
  static constexpr int32_t kOwnFigures = 1, kTeamInRIds = 3;
  int32_t roleId = 0;
  int32_t roleType = kOwnFigures;
  std::vector<int32_t> rIds;
  bool isOtherPlayer = false;
  // The heroes whose attributes it shows: the player's own.
  std::vector<Ptr<PlayerRole>> palyerRoleList;
};

// The guide overlay.
struct Guide {
  std::function<int32_t()> bigStep, smallStep;
  std::function<bool()> open, shown;
  // Opens the overlay for a feature lesson's screen, which stays the player's own in the guide's first phase.
  std::function<bool()> openForFeature;
  std::function<void()> executeNext, clickFinger, close;
  // Lets touches pass through the overlay (its finger and background stop catching them).
  std::function<void()> passTouches;
  std::function<void(bool shown)> showFinger;
  std::function<void(Component* view)> registerPreFight, registerPetPreFight;
  // Starts the sub-guide of a module at the player's saved step.
  std::function<void(int32_t module)> checkSubGuide;
  // A feature's lesson: true when it runs, or starts now because it is due (its feature open, nothing else taught).
  std::function<bool(int32_t module)> beginLesson;
};
inline Guide guide;

// The hall's 3D team loads the saved line-up again.
inline std::function<void()> reloadHallTeam;

// Whether the player's function button of this icon name is shown (the defence line-up waits for "compound").
// Unset: every function counts as shown.
inline std::function<bool(const std::string& iconName)> functionShown;

}  // namespace LineUpLinks
