// ReqLeagueMall: the server calls of the league shop: goods and purchase (handler "LeagueMallHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

class Award;
class Mall;

class ReqLeagueMall : public AbsRequest {
 public:
  static constexpr Remote<"G:LeagueMallHandler.buyMall", Args<int32_t, int32_t>, Reply<List<Award>>> kBuyMall{};
  static constexpr Remote<"G:LeagueMallHandler.queryMallList", Args<>, Reply<List<Mall>>> kQueryMallList{};

  void BuyMall(Callback<std::vector<Ptr<Award>>> callback, int32_t mallId, int32_t count);
  void QueryMallList(Callback<std::vector<Ptr<Mall>>> callback);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
