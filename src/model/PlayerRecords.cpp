#include "model/PlayerRecords.h"
#include "model/ActivityRecords.h"
#include "model/ConfigRecords.h"
#include "model/DollHouseRecords.h"
#include "model/GuideRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/RechargeRecords.h"
#include "model/ShopRecords.h"
#include "model/SkillRecords.h"
#include "model/StageRecords.h"

void Player::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  f.Int64("leagueId", leagueId);
  f.Int64("serverId", serverId);
  f.String("name", name);
  f.Byte("sex", sex);
  f.String("leagueName", leagueName);
  f.Int32("title", title);
  f.Int32("energy", energy);
  f.Int32("engeryRecover", engeryRecover);
  f.Int64("lastEnergyRecoverTime", lastEnergyRecoverTime);
  f.Int32("head", head);
  f.Int32("headFrame", headFrame);
  if (f.Version() > 2509) f.Int32("headPlus", headPlus);
  f.Int32("bg", bg);
  f.Int32("exp", exp);
  f.Int32("level", level);
  f.Int32("diamond", diamond);
  f.Int32("bindDiamond", bindDiamond);
  f.Int32("gold", gold);
  f.Int32("score", score);
  f.Int32("superScore", superScore);
  f.Int32("apple", apple);
  f.Int32("leagueContribution", leagueContribution);
  f.Int32("personContribution", personContribution);
  f.Int32("friendshipMedal", friendshipMedal);
  f.Int32("power", power);
  f.Int32("pvpMatchToken", pvpMatchToken);
  f.Int32("itemLockState", itemLockState);
  f.Int32("vipLevel", vipLevel);
  f.Int32("face", face);
  f.Int32("faceLevel", faceLevel);
  f.Int32("levelFace", levelFace);
  f.Int32("levelMaxFace", levelMaxFace);
  f.Int32("friendCountMax", friendCountMax);
  f.Int32("sumCharge", sumCharge);
  f.Int32("levelMaxExp", levelMaxExp);
  f.Int64("serverTime", serverTime);
}

void PlayerExtend::Fields(FieldWalker&) {}

void PlayerInfo::Fields(FieldWalker&) {}

void PlayerTempData::Fields(FieldWalker& f) { PlayerInfo::Fields(f); }

void PlayerServerInfo::Fields(FieldWalker& f) { f.Int64("shutUp", shutUp); }

void MyInfo::Fields(FieldWalker& f) {
  f.Int32("maxChapter", maxChapter);
  f.Int32("maxSection", maxSection);
  f.Int32("maxConWin", maxConWin);
  f.Int32("pvpRank", pvpRank);
}

void PlayerBase::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  f.String("name", name);
}

void OtherPlayer::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  f.String("name", name);
  f.Int32("sex", sex);
  f.Int32("vipLevel", vipLevel);
  f.Int32("fighting", fighting);
  f.Int32("level", level);
  f.String("leagueName", leagueName);
  f.Int32("rank", rank);
  f.Int32("faceTotal", faceTotal);
  f.Int32("faceLevel", faceLevel);
  f.Int32("head", head);
  f.Int32("headFrame", headFrame);
  f.Int32("bg", bg);
  f.Int32("title", title);
  f.Int64("leagueId", leagueId);
  f.List("list", list);
  f.List("petList", petList);
  f.List("cardList", cardList);
}

void TinyPlayer::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  f.Int64("leagueId", leagueId);
  f.String("name", name);
  f.Int64("accountID", accountID);
  f.String("userName", userName);
  f.String("publishChannel", publishChannel);
  f.String("leagueName", leagueName);
  f.Int32("energy", energy);
  f.Int32("exp", exp);
  f.Int32("diamond", diamond);
  f.Int32("gold", gold);
  f.Int32("vipLevel", vipLevel);
  f.Int64("playerUnlockedTime", playerUnlockedTime);
  f.Int64("totalOnlineTime", totalOnlineTime);
  f.Int64("lastLoginTime", lastLoginTime);
  f.Int64("lastOfflineTime", lastOfflineTime);
  f.Int32("sumCharge", sumCharge);
  f.Int32("status", status);
  f.String("ip", ip);
  f.Int64("createTime", createTime);
  f.String("imei", imei);
  f.String("lastLoginServer", lastLoginServer);
  f.Int32("apple", apple);
  f.Int32("leagueContribution", leagueContribution);
  f.Int32("personContribution", personContribution);
  f.Int32("pvpMatchToken", pvpMatchToken);
  f.Int32("friendshipMedal", friendshipMedal);
  f.Int32("title", title);
  f.Int32("level", level);
}

void TinyPlayerV2::Fields(FieldWalker& f) {
  f.Int64("playerId", playerId);
  f.Int64("leagueId", leagueId);
  f.String("name", name);
  f.Int64("accountID", accountID);
  f.String("userName", userName);
  f.String("publishChannel", publishChannel);
  f.String("leagueName", leagueName);
  f.Int32("energy", energy);
  f.Int64("exp", exp);
  f.Int32("diamond", diamond);
  f.Int64("gold", gold);
  f.Int64("cardExp", cardExp);
  f.Int32("vipLevel", vipLevel);
  f.Int64("playerUnlockedTime", playerUnlockedTime);
  f.Int64("totalOnlineTime", totalOnlineTime);
  f.Int64("lastLoginTime", lastLoginTime);
  f.Int64("lastOfflineTime", lastOfflineTime);
  f.Int32("sumCharge", sumCharge);
  f.Int32("status", status);
  f.String("ip", ip);
  f.Int64("createTime", createTime);
  f.String("imei", imei);
  f.String("lastLoginServer", lastLoginServer);
  f.Int32("apple", apple);
  f.Int32("leagueContribution", leagueContribution);
  f.Int32("personContribution", personContribution);
  f.Int32("pvpMatchToken", pvpMatchToken);
  f.Int32("friendshipMedal", friendshipMedal);
  f.Int32("title", title);
  f.Int32("level", level);
}

