// Friends: each player's friends (handed out a page at a time), the applications he received, recommendations and a
// search among the other players, the day's energy gifts both ways, item gifts within the day's limits, and more
// friend places bought with diamonds. The card's friendship state reads the same lists.
#include <algorithm>
#include <map>
#include <set>

#include "api/RemoteCodec.h"
#include "api/ReqPlayerFriend.h"
#include "model/ActivityRecords.h"
#include "model/AllRecords.h"
#include "model/GuideRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/SocialRecords.h"
#include "sandbox/GameCalls.h"
#include "sandbox/handlers/Handlers.h"
#include "sandbox/handlers/OtherPlayers.h"
#include "sandbox/handlers/PlayerRules.h"

namespace {

using FC = PlayerFriendConst;
// kDailyGifts caps the energy gifts a player receives in a day, not those he sends; kGiftVip is
// the lowest VIP level that may give items away.
constexpr int32_t kGiftEnergy = 2, kDailyGifts = 20, kGiftVip = 6, kRecommendations = 6;
// Purchases of a friend place that share one price before it goes up a step.
constexpr int32_t kSlotSteps = 5;
// The giftable items and their daily limits, as the served function table lists them.
const std::map<int32_t, int32_t> kGiftLimits = {{111, 3}, {109, 3}, {120, 5}, {116, 2}};

// One player's side of every friendship, keyed by his account id. Record ids are drawn from
// nextRecord and are unique only within this book, so an id from one player's list means nothing
// in another's.
struct FriendBook {
  // Tells a book not yet filled from one whose lists were emptied by play; without it, deleting
  // every friend would bring the starting ones back.
  bool seeded = false;
  int32_t nextRecord = 1;
  std::vector<Ptr<PlayerFriendInfo>> friends, applications;
  std::set<int64_t> applied;  // players the caller applied to
};
std::map<int64_t, FriendBook>& FriendBooks(SandboxCall& c) { return c.kept.Get<std::map<int64_t, FriendBook>>(); }

// Each call uses up a record id, also for rows that are merely shown and never kept in the book.
// The energy states start with nothing to claim and a gift free to send; the seeding overrides the
// first of them.
Ptr<PlayerFriendInfo> FriendRecordOf(FriendBook& b, const CastMember& m, int32_t state) {
  auto f = MakePtr<PlayerFriendInfo>();
  f->id = b.nextRecord++;
  f->state = state;
  f->receiveState = FC::EGS_NOT;
  f->giveState = FC::ERS_CAN;
  f->playerId = m.id;
  f->name = m.name;
  f->sex = m.sex;
  f->level = m.level;
  f->vipLevel = m.vip;
  f->faceTotal = m.faceTotal;
  f->faceLevel = m.faceLevel;
  f->head = m.head;
  return f;
}

// Ten friends (three of whom sent energy today, one of whom calls for help), two waiting applications and one
// refused.
FriendBook& FriendBookOf(SandboxCall& c) {
  // The index creates an empty book on a player's first call. References into a std::map stay
  // valid when other books are added, so callers may hold on to this one.
  FriendBook& b = FriendBooks(c)[c.account.id];
  if (b.seeded) return b;
  b.seeded = true;
  const struct {
    int64_t id;
    int32_t receive, sos;
  } friends[] = {{900001, FC::EGS_UNCLAIMED, 0}, {900005, FC::EGS_NOT, 2},       {900006, FC::EGS_UNCLAIMED, 0},
                 {900007, FC::EGS_NOT, 1},       {900008, FC::EGS_UNCLAIMED, 0}, {900009, FC::EGS_NOT, 0},
                 {900010, FC::EGS_NOT, 0},       {900011, FC::EGS_NOT, 0},       {900012, FC::EGS_NOT, 0},
                 {900013, FC::EGS_NOT, 0}};
  for (const auto& f : friends)
    if (const CastMember* m = CastById(f.id)) {
      auto r = FriendRecordOf(b, *m, FC::STATE_FRIEND);
      r->receiveState = f.receive;
      r->sosStatus = f.sos;
      b.friends.push_back(r);
    }
  // The refused application stays in the list with its state, which keeps that player out of the
  // recommendations and the search.
  for (auto [id, state] : {std::pair{900002, FC::STATE_PENDING}, std::pair{900004, FC::STATE_PENDING},
                           std::pair{900015, FC::STATE_REJECT}})
    if (const CastMember* m = CastById(id)) b.applications.push_back(FriendRecordOf(b, *m, state));
  return b;
}

// Looks up by record id, not player id, and among friends alone: the id of an application gives
// null.
Ptr<PlayerFriendInfo> FriendByRecord(FriendBook& b, int32_t id) {
  for (auto& f : b.friends)
    if (f->id == id) return f;
  return nullptr;
}

// An empty text matches everyone; otherwise the name must contain the text exactly, case included.
// The rows are fresh records that the book does not store, so a later call has to name the player
// by playerId.
std::vector<Ptr<PlayerFriendInfo>> Strangers(SandboxCall& c, const std::string& text) {
  FriendBook& b = FriendBookOf(c);
  std::vector<Ptr<PlayerFriendInfo>> out;
  for (const CastMember& m : Cast()) {
    const int32_t state = FriendshipWith(c, m.id);
    // Players the caller has already applied to pass this test and are listed with that state.
    if (state == FC::STATE_FRIEND || state == FC::STATE_PENDING || state == FC::STATE_REJECT) continue;
    if (!text.empty() && m.name.find(text) == std::string::npos) continue;
    out.push_back(FriendRecordOf(b, m, state));
  }
  return out;
}

}  // namespace

