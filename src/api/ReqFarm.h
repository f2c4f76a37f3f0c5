// ReqFarm: the server calls of timed gate runs: start, query, query all and force end (handler "FarmHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

class Award;
class Farm;

class ReqFarm : public AbsRequest {
 public:
  static constexpr Remote<"G:FarmHandler.forceEnd", Args<int32_t, int32_t>, Reply<bool>> kForceEnd{};
  static constexpr Remote<"G:FarmHandler.query", Args<int32_t, int32_t>, Reply<Farm, List<Award>>> kQuery{};
  static constexpr Remote<"G:FarmHandler.queryAll", Args<>, Reply<Farm>> kQueryAll{};
  static constexpr Remote<"G:FarmHandler.start", Args<int32_t, int32_t, List<int32_t>, List<int32_t>>, Reply<Farm>>
      kStart{};

  void ForceEnd(Callback<bool> callback, int32_t gateId, int32_t mode);
  void Query(Callback<Ptr<Farm>, std::vector<Ptr<Award>>> callback, int32_t gateId, int32_t mode);
  void QueryAll(Callback<Ptr<Farm>> callback);
  void Start(Callback<Ptr<Farm>> callback, int32_t gateId, int32_t mode, const std::vector<int32_t>& roleIds,
             const std::vector<int32_t>& gemIds);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
