/*
 * Turns a tap on a rewarded advert into a claim on the server. CallPlayAD stores the request in
 * the shared instance, then either spends a ticket with a callback bound to that request, or
 * reports completion to the bridge and runs the player. CallBackRecord takes the resulting record
 * id and chooses the claim by advert type. Separately, GetADconfigs picks an advert row, taking
 * the open networks in turn by a counter that GetADPlayId advances.
 */
#include "activities/rules/ADPlayHelper.h"

#include <string>
#include <utility>

#include "api/ReqAd.h"
#include "api/ReqPack.h"
#include "api/ReqPlayerAd.h"
#include "api/ReqThirtyMinutes.h"
#include "config/XmlSysConfig.h"
#include "core/Log.h"
#include "core/UserInstance.h"
#include "engine/scene/Clock.h"
#include "login/ZqSDKController.h"
#include "model/ActivityRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "ui/MessageItem.h"
#include "ui/MsgToast.h"
#include "ui/UIManager.h"

ADPlayHelper ADPlayHelper::instance;

namespace {

constexpr int32_t kOnlineReady = 3;
constexpr int32_t kArenaCd = 1, kSuperArenaCd = 2;
constexpr const char* kAndroidChannel = "android";
constexpr const char* kAndroidChannelId = "0000";

const PlayerExtra* Extra() { return UserInstance::instance().playerExtra.get(); }

// Keeps the configuration's order, which matters because GetADPlayId takes the first row that
// matches.
std::vector<Ptr<AdConfig>> RowsOf(const std::string& channel, int32_t network) {
  std::vector<Ptr<AdConfig>> out;
  for (const Ptr<AdConfig>& row : XmlSysConfig::AdConfigs())
    if (row && row->channelId == channel && row->type == network) out.push_back(row);
  return out;
}

void FillWhenEmpty(std::vector<Ptr<AdConfig>>& list, const std::string& channel, int32_t network) {
  if (list.empty()) list = RowsOf(channel, network);
}

}  // namespace

std::function<void(int64_t)> ADPlayHelper::Bound(AdRequest request) {
  return [request](int64_t recordId) { AdDispatch::CallBackRecord(recordId, request); };
}

void NoAd::PlayRewardAd() { MsgToastController::Show(kNoPlayer); }

// Until this has run adInstance is null, and CallPlayAD skips the player.
void ADPlayHelper::InitAd() { instance.adInstance = std::make_unique<NoAd>(); }

// Without player data the count is 0, so CallPlayAD takes the advert road.
int64_t ADPlayHelper::TicketCount() {
  const PlayerExtra* extra = Extra();
  if (!extra) return 0;
  for (const Ptr<Pack>& p : extra->packList)
    if (p && p->goodsId == kTicketId) return p->goodsCount;
  return 0;
}

void ADPlayHelper::CallPlayAD(int adType) {
  ADPlayHelper& h = instance;
  const int64_t now = Time::WallMs();
  // The minimum value means no request yet and is tested first, because subtracting it from the
  // clock would overflow. After a request accepted at 5000, a tap at 5999 is dropped and one at
  // 6000 passes. A dropped tap leaves clickTime alone, so it does not lengthen the wait.
  if (h.clickTime != std::numeric_limits<int64_t>::min() && now - h.clickTime < kRepeatMs) return;
  h.clickTime = now;
  h.type = adType;
  ZqSDKController* bridge = ZqSDKController::ins();
  // Filled before the roads part, since both the ticket callback and the advert completion rely on
  // it.
  h.pending = {adType, h.giftId, bridge ? bridge->onlineAwardItemId : 0};
  if (TicketCount() >= 1) {
    ReqPack().UseAdTicket(Bound(h.pending));
    return;
  }
  h.IsClickAD = true;
  if (bridge)
    bridge->onCompleteSeeAd("test");
  else
    Log::e("adverts: no bridge object, the advert completion is not reported");
  if (h.adInstance) h.adInstance->PlayRewardAd();
}

Ptr<AdConfig> ADPlayHelper::GetADPlayId(const std::vector<Ptr<AdConfig>>& configs, int adType) {
  // Advances even when no row matches, so the next GetADconfigs call moves on to another network.
  ++instance.isCSJ;
  // The comma keeps type 1 from matching a longer number: "1," fits "1,x" but not "12,x".
  const std::string prefix = std::to_string(adType) + ",";
  for (const Ptr<AdConfig>& row : configs)
    if (row && row->adName.rfind(prefix, 0) == 0) return row;
  return nullptr;
}

