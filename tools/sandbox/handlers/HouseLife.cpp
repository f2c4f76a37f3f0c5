// Life at home: the house events (garbage the owner sweeps, repairs that need friends) with each visitor's daily
// help count, and the money tree's state machine on the server's clock: idle, harvesting for a set time, ready;
// fertiliser and watering raise its level and change its model every two levels. A visitor helps and waters
// within the day's counts; the day turns at midnight of the server's UTC+8 clock.
#include <algorithm>
#include <map>
#include <vector>

#include "api/ReqDollHouseEvent.h"
#include "model/DollHouseRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/PlayerRules.h"

namespace {

constexpr int32_t kGarbage = 1, kRepair = 2;
constexpr int32_t kIdle = 1, kHarvesting = 2, kReady = 3;
constexpr int32_t kTreeTop = 10;
constexpr int64_t kHarvestSeconds = 2 * 3600;
constexpr int64_t kSecondsPerDiamond = 360;  // the skip costs one diamond for each six minutes left, at least one
constexpr int32_t kMuckGoods = 75, kMuckExp = 20, kWaterExp = 10;
constexpr int32_t kHelpsADay = 5, kWateringsADay = 5;

int32_t TreeGold(int32_t level) { return 500 + 300 * (level - 1); }
int32_t TreeLevelExp(int32_t level) { return 100 * level; }
int32_t TreeModel(int32_t level) { return std::clamp((level + 1) / 2, 1, 5); }

struct HouseEvent {
  int64_t id;
  int32_t icon, type;
};

struct Tree {
  int32_t level = 1, exp = 0, state = kIdle;
  int64_t harvestEndsAt = 0;
  int64_t wateredDay = -1;  // the day its owner last watered it
  int32_t helpedToday = 0;  // friends' waterings on the day below
  int64_t helpedDay = -1;
};

// One player's life at home as the stand-in keeps it: the events of each house it holds, its tree, and its own
// counts of the day (helps and waterings given to others, and whom it watered).
struct Home {
  bool seeded = false;
  std::vector<HouseEvent> own;
  std::map<int64_t, std::vector<HouseEvent>> visited;  // the friends' events as this player sees them
  std::map<int64_t, Tree> trees;                       // its own (by its id) and the friends' it has seen
  int64_t day = -1;
  int32_t helpsLeft = kHelpsADay, wateringsGiven = 0;
  std::vector<int64_t> wateredFriends;
};

std::map<int64_t, Home>& Homes() {
  static std::map<int64_t, Home> homes;
  return homes;
}

int64_t DayOf(int64_t nowSeconds) { return (nowSeconds + kUtc8) / 86400; }

Home& HomeOf(SandboxCall& c) {
  Home& h = Homes()[c.account.id];
  if (!h.seeded) {
    h.seeded = true;
    h.own = {{7001, 101, kGarbage}, {7002, 102, kGarbage}, {7003, 201, kRepair}};
  }
  if (const int64_t d = DayOf(c.nowSeconds); d != h.day) {
    h.day = d;
    h.helpsLeft = kHelpsADay;
    h.wateringsGiven = 0;
    h.wateredFriends.clear();
  }
  return h;
}

bool IsFriendHouse(SandboxCall& c, int64_t playerId) {
  return playerId != c.account.id && (!FriendHouse(playerId).empty() || c.accounts.ById(playerId));
}

void KnownHouse(SandboxCall& c, int64_t playerId) {
  if (playerId != c.account.id && !IsFriendHouse(c, playerId)) Refuse(SandboxCode::kBadRequest, "no such house");
}

std::vector<HouseEvent>& EventsOf(SandboxCall& c, int64_t playerId) {
  Home& h = HomeOf(c);
  if (playerId == c.account.id) return h.own;
  auto [it, made] = h.visited.try_emplace(playerId);
  if (made) it->second = {{playerId * 10 + 1, 103, kGarbage}, {playerId * 10 + 2, 202, kRepair}};
  return it->second;
}

Tree& TreeOf(SandboxCall& c, int64_t owner) {
  auto [it, made] = HomeOf(c).trees.try_emplace(owner);
  // The friends' trees have grown a while.
  if (made && owner != c.account.id) it->second.level = owner % 2 ? 6 : 3, it->second.exp = 40;
  Tree& t = it->second;
  if (t.state == kHarvesting && c.nowSeconds >= t.harvestEndsAt) t.state = kReady;
  if (const int64_t d = DayOf(c.nowSeconds); t.helpedDay != d) t.helpedDay = d, t.helpedToday = 0;
  return t;
}

Ptr<DollHouseTreeInfo> TreeRecord(SandboxCall& c, int64_t owner) {
  Tree& t = TreeOf(c, owner);
  const Home& h = HomeOf(c);
  auto r = MakePtr<DollHouseTreeInfo>();
  r->ownerId = owner;
  r->level = t.level;
  r->maxLevel = kTreeTop;
  r->exp = t.exp;
  r->levelExp = TreeLevelExp(t.level);
  r->gold = TreeGold(t.level);
  r->nextLevelGold = TreeGold(std::min(t.level + 1, kTreeTop));
  r->state = t.state;
  r->farmLastTime = t.state == kHarvesting ? int32_t(std::max<int64_t>(0, t.harvestEndsAt - c.nowSeconds)) : 0;
  r->helpCount = h.wateringsGiven;
  r->maxHelpCount = kWateringsADay;
  r->helpedCount = t.helpedToday;
  r->maxHelpedCount = kWateringsADay;
  r->muckNum = owner == c.account.id ? c.ItemCount(kMuckGoods) : 0;
  r->muckExp = kMuckExp;
  r->modelId = TreeModel(t.level);
  return r;
}

void AddTreeExp(Tree& t, int32_t exp) {
  t.exp += exp;
  while (t.level < kTreeTop && t.exp >= TreeLevelExp(t.level)) t.exp -= TreeLevelExp(t.level), ++t.level;
  if (t.level >= kTreeTop) t.exp = std::min(t.exp, TreeLevelExp(t.level));
}

// Whether the shown house's tree wants this player's watering today.
bool CanWater(SandboxCall& c, int64_t owner) {
  const Home& h = HomeOf(c);
  if (owner == c.account.id) return TreeOf(c, owner).wateredDay != DayOf(c.nowSeconds);
  return h.wateringsGiven < kWateringsADay &&
         std::find(h.wateredFriends.begin(), h.wateredFriends.end(), owner) == h.wateredFriends.end();
}

Ptr<DollHouseTreeInfo> OwnTree(SandboxCall& c) { return TreeRecord(c, c.account.id); }

}  // namespace

