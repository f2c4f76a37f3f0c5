/*
 * Sets out the wire order of the shop, VIP, recharge and payment order records, one walker call
 * per field. The order records differ by payment channel; where two channels share a layout, the
 * derived record forwards to its base and adds nothing, yet is registered as a type of its own.
 * RegisterRechargeRecords adds the bases and these thin variants side by side. The activity header
 * is included for CountDownTimes, which the record header only declares.
 */
#include "model/RechargeRecords.h"
#include "model/ActivityRecords.h"

void MallRmbConfig::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.Int32("type", type);
  f.Int32("times", times);
  f.Int32("mallId", mallId);
  f.Int32("price", price);
  f.Int32("sort", sort);
  f.String("award", award);
  f.Int32("display", display);
  f.Int32("roleId", roleId);
  f.String("extral", extral);
  f.String("endTime", endTime);
  f.String("secondExtral", secondExtral);
  f.Int32("ctype", ctype);
}

void GameITN::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.Int32("type", type);
  f.Int32("times", times);
}

// The parameter is left unnamed because no field is walked; PlayerMonthCharge forwards here and so
// is empty as well.
void PlayerPushMallRmb::Fields(FieldWalker&) {}

// Forwarding instead of leaving the body empty means that fields added to PlayerPushMallRmb later
// will appear here too.
void PlayerMonthCharge::Fields(FieldWalker& f) { PlayerPushMallRmb::Fields(f); }

// The eight card and receive values at the front are Int64, then come two integer lists, and
// firstCharge and receiveDailyVipLevel are Bytes. As the lists vary in length, the position of
// what follows them depends on their contents.
void Vip::Fields(FieldWalker& f) {
  f.Int64("monthCard", monthCard);
  f.Int64("receiveTime", receiveTime);
  f.Int64("extremeCard", extremeCard);
  f.Int64("greenCard", greenCard);
  f.Int64("blueCard", blueCard);
  f.Int64("adCard", adCard);
  f.Int64("redCard", redCard);
  f.Int64("secondAwardCard", secondAwardCard);
  f.List("charge", charge);
  f.List("vipBonus", vipBonus);
  f.Byte("firstCharge", firstCharge);
  f.Int64("receiveDailyVipTime", receiveDailyVipTime);
  f.Byte("receiveDailyVipLevel", receiveDailyVipLevel);
}

void VipConst::Fields(FieldWalker& f) {
  f.Int32("vipLevel", vipLevel);
  f.Int32("totalRecharge", totalRecharge);
  f.String("description", description);
  f.Int32("costType", costType);
  f.Int32("cost", cost);
  f.Int32("originCost", originCost);
  f.String("vipBonusInfo", vipBonusInfo);
  f.String("vipDailyBonusInfo", vipDailyBonusInfo);
  f.Int32("buyGold", buyGold);
  f.Int32("buyEnergy", buyEnergy);
  f.Int32("arenaChallenge", arenaChallenge);
  f.Int32("arenaBattleCount", arenaBattleCount);
  f.Bool("resetArena", resetArena);
  f.Bool("multiWipe", multiWipe);
  // An Int32 right after two Bool fields: resetArena is only on or off, while this one holds a
  // number. The remaining fields mix both kinds, so check the member's type before adding a line.
  f.Int32("resetElitePve", resetElitePve);
  f.Int32("starPve", starPve);
  f.Int32("resetDreamPagoda", resetDreamPagoda);
  f.Bool("doubleDreamPagoda", doubleDreamPagoda);
  f.Int32("pvpRevenge", pvpRevenge);
  f.Bool("speedUp", speedUp);
  f.Int32("freeRefreshPet", freeRefreshPet);
  f.Int32("dollhouseEventCount", dollhouseEventCount);
}

void ChargeInfo::Fields(FieldWalker& f) {
  f.Int32("diamond", diamond);
  f.Int32("mallId", mallId);
  f.Int32("monthCard", monthCard);
  f.Bool("hasDouble", hasDouble);
}

