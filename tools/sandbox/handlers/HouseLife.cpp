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
#include "model/SocialRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/OtherPlayers.h"
#include "sandbox/handlers/PlayerRules.h"

namespace {

constexpr int32_t kGarbage = 1, kRepair = 2;
// kStartFarm moves a tree from idle to harvesting; either the clock (noticed in TreeOf) or a paid
// kStopFarm makes it ready, and kEndFarm collects and returns it to idle.
constexpr int32_t kIdle = 1, kHarvesting = 2, kReady = 3;
constexpr int32_t kTreeTop = 10;
constexpr int64_t kHarvestSeconds = 2 * 3600;
constexpr int64_t kSecondsPerDiamond = 360;  // the skip costs one diamond for each six minutes left, at least one
constexpr int32_t kMuckGoods = 75, kMuckExp = 20, kWaterExp = 10;
constexpr int32_t kHelpsADay = 5, kWateringsADay = 5;

// Linear in the level: 500 at level 1, 1100 at level 3, 3200 at level 10.
int32_t TreeGold(int32_t level) { return 500 + 300 * (level - 1); }
// The experience needed to leave this level; AddTreeExp subtracts it at each rise, so a tree's exp
// counts from its current level and not from the start.
int32_t TreeLevelExp(int32_t level) { return 100 * level; }
// Integer division pairs the levels: 1 and 2 give model 1, 3 and 4 give model 2, 9 and 10 give
// model 5.
int32_t TreeModel(int32_t level) { return std::clamp((level + 1) / 2, 1, 5); }

struct HouseEvent {
  int64_t id;
  int32_t icon, type;
};

// A Tree lives in the Home of the player who looks at it, so a friend's tree here is this player's
// own copy, and watering it grows that copy. Read it through TreeOf, which brings the state and
// the day's count up to date first.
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
  // Set once the sample events and log have been put in, so that events already cleared do not
  // come back on the next call.
  bool seeded = false;
  std::vector<HouseEvent> own;
  std::map<int64_t, std::vector<HouseEvent>> visited;  // the friends' events as this player sees them
  std::map<int64_t, Tree> trees;                       // its own (by its id) and the friends' it has seen
  // The server day that the three counters below belong to. -1 makes the first HomeOf call start a
  // day.
  int64_t day = -1;
  // The two run in opposite directions: helpsLeft counts down to 0, wateringsGiven counts up to
  // kWateringsADay.
  int32_t helpsLeft = kHelpsADay, wateringsGiven = 0;
  std::vector<int64_t> wateredFriends;
  std::map<int64_t, std::vector<int64_t>> invited;  // by own repair event, the friends asked to help
  // The help log: what this player did for friends (newest first) and what friends did here, and whether either
  // has news since it was last read (the mailbox's light).
  std::vector<Ptr<LogDollHouseEventInfo>> ownLog, friendsLog;
  bool ownLogNews = false, friendsLogNews = false;
};

constexpr int32_t kLogOwn = 2, kLogFriends = 1;
constexpr int32_t kLogClean = 1, kLogRepair = 2, kLogWater = 3, kLogTreeLevel = 4;
constexpr int32_t kCleanMedals = 5, kRepairMedals = 10, kWaterMedals = 20;

Ptr<LogDollHouseEventInfo> LogEntry(int64_t helper, const std::string& helperName, int64_t helped,
                                    const std::string& helpedName, int32_t type, int64_t atSeconds) {
  auto e = MakePtr<LogDollHouseEventInfo>();
  e->helpPlayerId = helper;
  e->helpPlayerName = helperName;
  e->helpedPlayerId = helped;
  e->helpedPlayerName = helpedName;
  e->eventType = type;
  // The log record carries milliseconds, while the server's clock here runs in seconds.
  e->logTime = atSeconds * 1000;
  return e;
}

