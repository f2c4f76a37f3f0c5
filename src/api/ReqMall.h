// ReqMall: the server calls of the mall: goods lists, buying, gold and energy purchases, and payment by a friend
// (handler "MallHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

class Award;
class DailyInfo;
class DecorationConf;
class Mall;
class MallTimeLimit;
class RoleGarment;

class ReqMall : public AbsRequest {
 public:
  static constexpr Remote<"G:MallHandler.buy", Args<int32_t, int32_t>, Reply<bool>> kBuy{};
  static constexpr Remote<"G:MallHandler.buyEnergy", Args<int32_t>, Reply<DailyInfo>> kBuyEnergy{};
  static constexpr Remote<"G:MallHandler.buyGold", Args<int32_t>, Reply<DailyInfo, int32_t, int32_t>> kBuyGold{};
  static constexpr Remote<"G:MallHandler.buyMallGood", Args<int32_t, int32_t>, Reply<List<Award>>> kBuyMallGood{};
  static constexpr Remote<"G:MallHandler.helpPay", Args<int64_t, bool>, Reply<List<Award>>> kHelpPay{};
  static constexpr Remote<"G:MallHandler.queryCoinAll", Args<>, Reply<List<Mall>, List<Mall>, List<Mall>>>
      kQueryCoinAll{};
  static constexpr Remote<"G:MallHandler.queryDecorationConf", Args<>, Reply<List<DecorationConf>>>
      kQueryDecorationConf{};
  static constexpr Remote<"G:MallHandler.queryItemAll", Args<>,
                          Reply<List<Mall>, List<MallTimeLimit>, List<Mall>, List<RoleGarment>>>
      kQueryItemAll{};
  static constexpr Remote<"G:MallHandler.queryItemLock", Args<>, Reply<Mall>> kQueryItemLock{};
  static constexpr Remote<"G:MallHandler.queryMall", Args<>, Reply<List<Mall>>> kQueryMall{};
  static constexpr Remote<"G:MallHandler.queryMallGoods", Args<>, Reply<List<Mall>>> kQueryMallGoods{};
  static constexpr Remote<"G:MallHandler.queryMatirials", Args<>, Reply<List<Mall>>> kQueryMatirials{};
  static constexpr Remote<"G:MallHandler.refreshMallGoodsWithDiamond", Args<>, Reply<List<Mall>>>
      kRefreshMallGoodsWithDiamond{};
  static constexpr Remote<"G:MallHandler.requestPay", Args<int64_t, int32_t, int32_t>, Reply<bool>> kRequestPay{};
  static constexpr Remote<"G:MallHandler.test", Args<>, Reply<bool>> kTest{};
  static constexpr Remote<"G:MallHandler.testMallH5", Args<int32_t>, Reply<List<Mall>>> kTestMallH5{};

  void Buy(Callback<bool> callback, int32_t mallId, int32_t num);
  void BuyEnergy(Callback<Ptr<DailyInfo>> callback, int32_t times);
  void BuyGold(Callback<Ptr<DailyInfo>, int32_t, int32_t> callback, int32_t times);
  void BuyMallGood(Callback<std::vector<Ptr<Award>>> callback, int32_t mallId, int32_t num);
  void HelpPay(Callback<std::vector<Ptr<Award>>> callback, int64_t mailId, bool approve);
  void QueryCoinAll(Callback<std::vector<Ptr<Mall>>, std::vector<Ptr<Mall>>, std::vector<Ptr<Mall>>> callback);
  void QueryDecorationConf(Callback<std::vector<Ptr<DecorationConf>>> callback);
  void QueryItemAll(Callback<std::vector<Ptr<Mall>>, std::vector<Ptr<MallTimeLimit>>, std::vector<Ptr<Mall>>,
                             std::vector<Ptr<RoleGarment>>>
                        callback);
  void QueryItemLock(Callback<Ptr<Mall>> callback);
  void QueryMall(Callback<std::vector<Ptr<Mall>>> callback);
  void QueryMallGoods(Callback<std::vector<Ptr<Mall>>> callback);
  void QueryMatirials(Callback<std::vector<Ptr<Mall>>> callback);
  void RefreshMallGoodsWithDiamond(Callback<std::vector<Ptr<Mall>>> callback);
  void RequestPay(Callback<bool> callback, int64_t friendId, int32_t mallId, int32_t num);
  void Test(Callback<bool> callback);
  void TestMallH5(Callback<std::vector<Ptr<Mall>>> callback, int32_t id);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
