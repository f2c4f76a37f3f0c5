// ReqExchangeMall: the server calls of the arena exchange shop (goods, refresh, purchase, first purchase) and the tower
// shop on the same handler (handler "ArenaMallHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

// Both classes occur below only as template arguments, so a forward declaration is enough.
class Award;
class Mall;

// Serves both shops through one handler name, ArenaMallHandler, so the function name after the dot
// is what separates arena from tower calls.
class ReqExchangeMall : public AbsRequest {
 public:
  static constexpr Remote<"G:ArenaMallHandler.buyArena", Args<int32_t>, Reply<List<Award>>> kBuyArena{};
  static constexpr Remote<"G:ArenaMallHandler.buyDreamPagoda", Args<int32_t>, Reply<List<Award>>> kBuyDreamPagoda{};
  static constexpr Remote<"G:ArenaMallHandler.firstBuyArena", Args<>, Reply<List<Award>>> kFirstBuyArena{};
  // Two lists come back: the Mall records, then plain int32_t values. The second is a vector of
  // numbers, not of Ptr, in the callback.
  static constexpr Remote<"G:ArenaMallHandler.queryArenaList", Args<>, Reply<List<Mall>, List<int32_t>>>
      kQueryArenaList{};
  static constexpr Remote<"G:ArenaMallHandler.queryDreamPagodaList", Args<>, Reply<List<Mall>, List<int32_t>>>
      kQueryDreamPagodaList{};
  // Replies with the int32_t list only, without Mall records, so a caller that needs those has to
  // keep them from an earlier query or query again.
  static constexpr Remote<"G:ArenaMallHandler.refreshArena", Args<>, Reply<List<int32_t>>> kRefreshArena{};
  static constexpr Remote<"G:ArenaMallHandler.refreshDreamPagoda", Args<>, Reply<List<int32_t>>> kRefreshDreamPagoda{};

  void BuyArena(Callback<std::vector<Ptr<Award>>> callback, int32_t mallId);
  // Takes the same int32_t as BuyArena, so an id from the wrong shop's list compiles just as well;
  // the caller must keep the two lists apart.
  void BuyDreamPagoda(Callback<std::vector<Ptr<Award>>> callback, int32_t mallId);
  void FirstBuyArena(Callback<std::vector<Ptr<Award>>> callback);
  void QueryArenaList(Callback<std::vector<Ptr<Mall>>, std::vector<int32_t>> callback);
  void QueryDreamPagodaList(Callback<std::vector<Ptr<Mall>>, std::vector<int32_t>> callback);
  void RefreshArena(Callback<std::vector<int32_t>> callback);
  void RefreshDreamPagoda(Callback<std::vector<int32_t>> callback);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
