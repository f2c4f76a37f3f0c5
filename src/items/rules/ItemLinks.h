// The roads from the item screens to screens that other features own, as navigator keys and the arguments those
// keys take. A key nobody registered yet answers with the navigator's "not yet" toast.
#pragma once
#include <cstdint>
#include <functional>

#include "engine/base/Ptr.h"

class PetAward;
class RoleGarmentConf;

namespace ItemLinks {

// The acquisition reveal of a hero, a furniture piece, a pet or a garment (argument `RevealOpen`).
inline constexpr const char* kReveal = "GETSINGLEROLE";
// The house purchase and upgrade screen after a house card (argument `bool`: opened by a card).
inline constexpr const char* kBuyDollHouse = "BUYDOLLHOUSE";
// The loudspeaker message input (argument `std::function<void()>`: its back action).
inline constexpr const char* kLoudspeaker = "LOUDSPEAKER";
// Whether the hero detail screen is the current screen, and the reopening of its grade tab when the activity
// center is left (filled by the heroes' owner).
inline std::function<bool()> heroDetailIsCurrent;
inline std::function<void()> reopenHeroGradeTab;

// The limited-time gift screen (argument: its package type) and its package type of a hero upgrade.
inline constexpr const char* kLimitOffer = "LIMITOFFER";
inline constexpr int kRoleUpgradeOffer = 1;
// Whether a limited-time offer waits to be shown; the owner of the offers fills it and clears its flag when shown.
inline std::function<bool()> limitOfferWaiting;
// Whether the screen below the top one is the single-furniture info screen and no house scene is loaded.
inline std::function<bool()> belowIsFurnitureInfo;

// Screens of later features that the where-to-get pop-up's rows lead to.
inline constexpr const char* kExperienceBattle = "EXPERIENCEBATTLE";  // argument: the challenge row
inline constexpr const char* kStarPve = "STARPVE";
inline constexpr const char* kArena = "ARENA";
inline constexpr const char* kSuperArena = "SUPERARENA";
inline constexpr const char* kLeagueTerritory = "LEAGUETERRITORY";
// Whether the hero showcase is open; leaves the league beast screen when it is open (true: left, go no further).
inline std::function<bool()> heroShowcaseOpen;
inline std::function<bool()> leaveLeagueBeast;

enum class RevealType { ROLE = 0, FITMENT = 1, PET = 2, GOTROLE = 3 };

struct RevealOpen {
  int32_t roleId = 0;
  RevealType type = RevealType::ROLE;
  Ptr<PetAward> petAward;
  Ptr<RoleGarmentConf> roleConf;
  std::function<void()> callBack;
  bool isEnable = true;
  bool asWindow = true;  // over the current screen; false opens it as the next screen
};

// The compounding screen on a category and recipe (argument of the compound key).
struct CompoundOpen {
  int32_t type = 0;
  int32_t itemId = 0;
  bool isDefalut = true;
};

}  // namespace ItemLinks