void OrderInfo::Fields(FieldWalker& f) {
  f.Int64("orderId", orderId);
  f.String("token", token);
  f.Int32("sendType", sendType);
  f.String("address", address);
  f.String("content", content);
}

void AliPayOrderInfo::Fields(FieldWalker& f) {
  f.String("appid", appid);
  f.String("timestamp", timestamp);
  f.String("notify_url", notify_url);
  f.String("biz_content", biz_content);
  f.String("sign", sign);
}

// Same layout as AliPayOrderInfo by construction: a field added to the base reaches the web
// variant with no edit here.
void WebAliPayOrderInfo::Fields(FieldWalker& f) { AliPayOrderInfo::Fields(f); }

// Also serves WebWeiChatOrderInfo and QqOrderInfo, which both forward to it, so a change made for
// one of the three changes the other two. timeStamp is a String, not a number.
void WeiChatOrderInfo::Fields(FieldWalker& f) {
  f.String("appid", appid);
  f.String("partnerId", partnerId);
  f.String("prepayId", prepayId);
  f.String("nonceStr", nonceStr);
  f.String("timeStamp", timeStamp);
  f.String("packageValue", packageValue);
  f.String("sign", sign);
}

void WebWeiChatOrderInfo::Fields(FieldWalker& f) { WeiChatOrderInfo::Fields(f); }

void QqOrderInfo::Fields(FieldWalker& f) { WeiChatOrderInfo::Fields(f); }

// orderId is an Int64 here while H5OrderInfo has a String of the same name, and price is a Float
// while MallRmbConfig holds an Int32 price. Values copied between these records need converting.
void IBeiOrderInfo::Fields(FieldWalker& f) {
  f.String("appid", appid);
  f.Int32("waresid", waresid);
  f.Int64("orderId", orderId);
  f.Float("price", price);
  f.String("sign", sign);
  f.String("signType", signType);
  f.Int32("sendType", sendType);
  f.String("address", address);
  f.String("token", token);
}

void SmsOrderInfo::Fields(FieldWalker& f) {
  f.String("appOrderid", appOrderid);
  f.String("marketId", marketId);
  f.Int32("userLevel", userLevel);
  f.Int64("time", time);
  f.String("smsc", smsc);
  f.Int32("cpMallId", cpMallId);
}

void SZFOrderInfo::Fields(FieldWalker& f) {
  f.Int64("orderId", orderId);
  f.String("privateField", privateField);
}

// Carries two order numbers: orderId as text at the start and localOrderId as an Int64 at the end.
// They are separate values, so neither can stand in for the other.
void H5OrderInfo::Fields(FieldWalker& f) {
  f.String("orderId", orderId);
  f.Int32("count", count);
  f.String("attach", attach);
  f.Int64("localOrderId", localOrderId);
}

void WebSimpleOrderInfo::Fields(FieldWalker& f) { H5OrderInfo::Fields(f); }

// Opens like Order with id, playerId, accountId and serverId, then parts ways: username stands
// where Order has pay, and totalCharge exists only here.
void OrderSuccess::Fields(FieldWalker& f) {
  f.Int64("id", id);
  f.Int64("playerId", playerId);
  f.Int64("accountId", accountId);
  f.String("serverId", serverId);
  f.String("username", username);
  f.String("name", name);
  f.Int32("diamond", diamond);
  f.Int32("mallId", mallId);
  f.String("terminal", terminal);
  f.String("publishChannel", publishChannel);
  f.Int32("totalCharge", totalCharge);
}