void AddHouseLifeHandlers(GameCalls& calls) {
  // A new stand-in starts every home afresh.
  Homes().clear();
  calls.On(ReqDollHouseEvent::kGetEvent, [](SandboxCall& c, int64_t playerId) {
    KnownHouse(c, playerId);
    Home& h = HomeOf(c);
    std::vector<Ptr<DollHouseEventInfo>> list;
    for (const HouseEvent& e : EventsOf(c, playerId)) {
      auto r = MakePtr<DollHouseEventInfo>();
      r->playerId = playerId;
      r->eventId = e.id;
      r->iconid = e.icon;
      r->eventType = e.type;
      r->eventHouseId = 1;
      list.push_back(r);
    }
    auto invite = MakePtr<DollHouseInviteInfo>();
    invite->playerId = playerId;
    invite->maxCount = kHelpsADay;
    invite->nowCount = h.helpsLeft;
    auto red = MakePtr<DollHouseRedPointInfo>();
    red->watering = CanWater(c, playerId);
    return std::make_tuple(list, invite, red);
  });
  calls.On(ReqDollHouseEvent::kHandleEvent, [](SandboxCall& c, int64_t eventId) {
    Home& h = HomeOf(c);
    auto take = [&](std::vector<HouseEvent>& list, bool own) -> std::vector<Ptr<Award>> {
      auto it = std::find_if(list.begin(), list.end(), [&](const HouseEvent& e) { return e.id == eventId; });
      if (it == list.end()) return {};
      if (own && it->type == kRepair) Refuse(SandboxCode::kBadRequest, "a repair needs a friend");
      if (!own && h.helpsLeft < 1) Refuse(SandboxCode::kBadRequest, "no helps left today");
      std::vector<Ptr<Award>> awards;
      if (own) {
        awards = {MakeAward(Award::TYPE_GOLD, 0, 300)};
      } else {
        --h.helpsLeft;
        awards = {MakeAward(Award::TYPE_GOLD, 0, it->type == kRepair ? 600 : 200)};
      }
      list.erase(it);
      GiveAwards(c, awards);
      return awards;
    };
    if (auto got = take(h.own, true); !got.empty()) return got;
    for (auto& [owner, list] : h.visited)
      if (auto got = take(list, false); !got.empty()) return got;
    Refuse(SandboxCode::kBadRequest, "no such event");
  });
  calls.On(ReqDollHouseEvent::kGetTree, [](SandboxCall& c, int64_t playerId) {
    KnownHouse(c, playerId);
    std::vector<Ptr<TinyDollHouseTreeInfo>> preview;
    for (int32_t l = 1; l <= kTreeTop; ++l) {
      auto r = MakePtr<TinyDollHouseTreeInfo>();
      r->level = l;
      r->gold = TreeGold(l);
      r->modelId = TreeModel(l);
      preview.push_back(r);
    }
    return std::make_tuple(TreeRecord(c, playerId), preview);
  });
  calls.On(ReqDollHouseEvent::kStartFarm, [](SandboxCall& c) {
    Tree& t = TreeOf(c, c.account.id);
    if (t.state != kIdle) Refuse(SandboxCode::kBadRequest, "the tree is not idle");
    t.state = kHarvesting;
    t.harvestEndsAt = c.nowSeconds + kHarvestSeconds;
    return OwnTree(c);
  });
  calls.On(ReqDollHouseEvent::kGetStopFarmDiamondNum, [](SandboxCall& c) {
    Tree& t = TreeOf(c, c.account.id);
    if (t.state != kHarvesting) return int32_t(0);
    const int64_t left = t.harvestEndsAt - c.nowSeconds;
    return int32_t(std::max<int64_t>(1, (left + kSecondsPerDiamond - 1) / kSecondsPerDiamond));
  });
  calls.On(ReqDollHouseEvent::kStopFarm, [](SandboxCall& c, int32_t diamond) {
    Tree& t = TreeOf(c, c.account.id);
    if (t.state != kHarvesting) Refuse(SandboxCode::kBadRequest, "the tree is not harvesting");
    const int64_t left = t.harvestEndsAt - c.nowSeconds;
    const int32_t price = int32_t(std::max<int64_t>(1, (left + kSecondsPerDiamond - 1) / kSecondsPerDiamond));
    if (diamond < price) Refuse(SandboxCode::kBadRequest, "the price has risen");
    if (c.player().diamond < price) Refuse(kNoDiamond, "not enough diamonds");
    c.player().diamond -= price;
    t.state = kReady;
    return OwnTree(c);
  });
  calls.On(ReqDollHouseEvent::kEndFarm, [](SandboxCall& c) {
    Tree& t = TreeOf(c, c.account.id);
    if (t.state != kReady) Refuse(SandboxCode::kBadRequest, "nothing to collect");
    auto award = MakeAward(Award::TYPE_GOLD, 0, TreeGold(t.level));
    GiveAwards(c, {award});
    t.state = kIdle;
    return std::make_tuple(OwnTree(c), award);
  });
  calls.On(ReqDollHouseEvent::kUseMuck, [](SandboxCall& c, int32_t num) {
    if (num < 1) Refuse(SandboxCode::kBadRequest, "no fertiliser given");
    Tree& t = TreeOf(c, c.account.id);
    if (t.level >= kTreeTop) Refuse(SandboxCode::kBadRequest, "the tree is fully grown");
    c.TakeItem(kMuckGoods, num);
    AddTreeExp(t, num * kMuckExp);
    return OwnTree(c);
  });
  calls.On(ReqDollHouseEvent::kWartering, [](SandboxCall& c, int64_t playerId) {
    KnownHouse(c, playerId);
    if (!CanWater(c, playerId)) Refuse(SandboxCode::kBadRequest, "already watered today");
    Home& h = HomeOf(c);
    Tree& t = TreeOf(c, playerId);
    AddTreeExp(t, kWaterExp);
    Ptr<Award> award;
    if (playerId == c.account.id) {
      t.wateredDay = DayOf(c.nowSeconds);
      award = MakeAward(Award::TYPE_GOLD, 0, 100);
    } else {
      ++h.wateringsGiven;
      ++t.helpedToday;
      h.wateredFriends.push_back(playerId);
      award = MakeAward(Award::TYPE_GOLD, 0, 400);
    }
    GiveAwards(c, {award});
    return std::make_tuple(TreeRecord(c, playerId), award);
  });
}