// What the player's friends did for the house before this session: a sweep, a repair and a watering.
void SeedFriendsLog(SandboxCall& c, Home& h) {
  const auto& cast = Cast();
  // Both cast[0] and cast[1] are read below, so with a smaller cast the friends' log stays empty
  // and its light stays off.
  if (cast.size() < 2) return;
  const std::string& me = c.player().name;
  auto sweep = LogEntry(cast[0].id, cast[0].name, c.account.id, me, kLogClean, c.nowSeconds - 2 * 3600);
  sweep->helpedAward = {MakeAward(Award::TYPE_GOLD, 0, 200)};
  auto repair = LogEntry(cast[1].id, cast[1].name, c.account.id, me, kLogRepair, c.nowSeconds - 5 * 3600);
  repair->helpedAward = {MakeAward(Award::TYPE_FRIENDSHIP_MEDAL, 0, kRepairMedals)};
  auto water = LogEntry(cast[0].id, cast[0].name, c.account.id, me, kLogWater, c.nowSeconds - 26 * 3600);
  // Newest first, matching the ages given above: 2, 5 and 26 hours.
  h.friendsLog = {sweep, repair, water};
  h.friendsLogNews = true;
}

std::map<int64_t, Home>& Homes(SandboxCall& c) { return c.kept.Get<std::map<int64_t, Home>>(); }

