// ReqPlayerPermit: the server calls of the season pass: the player's pass, its tasks, level awards, exchange and
// discount goods (handler "PlayerPermitHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

// Names alone are enough in this header; ReqPlayerPermit.cpp includes the item, quest and shop
// records.
class Award;
class Mall;
class PermitAwardInfo;
class PermitDetail;
class PermitQuestDefine;
class PlayerPermit;
class QuestDetail;

class ReqPlayerPermit : public AbsRequest {
 public:
  // mallId, num and type are all int32_t. For example, 7, 2, 1 means mallId 7, num 2 and type 1,
  // and a changed order would compile just as well.
  static constexpr Remote<"G:PlayerPermitHandler.buyPermitGoods", Args<int32_t, int32_t, int32_t>, Reply<List<Award>>>
      kBuyPermitGoods{};
  static constexpr Remote<"G:PlayerPermitHandler.exchangeGoods", Args<int32_t, int32_t>, Reply<List<Award>>>
      kExchangeGoods{};
  // The tasks come as QuestDetail here but as PermitQuestDefine from kQueryWeekAndTodayAssignment,
  // so code that reads one reply cannot take the other.
  static constexpr Remote<"G:PlayerPermitHandler.getAssignmentInfo", Args<>, Reply<List<QuestDetail>>>
      kGetAssignmentInfo{};
  static constexpr Remote<"G:PlayerPermitHandler.getPermitLvAwardInfo", Args<>, Reply<List<PermitDetail>>>
      kGetPermitLvAwardInfo{};
  static constexpr Remote<"G:PlayerPermitHandler.getUserPermitInfo", Args<>, Reply<PlayerPermit>> kGetUserPermitInfo{};
  // Shares its reply type with kPermitPreferential; the Mall list does not show by its type which
  // of the two calls it came from.
  static constexpr Remote<"G:PlayerPermitHandler.permitExchange", Args<>, Reply<List<Mall>>> kPermitExchange{};
  static constexpr Remote<"G:PlayerPermitHandler.permitPreferential", Args<>, Reply<List<Mall>>> kPermitPreferential{};
  // The reply begins with the same PlayerPermit record type that kGetUserPermitInfo returns alone,
  // followed by the two award lists.
  static constexpr Remote<"G:PlayerPermitHandler.queryPermitAward", Args<>,
                          Reply<PlayerPermit, List<PermitAwardInfo>, List<PermitAwardInfo>>>
      kQueryPermitAward{};
  // Two lists of one type: swapping the callback's parameters would compile and silently exchange
  // them.
  static constexpr Remote<"G:PlayerPermitHandler.queryWeekAndTodayAssignment", Args<>,
                          Reply<List<PermitQuestDefine>, List<PermitQuestDefine>>>
      kQueryWeekAndTodayAssignment{};
  static constexpr Remote<"G:PlayerPermitHandler.receiveAllAward", Args<>, Reply<List<Award>>> kReceiveAllAward{};
  // Level first, then type. Both are int32_t, so the compiler does not guard the order.
  static constexpr Remote<"G:PlayerPermitHandler.receiveAward", Args<int32_t, int32_t>, Reply<List<Award>>>
      kReceiveAward{};

  void BuyPermitGoods(Callback<std::vector<Ptr<Award>>> callback, int32_t mallId, int32_t num, int32_t type);
  void ExchangeGoods(Callback<std::vector<Ptr<Award>>> callback, int32_t mallId, int32_t num);
  void GetAssignmentInfo(Callback<std::vector<Ptr<QuestDetail>>> callback);
  void GetPermitLvAwardInfo(Callback<std::vector<Ptr<PermitDetail>>> callback);
  void GetUserPermitInfo(Callback<Ptr<PlayerPermit>> callback);
  void PermitExchange(Callback<std::vector<Ptr<Mall>>> callback);
  void PermitPreferential(Callback<std::vector<Ptr<Mall>>> callback);
  void QueryPermitAward(
      Callback<Ptr<PlayerPermit>, std::vector<Ptr<PermitAwardInfo>>, std::vector<Ptr<PermitAwardInfo>>> callback);
  void QueryWeekAndTodayAssignment(
      Callback<std::vector<Ptr<PermitQuestDefine>>, std::vector<Ptr<PermitQuestDefine>>> callback);
  void ReceiveAllAward(Callback<std::vector<Ptr<Award>>> callback);
  void ReceiveAward(Callback<std::vector<Ptr<Award>>> callback, int32_t lv, int32_t type);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
