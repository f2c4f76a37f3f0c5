#include "app/DollHouseLinks.h"

#include "app/DriveHooks.h"
#include "dollhouse/rules/HouseVisits.h"
#include "engine/host/Settings.h"

namespace {
// The player whose house the scripted player visits, as the journey sets it.
constexpr const char* kVisitSetting = "drive.visitPlayer";
}  // namespace

void LinkDollHouse() {
  DriveHooks::Get().openers["FriendDollHouse"] = [] {
    HouseVisits::Visit(static_cast<int64_t>(Settings::GetInt(kVisitSetting, 0)), nullptr);
  };
}
