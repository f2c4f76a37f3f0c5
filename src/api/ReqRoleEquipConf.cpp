/*
 * Requests one configuration row by equipment type and level, and delivers it through the
 * callback.
 */
#include "api/ReqRoleEquipConf.h"

#include "api/RemoteCodec.h"
#include "model/ItemRecords.h"

void ReqRoleEquipConf::Query(Callback<Ptr<RoleEquipConf>> callback, int32_t type, int32_t level) {
  Send(kQuery, std::move(callback), type, level);
}

void ReqRoleEquipConf::Declare(Declarations& out) { out.Add(kQuery); }
