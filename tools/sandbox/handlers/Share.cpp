// The day's share allowances: how many shares still earn a lottery draw, gold or energy, an arena cool-down or a
// pet search today, and the gates whose victory has been shared. They start again when the server's day turns.
// A share of the invitation rows counts one step of the day's share task.
#include <algorithm>
#include <map>
#include <string>

#include "api/ReqDailyInviteInfo.h"
#include "model/PlayerRecords.h"
#include "model/ShopRecords.h"
#include "model/SocialRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/PlayerRules.h"

namespace {

constexpr int32_t kShareGoldMall = 101, kShareEnergyMall = 201, kShareOffers = 20;
constexpr int32_t kNoShareLeft = 30031;  // "今日分享次数已用完"

// One player's day of shares: the allowances left by name, and the shares of the day's share task.
struct ShareDay {
  int64_t day = -1;
  std::map<std::string, int32_t> left;
  int32_t assignmentShares = 0;
};

ShareDay& ShareDayOf(SandboxCall& c) {
  static std::map<int64_t, ShareDay> days;
  ShareDay& d = days[c.player().playerId];
  const int64_t today = ServerDayOf(c.nowSeconds);
  if (d.day != today) {
    d = ShareDay{today, {}, 0};
    d.left = {{"ordinaryOneCount", 1},    {"ordinaryTenCount", 1}, {"seniorOneCount", 1},
              {"seniorTenCount", 1},      {"arenaCount", 3},       {"lingXiArenaCount", 3},
              {"spiritPetShareCount", 1}, {"strengthCount", 2},    {"goldCount", 2}};
  }
  return d;
}

std::string CountsText(const ShareDay& d, std::initializer_list<const char*> keys) {
  std::string out = "{";
  for (const char* key : keys)
    out += (out.size() > 1 ? "," : "") + std::string("\"") + key + "\":" + std::to_string(d.left.at(key));
  return out + "}";
}

Ptr<DailyInviteInfo> Allowances(const ShareDay& d) {
  auto info = MakePtr<DailyInviteInfo>();
  info->contractInfo = CountsText(d, {"ordinaryOneCount", "ordinaryTenCount", "seniorOneCount", "seniorTenCount"});
  info->arenaInfo = CountsText(d, {"arenaCount", "lingXiArenaCount"});
  info->spiritPetShareCount = d.left.at("spiritPetShareCount");
  info->currencyShareInfo = CountsText(d, {"strengthCount", "goldCount"});
  return info;
}

// Spends one of the day's shares under `key`, or refuses.
void SpendShare(SandboxCall& c, const char* key) {
  int32_t& left = ShareDayOf(c).left[key];
  if (left <= 0) Refuse(kNoShareLeft, "今日分享次数已用完");
  --left;
}

}  // namespace

void AddShareHandlers(GameCalls& calls) {
  calls.On(ReqDailyInviteInfo::kGetUserDailyInviteInfo, [](SandboxCall& c) { return Allowances(ShareDayOf(c)); });
  calls.On(ReqDailyInviteInfo::kDailyAssignmentShare, [](SandboxCall& c) {
    ++ShareDayOf(c).assignmentShares;
    return true;
  });
  // A shared gold or energy purchase: the day's next purchase given for nothing (type 0 gold, 1 energy).
  calls.On(ReqDailyInviteInfo::kGetGoldOrStrength, [](SandboxCall& c, int32_t type, int32_t times) {
    if (type != 0 && type != 1) Refuse(SandboxCode::kBadRequest, "no such share reward");
    const int32_t mallId = (type == 0 ? kShareGoldMall : kShareEnergyMall) - 1 + std::clamp(times, 1, kShareOffers);
    Ptr<Mall> offer;
    for (const Ptr<Mall>& m : c.extra().mallInfo)
      if (m && m->mallId == mallId) offer = m;
    if (!offer) Refuse(SandboxCode::kBadRequest, "no such offer");
    SpendShare(c, type == 0 ? "goldCount" : "strengthCount");
    if (type == 0)
      c.player().gold += offer->num;
    else
      c.player().energy += offer->num;
    return true;
  });
}
