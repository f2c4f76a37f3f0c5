// Recharge, VIP and order records: packages sold for money, VIP and card state, recharge notices and payment
// orders.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/codec/Complex.h"

// Enough for the Ptr in PlayerMallRmb; code that uses the elements needs the full definition.
class CountDownTimes;
// Two numberings describe the kinds of package. From BUY_TYPE_NORMAL to
// BUY_TYPE_HEADFRAME_BACKGROUND the TYPE_ value is one lower: BUY_TYPE_GOLD is 4 and TYPE_GOLD is
// 3, and normal becomes -1. After that the rule ends: BUY_TYPE_PERMIT_PETAL is 19 but
// TYPE_PERMIT_PETAL is 12, and BUY_TYPE_SENIOR_MAGIC_CARD is 21 against 11. BUY_TYPE_LIMIT_ITEM
// has no TYPE_ partner. Convert by name, never by subtracting one.
class MallRmbConfig : public Complex {
 public:
  MB_RECORD(MallRmbConfig)
  static constexpr int32_t BUY_TYPE_NORMAL = 0;
  static constexpr int32_t BUY_TYPE_ROLE = 1;
  static constexpr int32_t BUY_TYPE_GIFT = 2;
  static constexpr int32_t BUY_TYPE_FIGHTING = 3;
  static constexpr int32_t BUY_TYPE_GOLD = 4;
  static constexpr int32_t BUY_TYPE_ENERGY = 5;
  static constexpr int32_t BUY_TYPE_ROLE_CARD = 6;
  static constexpr int32_t BUY_TYPE_START_CARD = 7;
  static constexpr int32_t BUY_TYPE_UPGRADE_ROLE = 8;
  static constexpr int32_t BUY_TYPE_EXCLUSIVE_GIFT = 9;
  static constexpr int32_t BUY_TYPE_ROLE_GARMENT = 10;
  static constexpr int32_t BUY_TYPE_HEADFRAME_BACKGROUND = 11;
  static constexpr int32_t BUY_TYPE_PERMIT_PETAL = 19;
  static constexpr int32_t BUY_TYPE_PERMIT_EXP = 20;
  static constexpr int32_t BUY_TYPE_SENIOR_MAGIC_CARD = 21;
  static constexpr int32_t BUY_TYPE_LIMIT_ITEM = 22;
  static constexpr int32_t TYPE_NORMAL = -1;
  static constexpr int32_t TYPE_ROLE = 0;
  static constexpr int32_t TYPE_GIFT = 1;
  static constexpr int32_t TYPE_FIGHTING = 2;
  static constexpr int32_t TYPE_GOLD = 3;
  static constexpr int32_t TYPE_ENERGY = 4;
  static constexpr int32_t TYPE_ROLE_CARD = 5;
  static constexpr int32_t TYPE_START_CARD = 6;
  static constexpr int32_t TYPE_UPGRADE_ROLE = 7;
  static constexpr int32_t TYPE_EXCLUSIVE_GIFT = 8;
  static constexpr int32_t TYPE_ROLE_GARMENT = 9;
  static constexpr int32_t TYPE_HEADFRAME_BACKGROUND = 10;
  static constexpr int32_t TYPE_SENIOR_MAGIC_CARD = 11;
  static constexpr int32_t TYPE_PERMIT_PETAL = 12;
  static constexpr int32_t TYPE_PERMIT_EXP = 13;

  int32_t id = 0;
  // The default 0 is a real value in both numberings, BUY_TYPE_NORMAL in one and TYPE_ROLE in the
  // other, so an unset type cannot be told from a set one.
  int32_t type = 0;
  int32_t times = 0;
  int32_t mallId = 0;
  int32_t price = 0;
  int32_t sort = 0;
  std::string award;
  int32_t display = 0;
  int32_t roleId = 0;
  std::string extral;
  // Held as text, so it must be parsed before it can be compared with a time.
  std::string endTime;
  std::string secondExtral;
  int32_t ctype = 0;
};

// The element type of nine lists in PlayerMallRmb. It does not record which list it belongs to, so
// an entry taken out of its list loses that information.
class GameITN : public Complex {
 public:
  MB_RECORD(GameITN)
  int32_t id = 0;
  int32_t type = 0;
  int32_t times = 0;
};

class PlayerPushMallRmb : public Complex {
 public:
  MB_RECORD(PlayerPushMallRmb)
};

