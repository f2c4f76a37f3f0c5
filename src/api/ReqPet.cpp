/*
 * Forwards the pet calls to Send and leaves the result to the callback. DiamondSearch, Search and
 * Show share one callback type, so the same handler can take the PetPlace from whichever of them
 * was called.
 */
#include "api/ReqPet.h"

#include "api/RemoteCodec.h"
#include "model/HeroRecords.h"

void ReqPet::DiamondSearch(Callback<Ptr<PetPlace>> callback) { Send(kDiamondSearch, std::move(callback)); }
void ReqPet::QueryGateInfo(Callback<Ptr<PlaceInfo>> callback, int32_t gateId) {
  Send(kQueryGateInfo, std::move(callback), gateId);
}
// The ids go out in the order of the vector; nothing sorts them or removes duplicates.
void ReqPet::SaveBattleArray(Callback<bool> callback, const std::vector<int32_t>& petIds) {
  Send(kSaveBattleArray, std::move(callback), petIds);
}
void ReqPet::Search(Callback<Ptr<PetPlace>> callback) { Send(kSearch, std::move(callback)); }
void ReqPet::Show(Callback<Ptr<PetPlace>> callback) { Send(kShow, std::move(callback)); }

void ReqPet::Declare(Declarations& out) { out.Add(kDiamondSearch, kQueryGateInfo, kSaveBattleArray, kSearch, kShow); }
