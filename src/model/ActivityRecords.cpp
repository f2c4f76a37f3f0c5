/*
 * Describes the activity records field by field to a FieldWalker and enters their types in the
 * record registry. Each Fields method names its members one after another, giving for each a key,
 * a kind (Int32, String, Record, List and so on) and the member itself. The keys spell the member
 * names exactly and follow the order of declaration in the header. A new member therefore needs a
 * line here as well, and a new record also needs a line in RegisterActivityRecords.
 */
#include "model/ActivityRecords.h"

#include "model/GuideRecords.h"
#include "model/ItemRecords.h"
#include "model/LeagueRecords.h"
#include "model/PvpRecords.h"
#include "model/RechargeRecords.h"
#include "model/StageRecords.h"

void ActivityControl::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.Bool("isActive", isActive);
  f.Int64("startTime", startTime);
  f.Int64("endTime", endTime);
  f.String("name", name);
  f.String("description", description);
  f.Int32("vorder", vorder);
  f.Int32("vtype", vtype);
}

void FullActivityInfo::Fields(FieldWalker& f) {
  f.Bool("baughtFund", baughtFund);
  // A nested record goes through Record and its own Fields; PlayerFund is described further down
  // in this file.
  f.Record("pf", pf);
  f.Int32("serverBaughtFundCount", serverBaughtFundCount);
  f.Int32("totalCharge", totalCharge);
  f.Int32("totalCost", totalCost);
  f.Int32("roleId", roleId);
  f.Record("vipInfo", vipInfo);
  f.Bool("canReceiveVipDaily", canReceiveVipDaily);
  // List serves both element sorts: pointers to records here, plain int32_t values for the level
  // lists below.
  f.List("list", list);
  f.String("receiveExchange", receiveExchange);
  f.Int32("heatValue", heatValue);
  f.String("receiveHeat", receiveHeat);
  f.String("canReceiveInviteAward", canReceiveInviteAward);
  f.Bool("canReceiveChargeFeedback", canReceiveChargeFeedback);
  f.Bool("canReceiveChargeLogin", canReceiveChargeLogin);
  f.List("receiveChargeLevels", receiveChargeLevels);
  f.List("receiveCostLevels", receiveCostLevels);
  f.String("receiveFestivalAward", receiveFestivalAward);
}

// These seven keys also occur in FullActivityInfo with the same kinds, but in another order: here
// receiveExchange comes before roleId. Sharing one helper between the two would change the order
// of one of them.
void PlayerActivity::Fields(FieldWalker& f) {
  f.Int32("totalCharge", totalCharge);
  f.Int32("totalCost", totalCost);
  f.String("receiveExchange", receiveExchange);
  f.Int32("roleId", roleId);
  f.List("receiveChargeLevels", receiveChargeLevels);
  f.List("receiveCostLevels", receiveCostLevels);
  f.String("receiveFestivalAward", receiveFestivalAward);
}

void PlayerFund::Fields(FieldWalker& f) {
  f.List("receiveSelfLevels", receiveSelfLevels);
  f.List("receiveServerLevels", receiveServerLevels);
}

void ActivityInfo::Fields(FieldWalker& f) {
  // The pool is a list of Award records, while award is a single one of the same type, so one uses
  // List and the other Record.
  f.List("pool", pool);
  f.Record("award", award);
  f.Int32("price", price);
  f.Int32("vipPrice", vipPrice);
  f.Int32("count", count);
  f.Bool("canDraw", canDraw);
}

void GiftConfigType::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.Int32("startPrice", startPrice);
  f.Int32("endPrice", endPrice);
  f.Int32("sort", sort);
  f.String("presentation", presentation);
  f.Int32("display", display);
  // The price range above is plain numbers; the entries themselves come as nested MallRmbConfig
  // records.
  f.List("mallRmbConfigs", mallRmbConfigs);
}

