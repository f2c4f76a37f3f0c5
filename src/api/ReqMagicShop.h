// ReqMagicShop: the server calls of the hero-contract lottery: pick pools and draws (handler "MagicShopHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

class Award;
class MagicShop;
class MagicShopNew;

class ReqMagicShop : public AbsRequest {
 public:
  static constexpr Remote<"G:MagicShopHandler.buy", Args<int32_t, int32_t>, Reply<List<Award>>> kBuy{};
  static constexpr Remote<"G:MagicShopHandler.buyNew", Args<int32_t, int32_t, int32_t>, Reply<List<Award>>> kBuyNew{};
  static constexpr Remote<"G:MagicShopHandler.queryMagicShop", Args<>, Reply<MagicShop>> kQueryMagicShop{};
  static constexpr Remote<"G:MagicShopHandler.queryPickPool", Args<>, Reply<MagicShopNew>> kQueryPickPool{};

  void Buy(Callback<std::vector<Ptr<Award>>> callback, int32_t type, int32_t buyWay);
  void BuyNew(Callback<std::vector<Ptr<Award>>> callback, int32_t buyWay, int32_t pickPoolId, int32_t num);
  void QueryMagicShop(Callback<Ptr<MagicShop>> callback);
  void QueryPickPool(Callback<Ptr<MagicShopNew>> callback);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