void TinyAccount::Fields(FieldWalker& f) {
  f.Int64("id", id);
  f.Byte("type", type);
  f.String("username", username);
  f.String("publishChannel", publishChannel);
  f.String("token", token);
}

void TAccount::Fields(FieldWalker& f) {
  f.Int64("id", id);
  f.String("username", username);
  f.Int64("roleID", roleID);
  f.Byte("type", type);
  f.String("publishChannel", publishChannel);
  f.String("publishChannelUsername", publishChannelUsername);
  f.Int64("unlockedTime", unlockedTime);
  f.Int32("isBindMsisdn", isBindMsisdn);
}

void PartitionInfo::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.String("name", name);
  f.String("channel", channel);
  f.Int32("loginServerId", loginServerId);
  f.String("serverGroup", serverGroup);
  f.String("namePrefix", namePrefix);
  f.String("nameSuffix", nameSuffix);
  f.Int32("startIndex", startIndex);
  f.Int32("endIndex", endIndex);
  f.Int32("status", status);
  f.Int64("versionStart", versionStart);
  f.Int64("versionEnd", versionEnd);
}

void Server::Fields(FieldWalker&) {}

void ServerConsts::Fields(FieldWalker& f) { f.Int32("buyFundCount", buyFundCount); }

void ServerKey::Fields(FieldWalker& f) { f.String("xvalue", xvalue); }

void ChannelConf::Fields(FieldWalker& f) {
  f.Int32("csjOpen", csjOpen);
  f.Int32("ylhOpen", ylhOpen);
  f.Int32("googleOpen", googleOpen);
  f.Int32("rebateOpen", rebateOpen);
  f.Int32("sevenOpen", sevenOpen);
}

void PageInfo::Fields(FieldWalker& f) {
  f.Int32("pageIndex", pageIndex);
  f.Int32("pageSize", pageSize);
  f.Int32("totalPage", totalPage);
  f.Int32("totalCount", totalCount);
}

void UserHead::Fields(FieldWalker& f) {
  f.Int32("id", id);
  f.Int32("type", type);
  f.Int32("num", num);
}

void PlayerExtra::Fields(FieldWalker& f) {
  f.List("packList", packList);
  f.Record("dailyInfo", dailyInfo);
  f.Record("career", career);
  f.Record("gameWorldConfig", gameWorldConfig);
  f.List("fighters", fighters);
  f.List("roleEquipList", roleEquipList);
  f.List("roleGarmentList", roleGarmentList);
  f.List("houseItemList", houseItemList);
  f.List("dollHouseList", dollHouseList);
  f.List("buffs", buffs);
  f.Record("playerDefaultRole", playerDefaultRole);
  f.Record("playerDefendRole", playerDefendRole);
  f.List("mallInfo", mallInfo);
  f.Record("lastingInfo", lastingInfo);
  f.List("activityList", activityList);
  f.Record("playerGuide", playerGuide);
  f.Record("vip", vip);
  f.List("helpList", helpList);
  f.Record("sevenDays", sevenDays);
  f.List("petList", petList);
  f.Record("petPlace", petPlace);
  f.Record("fullActivityInfo", fullActivityInfo);
  f.List("playerDecorationList", playerDecorationList);
  f.Bool("canAns", canAns);
  f.String("pvpMatchApplyStart", pvpMatchApplyStart);
  f.String("pvpMatchApplyEnd", pvpMatchApplyEnd);
  f.String("pvpMatchStartTime", pvpMatchStartTime);
  f.String("pvpMatchEndTime", pvpMatchEndTime);
  f.String("pvpMatchSendRewardTime", pvpMatchSendRewardTime);
  f.Bool("isApply", isApply);
  f.Bool("isOpenAd", isOpenAd);
  f.Bool("isOpenLotteryAd", isOpenLotteryAd);
  f.Bool("isOpenChildProtect", isOpenChildProtect);
  f.Int32("returnBackType", returnBackType);
  f.Bool("csjOpen", csjOpen);
  f.Bool("ylhOpen", ylhOpen);
  f.Bool("googleOpen", googleOpen);
  f.Bool("rebateOpen", rebateOpen);
  f.Bool("sevenOpen", sevenOpen);
  f.Int32("adWatchInterval", adWatchInterval);
}

void RegisterPlayerRecords(RecordRegistry& registry) {
  registry.Add<PlayerExtra>();
  registry.Add<Player>();
  registry.Add<PlayerExtend>();
  registry.Add<PlayerInfo>();
  registry.Add<PlayerTempData>();
  registry.Add<PlayerServerInfo>();
  registry.Add<MyInfo>();
  registry.Add<PlayerBase>();
  registry.Add<OtherPlayer>();
  registry.Add<TinyPlayer>();
  registry.Add<TinyPlayerV2>();
  registry.Add<TinyAccount>();
  registry.Add<TAccount>();
  registry.Add<PartitionInfo>();
  registry.Add<Server>();
  registry.Add<ServerConsts>();
  registry.Add<ServerKey>();
  registry.Add<ChannelConf>();
  registry.Add<PageInfo>();
  registry.Add<UserHead>();
}
