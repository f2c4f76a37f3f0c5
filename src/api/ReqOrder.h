// ReqOrder: the server calls of recharge: the recharge lists, creating an order, the first-recharge award and the VIP
// level bonus (handler "OrderHandler").
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "api/AbsRequest.h"

class Award;
class Mall;
class OrderInfo;
class Vip;

class ReqOrder : public AbsRequest {
 public:
  static constexpr Remote<"G:OrderHandler.createOrder", Args<int32_t, int32_t, std::string, std::string>,
                          Reply<OrderInfo>>
      kCreateOrder{};
  static constexpr Remote<"G:OrderHandler.queryDonationList", Args<>, Reply<List<Mall>>> kQueryDonationList{};
  static constexpr Remote<"G:OrderHandler.queryFirstCharge", Args<>, Reply<List<Award>>> kQueryFirstCharge{};
  static constexpr Remote<"G:OrderHandler.queryMonthCardList", Args<>, Reply<List<Mall>>> kQueryMonthCardList{};
  static constexpr Remote<"G:OrderHandler.queryOrderMall", Args<>, Reply<List<Mall>, Vip>> kQueryOrderMall{};
  static constexpr Remote<"G:OrderHandler.receiveFirstCharge", Args<>, Reply<List<Award>, Vip>> kReceiveFirstCharge{};
  static constexpr Remote<"G:OrderHandler.receiveVipBonus", Args<int32_t>, Reply<List<Award>, Vip>> kReceiveVipBonus{};

  void CreateOrder(Callback<Ptr<OrderInfo>> callback, int32_t payMode, int32_t mallId,
                   const std::string& publishChannel, const std::string& extral);
  void QueryDonationList(Callback<std::vector<Ptr<Mall>>> callback);
  void QueryFirstCharge(Callback<std::vector<Ptr<Award>>> callback);
  void QueryMonthCardList(Callback<std::vector<Ptr<Mall>>> callback);
  void QueryOrderMall(Callback<std::vector<Ptr<Mall>>, Ptr<Vip>> callback);
  void ReceiveFirstCharge(Callback<std::vector<Ptr<Award>>, Ptr<Vip>> callback);
  void ReceiveVipBonus(Callback<std::vector<Ptr<Award>>, Ptr<Vip>> callback, int32_t level);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
