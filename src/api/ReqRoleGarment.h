// ReqRoleGarment: the server calls of fashion: the garments on sale, dressing a hero and the owned garments (handler
// "RoleGarmentHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

class RoleGarment;
class RoleGarmentMallConf;

class ReqRoleGarment : public AbsRequest {
 public:
  static constexpr Remote<"G:RoleGarmentHandler.dressing", Args<int32_t, int32_t>, Reply<List<RoleGarment>>>
      kDressing{};
  static constexpr Remote<"G:RoleGarmentHandler.QuerayMallGarment", Args<>, Reply<List<RoleGarmentMallConf>>>
      kQuerayMallGarment{};
  static constexpr Remote<"G:RoleGarmentHandler.queryAll", Args<>, Reply<List<RoleGarment>>> kQueryAll{};

  void Dressing(Callback<std::vector<Ptr<RoleGarment>>> callback, int32_t roleId, int32_t garmentId);
  void QuerayMallGarment(Callback<std::vector<Ptr<RoleGarmentMallConf>>> callback);
  void QueryAll(Callback<std::vector<Ptr<RoleGarment>>> callback);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
