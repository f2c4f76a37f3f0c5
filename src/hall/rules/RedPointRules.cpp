/*
 * Fills the session's red-point flags from several sources. A server record is merged first
 * through a table of field pairs, then the activity rows are walked to derive further flags from
 * what the player has reached and already claimed. Invitation and season-pass flags come from
 * their own replies. The overloads that take a RedPoint do the work on the flags handed in, and
 * the short ones supply the session's. Flags are mostly only raised here, so lowering them is left
 * to ResetRedPointData and to whoever else holds the flags.
 */
#include "hall/rules/RedPointRules.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "api/ReqInvitationCode.h"
#include "core/DataHelper.h"
#include "core/Formats.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "engine/base/Text.h"
#include "engine/host/Settings.h"
#include "model/ActivityRecords.h"
#include "model/GuideRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/QuestRecords.h"
#include "model/RechargeRecords.h"
#include "model/SocialRecords.h"

namespace {

using Flag = int32_t RedPoint::*;
using Field = int32_t RedPointInfo::*;

// The server record's fields and the flags they fill, in the order they are applied.
const std::pair<Field, Flag> kMerged[] = {
    {&RedPointInfo::hasNewFriendAccost, &RedPoint::hasFriendApplied},
    {&RedPointInfo::hasFriendEnergy, &RedPoint::hasFriendEnergy},
    {&RedPointInfo::hasNewRobRecord, &RedPoint::hasNewRobRcord},
    {&RedPointInfo::hasNewArenaRecord, &RedPoint::hasNewArenaRecord},
    {&RedPointInfo::hasNewMail, &RedPoint::hasNewMail},
    {&RedPointInfo::hasQuestDailyAward, &RedPoint::hasTaskAwardReceive},
    {&RedPointInfo::hasQuestAward, &RedPoint::hasAchieAwardReceive},
    {&RedPointInfo::hasSevenDaysAward, &RedPoint::hasSevenDaysAward},
    {&RedPointInfo::hasSignIn, &RedPoint::hasSignIn},
    {&RedPointInfo::hasLevelAward, &RedPoint::hasLevelAward},
    {&RedPointInfo::hasFestivalAward, &RedPoint::hasFestivalAward},
    {&RedPointInfo::hasFirstChargeAward, &RedPoint::hasFirstChargeAward},
    {&RedPointInfo::hasChargeFeedback, &RedPoint::hasChargeGet},
    {&RedPointInfo::hasChargeLogin, &RedPoint::hasChargeSign},
    {&RedPointInfo::hasSOSFriend, &RedPoint::hasSOSFriend},
    {&RedPointInfo::hasLeagueTask, &RedPoint::hasLeagueTask},
    {&RedPointInfo::hasLeagueMemberCheck, &RedPoint::hasLeagueMemberCheck},
    {&RedPointInfo::hasTeacherRedPoint, &RedPoint::hasTeacherRedPoint},
    {&RedPointInfo::haseReturnBackRedPoint, &RedPoint::haseReturnBackRedPoint},
    {&RedPointInfo::hasSecondAwardRedPoint, &RedPoint::hasSecondAwardRedPoint},
    {&RedPointInfo::haseGraduationRedPoint, &RedPoint::haseGraduationRedPoint},
    {&RedPointInfo::hasOnLine, &RedPoint::hasOnLineRedPoint},
    {&RedPointInfo::hasAdLottery, &RedPoint::hasAdLottery},
    {&RedPointInfo::hasAdSign, &RedPoint::hasAdSign},
    {&RedPointInfo::hasDailyGift, &RedPoint::hasDailyGift},
};

// Not a mirror of the merge table: it also holds flags that ApplyRow derives, such as
// hasFundAward, and leaves out some merged ones, such as hasChargeGet. A new flag has to be added
// here as well if a reset should clear it.
const Flag kReset[] = {
    &RedPoint::hasFriendApplied,     &RedPoint::hasFriendEnergy,     &RedPoint::hasNewRobRcord,
    &RedPoint::hasNewArenaRecord,    &RedPoint::hasNewMail,          &RedPoint::hasTaskAwardReceive,
    &RedPoint::hasAchieAwardReceive, &RedPoint::hasSevenDaysAward,   &RedPoint::hasSignIn,
    &RedPoint::hasLevelAward,        &RedPoint::hasFestivalAward,    &RedPoint::hasFirstChargeAward,
    &RedPoint::hasFundAward,         &RedPoint::hasTotalChargeAward, &RedPoint::hasTotalCostAward,
    &RedPoint::hasVipDaliyAward,     &RedPoint::hasHotValueAward,    &RedPoint::hasNewRoleAward,
    &RedPoint::hasExchangeAward,     &RedPoint::newDropActivity,     &RedPoint::hasLeagueTask,
    &RedPoint::hasLeagueMemberCheck, &RedPoint::hasOnLineRedPoint,
};

// Tells whether a reward step is in the claimed list. A step of 0 or less never counts as claimed.
bool Holds(const std::vector<int32_t>& levels, int32_t subType) {
  return subType > 0 && std::find(levels.begin(), levels.end(), subType) != levels.end();
}

// "type,id,count;..." with an empty field read as 0; none when a field is not a number.
std::optional<std::vector<Award>> ParseAwardText(const std::string& text) {
  // "1,1001,5;2,,3" gives two awards, (1, 1001, 5) and (2, 0, 3). Blank items are skipped and
  // fields after the third are ignored.
  std::vector<Award> out;
  for (const std::string& item : Text::Split(text, ";")) {
    if (Text::Trim(item).empty()) continue;
    std::vector<std::string> f = Text::Split(item, ",");
    int32_t v[3] = {0, 0, 0};
    for (size_t i = 0; i < f.size() && i < 3; ++i) {
      if (Text::Trim(f[i]).empty()) continue;
      std::optional<int32_t> n = Text::ParseInt(f[i]);
      // One bad field rejects the whole text, so a cost is never checked with a part missing.
      if (!n) return std::nullopt;
      v[i] = *n;
    }
    Award a;
    a.type = v[0];
    a.itemId = v[1];
    a.num = v[2];
    out.push_back(a);
  }
  return out;
}

// The exchanges already made, by row: "subType,count;..."; none when the text is malformed.
std::optional<std::map<int32_t, int32_t>> ParseReceived(const std::string& text) {
  std::map<int32_t, int32_t> out;
  // Empty text means that nothing has been exchanged yet, which must stay apart from the malformed
  // case.
  if (text.empty()) return out;
  for (const std::string& part : Text::Split(text, ";")) {
    if (Text::Trim(part).empty()) continue;
    std::vector<std::string> f = Text::Split(part, ",");
    std::optional<int32_t> key = Text::ParseInt(f.at(0));
    std::optional<int32_t> count = f.size() > 1 ? Text::ParseInt(f[1]) : std::nullopt;
    // A part without a count is malformed too. When a key comes twice, the later count wins.
    if (!key || !count) return std::nullopt;
    out[*key] = *count;
  }
  return out;
}

// Looks for one exchange row that is under its limit and whose costs the player can pay.
// Unreadable counts end the search, since no limit could be checked, while an unreadable row is
// logged and passed over.
bool AnyExchangePossible(const FullActivityInfo& info) {
  std::optional<std::map<int32_t, int32_t>> received = ParseReceived(info.receiveExchange);
  if (!received) {
    Log::w("exchange counts unreadable: " + info.receiveExchange);
    return false;
  }
  for (const Ptr<AwardConfig>& row : info.list) {
    if (!row || row->type != AwardConfig::TYPE_全民兑换规则) continue;
    // The limit is the first field of numInfo; whatever follows the comma is not read here.
    std::optional<int32_t> limit = Text::ParseInt(Text::Split(row->numInfo, ",").at(0));
    std::optional<std::vector<Award>> costs = ParseAwardText(row->lootInfo);
    if (!limit || !costs) {
      Log::w("exchange row unreadable: " + row->numInfo + " / " + row->lootInfo);
      continue;
    }
    auto it = received->find(row->subType);
    int32_t count = it == received->end() ? 0 : it->second;
    // With a limit of 3, two exchanges made leave the row open and three close it. A row missing
    // from the received text counts as 0.
    if (count >= *limit) continue;
    // Every cost must be covered on its own. A row without costs passes, since all_of holds for an
    // empty list.
    if (std::all_of(costs->begin(), costs->end(), [](const Award& a) { return DataHelper::CheckAwardCostEnough(a); }))
      return true;
  }
  return false;
}

Ptr<ActivityControl> FirstOf(const std::vector<Ptr<ActivityControl>>& list, int32_t id) {
  for (const Ptr<ActivityControl>& a : list)
    if (a && a->id == id) return a;
  return nullptr;
}

// Raises the drop flag until the stored mark for this run of the activity changes from "notLook".
// The start time is part of the key, so a new run starts unseen: player 42 and start 500 give
// "42_17_500".
void DoubleDrop(RedPoint& flags, const Ptr<ActivityControl>& shown, int64_t playerId) {
  if (!shown) return;
  std::string key = std::to_string(playerId) + "_17_" + std::to_string(shown->startTime);
  // The first sight stores the mark, and the next line reads it back, so the flag is raised in
  // this same call. Any other stored value is left alone.
  if (Settings::GetString(key).empty()) Settings::SetString(key, "notLook");
  if (Settings::GetString(key) == "notLook") flags.newDropActivity = 1;
}

// Raises the flag when the last daily claim was not made today or was made at another VIP level: a
// player who claimed today at level 2 and is now level 3 gets the point again.
void VipDaily(RedPoint& flags, const FullActivityInfo& info, int32_t vipLevel) {
  if (vipLevel <= 0 || !info.vipInfo) return;
  std::string day = GameTool::GetNowTime(info.vipInfo->receiveDailyVipTime).Format("yyyyMMdd");
  if (day != GameTool::GetLocalTodayString() || vipLevel != info.vipInfo->receiveDailyVipLevel)
    flags.hasVipDaliyAward = 1;
}

// What ApplyRow needs for one walk over the activity rows. The references are borrowed from
// SetActivityRedPoint's arguments and locals, so this must not outlive that call.
struct RowContext {
  RedPoint& flags;
  const PlayerExtra& extra;
  const FullActivityInfo& info;
  const std::vector<Ptr<ActivityControl>>& shown;
  int32_t level;
  int64_t playerId;
};

// Applies one configuration row to the flags. The row's type and the id of the activity that must
// be open are separate numbers: type 23 goes with activity 20, 24 with 21, 13 with 15 and 15 with
// 18, while 9, 10, 11, 12 and 17 match. A row whose activity is closed changes nothing.
void ApplyRow(RowContext& c, const AwardConfig& r) {
  auto open = [&](int32_t id) { return RedPointRules::ActivityOpen(c.extra, id); };
  const FullActivityInfo& info = c.info;
  // Here subType is the level to reach: a step of 30 that is not yet claimed raises the flag for a
  // player of level 32.
  auto fund = [&](const std::vector<int32_t>& levels) {
    if (!Holds(levels, r.subType) && c.level >= r.subType) c.flags.hasFundAward = 1;
  };
  if (r.type == 9 && open(9) && info.pf) {
    fund(info.pf->receiveSelfLevels);
  } else if (r.type == 10 && open(10) && info.pf) {
    fund(info.pf->receiveServerLevels);
  } else if (r.type == 11 && open(11)) {
    // For charge and cost rows subType is the amount to reach, compared with the running total.
    if (!Holds(info.receiveChargeLevels, r.subType) && info.totalCharge >= r.subType) c.flags.hasTotalChargeAward = 1;
  } else if (r.type == 12 && open(12)) {
    if (!Holds(info.receiveCostLevels, r.subType) && info.totalCost >= r.subType) c.flags.hasTotalCostAward = 1;
  } else if (r.type == 23 && open(20)) {
    // This flag and the next are assigned both ways, so a value merged earlier from the server
    // record is overwritten here.
    c.flags.hasChargeGet = info.canReceiveChargeFeedback ? 1 : 0;
  } else if (r.type == 24 && open(21)) {
    c.flags.hasChargeSign = info.canReceiveChargeLogin ? 1 : 0;
  } else if (r.type == 13 && open(15)) {
    // The first type 13 row in the list decides, whichever row is being applied, so several such
    // rows give the same answer.
    for (const Ptr<AwardConfig>& g : info.list) {
      if (!g || g->type != 13) continue;
      if (info.roleId != g->subType) c.flags.hasNewRoleAward = 1;
      break;
    }
  } else if (r.type == 15 && open(18)) {
    // The check scans the whole list by itself; this row only triggers it.
    if (AnyExchangePossible(info)) c.flags.hasExchangeAward = 1;
  } else if (r.type == 17 && open(17)) {
    // Looks in the filtered list, so the activity must be open and also have vtype 2. Otherwise
    // FirstOf gives null and DoubleDrop does nothing.
    DoubleDrop(c.flags, FirstOf(c.shown, r.type), c.playerId);
  }
}

}  // namespace