void CountDownTimes::Fields(FieldWalker& f) {
  f.Int64("id", id);
  f.Int32("type", type);
  // The end time is text in this record, unlike the 64-bit endTime of ActivityControl, so the two
  // cannot be compared without a conversion.
  f.String("endTime", endTime);
}

void Festival::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.String("name", name);
  f.String("description", description);
  f.Bool("isLunar", isLunar);
  f.Int32("month", month);
  f.Int32("date", date);
}

void GiftVo::Fields(FieldWalker& f) {
  f.Int32("resultCode", resultCode);
  f.String("message", message);
  f.Int32("gold", gold);
  f.Int32("diamond", diamond);
  f.String("itemInfo", itemInfo);
  f.Int32("giftId", giftId);
}

// The record has no fields of its own, but the definition must exist because the type is
// registered and its Fields can be called.
void FestivalGift::Fields(FieldWalker& f) {}

void SignInConfig::Fields(FieldWalker& f) {
  f.Int32("monthId", monthId);
  f.String("name", name);
  f.List("award", award);
}

// Same keys and kinds as SignInConfig, yet a separate type with its own registration, so a field
// added to one does not reach the other.
void AdSignInConfig::Fields(FieldWalker& f) {
  f.Int32("monthId", monthId);
  f.String("name", name);
  f.List("award", award);
}

void SignInAward::Fields(FieldWalker& f) {
  // The inherited members are described first, then the one added here. Without this call the
  // award's own content would be left out and only vipLevel described.
  Award::Fields(f);
  f.Int32("vipLevel", vipLevel);
}

void SevenDays::Fields(FieldWalker& f) {
  f.Int32("dayMax", dayMax);
  f.Int32("status", status);
}

void ThirtyMinutes::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  f.Int32("minuteMax", minuteMax);
  f.Int32("status", status);
  f.Int32("adStatus", adStatus);
  f.Int64("lastTime", lastTime);
}

void AdConfig::Fields(FieldWalker& f) {
  f.String("channelId", channelId);
  f.String("name", name);
  f.String("appId", appId);
  f.String("adId", adId);
  f.String("adName", adName);
  f.Int32("type", type);
  // The award is a string here and in AdAwardConf, not a nested Award record, so whoever reads it
  // has to parse it.
  f.String("award", award);
}

void AdAwardConf::Fields(FieldWalker& f) {
  f.Int32("type", type);
  f.String("awards", awards);
}

void PlayerAdActivity::Fields(FieldWalker& f) {
  f.Int32("times", times);
  // An Int32 list of its own beside the single counter times; the two are described independently
  // and nothing here keeps them in step.
  f.List("receiveTimes", receiveTimes);
  f.List("gameITNs", gameITNs);
}

void PlayerRebackAwards::Fields(FieldWalker& f) {
  f.Int32("freeDays", freeDays);
  f.Int32("vipDays", vipDays);
  f.Int32("status", status);
  f.String("moreAwards", moreAwards);
  f.String("lessAwards", lessAwards);
}

void PlayerSecondAward::Fields(FieldWalker& f) {
  f.String("normaAward", normaAward);
  f.String("normalExtralAward", normalExtralAward);
  f.String("copyAward", copyAward);
  f.String("copyExtralAward", copyExtralAward);
  f.Int32("normalType", normalType);
  f.Int32("copyType", copyType);
}

void DailyQuestionInfo::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  f.String("name", name);
  f.Int32("status", status);
  f.Int64("questionIndex", questionIndex);
  f.Int64("questionId", questionId);
  // A plain number in this record, while other records use the key award for a string, a record or
  // a list.
  f.Int32("award", award);
  f.Int32("correctSum", correctSum);
  f.Int32("score", score);
  f.Bool("result", result);
  f.Bool("isToday", isToday);
  // This lastTime is 32 bits wide, whereas the lastTime of ThirtyMinutes is Int64; the kind has to
  // follow each record separately.
  f.Int32("lastTime", lastTime);
  f.Bool("lastResult", lastResult);
  f.Int32("lastChoose", lastChoose);
  f.Int32("totalQuestion", totalQuestion);
}