// The way in to the player's home: it seeds on first use and turns the day when needed, so no
// timer is involved. The returned reference stays valid while other homes are added, since a
// std::map does not move its elements.
Home& HomeOf(SandboxCall& c) {
  Home& h = Homes(c)[c.account.id];
  if (!h.seeded) {
    h.seeded = true;
    h.own = {{7001, 101, kGarbage}, {7002, 102, kGarbage}, {7003, 201, kRepair}};
    SeedFriendsLog(c, h);
  }
  // Only the day's counts start afresh here; the events, the invitations and the logs carry over
  // from day to day.
  if (const int64_t d = ServerDayOf(c.nowSeconds); d != h.day) {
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

// Called before EventsOf and TreeOf where the client names the house, because those two create an
// entry for whatever id they are given.
void KnownHouse(SandboxCall& c, int64_t playerId) {
  if (playerId != c.account.id && !IsFriendHouse(c, playerId)) Refuse(SandboxCode::kBadRequest, "no such house");
}

std::vector<HouseEvent>& EventsOf(SandboxCall& c, int64_t playerId) {
  Home& h = HomeOf(c);
  if (playerId == c.account.id) return h.own;
  // Only a first look fills the list, so events the player has cleared stay cleared. Friend 42
  // gets garbage 421 and repair 422.
  auto [it, made] = h.visited.try_emplace(playerId);
  if (made) it->second = {{playerId * 10 + 1, 103, kGarbage}, {playerId * 10 + 2, 202, kRepair}};
  return it->second;
}

// Gives the tree with its time-dependent fields settled. A friend's tree starts at level 6 for an
// odd id and level 3 for an even one, with 40 experience, which is below what either level needs
// to rise.
Tree& TreeOf(SandboxCall& c, int64_t owner) {
  auto [it, made] = HomeOf(c).trees.try_emplace(owner);
  // The friends' trees have grown a while.
  if (made && owner != c.account.id) it->second.level = owner % 2 ? 6 : 3, it->second.exp = 40;
  Tree& t = it->second;
  // The end of a harvest is noticed only when the tree is next looked at, and the end second
  // itself already counts as ready.
  if (t.state == kHarvesting && c.nowSeconds >= t.harvestEndsAt) t.state = kReady;
  if (const int64_t d = ServerDayOf(c.nowSeconds); t.helpedDay != d) t.helpedDay = d, t.helpedToday = 0;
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
  // At the top level there is no next one, so the record repeats the top level's 3200 gold.
  r->nextLevelGold = TreeGold(std::min(t.level + 1, kTreeTop));
  r->state = t.state;
  // Seconds left, and 0 in the other two states; a harvest past its end has already become ready
  // in TreeOf.
  r->farmLastTime = t.state == kHarvesting ? int32_t(std::max<int64_t>(0, t.harvestEndsAt - c.nowSeconds)) : 0;
  // These two pairs count different things: the waterings this player has given to friends today,
  // and the friends' waterings this tree has had today.
  r->helpCount = h.wateringsGiven;
  r->maxHelpCount = kWateringsADay;
  r->helpedCount = t.helpedToday;
  r->maxHelpedCount = kWateringsADay;
  r->muckNum = owner == c.account.id ? c.ItemCount(kMuckGoods) : 0;
  r->muckExp = kMuckExp;
  r->modelId = TreeModel(t.level);
  return r;
}

// Surplus experience carries over and one gift may raise several levels: 400 on a fresh tree
// spends 100 for level 2 and 200 for level 3, leaving 100.
void AddTreeExp(Tree& t, int32_t exp) {
  t.exp += exp;
  while (t.level < kTreeTop && t.exp >= TreeLevelExp(t.level)) t.exp -= TreeLevelExp(t.level), ++t.level;
  // A fully grown tree keeps at most one full bar, 1000 at level 10, instead of piling up
  // experience without end.
  if (t.level >= kTreeTop) t.exp = std::min(t.exp, TreeLevelExp(t.level));
}

// Whether the shown house's tree wants this player's watering today.
bool CanWater(SandboxCall& c, int64_t owner) {
  const Home& h = HomeOf(c);
  // The player's own tree is limited to one watering a day and does not use up the waterings meant
  // for friends.
  if (owner == c.account.id) return TreeOf(c, owner).wateredDay != ServerDayOf(c.nowSeconds);
  // A friend's tree needs both a watering left out of the day's five and not having been watered
  // by this player today.
  return h.wateringsGiven < kWateringsADay &&
         std::find(h.wateredFriends.begin(), h.wateredFriends.end(), owner) == h.wateredFriends.end();
}

Ptr<DollHouseTreeInfo> OwnTree(SandboxCall& c) { return TreeRecord(c, c.account.id); }

// The friends a repair may call on: every cast member the player is friends with.
std::vector<Ptr<PlayerFriendInfo>> Helpers(SandboxCall& c, int64_t eventId) {
  // Indexing creates an empty list for an event nobody has been asked about yet, so each friend
  // then shows as free to ask.
  const auto& asked = HomeOf(c).invited[eventId];
  std::vector<Ptr<PlayerFriendInfo>> out;
  for (const CastMember& m : Cast()) {
    if (FriendshipWith(c, m.id) != PlayerFriendConst::STATE_FRIEND) continue;
    auto f = MakePtr<PlayerFriendInfo>();
    f->playerId = m.id;
    f->name = m.name;
    f->sex = m.sex;
    f->head = m.head;
    f->level = m.level;
    f->faceLevel = m.faceLevel;
    f->faceTotal = m.faceTotal;
    // 1 may be asked, 0 asked already.
    f->inviteStatus = std::find(asked.begin(), asked.end(), m.id) == asked.end() ? 1 : 0;
    out.push_back(f);
  }
  return out;
}

bool OwnRepair(SandboxCall& c, int64_t eventId) {
  for (const HouseEvent& e : HomeOf(c).own)
    if (e.id == eventId && e.type == kRepair) return true;
  return false;
}

// A help given to a friend, for the helper's own log.
void LogOwnHelp(SandboxCall& c, int64_t friendId, int32_t type, const Ptr<Award>& award) {
  // Goes straight to the map because the handlers that log have already been through HomeOf in the
  // same call.
  Home& h = Homes(c)[c.account.id];
  const CastMember* m = CastById(friendId);
  SandboxAccount* other = m ? nullptr : c.accounts.ById(friendId);
  // The cast is tried first, then the accounts; the name stays empty when neither knows the id.
  const std::string name = m ? m->name : other && other->player ? other->player->name : std::string();
  auto e = LogEntry(c.account.id, c.player().name, friendId, name, type, c.nowSeconds);
  e->helpAward = {award};
  h.ownLog.insert(h.ownLog.begin(), e);
  h.ownLogNews = true;
}

// The own tree rose to `level`: the own log says so.
void LogTreeLevel(SandboxCall& c, int32_t level) {
  Home& h = Homes(c)[c.account.id];
  auto e = LogEntry(c.account.id, c.player().name, c.account.id, c.player().name, kLogTreeLevel, c.nowSeconds);
  // The new level travels as text in the info field, for example "level:4".
  e->info = "level:" + std::to_string(level);
  h.ownLog.insert(h.ownLog.begin(), e);
  h.ownLogNews = true;
}

}  // namespace

// Each handler works on the caller's Home and makes its checks before its changes. The code after
// a Refuse counts on it not returning, as the end of kHandleEvent shows.
void AddHouseLifeHandlers(GameCalls& calls) {
  calls.On(ReqDollHouseEvent::kLog, [](SandboxCall& c, int32_t type) {
    Home& h = HomeOf(c);
    if (type == kLogOwn) {
      // Reading a log puts out its light, and only its own; the other log's news stays lit.
      h.ownLogNews = false;
      return h.ownLog;
    }
    if (type != kLogFriends) Refuse(SandboxCode::kBadRequest, "no such log");
    h.friendsLogNews = false;
    return h.friendsLog;
  });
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
    // This is what is left and not what is used: 5 on a fresh day, 0 when no more helps can be
    // given.
    invite->nowCount = h.helpsLeft;
    auto red = MakePtr<DollHouseRedPointInfo>();
    red->watering = CanWater(c, playerId);
    // The log lights belong to the player's own mailbox, so they are left unset when a friend's
    // house is shown.
    if (playerId == c.account.id) red->log = h.ownLogNews, red->log1 = h.friendsLogNews;
    return std::make_tuple(list, invite, red);
  });
  calls.On(ReqDollHouseEvent::kHandleEvent, [](SandboxCall& c, int64_t eventId) {
    Home& h = HomeOf(c);
    // Clears the event from one list and returns its reward. An empty result means that the event
    // is not in this list, so the caller goes on to the next; a find always yields one award.
    auto take = [&](std::vector<HouseEvent>& list, bool own) -> std::vector<Ptr<Award>> {
      auto it = std::find_if(list.begin(), list.end(), [&](const HouseEvent& e) { return e.id == eventId; });
      if (it == list.end()) return {};
      if (own && it->type == kRepair) Refuse(SandboxCode::kBadRequest, "a repair needs a friend");
      // Checked before the count or the list is touched, so a refused help leaves the friend's
      // event in place.
      if (!own && h.helpsLeft < 1) Refuse(SandboxCode::kBadRequest, "no helps left today");
      std::vector<Ptr<Award>> awards;
      if (own) {
        awards = {MakeAward(Award::TYPE_GOLD, 0, 300)};
        GiveAwards(c, awards);
      } else {
        // Helping a friend earns friendship medals.
        --h.helpsLeft;
        awards = {MakeAward(Award::TYPE_FRIENDSHIP_MEDAL, 0, it->type == kRepair ? kRepairMedals : kCleanMedals)};
        c.player().friendshipMedal += awards.front()->num;
      }
      // Erasing ends the iterator's life, so the event's type has to be read for the award before
      // this.
      list.erase(it);
      return awards;
    };
    // Own events come first and cost no help. After them only houses this player has already
    // looked at are searched, since EventsOf fills the visited lists.
    if (auto got = take(h.own, true); !got.empty()) return got;
    for (auto& [owner, list] : h.visited) {
      // Noted before take runs, because take erases the event and the log entry still needs its
      // kind.
      const bool repair = std::any_of(list.begin(), list.end(),
                                      [&](const HouseEvent& e) { return e.id == eventId && e.type == kRepair; });
      if (auto got = take(list, false); !got.empty()) {
        LogOwnHelp(c, owner, repair ? kLogRepair : kLogClean, got.front());
        return got;
      }
    }
    Refuse(SandboxCode::kBadRequest, "no such event");
  });
  calls.On(ReqDollHouseEvent::kInviteList, [](SandboxCall& c, int64_t eventId) {
    if (!OwnRepair(c, eventId)) Refuse(SandboxCode::kBadRequest, "no such repair");
    return Helpers(c, eventId);
  });
  calls.On(ReqDollHouseEvent::kInvite, [](SandboxCall& c, int64_t eventId, int64_t playerId) {
    if (!OwnRepair(c, eventId)) return false;
    // Helpers is rebuilt on each call, so only a current friend not yet asked for this repair
    // passes; a second invitation to the same friend is answered false.
    for (const auto& f : Helpers(c, eventId))
      if (f->playerId == playerId && f->inviteStatus == 1) {
        HomeOf(c).invited[eventId].push_back(playerId);
        return true;
      }
    return false;
  });
  calls.On(ReqDollHouseEvent::kGetTree, [](SandboxCall& c, int64_t playerId) {
    KnownHouse(c, playerId);
    std::vector<Ptr<TinyDollHouseTreeInfo>> preview;
    // The preview covers levels 1 to 10 whatever the tree's own level is.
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
    // A harvest that has run out counts as ready here, so it must be collected before another can
    // start.
    if (t.state != kIdle) Refuse(SandboxCode::kBadRequest, "the tree is not idle");
    t.state = kHarvesting;
    t.harvestEndsAt = c.nowSeconds + kHarvestSeconds;
    return OwnTree(c);
  });
  calls.On(ReqDollHouseEvent::kGetStopFarmDiamondNum, [](SandboxCall& c) {
    Tree& t = TreeOf(c, c.account.id);
    if (t.state != kHarvesting) return int32_t(0);
    const int64_t left = t.harvestEndsAt - c.nowSeconds;
    // Rounds up to whole steps of 360 seconds: a full 7200 seconds cost 20 diamonds, 361 cost 2,
    // and 360 or fewer cost 1.
    return int32_t(std::max<int64_t>(1, (left + kSecondsPerDiamond - 1) / kSecondsPerDiamond));
  });
  calls.On(ReqDollHouseEvent::kStopFarm, [](SandboxCall& c, int32_t diamond) {
    Tree& t = TreeOf(c, c.account.id);
    if (t.state != kHarvesting) Refuse(SandboxCode::kBadRequest, "the tree is not harvesting");
    const int64_t left = t.harvestEndsAt - c.nowSeconds;
    // The price is worked out again from the time left now; the client's number is only the most
    // it agrees to pay. A quote of 20 sent when 6840 seconds are left costs 19.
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
    // The level at collection sets the gold, so fertiliser or water given during the harvest
    // raises this yield too.
    auto award = MakeAward(Award::TYPE_GOLD, 0, TreeGold(t.level));
    GiveAwards(c, {award});
    // Set before OwnTree builds the reply, so that the client is shown an idle tree.
    t.state = kIdle;
    return std::make_tuple(OwnTree(c), award);
  });
  calls.On(ReqDollHouseEvent::kUseMuck, [](SandboxCall& c, int32_t num) {
    // A count of zero or less would turn the taking and the experience below into nothing or into
    // a loss.
    if (num < 1) Refuse(SandboxCode::kBadRequest, "no fertiliser given");
    Tree& t = TreeOf(c, c.account.id);
    // Refused before any fertiliser is taken, since a fully grown tree cannot rise further.
    if (t.level >= kTreeTop) Refuse(SandboxCode::kBadRequest, "the tree is fully grown");
    c.TakeItem(kMuckGoods, num);
    // Kept to tell whether the tree rose. A gift that spans several levels writes one log entry,
    // with the level finally reached.
    const int32_t before = t.level;
    AddTreeExp(t, num * kMuckExp);
    if (t.level > before) LogTreeLevel(c, t.level);
    return OwnTree(c);
  });
  calls.On(ReqDollHouseEvent::kWartering, [](SandboxCall& c, int64_t playerId) {
    KnownHouse(c, playerId);
    // Must come before the day's marks are set below, which are what CanWater looks at.
    if (!CanWater(c, playerId)) Refuse(SandboxCode::kBadRequest, "already watered today");
    Home& h = HomeOf(c);
    Tree& t = TreeOf(c, playerId);
    const int32_t before = t.level;
    AddTreeExp(t, kWaterExp);
    // Only the player's own tree reports its rise; a friend's shows in the log as a watering.
    if (playerId == c.account.id && t.level > before) LogTreeLevel(c, t.level);
    Ptr<Award> award;
    if (playerId == c.account.id) {
      // Marks the day for the own tree; the friends' branch uses the counters and the
      // wateredFriends list instead.
      t.wateredDay = ServerDayOf(c.nowSeconds);
      award = MakeAward(Award::TYPE_GOLD, 0, 100);
    } else {
      ++h.wateringsGiven;
      ++t.helpedToday;
      h.wateredFriends.push_back(playerId);
      award = MakeAward(Award::TYPE_FRIENDSHIP_MEDAL, 0, kWaterMedals);
    }
    if (award->type == Award::TYPE_FRIENDSHIP_MEDAL)
      c.player().friendshipMedal += award->num;
    else
      GiveAwards(c, {award});
    if (playerId != c.account.id) LogOwnHelp(c, playerId, kLogWater, award);
    // The record is built last, so it already shows the new experience and the raised counts.
    return std::make_tuple(TreeRecord(c, playerId), award);
  });
}