namespace RedPointRules {

RedPoint& Flags() { return UserInstance::instance().redPoint; }

// The order matters: the activity pass comes second because it may overwrite the two recharge
// flags that the merge has just filled.
void SetRedPointData(const Ptr<RedPointInfo>& info) {
  if (!info) return;
  SetRedPointData(Flags(), *info);
  SetActivityRedPoint();
}

void SetRedPointData(RedPoint& flags, const RedPointInfo& info) {
  for (const auto& [field, flag] : kMerged) {
    int32_t v = info.*field;
    // A flag at 0 with an incoming 1 becomes 1; a flag at 1 with an incoming 0 stays 1; a flag at
    // 0 with an incoming 2 stays 0.
    if (flags.*flag == RedPointInfo::POINT_HIDE && v != RedPointInfo::POINT_HOLD) flags.*flag = v;
  }
}

void ResetRedPointData() { ResetRedPointData(Flags()); }
void ResetRedPointData(RedPoint& flags) {
  for (Flag f : kReset) flags.*f = 0;
}

bool ActivityOpen(int32_t id) {
  const Ptr<PlayerExtra>& extra = UserInstance::instance().playerExtra;
  return extra && ActivityOpen(*extra, id);
}
bool ActivityOpen(const PlayerExtra& extra, int32_t id) {
  // The first entry with the id decides, even if a later one with the same id is active. An id not
  // in the list counts as closed.
  for (const Ptr<ActivityControl>& a : extra.activityList)
    if (a && a->id == id) return a->isActive;
  return false;
}

void SetActivityRedPoint() {
  UserInstance& s = UserInstance::instance();
  if (!s.playerExtra) return;
  Ptr<UserData> user = UserInstance::UserData();
  // Without user data the level and player id fall back to 0, and the activity rows are still
  // applied.
  SetActivityRedPoint(s.redPoint, *s.playerExtra, user ? user->level : 0, user ? user->playerId : 0);
}

void SetActivityRedPoint(RedPoint& flags, const PlayerExtra& extra, int32_t playerLevel, int64_t playerId) {
  std::vector<Ptr<ActivityControl>> shown;
  for (const Ptr<ActivityControl>& a : extra.activityList)
    if (a && a->vtype == 2) shown.push_back(a);
  // Without the full activity data no flag is touched, not even the recharge ones.
  if (!extra.fullActivityInfo) return;
  const FullActivityInfo& info = *extra.fullActivityInfo;
  if (ActivityOpen(extra, 19)) {
    std::optional<int32_t> invite = Text::ParseInt(info.canReceiveInviteAward);
    // Text that is not a number leaves the flag as it was, just like any number other than 1.
    if (invite && *invite == 1) flags.hasInvitationAward = 1;
  }
  RowContext c{flags, extra, info, shown, playerLevel, playerId};
  for (const Ptr<AwardConfig>& r : info.list)
    if (r) ApplyRow(c, *r);
  int32_t vip = 0;
  // The VIP level comes from the session even when the caller passes its own flags and level.
  // Without a user it stays 0 and VipDaily returns at once.
  if (Ptr<UserData> user = UserInstance::UserData()) vip = user->vipLevel;
  VipDaily(flags, info, vip);
}

void SetShareRedPoint() {
  ReqInvitationCode().QueryAccountInvitationInfo(
      [](std::vector<int32_t> claimed, std::vector<Ptr<PlayerInvitation>> invited, std::vector<Ptr<AwardPack>> packs) {
        // The flags are looked up when the callback runs, so no reference to them is kept while
        // the request is under way.
        ApplyInvitations(Flags(), claimed, invited, packs);
      });
}

// Counts, for each group, the invited players with enough login days, then raises the group's flag
// if a pack is earned and not yet claimed.
void ApplyInvitations(RedPoint& flags, const std::vector<int32_t>& claimed,
                      const std::vector<Ptr<PlayerInvitation>>& invited, const std::vector<Ptr<AwardPack>>& packs) {
  // Entry, assistance, super, together, family: the login days each group asks of an invited player.
  constexpr int32_t kDays[kInvitationGroups] = {1, 2, 3, 5, 7};
  // Must keep the order of kDays and of the packs, since one index serves all three.
  Flag groups[kInvitationGroups] = {&RedPoint::hasEntryAward, &RedPoint::hasAssistanceAward, &RedPoint::hasSuperAward,
                                    &RedPoint::hasTogetherAward, &RedPoint::hasFamilyAward};
  int32_t counts[kInvitationGroups] = {0, 0, 0, 0, 0};
  for (const Ptr<PlayerInvitation>& p : invited)
    for (int g = 0; p && g < kInvitationGroups; ++g)
      if (p->loginDays >= kDays[g]) ++counts[g];
  // The packs are found by position, so a short list is refused as a whole before any flag is set.
  if (packs.size() < size_t(kInvitationGroups * kPacksPerGroup)) {
    Log::w("invitation packs: " + std::to_string(packs.size()) + " of 25");
    return;
  }
  for (int g = 0; g < kInvitationGroups; ++g) {
    for (int k = 0; k < kPacksPerGroup; ++k) {
      // Five packs per group lie one after another: group 2, pack 3 is entry 13. Entries past the
      // 25th are not read.
      const Ptr<AwardPack>& p = packs[size_t(g * kPacksPerGroup + k)];
      // The last two digits of the pack id are the number of players it needs: id 203 needs 3, so
      // a count of 2 skips it.
      if (!p || counts[g] < p->id % 100) continue;
      if (std::find(claimed.begin(), claimed.end(), p->id) == claimed.end()) flags.*groups[g] = 1;
    }
  }
}

void SetPassportRedPoint(RedPoint& flags, const PlayerPermit& playerPermits,
                         const std::vector<Ptr<PermitAwardInfo>>& top,
                         const std::vector<Ptr<PermitAwardInfo>>& bottom) {
  constexpr int32_t kPetalsToExchange = 9;
  auto claimable = [](const std::vector<Ptr<PermitAwardInfo>>& list) {
    return std::any_of(list.begin(), list.end(),
                       [](const Ptr<PermitAwardInfo>& a) { return a && a->status == PlayerPermit::STATUS_可领; });
  };
  // The bottom list counts only once the senior card is bought. A claimable award ends the method,
  // so the petals are not looked at in that case.
  if (claimable(top) || (playerPermits.buySeniorMagicCard == PlayerPermit::BUY_已购买 && claimable(bottom))) {
    flags.hasPassportAward = 1;
    return;
  }
  // Nine petals are not enough; the flag is raised from ten.
  if (playerPermits.totalPetal > kPetalsToExchange) flags.hasExchange = 1;
}

}  // namespace RedPointRules
