// What the hall asks of the social and wardrobe services on entering: the player's shield list and the garments
// on sale. The sandbox keeps no shield list and sells no garments, so both answers are empty lists.
#include "api/RemoteCodec.h"
#include "api/ReqRoleGarment.h"
#include "api/ReqVymChat.h"
#include "model/AllRecords.h"
#include "model/ShopRecords.h"
#include "model/SuperPvpRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"

void AddSocialHandlers(GameCalls& calls) {
  calls.On(ReqVymChat::kQueryShieldPlayers, [](SandboxCall&) { return std::vector<Ptr<SuperPlayerInfo>>{}; });
  calls.On(ReqRoleGarment::kQuerayMallGarment, [](SandboxCall&) { return std::vector<Ptr<RoleGarmentMallConf>>{}; });
}
