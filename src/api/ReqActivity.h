// ReqActivity: the server calls of the activity center: activities, funds, diamond draws, recharge feedback and
// sign-in, total recharge and spending bonuses, exchange, the VIP daily award, direct-purchase gifts and limited
// packages (handler "ActivityHandler").
#pragma once
#include <cstdint>
#include <vector>

#include "api/AbsRequest.h"

// Forward declarations are enough here, since the header only names these records as template
// arguments. The complete types are needed where replies are decoded, so the source file includes
// the model headers.
class ActivityInfo;
class Award;
class AwardPack;
class CountDownTimes;
class FullActivityInfo;
class GameITN;
class GiftConfigType;
class MallRmbConfig;
class MallRole;
class PlayerActivity;
class PlayerFund;
class Vip;

// Pairs each remote function with a typed method. The constant holds the name on the wire, the
// argument types and the reply types; the method of the same name takes a callback for the reply
// values, followed by the arguments. A change to a signature has to be made in the constant, in
// the method's declaration and in its definition together, and a mismatch in the arguments stops
// the build in Send.
class ReqActivity : public AbsRequest {
 public:
  // Reply names the record itself, while the callback receives it as a Ptr:
  // Reply<FullActivityInfo> goes with Callback<Ptr<FullActivityInfo>>. The string is sent as it
  // stands, so renaming the constant or the method is harmless to the protocol, but editing the
  // string calls another function.
  static constexpr Remote<"G:ActivityHandler.buyFund", Args<>, Reply<FullActivityInfo>> kBuyFund{};
  // List<Award> in a reply becomes std::vector<Ptr<Award>> in the callback. The three arguments
  // are written one after another without names, so their order here is the wire order.
  static constexpr Remote<"G:ActivityHandler.buyOldRmbItem", Args<int32_t, int32_t, int32_t>, Reply<List<Award>>>
      kBuyOldRmbItem{};
  static constexpr Remote<"G:ActivityHandler.draw", Args<int32_t>, Reply<ActivityInfo>> kDraw{};
  static constexpr Remote<"G:ActivityHandler.getActivityDraw", Args<int32_t>, Reply<ActivityInfo>> kGetActivityDraw{};
  static constexpr Remote<"G:ActivityHandler.getAward", Args<int32_t>, Reply<List<Award>>> kGetAward{};
  static constexpr Remote<"G:ActivityHandler.getChargeFeedback", Args<>, Reply<List<AwardPack>>> kGetChargeFeedback{};
  static constexpr Remote<"G:ActivityHandler.getChargeLogin", Args<>, Reply<List<AwardPack>>> kGetChargeLogin{};
  static constexpr Remote<"G:ActivityHandler.queryFestivalAward", Args<>, Reply<List<AwardPack>>> kQueryFestivalAward{};
  static constexpr Remote<"G:ActivityHandler.queryFullActivity", Args<>, Reply<FullActivityInfo>> kQueryFullActivity{};
  // Two reply types mean two values in the bytes, read left to right. Exchanging them would decode
  // the first list as the second's record type.
  static constexpr Remote<"G:ActivityHandler.queryGiftByRMB", Args<>, Reply<List<GiftConfigType>, List<GameITN>>>
      kQueryGiftByRMB{};
  static constexpr Remote<"G:ActivityHandler.queryGmPushLimitPackage", Args<>, Reply<MallRmbConfig>>
      kQueryGmPushLimitPackage{};
  static constexpr Remote<"G:ActivityHandler.queryLimitTimesActivity", Args<>, Reply<List<CountDownTimes>>>
      kQueryLimitTimesActivity{};
  // Unlike queryLimitTimesActivity, which takes no argument and answers with CountDownTimes, this
  // one takes an int32_t and answers with two lists.
  static constexpr Remote<"G:ActivityHandler.queryLimitTimesActivityByType", Args<int32_t>,
                          Reply<List<MallRmbConfig>, List<GameITN>>>
      kQueryLimitTimesActivityByType{};
  static constexpr Remote<"G:ActivityHandler.queryRoleMalls", Args<>, Reply<List<MallRole>, List<GameITN>>>
      kQueryRoleMalls{};
  static constexpr Remote<"G:ActivityHandler.queryRoleUpgradeLimitPackage", Args<>, Reply<MallRmbConfig>>
      kQueryRoleUpgradeLimitPackage{};
  // The reply holds the awards first and the packs second, whereas getChargeFeedback answers with
  // the packs alone.
  static constexpr Remote<"G:ActivityHandler.receiveChargeFeedback", Args<int32_t>, Reply<List<Award>, List<AwardPack>>>
      kReceiveChargeFeedback{};
  static constexpr Remote<"G:ActivityHandler.receiveChargeLogin", Args<int32_t>, Reply<List<Award>>>
      kReceiveChargeLogin{};
  // The one function in this class with a 64-bit argument; the others that take arguments use
  // int32_t.
  static constexpr Remote<"G:ActivityHandler.receiveDailyVip", Args<int64_t>, Reply<Vip, List<Award>>>
      kReceiveDailyVip{};
  static constexpr Remote<"G:ActivityHandler.receiveExchange", Args<int32_t>, Reply<PlayerActivity, List<Award>>>
      kReceiveExchange{};
  static constexpr Remote<"G:ActivityHandler.receiveHeat", Args<>, Reply<FullActivityInfo, List<Award>>> kReceiveHeat{};
  static constexpr Remote<"G:ActivityHandler.receiveSelfFund", Args<int32_t>, Reply<PlayerFund, List<Award>>>
      kReceiveSelfFund{};
  static constexpr Remote<"G:ActivityHandler.receiveServerFund", Args<int32_t>, Reply<PlayerFund, List<Award>>>
      kReceiveServerFund{};
  // The spelling inside the string is part of the name sent to the server and has to match it
  // letter for letter.
  static constexpr Remote<"G:ActivityHandler.receiveTotalChargeBounus", Args<int32_t>,
                          Reply<PlayerActivity, List<Award>>>
      kReceiveTotalChargeBounus{};
  static constexpr Remote<"G:ActivityHandler.receiveTotalCostBounus", Args<int32_t>, Reply<PlayerActivity, List<Award>>>
      kReceiveTotalCostBounus{};
  // Plain values such as bool reach the callback as they are, without a Ptr around them.
  static constexpr Remote<"G:ActivityHandler.resetDraw", Args<>, Reply<bool>> kResetDraw{};
  static constexpr Remote<"G:ActivityHandler.updateSubType", Args<>, Reply<PlayerActivity>> kUpdateSubType{};

