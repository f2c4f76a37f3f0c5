// ReqSuperArenaMall: the server calls of the super arena exchange shop: goods, refresh and purchase (handler
// "SuperArenaMallHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

class Award;
class Mall;

class ReqSuperArenaMall : public AbsRequest {
 public:
  static constexpr Remote<"G:SuperArenaMallHandler.buySuperArena", Args<int32_t>, Reply<List<Award>>> kBuySuperArena{};
  static constexpr Remote<"G:SuperArenaMallHandler.querySuperArenaList", Args<>, Reply<List<Mall>, List<int32_t>>>
      kQuerySuperArenaList{};
  static constexpr Remote<"G:SuperArenaMallHandler.refreshSuperArena", Args<>, Reply<List<int32_t>>>
      kRefreshSuperArena{};

  void BuySuperArena(Callback<std::vector<Ptr<Award>>> callback, int32_t mallId);
  void QuerySuperArenaList(Callback<std::vector<Ptr<Mall>>, std::vector<int32_t>> callback);
  void RefreshSuperArena(Callback<std::vector<int32_t>> callback);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