// Derives from a record that has no fields and adds none, so it differs from its base by type
// alone.
class PlayerMonthCharge : public PlayerPushMallRmb {
 public:
  MB_RECORD(PlayerMonthCharge)
};

// monthCard is 64-bit here but 32-bit in ChargeInfo, so the two members of that name are not
// interchangeable. The cards are separate numbers, and changing one leaves the rest alone.
class Vip : public Complex {
 public:
  MB_RECORD(Vip)
  int64_t monthCard = 0;
  int64_t receiveTime = 0;
  int64_t extremeCard = 0;
  int64_t greenCard = 0;
  int64_t blueCard = 0;
  int64_t adCard = 0;
  int64_t redCard = 0;
  int64_t secondAwardCard = 0;
  std::vector<int32_t> charge;
  std::vector<int32_t> vipBonus;
  int32_t firstCharge = 0;
  int64_t receiveDailyVipTime = 0;
  int32_t receiveDailyVipLevel = 0;
};

// One row of limits and prices for a VIP level. The bonuses are kept as text, so their contents
// have to be parsed by whoever uses them. A default row grants nothing: its counts are 0 and its
// switches are false.
class VipConst : public Complex {
 public:
  MB_RECORD(VipConst)
  int32_t vipLevel = 0;
  int32_t totalRecharge = 0;
  std::string description;
  int32_t costType = 0;
  int32_t cost = 0;
  int32_t originCost = 0;
  std::string vipBonusInfo;
  std::string vipDailyBonusInfo;
  int32_t buyGold = 0;
  int32_t buyEnergy = 0;
  int32_t arenaChallenge = 0;
  int32_t arenaBattleCount = 0;
  bool resetArena = false;
  bool multiWipe = false;
  int32_t resetElitePve = 0;
  int32_t starPve = 0;
  int32_t resetDreamPagoda = 0;
  bool doubleDreamPagoda = false;
  int32_t pvpRevenge = 0;
  bool speedUp = false;
  int32_t freeRefreshPet = 0;
  int32_t dollhouseEventCount = 0;
};

class ChargeInfo : public Complex {
 public:
  MB_RECORD(ChargeInfo)
  int32_t diamond = 0;
  int32_t mallId = 0;
  int32_t monthCard = 0;
  bool hasDouble = false;
};

// sendType starts at 0, which is not SEND_TYPE_SMS, so an order is marked for SMS only when the
// value 1 is set.
class OrderInfo : public Complex {
 public:
  MB_RECORD(OrderInfo)
  static constexpr int32_t SEND_TYPE_SMS = 1;

  int64_t orderId = 0;
  std::string token;
  int32_t sendType = 0;
  std::string address;
  std::string content;
};

// The members are text throughout, timestamp included. notify_url and biz_content keep the
// spelling of the Alipay request parameters, which is why they break from the naming used
// elsewhere.
class AliPayOrderInfo : public Complex {
 public:
  MB_RECORD(AliPayOrderInfo)
  std::string appid;
  std::string timestamp;
  std::string notify_url;
  std::string biz_content;
  std::string sign;
};

class WebAliPayOrderInfo : public AliPayOrderInfo {
 public:
  MB_RECORD(WebAliPayOrderInfo)
};

class WeiChatOrderInfo : public Complex {
 public:
  MB_RECORD(WeiChatOrderInfo)
  std::string appid;
  std::string partnerId;
  std::string prepayId;
  std::string nonceStr;
  std::string timeStamp;
  std::string packageValue;
  std::string sign;
};

class WebWeiChatOrderInfo : public WeiChatOrderInfo {
 public:
  MB_RECORD(WebWeiChatOrderInfo)
};

// A subclass of the WeiChat order, so code that accepts a WeiChatOrderInfo also accepts this one;
// it must check the actual type if the channel matters.
class QqOrderInfo : public WeiChatOrderInfo {
 public:
  MB_RECORD(QqOrderInfo)
};

class IBeiOrderInfo : public Complex {
 public:
  MB_RECORD(IBeiOrderInfo)
  std::string appid;
  int32_t waresid = 0;
  int64_t orderId = 0;
  // A float cannot hold every decimal amount exactly: 0.1 is stored as a nearby value. Compare
  // prices with a tolerance or after rounding, not with ==.
  float price = 0;
  std::string sign;
  std::string signType;
  int32_t sendType = 0;
  std::string address;
  std::string token;
};

// Has its own SEND_TYPE_SMS, separate from the one in OrderInfo; the two classes are unrelated and
// merely agree on the value 1.
class SmsOrderInfo : public Complex {
 public:
  MB_RECORD(SmsOrderInfo)
  static constexpr int32_t SEND_TYPE_SMS = 1;