  // The callback comes first in these methods so that the arguments can follow in wire order, as
  // Send expects them. It runs when TypedReply delivers the decoded values, not before the method
  // returns its control to Send, and is skipped when its owner is gone.
  void BuyFund(Callback<Ptr<FullActivityInfo>> callback);
  void BuyOldRmbItem(Callback<std::vector<Ptr<Award>>> callback, int32_t chargeType, int32_t buyType, int32_t mallId);
  void Draw(Callback<Ptr<ActivityInfo>> callback, int32_t type);
  void GetActivityDraw(Callback<Ptr<ActivityInfo>> callback, int32_t type);
  void GetAward(Callback<std::vector<Ptr<Award>>> callback, int32_t subType);
  void GetChargeFeedback(Callback<std::vector<Ptr<AwardPack>>> callback);
  void GetChargeLogin(Callback<std::vector<Ptr<AwardPack>>> callback);
  void QueryFestivalAward(Callback<std::vector<Ptr<AwardPack>>> callback);
  void QueryFullActivity(Callback<Ptr<FullActivityInfo>> callback);
  void QueryGiftByRMB(Callback<std::vector<Ptr<GiftConfigType>>, std::vector<Ptr<GameITN>>> callback);
  void QueryGmPushLimitPackage(Callback<Ptr<MallRmbConfig>> callback);
  void QueryLimitTimesActivity(Callback<std::vector<Ptr<CountDownTimes>>> callback);
  // The callback takes two parameters, one for each list of the reply, in the order of the
  // constant.
  void QueryLimitTimesActivityByType(Callback<std::vector<Ptr<MallRmbConfig>>, std::vector<Ptr<GameITN>>> callback,
                                     int32_t type);
  void QueryRoleMalls(Callback<std::vector<Ptr<MallRole>>, std::vector<Ptr<GameITN>>> callback);
  void QueryRoleUpgradeLimitPackage(Callback<Ptr<MallRmbConfig>> callback);
  void ReceiveChargeFeedback(Callback<std::vector<Ptr<Award>>, std::vector<Ptr<AwardPack>>> callback, int32_t subType);
  void ReceiveChargeLogin(Callback<std::vector<Ptr<Award>>> callback, int32_t subType);
  // The updated Vip comes before the awards; ReceiveExchange, ReceiveHeat and the fund and bonus
  // methods likewise put the changed record first and the awards second.
  void ReceiveDailyVip(Callback<Ptr<Vip>, std::vector<Ptr<Award>>> callback, int64_t recordId);
  void ReceiveExchange(Callback<Ptr<PlayerActivity>, std::vector<Ptr<Award>>> callback, int32_t subId);
  void ReceiveHeat(Callback<Ptr<FullActivityInfo>, std::vector<Ptr<Award>>> callback);
  void ReceiveSelfFund(Callback<Ptr<PlayerFund>, std::vector<Ptr<Award>>> callback, int32_t level);
  void ReceiveServerFund(Callback<Ptr<PlayerFund>, std::vector<Ptr<Award>>> callback, int32_t level);
  void ReceiveTotalChargeBounus(Callback<Ptr<PlayerActivity>, std::vector<Ptr<Award>>> callback, int32_t level);
  void ReceiveTotalCostBounus(Callback<Ptr<PlayerActivity>, std::vector<Ptr<Award>>> callback, int32_t level);
  void ResetDraw(Callback<bool> callback);
  void UpdateSubType(Callback<Ptr<PlayerActivity>> callback);

  // Lists the functions this class declares.
  static void Declare(Declarations& out);
};