void Question::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.String("title", title);
  f.Int32("type", type);
  f.Int32("score", score);
  f.Int32("icon1", icon1);
  f.Int32("icon2", icon2);
  f.Int32("icon3", icon3);
  f.Int32("icon4", icon4);
  f.String("text1", text1);
  f.String("text2", text2);
  f.String("text3", text3);
  f.String("text4", text4);
}

void DailyInfo::Fields(FieldWalker& f) {
  f.List("careerTry", careerTry);
  f.Record("dailyArenaInfo", dailyArenaInfo);
  f.Record("dailySuperArenaInfo", dailySuperArenaInfo);
  f.Record("dailyLeagueTrialInfo", dailyLeagueTrialInfo);
  // The counters are held as int32_t but described as Byte, so a larger number that fits the
  // member need not fit the field. Take the kind of a new counter from the record's format, not
  // from its C++ type.
  f.Byte("buyGoldTimes", buyGoldTimes);
  f.Byte("buyEnergyTimes", buyEnergyTimes);
  f.Byte("friendEnergyCount", friendEnergyCount);
  f.Byte("robCount", robCount);
  f.Byte("robBuyCount", robBuyCount);
  f.Byte("dreamPagodaResetCount", dreamPagodaResetCount);
  f.Int64("normalOneFreeTime", normalOneFreeTime);
  f.Byte("normalOneNum", normalOneNum);
  // The one counter of this record described with 16 bits; its neighbours are bytes.
  f.Int16("searchPetCount", searchPetCount);
  f.Byte("turnCardCount", turnCardCount);
  f.Byte("hasAns", hasAns);
  f.List("dailyPresentGiven", dailyPresentGiven);
  f.Byte("hasSupport", hasSupport);
  f.Byte("turnTableTimes", turnTableTimes);
}

void LastingInfo::Fields(FieldWalker& f) {
  f.Int32("onLineMinuteTime", onLineMinuteTime);
  f.Int32("hasChangeName", hasChangeName);
  f.Int64("itemRobTime", itemRobTime);
  f.Int64("premiumOneFreeTime", premiumOneFreeTime);
  f.Int64("lastSignIn", lastSignIn);
  f.Int64("adLastSignIn", adLastSignIn);
  f.Record("redPointInfo", redPointInfo);
  f.Int32("drawTimes", drawTimes);
  // The only Byte in this record. The flag-like members around it are Int32 or Bool, so no single
  // kind can be assumed for flags.
  f.Byte("houseCollectReceive", houseCollectReceive);
  f.String("inviteAwards", inviteAwards);
  f.Int32("is648User", is648User);
  f.Int32("isBuyAllRole", isBuyAllRole);
  f.Int64("limitTimes", limitTimes);
  f.Bool("hasGmLimitPush", hasGmLimitPush);
}

// Lists all 24 records that the header declares. The compiler does not notice a record left out
// here, so a new class has to be added by hand.
void RegisterActivityRecords(RecordRegistry& registry) {
  registry.Add<ActivityControl>();
  registry.Add<FullActivityInfo>();
  registry.Add<PlayerActivity>();
  registry.Add<PlayerFund>();
  registry.Add<ActivityInfo>();
  registry.Add<GiftConfigType>();
  registry.Add<CountDownTimes>();
  registry.Add<Festival>();
  registry.Add<GiftVo>();
  registry.Add<FestivalGift>();
  registry.Add<SignInConfig>();
  registry.Add<AdSignInConfig>();
  registry.Add<SignInAward>();
  registry.Add<SevenDays>();
  registry.Add<ThirtyMinutes>();
  registry.Add<AdConfig>();
  registry.Add<AdAwardConf>();
  registry.Add<PlayerAdActivity>();
  registry.Add<PlayerRebackAwards>();
  registry.Add<PlayerSecondAward>();
  registry.Add<DailyQuestionInfo>();
  registry.Add<Question>();
  registry.Add<DailyInfo>();
  registry.Add<LastingInfo>();
}
