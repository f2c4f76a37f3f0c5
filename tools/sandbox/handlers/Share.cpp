// The day's share allowances: how many shares still earn a lottery draw, gold or energy, an arena cool-down or a
// pet search today, and the gates whose victory has been shared. They start again when the server's day turns.
// A share of the invitation rows counts one step of the day's share task. The friends a player has invited, with
// their days of login, fill the five invitation ladders; each pack of a ladder is claimed once.
#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "api/ReqDailyInviteInfo.h"
#include "api/ReqInvitationCode.h"
#include "model/ItemRecords.h"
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
  auto& days = c.kept.Get<std::map<int64_t, ShareDay>>();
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

// The invitation ladders: the login days each asks of a friend, and its five packs by the friends they need with
// their awards (diamonds, gold, energy and an item of the bag's table).
constexpr int32_t kLadderDays[] = {1, 2, 3, 5, 7};
struct LadderPack {
  int32_t friends, diamonds, gold, energy, itemId, items;
};
constexpr LadderPack kLadders[5][5] = {{{1, 50, 10000, 0, 114, 2},
                                        {3, 100, 20000, 0, 116, 1},
                                        {5, 150, 30000, 60, 102, 2},
                                        {10, 300, 50000, 0, 105, 2},
                                        {20, 600, 100000, 120, 89, 2}},
                                       {{1, 60, 12000, 0, 115, 2},
                                        {3, 120, 24000, 0, 114, 3},
                                        {5, 180, 36000, 60, 116, 2},
                                        {10, 360, 60000, 0, 102, 3},
                                        {15, 500, 80000, 120, 89, 2}},
                                       {{1, 80, 15000, 0, 111, 2},
                                        {2, 120, 20000, 0, 114, 3},
                                        {5, 200, 40000, 60, 118, 2},
                                        {8, 320, 60000, 0, 102, 3},
                                        {12, 480, 80000, 120, 105, 3}},
                                       {{1, 100, 20000, 0, 115, 3},
                                        {2, 150, 30000, 60, 116, 2},
                                        {4, 240, 45000, 0, 118, 3},
                                        {6, 360, 60000, 90, 89, 2},
                                        {10, 600, 100000, 120, 105, 4}},
                                       {{1, 120, 25000, 0, 111, 3},
                                        {2, 200, 40000, 60, 118, 2},
                                        {3, 300, 50000, 0, 102, 4},
                                        {5, 450, 80000, 90, 89, 3},
                                        {8, 800, 120000, 150, 105, 5}}};
constexpr int32_t kNoSuchPack = 30041, kPackClaimed = 30042, kTooFewFriends = 30043;

// The friends a player has brought in (cast members of the town who came through his shares) and the packs he has
// claimed; every role starts with the same six, the first ladder's first pack claimed.
struct Invitations {
  std::vector<std::pair<int64_t, int32_t>> friends;  // id, days of login
  std::vector<int32_t> claimed;
};

Invitations& InvitationsOf(SandboxCall& c) {
  auto& all = c.kept.Get<std::map<int64_t, Invitations>>();
  auto [it, fresh] = all.try_emplace(c.player().playerId);
  if (fresh) it->second = {{{900004, 1}, {900005, 1}, {900006, 2}, {900007, 3}, {900009, 6}, {900011, 8}}, {101}};
  return it->second;
}

std::vector<Ptr<Award>> PackAwards(const LadderPack& p) {
  std::vector<Ptr<Award>> out = {MakeAward(Award::TYPE_DIAMOND, 0, p.diamonds), MakeAward(Award::TYPE_GOLD, 0, p.gold)};
  if (p.energy > 0) out.push_back(MakeAward(Award::TYPE_PLAYER_ENERGY, 0, p.energy));
  out.push_back(MakeAward(Award::TYPE_ITEM, p.itemId, p.items));
  return out;
}

std::vector<Ptr<AwardPack>> AllPacks() {
  std::vector<Ptr<AwardPack>> packs;
  for (int g = 0; g < 5; ++g)
    for (const LadderPack& p : kLadders[g]) {
      auto pack = MakePtr<AwardPack>();
      pack->id = kLadderDays[g] * 100 + p.friends;
      pack->awards = PackAwards(p);
      packs.push_back(pack);
    }
  return packs;
}

}  // namespace

void SpendShare(SandboxCall& c, const char* key) {
  int32_t& left = ShareDayOf(c).left[key];
  if (left <= 0) Refuse(kNoShareLeft, "今日分享次数已用完");
  --left;
}

void AddShareHandlers(GameCalls& calls) {
  calls.On(ReqInvitationCode::kQueryAccountInvitationInfo, [](SandboxCall& c) {
    const Invitations& inv = InvitationsOf(c);
    std::vector<Ptr<PlayerInvitation>> friends;
    for (auto [id, days] : inv.friends) {
      auto f = MakePtr<PlayerInvitation>();
      f->id = id;
      f->loginDays = days;
      friends.push_back(f);
    }
    return std::make_tuple(inv.claimed, friends, AllPacks());
  });
  calls.On(ReqInvitationCode::kReceiveAccountInviteAward, [](SandboxCall& c, int32_t days, int32_t playerCount) {
    Invitations& inv = InvitationsOf(c);
    const LadderPack* pack = nullptr;
    for (int g = 0; g < 5; ++g)
      if (kLadderDays[g] == days)
        for (const LadderPack& p : kLadders[g])
          if (p.friends == playerCount) pack = &p;
    if (!pack) Refuse(kNoSuchPack, "no such invitation pack");
    const int32_t id = days * 100 + playerCount;
    if (std::find(inv.claimed.begin(), inv.claimed.end(), id) != inv.claimed.end())
      Refuse(kPackClaimed, "already claimed");
    const auto qualifying =
        std::count_if(inv.friends.begin(), inv.friends.end(), [days](const auto& f) { return f.second >= days; });
    if (qualifying < playerCount) Refuse(kTooFewFriends, "too few invited friends");
    const std::vector<Ptr<Award>> awards = PackAwards(*pack);
    GiveAwards(c, awards);
    inv.claimed.push_back(id);
    return std::make_tuple(awards, inv.claimed);
  });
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
