// ReqPvpMatchMall: the server calls of the match shop: goods, refresh and purchase (handler "PvpMatchMallHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

class Award;
class Mall;

class ReqPvpMatchMall : public AbsRequest {
 public:
  static constexpr Remote<"G:PvpMatchMallHandler.buyPvpMatch", Args<int32_t>, Reply<List<Award>>> kBuyPvpMatch{};
  static constexpr Remote<"G:PvpMatchMallHandler.queryPvpMatchList", Args<>, Reply<List<Mall>, List<int32_t>>>
      kQueryPvpMatchList{};
  static constexpr Remote<"G:PvpMatchMallHandler.refreshPvpMatch", Args<>, Reply<List<int32_t>>> kRefreshPvpMatch{};

  void BuyPvpMatch(Callback<std::vector<Ptr<Award>>> callback, int32_t mallId);
  void QueryPvpMatchList(Callback<std::vector<Ptr<Mall>>, std::vector<int32_t>> callback);
  void RefreshPvpMatch(Callback<std::vector<int32_t>> callback);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
