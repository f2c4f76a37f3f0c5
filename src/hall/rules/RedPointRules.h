// The red-point rules of the session: merging the server's red-point records into the session's flags, deriving
// the activity flags from the activity data, and the invitation and season-pass flags from their replies. The login
// flow, the network session's pushes and the hall call them; feature screens clear their own flags.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Ptr.h"

class AwardPack;
class PermitAwardInfo;
class PlayerExtra;
class PlayerInvitation;
class PlayerPermit;
class RedPoint;
class RedPointInfo;

namespace RedPointRules {

inline constexpr int32_t kInvitationGroups = 5;
inline constexpr int32_t kPacksPerGroup = 5;

// The session's flags.
RedPoint& Flags();

// Takes the record's 0 and 1 into flags that are 0; 2 holds, and a set flag is never cleared here. Then the
// activity flags. A missing record does nothing.
void SetRedPointData(const Ptr<RedPointInfo>& info);
void SetRedPointData(RedPoint& flags, const RedPointInfo& info);
// Clears the server-driven flags; the chat, invitation and a few feature flags keep their values.
void ResetRedPointData();
void ResetRedPointData(RedPoint& flags);

// The activity with that id is in the player's list and active.
bool ActivityOpen(int32_t id);
bool ActivityOpen(const PlayerExtra& extra, int32_t id);
// Derives the activity flags from the player's activity data; sets flags, clears only the two recharge ones.
void SetActivityRedPoint();
void SetActivityRedPoint(RedPoint& flags, const PlayerExtra& extra, int32_t playerLevel, int64_t playerId);

// Asks the server for the invitation data and sets the five invitation flags from the reply.
void SetShareRedPoint();
void ApplyInvitations(RedPoint& flags, const std::vector<int32_t>& claimed,
                      const std::vector<Ptr<PlayerInvitation>>& invited, const std::vector<Ptr<AwardPack>>& packs);
// The season pass's awards: claimable free or (bought) paid awards, else petals to exchange.
void SetPassportRedPoint(RedPoint& flags, const PlayerPermit& playerPermits,
                         const std::vector<Ptr<PermitAwardInfo>>& top, const std::vector<Ptr<PermitAwardInfo>>& bottom);

}  // namespace RedPointRules
