/*
 * One request fetches another player's rooms and garments; its reply either shows a toast or opens
 * the house scene with both lists.
 */
#include "dollhouse/rules/HouseVisits.h"

#include "api/ReqDollHouse.h"
#include "core/GlobalManager.h"
#include "model/DollHouseRecords.h"
#include "model/ItemRecords.h"
#include "model/SocialRecords.h"
#include "net/RemoteContext.h"

void HouseVisits::Visit(int64_t playerId, Ptr<PlayerFriendInfo> friend_) {
  // A caller without a friend record gets one that carries just the player id, so the scene
  // receives a non-null friend.
  if (!friend_) {
    friend_ = MakePtr<PlayerFriendInfo>();
    friend_->playerId = playerId;
  }
  ReqDollHouse req;
  req.SetContext(SimpleContext::GetDefault());
  req.QueryOthersHouses(
      [friend_](std::vector<Ptr<DollHouse>> rooms, std::vector<Ptr<PlayerRoleGarment>> garments) {
        if (rooms.empty() || !rooms.front()) {
          if (GlobalManager::openers.toast) GlobalManager::openers.toast(kNoHouse);
          return;
        }
        GlobalManager::GoToDollHouse(std::move(rooms), std::move(garments), friend_, false);
      },
      playerId);
}