  std::string appOrderid;
  std::string marketId;
  int32_t userLevel = 0;
  int64_t time = 0;
  std::string smsc;
  int32_t cpMallId = 0;
};

class SZFOrderInfo : public Complex {
 public:
  MB_RECORD(SZFOrderInfo)
  int64_t orderId = 0;
  std::string privateField;
};

// count is a plain number, and orderId and localOrderId differ in type, so mixing up the two ids
// is caught by the compiler.
class H5OrderInfo : public Complex {
 public:
  MB_RECORD(H5OrderInfo)
  std::string orderId;
  int32_t count = 0;
  std::string attach;
  int64_t localOrderId = 0;
};

class WebSimpleOrderInfo : public H5OrderInfo {
 public:
  MB_RECORD(WebSimpleOrderInfo)
};

class OrderSuccess : public Complex {
 public:
  MB_RECORD(OrderSuccess)
  int64_t id = 0;
  int64_t playerId = 0;
  int64_t accountId = 0;
  std::string serverId;
  std::string username;
  std::string name;
  int32_t diamond = 0;
  int32_t mallId = 0;
  std::string terminal;
  std::string publishChannel;
  int32_t totalCharge = 0;
};

// The full record of one order. status is a bare number with no named values in this class, and
// the three times start at 0, so a step that has not been recorded reads as 0, not as a missing
// value.
class Order : public Complex {
 public:
  MB_RECORD(Order)
  int64_t id = 0;
  int64_t playerId = 0;
  int64_t accountId = 0;
  std::string serverId;
  std::string pay;
  std::string name;
  std::string token;
  int32_t payChannel = 0;
  int32_t diamond = 0;
  int32_t mallId = 0;
  std::string items;
  int32_t rmb = 0;
  int32_t status = 0;
  int64_t createTime = 0;
  int64_t payTime = 0;
  int64_t chargeTime = 0;
  int32_t gameOrderId = 0;
  std::string imei;
  std::string payServerIp;
  std::string cpOrderId;
  std::string cpOrderId2;
  std::string terminal;
  std::string publishChannel;
};

class OrderRMB : public Complex {
 public:
  MB_RECORD(OrderRMB)
  int32_t id = 0;
  std::string buyName;
  std::string mallName;
  int32_t count = 0;
};

// Separate members instead of an array, so code cannot index the slots by number and has to name
// each one. sumRmb is independent of them: setting rmbType3 to 5 leaves sumRmb unchanged.
class OrderRMBType : public Complex {
 public:
  MB_RECORD(OrderRMBType)
  int32_t rmbType0 = 0;
  int32_t rmbType1 = 0;
  int32_t rmbType2 = 0;
  int32_t rmbType3 = 0;
  int32_t rmbType4 = 0;
  int32_t rmbType5 = 0;
  int32_t rmbType6 = 0;
  int32_t rmbType7 = 0;
  int32_t rmbType8 = 0;
  int32_t rmbType9 = 0;
  int32_t rmbType10 = 0;
  int64_t chargeTime = 0;
  std::string extral;
  int32_t sumRmb = 0;
};

// Has the layout of OrderRMBType under a second type, so the two can be told apart by type even
// when their values are equal.
class RechargeOrderType : public OrderRMBType {
 public:
  MB_RECORD(RechargeOrderType)
};

// Groups a player's package entries into one list per kind; a fresh record has all ten empty. The
// lists hold Ptr elements, so adding or removing one affects only its own list.
class PlayerMallRmb : public Complex {
 public:
  MB_RECORD(PlayerMallRmb)
  std::vector<Ptr<GameITN>> rolesList;
  std::vector<Ptr<GameITN>> giftList;
  std::vector<Ptr<GameITN>> fightingLimitList;
  std::vector<Ptr<GameITN>> goldLimitList;
  std::vector<Ptr<GameITN>> energyLimitList;
  std::vector<Ptr<GameITN>> roleLimitList;
  std::vector<Ptr<GameITN>> startCardLimitList;
  std::vector<Ptr<GameITN>> exclusiveLimitsList;
  std::vector<Ptr<GameITN>> upgradeLimitsList;
  std::vector<Ptr<CountDownTimes>> countDownTimes;
};

// Call this on a registry before looking up any of these types in it, as defining the classes does
// not add them.
void RegisterRechargeRecords(RecordRegistry& registry);
