// ReqGoodsExchange: the server calls of goods exchange (handler "GoodsExchangeHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

// Needed only as names for the templates below; the full classes come from the model headers.
class GoodsExchange;
class GoodsStrFormat;

// Offers three ways to read GoodsExchange records, by goods and number, as a whole list or by
// goods alone, and one call that performs an exchange.
class ReqGoodsExchange : public AbsRequest {
 public:
  // Takes a single id and no amount, so the request itself has no field for a quantity.
  static constexpr Remote<"G:GoodsExchangeHandler.exchange", Args<int32_t>, Reply<List<GoodsStrFormat>>> kExchange{};
  static constexpr Remote<"G:GoodsExchangeHandler.query", Args<int32_t, int32_t>, Reply<GoodsExchange>> kQuery{};
  static constexpr Remote<"G:GoodsExchangeHandler.queryList", Args<>, Reply<List<GoodsExchange>>> kQueryList{};
  static constexpr Remote<"G:GoodsExchangeHandler.queryListByGoodsId", Args<int32_t>, Reply<List<GoodsExchange>>>
      kQueryListByGoodsId{};

  void Exchange(Callback<std::vector<Ptr<GoodsStrFormat>>> callback, int32_t id);
  // Delivers one record, whereas QueryListByGoodsId takes just the goodsId and delivers a list.
  void Query(Callback<Ptr<GoodsExchange>> callback, int32_t goodsId, int32_t number);
  void QueryList(Callback<std::vector<Ptr<GoodsExchange>>> callback);
  void QueryListByGoodsId(Callback<std::vector<Ptr<GoodsExchange>>> callback, int32_t goodsId);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
