// The main hall: the invitation awards and the day's share counters. The stand-in answers
// from the player's state.
#include "api/ReqDailyInviteInfo.h"
#include "api/ReqInvitationCode.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/SocialRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/PlayerRules.h"

namespace {
constexpr int32_t kDayGold = 5000;
// The invitation awards: five groups of five packs; a pack's id ends in the number of invited players it asks.
constexpr int32_t kInvitationGroups = 5;
constexpr int32_t kInvitationPacks = 5;
}  // namespace

void AddHallHandlers(GameCalls& calls) {
  calls.On(ReqDailyInviteInfo::kGetUserDailyInviteInfo, [](SandboxCall& c) {
    c.player();
    return MakePtr<DailyInviteInfo>();
  });
  // Nobody has been invited yet, so no invitation award can be claimed.
  calls.On(ReqInvitationCode::kQueryAccountInvitationInfo, [](SandboxCall& c) {
    c.player();
    std::vector<Ptr<AwardPack>> packs;
    for (int32_t g = 1; g <= kInvitationGroups; ++g)
      for (int32_t k = 1; k <= kInvitationPacks; ++k) {
        auto pack = MakePtr<AwardPack>();
        pack->id = g * 100 + k;
        pack->awards.push_back(MakeAward(Award::TYPE_GOLD, 0, kDayGold));
        packs.push_back(pack);
      }
    return std::make_tuple(std::vector<int32_t>{}, std::vector<Ptr<PlayerInvitation>>{}, packs);
  });
}
