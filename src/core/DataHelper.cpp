/*
 * Copies server replies into the session's user data and answers small questions about it. A
 * player record is spread over UserData field by field, after which the interface refreshers and
 * the heroes' red points are brought up to date. Equipment and award lists are merged by key. The
 * seven-day award packs are fetched on demand into one cache, whose serial number lets late
 * replies and deliveries be recognised and dropped.
 */
#include "core/DataHelper.h"

#include <algorithm>

#include "api/ReqSevenDays.h"
#include "core/Formats.h"
#include "core/GlobalManager.h"
#include "core/PersistInstance.h"
#include "core/ScreenFit.h"
#include "core/UserInstance.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Controls.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"

namespace {

// Each cache has a number of its own: a reply or a delivery meant for a cache that a logout dropped must not
// reach a later one, even one that happens to sit at the same address.
struct SevenDayCache {
  // Starts at 1 for the first cache and grows by one for each new one, so no number is used twice
  // in a process.
  uint64_t serial = 0;
  std::vector<Ptr<AwardPack>> cache;
  bool inited = false;
  int32_t nouse = 0;
  std::vector<DataHelper::SevenDayCallback> waiting;
};

std::unique_ptr<SevenDayCache>& SevenDayState() {
  static std::unique_ptr<SevenDayCache> cache;
  return cache;
}

bool IsCurrentSevenDay(uint64_t serial) { return SevenDayState() && SevenDayState()->serial == serial; }

void RecomputeHeroPoints(UserInstance& session) {
  if (!session.roleRedPoints) return;
  // The try surrounds the whole loop, so the first failure also leaves the points after it
  // unchanged.
  try {
    for (auto& p : *session.roleRedPoints) {
      p.UpdateChangelifeRedPoint();
      p.UpdateEquipRedPoint();
      p.UpdateSkillRedPoint();
    }
  } catch (const std::exception&) {
    // A red point that cannot be computed from a partial snapshot stays as it was.
  }
}

}  // namespace

namespace DataHelper {

// A null player changes nothing. A null user is replaced by a new one, which is installed in the
// session before it is filled, so the refreshers below find it there.
void InjectionPlayerToUser(Ptr<UserData> user, const Ptr<Player>& player) {
  if (!player) return;
  if (!user) {
    user = MakePtr<UserData>();
    UserInstance::SetUserData(user);
  }
  const Player& p = *player;
  UserData& u = *user;
  u.id = p.playerId;
  u.head = p.head;
  u.name = p.name;
  u.level = p.level;
  u.exp = p.exp;
  u.energy = p.energy;
  u.gold = p.gold;
  u.diamond = p.diamond;
  u.engeryRecover = p.engeryRecover;
  u.levelMaxExp = p.levelMaxExp;
  // Widened to 64 bits before multiplying, so that a long interval does not overflow. An interval
  // of 300 adds 300000 to the last recovery time.
  u.nextRecoverEnegryTime = p.lastEnergyRecoverTime + int64_t(p.engeryRecover) * 1000;
  u.itemLockState = p.itemLockState;
  u.servertime = p.serverTime;
  u.arenaScore = p.score;
  u.player = player;
  u.pvpMatchToken = p.pvpMatchToken;
  u.face = p.face;
  u.faceLevel = p.faceLevel;
  u.levelFace = p.levelFace;
  u.levelMaxFace = p.levelMaxFace;
  u.sex = p.sex;
  u.vipLevel = p.vipLevel;
  u.friendShip = p.friendshipMedal;
  u.maxFriendCount = p.friendCountMax;
  u.leagueName = p.leagueName;
  u.leagueId = p.leagueId;
  u.title = p.title;
  u.leagueContribution = p.leagueContribution;
  u.personContribution = p.personContribution;
  u.power = p.power;
  auto& session = UserInstance::instance();
  // The difference between the server's clock and the local one; the local time is multiplied by
  // 1000 to match the server's unit.
  session.Delta_T = p.serverTime - GameTool::TimeStamp() * 1000;
  // Run only after all fields and Delta_T are set, so that a refresher reads no half-copied
  // player.
  for (const auto& refresh : playerShownRefreshers)
    if (refresh) refresh();
  RecomputeHeroPoints(session);
}

void InjectionPlayerExtend(Ptr<PlayerExtend> extra) { UserInstance::instance().extra = std::move(extra); }

// An equip is identified by type and role together. A pushed one replaces its predecessor and
// moves to the end of the list; null entries are skipped, and without playerExtra the push is
// ignored.
void MergeEquip(const std::vector<Ptr<RoleEquip>>& list) {
  auto& session = UserInstance::instance();
  if (!session.playerExtra) return;
  auto& equips = session.playerExtra->roleEquipList;
  for (const auto& pushed : list) {
    if (!pushed) continue;
    auto it = std::find_if(equips.begin(), equips.end(), [&](const Ptr<RoleEquip>& e) {
      return e && e->type == pushed->type && e->roleId == pushed->roleId;
    });
    if (it != equips.end()) equips.erase(it);
    equips.push_back(pushed);
  }
}

// Adds up awards of the same type and item: amounts 2 and 3 of one item become a single entry of
// 5. Entries keep the order of first appearance. They are new objects holding only type, id and
// amount, so the input awards stay unchanged.
std::vector<Ptr<Award>> MergeAward(const std::vector<Ptr<Award>>& list) {
  std::vector<Ptr<Award>> out;
  for (const auto& a : list) {
    if (!a) continue;
    auto it = std::find_if(out.begin(), out.end(),
                           [&](const Ptr<Award>& m) { return m->type == a->type && m->itemId == a->itemId; });
    if (it == out.end()) {
      auto merged = MakePtr<Award>();
      merged->type = a->type;
      merged->itemId = a->itemId;
      merged->num = a->num;
      out.push_back(merged);
    } else {
      (*it)->num += a->num;
    }
  }
  return out;
}

bool CheckAwardCostEnough(const Award& award) {
  auto user = UserInstance::UserData();
  // Without user data the diamonds and gold count as 0, so only a cost of 0 or less is covered.
  int64_t owned = 0;
  if (award.type == Award::TYPE_DIAMOND)
    owned = user ? user->diamond : 0;
  else if (award.type == Award::TYPE_GOLD)
    owned = user ? user->gold : 0;
  else
    owned = UserInstance::instance().GetCountInPack(award.itemId);
  return owned >= award.num;
}

void BindOnClickItem(const Ptr<Award>& a, Node* go) {
  if (!go) return;
  Button& listener = go->GetOrAddComponent<Button>();
  // The text is the id followed by ",1". An award without an item id uses its negated type, so
  // type 2 gives "-2,1"; a null award gives "0,1".
  const std::string parameter = (a ? std::to_string(a->itemId == 0 ? -a->type : a->itemId) : std::string("0")) + ",1";
  // The handler is added only while the button has none, so binding a reused cell again does not
  // open several tips. It reads the parameter at the time of the click and therefore shows the
  // award bound last.
  if (a && listener.onClick.Empty()) {
    Button* self = &listener;
    listener.OnClick({self, [self] {
                        if (GlobalManager::openers.showTips)
                          GlobalManager::openers.showTips(std::any_cast<std::string>(self->parameter));
                      }});
  }
  // Must remain a std::string, because the handler's any_cast throws on any other type.
  listener.parameter = parameter;
}

std::string GarmentModleName(int32_t roleId, int32_t suit) {
  // Role 12 gives "M12" without a suit and "M12S3" with suit 3.
  return "M" + std::to_string(roleId) + (suit == 0 ? "" : "S" + std::to_string(suit));
}

int32_t StandardCameraMinus() {
  const Vec2 screen = GameTool::ScreenSize();
  if (screen.x <= 0) return 0;
  // The screen's height when scaled to a width of 960, less 540. A 1920 by 1080 screen gives 0,
  // 1024 by 768 gives 720 - 540 = 180, and 2400 by 1080 gives 432 - 540 = -108.
  return static_cast<int32_t>(static_cast<double>(screen.y) * 960.0 / static_cast<double>(screen.x)) - 540;
}

// Writes index, role id and suit for each filled slot, with nothing between the slots. Ids 101, 0
// and 205 with suits 0 and 2 give "0-101-02-205-2". A role that is not found counts as suit 0.
std::string ShowCurrentPDRSnap() {
  auto& session = UserInstance::instance();
  if (!session.playerExtra || !session.playerExtra->playerDefaultRole) return "";
  std::string out;
  const auto& ids = session.playerExtra->playerDefaultRole->rIds;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (ids[i] == 0) continue;
    auto role = session.MyRole(ids[i]);
    out += std::to_string(i) + "-" + std::to_string(ids[i]) + "-" + std::to_string(role ? role->suit : 0);
  }
  return out;
}

