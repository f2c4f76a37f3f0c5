/*
 * Forwards the card stage calls to Send and hands the replies to the callback. Most replies carry
 * a PlayerStar, which gives the caller the stage state along with the result; Help and StartFight
 * do not. Nothing is cached here between calls.
 */
#include "api/ReqPlayerStar.h"

#include "api/RemoteCodec.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/StageRecords.h"

void ReqPlayerStar::Help(Callback<std::vector<Ptr<OtherPlayer>>> callback) { Send(kHelp, std::move(callback)); }
// Takes no card index, unlike Open, yet has the same callback type, so the handler of a normal
// opening can be used for it too.
void ReqPlayerStar::NewbieGuideOpenBattle(Callback<Ptr<PlayerStar>, std::vector<Ptr<Award>>> callback) {
  Send(kNewbieGuideOpenBattle, std::move(callback));
}
void ReqPlayerStar::NewbieGuideOpenLucky(Callback<Ptr<PlayerStar>, std::vector<Ptr<Award>>> callback) {
  Send(kNewbieGuideOpenLucky, std::move(callback));
}
void ReqPlayerStar::NextFight(Callback<Ptr<PlayerStar>, Ptr<BattleField>> callback, int64_t progressId, int32_t petId) {
  Send(kNextFight, std::move(callback), progressId, petId);
}
void ReqPlayerStar::Open(Callback<Ptr<PlayerStar>, std::vector<Ptr<Award>>> callback, int32_t cardIndex,
                         int32_t stunt) {
  Send(kOpen, std::move(callback), cardIndex, stunt);
}
void ReqPlayerStar::Query(Callback<Ptr<PlayerStar>> callback) { Send(kQuery, std::move(callback)); }
void ReqPlayerStar::Reset(Callback<Ptr<PlayerStar>> callback) { Send(kReset, std::move(callback)); }
// The callback gets the battle record and a list of pets but no PlayerStar.
void ReqPlayerStar::StartFight(Callback<Ptr<BattlePosInfo>, std::vector<Ptr<PlayerPet>>> callback, int32_t cardIndex,
                               int64_t helpPlayerId, bool isDouble) {
  Send(kStartFight, std::move(callback), cardIndex, helpPlayerId, isDouble);
}

void ReqPlayerStar::Declare(Declarations& out) {
  out.Add(kHelp, kNewbieGuideOpenBattle, kNewbieGuideOpenLucky, kNextFight, kOpen, kQuery, kReset, kStartFight);
}
