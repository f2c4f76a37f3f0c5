// ReqRoleEquipConf: the server calls of one equipment configuration row (handler "RoleEquipConfHandle").
#pragma once
#include <cstdint>

#include "api/AbsRequest.h"

class RoleEquipConf;

class ReqRoleEquipConf : public AbsRequest {
 public:
  static constexpr Remote<"G:RoleEquipConfHandle.query", Args<int32_t, int32_t>, Reply<RoleEquipConf>> kQuery{};

  void Query(Callback<Ptr<RoleEquipConf>> callback, int32_t type, int32_t level);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
