// ReqRoleStrengthen: the server calls of strengthening a hero by one or several levels, the free strengthening, the
// strengthening table and exchanging hero cards for power (handler "RoleStrengthenHandle").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

class PlayerRole;
class RoleStrengthenConf;

class ReqRoleStrengthen : public AbsRequest {
 public:
  static constexpr Remote<"G:RoleStrengthenHandle.ExchangeRolePower", Args<int32_t, List<int32_t>>, Reply<int32_t>>
      kExchangeRolePower{};
  static constexpr Remote<"G:RoleStrengthenHandle.FreeStrengthenRole", Args<int32_t>, Reply<PlayerRole>>
      kFreeStrengthenRole{};
  static constexpr Remote<"G:RoleStrengthenHandle.QueryStrengthenBaseInfo", Args<int32_t>,
                          Reply<List<RoleStrengthenConf>>>
      kQueryStrengthenBaseInfo{};
  static constexpr Remote<"G:RoleStrengthenHandle.StrengthenRole", Args<int32_t, bool>, Reply<PlayerRole>>
      kStrengthenRole{};

  void ExchangeRolePower(Callback<int32_t> callback, int32_t roleId, const std::vector<int32_t>& cardList);
  void FreeStrengthenRole(Callback<Ptr<PlayerRole>> callback, int32_t roleId);
  void QueryStrengthenBaseInfo(Callback<std::vector<Ptr<RoleStrengthenConf>>> callback, int32_t roleId);
  void StrengthenRole(Callback<Ptr<PlayerRole>> callback, int32_t roleId, bool isMultLv);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