void GetSevenDay(SevenDayCallback callback) {
  auto& cache = SevenDayState();
  // Once the reply is in, callers are answered at once, inside this call; earlier ones wait for
  // the delivery in SevenDayReply.
  if (cache && cache->inited) {
    callback(cache->cache, cache->nouse);
    return;
  }
  // Each call asks again: a request that failed leaves no reply, and the next caller must not wait on it.
  static uint64_t lastSerial = 0;
  if (!cache) {
    cache = std::make_unique<SevenDayCache>();
    cache->serial = ++lastSerial;
  }
  // Queued before the request goes out, so that even an immediate reply finds the caller waiting.
  cache->waiting.push_back(std::move(callback));
  const uint64_t asked = cache->serial;
  ReqSevenDays().Query([asked](std::vector<Ptr<AwardPack>> packs, int32_t value) {
    // After a logout the serial no longer matches and the reply is dropped. Without this test it
    // would fill the next user's cache.
    if (IsCurrentSevenDay(asked)) SevenDayReply(std::move(packs), value);
  });
}

// The waiters are answered at the end of the frame, as one batch, so that a caller never runs inside the reply.
void SevenDayReply(std::vector<Ptr<AwardPack>> packs, int32_t value) {
  auto& cache = SevenDayState();
  // Several requests may be under way for one cache; the first reply fills it and the others are
  // ignored.
  if (!cache || cache->inited) return;
  cache->cache = std::move(packs);
  cache->nouse = value;
  cache->inited = true;
  const uint64_t filled = cache->serial;
  PersistInstance::Instance().RunNextFrame([filled] {
    // Tested again because a logout may come between the reply and the delivery.
    if (!IsCurrentSevenDay(filled)) return;
    auto& current = SevenDayState();
    // Taken out of the cache before the calls, so that no waiter is answered twice and none is
    // lost if the cache is dropped meanwhile.
    auto waiting = std::move(current->waiting);
    current->waiting.clear();
    // Copies, because a waiter may log out and drop the cache while the others are still to be answered.
    const auto packs = current->cache;
    const int32_t value = current->nouse;
    for (auto& cb : waiting) cb(packs, value);
  });
}

// Drops the packs together with the waiting callbacks, which are then not called. The next
// GetSevenDay starts a cache with a new serial.
void ClearSevenDay() { SevenDayState().reset(); }

}  // namespace DataHelper
