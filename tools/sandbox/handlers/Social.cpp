// What the hall asks of the social service on entering: the player's shield list. The sandbox keeps no shield
// list, so the answer is an empty list. (The garments on sale are the wardrobe's, in GrowthTabs.cpp.)
#include "api/RemoteCodec.h"
#include "api/ReqVymChat.h"
#include "model/AllRecords.h"
#include "model/ShopRecords.h"
#include "model/SuperPvpRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"

void AddSocialHandlers(GameCalls& calls) {
  calls.On(ReqVymChat::kQueryShieldPlayers, [](SandboxCall&) { return std::vector<Ptr<SuperPlayerInfo>>{}; });
}