// The order decides when several hold: friendship wins over a received application, and that over
// one the caller sent.
int32_t FriendshipWith(SandboxCall& c, int64_t id) {
  FriendBook& b = FriendBookOf(c);
  for (const auto& f : b.friends)
    if (f->playerId == id) return FC::STATE_FRIEND;
  for (const auto& f : b.applications)
    if (f->playerId == id) return f->state;
  return b.applied.count(id) ? FC::STATE_APPLY : FC::STATE_STRANGER;
}

void SetFriendRedPoints(SandboxCall& c, RedPointInfo& r) {
  FriendBook& b = FriendBookOf(c);
  // Once the day's limit is reached, energy still waiting no longer lights the red point, because
  // claiming it would fail.
  const bool canReceive = DailyOf(c).friendEnergyCount < kDailyGifts;
  auto any = [](const std::vector<Ptr<PlayerFriendInfo>>& list, auto test) {
    return std::any_of(list.begin(), list.end(), [&](const Ptr<PlayerFriendInfo>& f) { return f && test(*f); });
  };
  r.hasNewFriendAccost = any(b.applications, [](const PlayerFriendInfo& f) { return f.state == FC::STATE_PENDING; });
  r.hasFriendEnergy =
      canReceive && any(b.friends, [](const PlayerFriendInfo& f) { return f.receiveState == FC::EGS_UNCLAIMED; });
  r.hasSOSFriend = any(b.friends, [](const PlayerFriendInfo& f) { return f.sosStatus != 0; });
}

