// The friend panel's orders: friends calling for help first, then by charm; for an invitation, those not yet
// invited first. Equal keys keep the server's order.
#pragma once
#include <vector>

#include "engine/base/Ptr.h"

class PlayerFriendInfo;

namespace FriendHouseRules {

inline constexpr int64_t kGuidePlayerId = 19;

std::vector<Ptr<PlayerFriendInfo>> BySosAndCharm(std::vector<Ptr<PlayerFriendInfo>> list);
std::vector<Ptr<PlayerFriendInfo>> ByInviteStatus(std::vector<Ptr<PlayerFriendInfo>> list);
// The guide's scripted house, always the first row.
Ptr<PlayerFriendInfo> CreateGMData();
// Whether a page's rows need friends not loaded yet: `loaded` of `total`, page `page` of `perPage` rows.
bool NeedsNextPage(int loaded, int total, int page, int perPage);

}  // namespace FriendHouseRules