// The three times are walked together as createTime, payTime and chargeTime. All are Int64 with
// the same walker call, so swapping two of the lines would compile and silently exchange their
// values.
void Order::Fields(FieldWalker& f) {
  f.Int64("id", id);
  f.Int64("playerId", playerId);
  f.Int64("accountId", accountId);
  f.String("serverId", serverId);
  f.String("pay", pay);
  f.String("name", name);
  f.String("token", token);
  f.Int32("payChannel", payChannel);
  f.Int32("diamond", diamond);
  f.Int32("mallId", mallId);
  f.String("items", items);
  f.Int32("rmb", rmb);
  f.Int32("status", status);
  f.Int64("createTime", createTime);
  f.Int64("payTime", payTime);
  f.Int64("chargeTime", chargeTime);
  f.Int32("gameOrderId", gameOrderId);
  f.String("imei", imei);
  f.String("payServerIp", payServerIp);
  f.String("cpOrderId", cpOrderId);
  f.String("cpOrderId2", cpOrderId2);
  f.String("terminal", terminal);
  f.String("publishChannel", publishChannel);
}

void OrderRMB::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.String("buyName", buyName);
  f.String("mallName", mallName);
  f.Int32("count", count);
}

// The slots are numbered 0 to 10, eleven in all, each with its own line. A twelfth would need a
// member and a line here, and placing it after rmbType10 would push back chargeTime, extral and
// sumRmb.
void OrderRMBType::Fields(FieldWalker& f) {
  f.Int32("rmbType0", rmbType0);
  f.Int32("rmbType1", rmbType1);
  f.Int32("rmbType2", rmbType2);
  f.Int32("rmbType3", rmbType3);
  f.Int32("rmbType4", rmbType4);
  f.Int32("rmbType5", rmbType5);
  f.Int32("rmbType6", rmbType6);
  f.Int32("rmbType7", rmbType7);
  f.Int32("rmbType8", rmbType8);
  f.Int32("rmbType9", rmbType9);
  f.Int32("rmbType10", rmbType10);
  f.Int64("chargeTime", chargeTime);
  f.String("extral", extral);
  // Walked as a stored value; it is not added up from the slots here, so it is only as right as
  // the code that set it.
  f.Int32("sumRmb", sumRmb);
}

void RechargeOrderType::Fields(FieldWalker& f) { OrderRMBType::Fields(f); }

// Nine of the ten lists hold GameITN and only countDownTimes holds another type. The compiler
// therefore cannot catch two of the nine being swapped; only the order and the names tell them
// apart.
void PlayerMallRmb::Fields(FieldWalker& f) {
  f.List("rolesList", rolesList);
  f.List("giftList", giftList);
  f.List("fightingLimitList", fightingLimitList);
  f.List("goldLimitList", goldLimitList);
  f.List("energyLimitList", energyLimitList);
  f.List("roleLimitList", roleLimitList);
  f.List("startCardLimitList", startCardLimitList);
  f.List("exclusiveLimitsList", exclusiveLimitsList);
  f.List("upgradeLimitsList", upgradeLimitsList);
  f.List("countDownTimes", countDownTimes);
}

void RegisterRechargeRecords(RecordRegistry& registry) {
  // PlayerMallRmb is added first although it is defined last; the other types follow in the order
  // of their definitions.
  registry.Add<PlayerMallRmb>();
  registry.Add<MallRmbConfig>();
  registry.Add<GameITN>();
  registry.Add<PlayerPushMallRmb>();
  registry.Add<PlayerMonthCharge>();
  registry.Add<Vip>();
  registry.Add<VipConst>();
  registry.Add<ChargeInfo>();
  registry.Add<OrderInfo>();
  registry.Add<AliPayOrderInfo>();
  registry.Add<WebAliPayOrderInfo>();
  registry.Add<WeiChatOrderInfo>();
  registry.Add<WebWeiChatOrderInfo>();
  registry.Add<QqOrderInfo>();
  registry.Add<IBeiOrderInfo>();
  registry.Add<SmsOrderInfo>();
  registry.Add<SZFOrderInfo>();
  registry.Add<H5OrderInfo>();
  registry.Add<WebSimpleOrderInfo>();
  registry.Add<OrderSuccess>();
  registry.Add<Order>();
  registry.Add<OrderRMB>();
  registry.Add<OrderRMBType>();
  registry.Add<RechargeOrderType>();
}