Ptr<AdConfig> ADPlayHelper::GetADconfigs(int adType) {
  ADPlayHelper& h = instance;
  std::string channel = UIManager::GetGameChannel();
  if (channel == kAndroidChannel) channel = kAndroidChannelId;
  const PlayerExtra* extra = Extra();
  const bool csj = extra && extra->csjOpen, ylh = extra && extra->ylhOpen, google = extra && extra->googleOpen;
  if (!csj && !ylh && !google) return nullptr;
  if (csj && ylh && google) {
    // Each list is read from the configuration only while it is empty, then reused.
    FillWhenEmpty(h.YLHAdConfigs, channel, AdConfig::AD_TYPE_YLH);
    FillWhenEmpty(h.CSJAdConfigs, channel, AdConfig::AD_TYPE_CSJ);
    FillWhenEmpty(h.GoogleAdConfigs, channel, AdConfig::AD_TYPE_GOOGLE);
    const std::vector<Ptr<AdConfig>>* lists[] = {&h.CSJAdConfigs, &h.YLHAdConfigs, &h.GoogleAdConfigs};
    // Adding 3 keeps the index within 0 to 2 even for a negative counter: 4 gives 1, the YLH list,
    // and -1 gives 2, the Google list.
    return GetADPlayId(*lists[((h.isCSJ % 3) + 3) % 3], adType);
  }
  // Built once, with one list per open network. A network without rows still gets its empty list,
  // and its turn then yields null. The early return above ensures at least one list is added, so n
  // is not zero.
  if (h.adConfigs.empty()) {
    if (csj) h.adConfigs.push_back(RowsOf(channel, AdConfig::AD_TYPE_CSJ));
    if (ylh) h.adConfigs.push_back(RowsOf(channel, AdConfig::AD_TYPE_YLH));
    if (google) h.adConfigs.push_back(RowsOf(channel, AdConfig::AD_TYPE_GOOGLE));
  }
  const int n = int(h.adConfigs.size());
  return GetADPlayId(h.adConfigs.at(size_t(((h.isCSJ % n) + n) % n)), adType);
}

namespace AdDispatch {

std::map<int32_t, Entry>& Entries() {
  // Made on first use, so callers need not care about the order in which static objects are set
  // up.
  static std::map<int32_t, Entry> entries;
  return entries;
}

// A type listed here no longer reaches the generic award, so its screen has to set an entry for
// the record id to be claimed.
bool HasScreenEntry(int32_t type) {
  switch (type) {
    case AdConfig::TYPE_EVERY_LOGIN:
    case AdConfig::TYPE_FIRST_LOGIN:
    case AdConfig::TYPE_MOPPING_AD:
    case AdConfig::TYPE_EVERY_LOGIN_AD:
    case AdConfig::TYPE_RETURN_REWARD_AD:
    case AdConfig::TYPE_GATE_STARTS_AD:
    case AdConfig::TYPE_TASK_ACTIVE_AD:
    case AdConfig::TYPE_REPLENISHMENT_AD:
    case AdConfig::TYPE_SPEND_AWARD_AD:
    case AdConfig::TYPE_OPEN_FUNDS_AD:
    case AdConfig::TYPE_ALL_WELFARE_AD:
    case AdConfig::TYPE_TEACHER_AWARD_AD:
    case AdConfig::TYPE_INVITATION_AWARD_AD:
    case AdConfig::TYPE_VIP_DOUBLE_AD:
    case AdConfig::TYPE_LEVEL_AWARD_AD:
    case AdConfig::TYPE_LOGIN_AWARD_AD:
    case AdConfig::TYPE_HOLIDAY_AD:
    case AdConfig::TYPE_REBACK_AD:
    case AdConfig::TYPE_GATA_BOSS_AD:
    case AdConfig::TYPE_TASK_DOUBLE_AD:
    case AdConfig::TYPE_TASK_ALL_DOUBLE_AD:
    case AdConfig::LEAGUE_TRIAL_ASSIST_AD:
      return true;
    default:
      return false;
  }
}

void CallBackRecord(int64_t recordId, const AdRequest& request) {
  const Grant grant{request.type, request.giftId, recordId};
  switch (request.type) {
    case AdConfig::TYPE_EVERY_TASK:
      ReqPlayerAd().RecordEveryGiftAd(
          [](bool) {
            // The panel is refreshed whether or not the request succeeded.
            if (ZqSDKController::adverts.updateDailyPanel) ZqSDKController::adverts.updateDailyPanel();
          },
          grant.Record32(), grant.giftId);
      return;
    case AdConfig::TYPE_ARENA_AD:
    case AdConfig::TYPE_SUPER_ARENA_AD: {
      const bool super = request.type == AdConfig::TYPE_SUPER_ARENA_AD;
      ReqAd().GetSeeAdSuccessForClearingCD(
          [super](bool ok) {
            // The hook is looked up when the reply arrives, so a screen that has cleared it by
            // then is not called.
            const auto& to = super ? superArenaClearTime : arenaClearTime;
            if (to) to(ok);
          },
          grant.Record32(), super ? kSuperArenaCd : kArenaCd);
      return;
    }
    case AdConfig::TYPE_ON_LINE_AD: {
      // Copied out because the reply may come after the request reference has gone.
      const int32_t pack = request.onlineAwardItemId;
      ReqThirtyMinutes().RecordPlayerAdRecord(
          [pack](bool ok) {
            if (ok && ZqSDKController::adverts.refreshOnlineAward)
              ZqSDKController::adverts.refreshOnlineAward(pack, kOnlineReady);
          },
          pack, grant.Record32());
      return;
    }
    default:
      break;
  }
  if (HasScreenEntry(request.type)) {
    auto it = Entries().find(request.type);
    if (it != Entries().end() && it->second) it->second(grant);
    return;
  }
  const int32_t type = request.type;
  ReqAd().GetSeeAdSuccessAward(
      [type](Ptr<Award> award) {
        // A null award shows no message and skips the hook; otherwise the message comes first.
        if (award) MessageItemController::Get().Show({AwardItem{award->type, award->itemId, award->num}});
        if (award && genericAwarded) genericAwarded(type, award);
      },
      grant.Record32(), request.type);
}

}  // namespace AdDispatch
