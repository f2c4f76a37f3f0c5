/*
 * Prepares the friend panel's rows: two orders, the guide's own row and the paging test. Both
 * orders work on their own copy of the list and drop null entries first, because the comparators
 * dereference both sides.
 */
#include "dollhouse/friends/FriendHouseRules.h"

#include <algorithm>

#include "engine/base/Sort.h"
#include "model/SocialRecords.h"

namespace FriendHouseRules {

std::vector<Ptr<PlayerFriendInfo>> BySosAndCharm(std::vector<Ptr<PlayerFriendInfo>> list) {
  std::erase(list, nullptr);
  StableSort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    if (a->sosStatus != b->sosStatus) return a->sosStatus > b->sosStatus;
    return a->faceTotal > b->faceTotal;
  });
  return list;
}

std::vector<Ptr<PlayerFriendInfo>> ByInviteStatus(std::vector<Ptr<PlayerFriendInfo>> list) {
  std::erase(list, nullptr);
  StableSort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->inviteStatus > b->inviteStatus; });
  return list;
}

Ptr<PlayerFriendInfo> CreateGMData() {
  auto gm = MakePtr<PlayerFriendInfo>();
  gm->playerId = kGuidePlayerId;
  gm->name = "GM姐姐";
  gm->faceTotal = 3568;
  gm->faceLevel = 150;
  gm->sex = 0;
  gm->head = 19;
  return gm;
}

// Pages count from 0: with 10 rows a page, page 1 reaches up to 20 friends, so 15 loaded of 40
// gives true, 20 loaded gives false.
bool NeedsNextPage(int loaded, int total, int page, int perPage) {
  return loaded < total && loaded < perPage * page + perPage;
}

}  // namespace FriendHouseRules
