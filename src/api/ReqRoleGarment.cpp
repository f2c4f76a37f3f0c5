/*
 * Sends the garment requests: the shop list, the owned list and the dressing of a hero. The two
 * lists need no arguments.
 */
#include "api/ReqRoleGarment.h"

#include "api/RemoteCodec.h"
#include "model/ItemRecords.h"
#include "model/ShopRecords.h"

// The reply is a list of RoleGarment, as in QueryAll, so one callback type can serve both.
void ReqRoleGarment::Dressing(Callback<std::vector<Ptr<RoleGarment>>> callback, int32_t roleId, int32_t garmentId) {
  Send(kDressing, std::move(callback), roleId, garmentId);
}
void ReqRoleGarment::QuerayMallGarment(Callback<std::vector<Ptr<RoleGarmentMallConf>>> callback) {
  Send(kQuerayMallGarment, std::move(callback));
}
void ReqRoleGarment::QueryAll(Callback<std::vector<Ptr<RoleGarment>>> callback) {
  Send(kQueryAll, std::move(callback));
}

void ReqRoleGarment::Declare(Declarations& out) { out.Add(kDressing, kQuerayMallGarment, kQueryAll); }
