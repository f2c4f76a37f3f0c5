/*
 * Forwards the timed run calls to Send. A run is addressed by gateId and then mode, both int32_t,
 * so gate 5 in mode 1 must go out as 5, 1; swapping them would still compile.
 */
#include "api/ReqFarm.h"

#include "api/RemoteCodec.h"
#include "model/DollHouseRecords.h"
#include "model/ItemRecords.h"

void ReqFarm::ForceEnd(Callback<bool> callback, int32_t gateId, int32_t mode) {
  Send(kForceEnd, std::move(callback), gateId, mode);
}
void ReqFarm::Query(Callback<Ptr<Farm>, std::vector<Ptr<Award>>> callback, int32_t gateId, int32_t mode) {
  Send(kQuery, std::move(callback), gateId, mode);
}
void ReqFarm::QueryAll(Callback<Ptr<Farm>> callback) { Send(kQueryAll, std::move(callback)); }
void ReqFarm::Start(Callback<Ptr<Farm>> callback, int32_t gateId, int32_t mode, const std::vector<int32_t>& roleIds,
                    const std::vector<int32_t>& gemIds) {
  // roleIds and gemIds have the same type, so their order here is the only thing that keeps roles
  // and gems apart.
  Send(kStart, std::move(callback), gateId, mode, roleIds, gemIds);
}

void ReqFarm::Declare(Declarations& out) { out.Add(kForceEnd, kQuery, kQueryAll, kStart); }