void AddFriendHandlers(GameCalls& calls) {
  calls.On(ReqPlayerFriend::kQueryFriendListByIndex, [](SandboxCall& c, Ptr<PageInfo> asked) {
    FriendBook& b = FriendBookOf(c);
    auto page = MakePtr<PageInfo>();
    // A missing or non-positive size becomes 8, which also keeps the division below from dividing
    // by zero.
    page->pageSize = asked && asked->pageSize > 0 ? asked->pageSize : 8;
    page->pageIndex = asked ? std::max(1, asked->pageIndex) : 1;
    page->totalCount = int32_t(b.friends.size());
    // Rounds up: 10 friends at 8 a page give (10 + 7) / 8 = 2 pages, and no friends give 0.
    page->totalPage = (page->totalCount + page->pageSize - 1) / page->pageSize;
    std::vector<Ptr<PlayerFriendInfo>> list;
    // Page 2 of 8 starts at index 8. The index was raised to at least 1 above, so this cannot wrap
    // around; a page past the end comes back empty.
    const size_t from = size_t(page->pageIndex - 1) * size_t(page->pageSize);
    for (size_t i = from; i < b.friends.size() && i < from + size_t(page->pageSize); ++i) list.push_back(b.friends[i]);
    return std::make_tuple(page, list);
  });
  calls.On(ReqPlayerFriend::kQueryRecommendList, [](SandboxCall& c) {
    auto list = Strangers(c, "");
    if (list.size() > size_t(kRecommendations)) list.resize(size_t(kRecommendations));
    return list;
  });
  calls.On(ReqPlayerFriend::kSearch, [](SandboxCall& c, std::string text) {
    // Strangers would take an empty text as a match for everyone.
    if (text.empty()) return std::vector<Ptr<PlayerFriendInfo>>();
    return Strangers(c, text);
  });
  calls.On(ReqPlayerFriend::kQueryAccostList, [](SandboxCall& c) { return FriendBookOf(c).applications; });
  calls.On(ReqPlayerFriend::kAccost, [](SandboxCall& c, int64_t id) {
    if (!CastById(id) || FriendshipWith(c, id) != FC::STATE_STRANGER) return false;
    FriendBookOf(c).applied.insert(id);
    return true;
  });
  calls.On(ReqPlayerFriend::kAgree, [](SandboxCall& c, int32_t id) {
    FriendBook& b = FriendBookOf(c);
    auto it = std::find_if(b.applications.begin(), b.applications.end(), [id](auto& f) { return f->id == id; });
    if (it == b.applications.end()) return false;
    // Checked before anything changes, so with a full list the application stays where it is.
    if (int32_t(b.friends.size()) >= c.player().friendCountMax) Refuse(99006, "好友数量已达上限");
    // Keeps the record alive, since erasing it from the list invalidates the iterator.
    Ptr<PlayerFriendInfo> f = *it;
    b.applications.erase(it);
    f->state = FC::STATE_FRIEND;
    f->receiveState = FC::EGS_NOT;
    f->giveState = FC::ERS_CAN;
    b.friends.insert(b.friends.begin(), f);
    return true;
  });
  calls.On(ReqPlayerFriend::kReject, [](SandboxCall& c, int32_t id) {
    for (auto& f : FriendBookOf(c).applications)
      if (f->id == id && f->state == FC::STATE_PENDING) {
        f->state = FC::STATE_REJECT;
        return true;
      }
    return false;
  });
  calls.On(ReqPlayerFriend::kDelete, [](SandboxCall& c, int64_t playerId) {
    FriendBook& b = FriendBookOf(c);
    const auto before = b.friends.size();
    std::erase_if(b.friends, [playerId](const Ptr<PlayerFriendInfo>& f) { return f->playerId == playerId; });
    return b.friends.size() != before;
  });
  // A gift of energy counts while fewer than twenty were received today.
  calls.On(ReqPlayerFriend::kGetEnergy, [](SandboxCall& c, int32_t id) {
    Ptr<PlayerFriendInfo> f = FriendByRecord(FriendBookOf(c), id);
    DailyInfo& d = DailyOf(c);
    if (!f || f->receiveState != FC::EGS_UNCLAIMED || d.friendEnergyCount >= kDailyGifts) return false;
    f->receiveState = FC::EGS_RECEIVE;
    d.friendEnergyCount += 1;
    c.player().energy += kGiftEnergy;
    return true;
  });
  // Claims in list order until the daily limit: with 19 received and three waiting, one is claimed
  // and two stay unclaimed. The answer holds record ids, whereas kSendEnergy takes and returns
  // player ids.
  calls.On(ReqPlayerFriend::kGetAllEnergy, [](SandboxCall& c) {
    DailyInfo& d = DailyOf(c);
    std::vector<int32_t> got;
    for (auto& f : FriendBookOf(c).friends)
      if (f->receiveState == FC::EGS_UNCLAIMED && d.friendEnergyCount < kDailyGifts) {
        f->receiveState = FC::EGS_RECEIVE;
        d.friendEnergyCount += 1;
        c.player().energy += kGiftEnergy;
        got.push_back(f->id);
      }
    return got;
  });
  // Giving marks the record and costs the sender no energy.
  calls.On(ReqPlayerFriend::kGiveEnergy, [](SandboxCall& c, int32_t id) {
    Ptr<PlayerFriendInfo> f = FriendByRecord(FriendBookOf(c), id);
    if (!f || f->giveState != FC::ERS_CAN) return false;
    f->giveState = FC::ERS_ALREADY;
    return true;
  });
  calls.On(ReqPlayerFriend::kSendEnergy, [](SandboxCall& c, std::vector<int64_t> ids) {
    std::vector<int64_t> got;
    for (auto& f : FriendBookOf(c).friends)
      if (f->giveState == FC::ERS_CAN && std::find(ids.begin(), ids.end(), f->playerId) != ids.end()) {
        f->giveState = FC::ERS_ALREADY;
        got.push_back(f->playerId);
      }
    return got;
  });
  // One more place a purchase: 10 diamonds for the first five, 20 for the next five, and so on, up to 100.
  calls.On(ReqPlayerFriend::kAddFriendCeiling, [](SandboxCall& c) {
    Player& p = c.player();
    const int32_t max = FC::FRIEND_COUNT_MAX + FC::CAN_BUY_FRIEND_COUNT;
    if (p.friendCountMax >= max) return false;
    // The number of this purchase, counted from 1; the max keeps it at 1 for a player whose limit
    // is below the base.
    const int32_t n = std::max(0, p.friendCountMax - FC::FRIEND_COUNT_MAX) + 1;
    // Rounds up to the price step: purchase 5 gives (5 + 4) / 5 = 1 step, purchase 6 gives 10 / 5
    // = 2.
    const int32_t cost = FC::BUY_COST_INCREMENT * ((n + kSlotSteps - 1) / kSlotSteps);
    if (p.diamond < cost) Refuse(kNoDiamond, "钻石不足");
    p.diamond -= cost;
    p.friendCountMax += 1;
    return true;
  });
  calls.On(ReqPlayerFriend::kGiveItem, [](SandboxCall& c, int64_t playerId, int32_t itemId) {
    if (FriendshipWith(c, playerId) != FC::STATE_FRIEND) return false;
    auto limit = kGiftLimits.find(itemId);
    if (limit == kGiftLimits.end() || c.player().vipLevel < kGiftVip || c.ItemCount(itemId) < 1) return false;
    DailyInfo& d = DailyOf(c);
    Ptr<ItemGiven> given;
    for (auto& g : d.dailyPresentGiven)
      if (g && g->itemId == itemId) given = g;
    // The count is per item over all friends together: with item 111 limited to 3, a fourth is
    // refused whoever receives it.
    if (given && given->givenToday >= limit->second) return false;
    // The day's entry is created after every check has passed, so a refused gift leaves no trace.
    if (!given) {
      given = MakePtr<ItemGiven>();
      given->itemId = itemId;
      d.dailyPresentGiven.push_back(given);
    }
    given->givenToday += 1;
    c.TakeItem(itemId, 1);
    return true;
  });
}
