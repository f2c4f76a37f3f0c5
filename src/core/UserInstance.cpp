/*
 * Holds one session object, made on first use and destroyed on logout, and works out what screens
 * ask from the records it keeps. SetUserData brings the base record, and EnterGame stores the
 * larger snapshot, starts the guide from it, empties the bag cache and takes the first reading of
 * the fighting power. Getters that read the snapshot answer null, 0, -1, false or an empty list
 * without it. Calls to the layers above go through the static hooks, which outlive a logout.
 * Server requests remember the logout count, so that a late reply is dropped.
 */
#include "core/UserInstance.h"

#include <algorithm>

#include "api/ReqRoleGarment.h"
#include "api/ReqVymChat.h"
#include "config/XmlSysConfig.h"
#include "core/DataHelper.h"
#include "core/DateTime.h"
#include "core/Formats.h"
#include "core/Global.h"
#include "engine/scene/Clock.h"
#include "model/ActivityRecords.h"
#include "model/GuideRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/PvpRecords.h"
#include "model/ShopRecords.h"
#include "model/StageRecords.h"

namespace {

std::unique_ptr<UserInstance>& Slot() {
  static std::unique_ptr<UserInstance> slot;
  return slot;
}

constexpr double kLeagueNoticeSeconds = 150;
constexpr int32_t kDefaultArenaEntryLevel = 10;
constexpr int32_t kFreeNormalDraws = 4;

}  // namespace

UserInstance& UserInstance::instance() {
  if (!Slot()) Slot() = std::make_unique<UserInstance>();
  return *Slot();
}
bool UserInstance::HasInstance() { return Slot() != nullptr; }

// Logout: the next account starts from a fresh session, and nobody is logged in until its record is stored.
void UserInstance::Reset() {
  Slot().reset();
  DataHelper::ClearSevenDay();
  Global::ForgetAccountNews();
  // The counter is static and so outlives the session destroyed above. Raising it makes requests
  // still under way stale: one sent at count 3 finds 4 when its reply comes, and the reply is
  // dropped.
  ++generation_;
  isLogin = false;
}

Ptr<UserData> UserInstance::UserData() { return instance().USER_DATA; }

int32_t UserInstance::PlayerLevel() {
  const Ptr<::UserData>& user = instance().USER_DATA;
  return user ? user->level : 0;
}
void UserInstance::SetUserData(Ptr<::UserData> data) {
  // Read before the move below, which hands the pointer on; a null record therefore counts as
  // logged out.
  isLogin = static_cast<bool>(data);
  instance().USER_DATA = std::move(data);
}

GuideRunner* UserInstance::Guider() {
  auto& self = instance();
  if (!self.guider && hooks.makeGuider) self.guider = hooks.makeGuider();
  return self.guider.get();
}

Ptr<DailyInfo> UserInstance::GetDailyInfo() const { return playerExtra ? playerExtra->dailyInfo : nullptr; }
void UserInstance::SetDailyInfo(Ptr<DailyInfo> info) {
  if (playerExtra) playerExtra->dailyInfo = std::move(info);
  UpdateTenLuckyDrawRedPoint();
  UpdateArenaRedPoint();
}
Ptr<PlayerCareer> UserInstance::GetPlayerCareer() const { return playerExtra ? playerExtra->career : nullptr; }
void UserInstance::SetPlayerCareer(Ptr<PlayerCareer> career) {
  if (playerExtra) playerExtra->career = std::move(career);
}

void UserInstance::SetPlayerGuide(Ptr<PlayerGuide> pg) {
  localPlayerGuideMirror = pg;
  guider.reset();
  if (GuideRunner* runner = Guider(); runner && pg) {
    runner->Init(pg);
    runner->Next(pg->bigStep, pg->smallStep);
  }
}

// Starts the lesson of one feature from the small step saved for it. The module number picks the
// field of PlayerGuide that holds this step, and the same field is written back as the player
// moves on.
void UserInstance::CheckSubGuide(int32_t module) {
  GuideRunner* runner = Guider();
  auto& mirror = localPlayerGuideMirror;
  if (!runner || !mirror) return;
  // A feature's screen reached in the middle of the first phase (from a pop-up over a guided screen) leaves the
  // guide where it is: its lesson replaced the first phase's step and stood under that phase's row.
  if (runner->TeachingFirstPhase()) return;
  int32_t PlayerGuide::* field = nullptr;
  switch (module) {
    case 10:
      field = &PlayerGuide::dollhouse;
      break;
    case 14:
      field = &PlayerGuide::houseItem;
      break;
    case 16:
      field = &PlayerGuide::radar;
      break;
    case 23:
      field = &PlayerGuide::goldFb;
      break;
    case 24:
      field = &PlayerGuide::expFb;
      break;
    case 25:
      field = &PlayerGuide::starFb;
      break;
    case 26:
      field = &PlayerGuide::arena;
      break;
    case 28:
      field = &PlayerGuide::combine;
      break;
    case 34:
      field = &PlayerGuide::relation;
      break;
    default:
      // A module with no field of its own clears the callback, or later steps would still be
      // written into the field of the lesson before.
      runner->SetAfterNext(nullptr);
      return;
  }
  constexpr int32_t kArenaGuideDone = 29;
  // With 29 saved the lesson still runs; from 30 on nothing starts.
  if (module == 26 && mirror->arena > kArenaGuideDone) return;
  Ptr<PlayerGuide> target = mirror;
  // Installed before Next so that the first completed step is already recorded. The callback keeps
  // its own pointer to the record and the chosen field, so it does not look at the session again.
  runner->SetAfterNext([target, field](int32_t small) { (*target).*field = small; });
  runner->Next(module, (*mirror).*field);
}

Ptr<PlayerRole> UserInstance::MyRole(int32_t roleId) const {
  if (!playerExtra) return nullptr;
  for (const auto& r : playerExtra->fighters)
    if (r && r->roleId == roleId) return r;
  return nullptr;
}

int32_t UserInstance::GetOnBattleRoleRebirth(int32_t roleId) const {
  if (!playerExtra || !playerExtra->playerDefaultRole) return -1;
  const auto& ids = playerExtra->playerDefaultRole->rIds;
  if (std::find(ids.begin(), ids.end(), roleId) == ids.end()) return -1;
  auto role = MyRole(roleId);
  return role ? role->rebirth : -1;
}

// The result follows the order of fighters, not that of the line-up. With rIds 7, 3 and fighters
// 3, 5, 7 it gives 3, 7; an id that no fighter has adds nothing.
std::vector<Ptr<PlayerRole>> UserInstance::OnBattleRoles() const {
  std::vector<Ptr<PlayerRole>> out;
  if (!playerExtra || !playerExtra->playerDefaultRole) return out;
  const auto& ids = playerExtra->playerDefaultRole->rIds;
  for (const auto& r : playerExtra->fighters)
    if (r && std::find(ids.begin(), ids.end(), r->roleId) != ids.end()) out.push_back(r);
  return out;
}

void UserInstance::DoCacheLeagueNotice(std::string notice) {
  cachingNotice = std::move(notice);
  cachingNoticeTime = Time::realtimeSinceStartup();
}
void UserInstance::ForgetLeagueNotice() {
  cachingNotice.clear();
  // Puts the time far enough back that the age test fails at once: 20 seconds after startup the
  // age is 20 + 150 = 170, which is not below 150. A 0 here would count the emptied notice as
  // cached until second 150.
  cachingNoticeTime = -kLeagueNoticeSeconds;
}
bool UserInstance::IsLeagueNoticeCached() const {
  return Time::realtimeSinceStartup() - cachingNoticeTime < kLeagueNoticeSeconds;
}

// The pointer leads into the current list. The next reload that builds a new list destroys this
// one, so use the pointer at once and do not keep it.
RoleRedPoint* UserInstance::GetRoleRedPoint(int32_t roleId) {
  if (!roleRedPoints) ReloadRedPoint(true);
  for (auto& p : *roleRedPoints)
    if (p.RoleId() == roleId) return &p;
  return nullptr;
}

void UserInstance::ReloadRedPoint(bool forceReload) {
  if (roleRedPoints && !forceReload) return;
  // Built aside and put in place whole. Without a snapshot the stored list is empty, yet it counts
  // as loaded, so from then on a call has to be forced to read the fighters again.
  auto list = std::make_unique<std::vector<RoleRedPoint>>();
  if (playerExtra) {
    for (const auto& role : playerExtra->fighters) {
      RoleRedPoint p(role);
      p.UpdateHenshinRedPoint();
      p.UpdateChangelifeRedPoint();
      p.UpdateEquipRedPoint();
      p.UpdateSkillRedPoint();
      list->push_back(std::move(p));
    }
  }
  roleRedPoints = std::move(list);
}

void UserInstance::UpdateTenLuckyDrawRedPoint() {
  const int64_t now = GetServerTime();
  auto daily = GetDailyInfo();
  auto lasting = playerExtra ? playerExtra->lastingInfo : nullptr;
  redPoint.hasNormalOneFreeTime = daily && now >= daily->normalOneFreeTime && daily->normalOneNum <= kFreeNormalDraws;
  redPoint.hasPremiumOneFreeTime = lasting && now >= lasting->premiumOneFreeTime;
}

int32_t UserInstance::ArenaEntryLevel() const {
  for (const auto& row : XmlSysConfig::ChallengeDefineList())
    if (row && row->gateId == 0) return row->enterLimit;
  return kDefaultArenaEntryLevel;
}

bool UserInstance::AdsOn() const { return playerExtra && playerExtra->isOpenAd; }

void UserInstance::UpdateArenaRedPoint() {
  auto daily = GetDailyInfo();
  auto arena = daily ? daily->dailyArenaInfo : nullptr;
  // waitTime is compared in whole seconds, so the server time is cut down first: 90,999 ms becomes
  // 90, and a waitTime of 91 is not yet reached.
  redPoint.hasBattleArenaCan = arena && USER_DATA && GetServerTime() / 1000 >= arena->waitTime &&
                               arena->count < arena->countMax && USER_DATA->level >= ArenaEntryLevel();
}

void UserInstance::UpdateArenaRedPointOnUpgrade(const Ptr<Player>& player) {
  if (player && player->level >= ArenaEntryLevel()) redPoint.hasBattleArenaCan = true;
}

// TimeStamp is scaled by 1000 before the offset is added, so Delta_T has to be in milliseconds as
// well.
int64_t UserInstance::GetServerTime() const { return Delta_T + GameTool::TimeStamp() * 1000; }
DateTime UserInstance::GetServerDateTime() const { return GameTool::GetNowTime(GetServerTime()); }

Ptr<RoleGarmentMallConf> UserInstance::GetRoleGarmentMallConfById(int32_t id) const {
  auto it = RoleGarmentMallConfDict.find(id);
  return it == RoleGarmentMallConfDict.end() ? nullptr : it->second;
}

void UserInstance::SetRoleGarmentMallConfList(std::vector<Ptr<RoleGarmentMallConf>> list) {
  RoleGarmentMallConfList = std::move(list);
  for (const auto& c : RoleGarmentMallConfList)
    if (c) RoleGarmentMallConfDict[c->garmentId] = c;
}

// A cached pack with a count left is returned without a search. An entry that is null or has run
// down to 0 is looked up again, so goods that arrive later are found.
Ptr<Pack> UserInstance::GetPack(int32_t goodsId) {
  auto it = packCache.find(goodsId);
  if (it != packCache.end() && it->second && it->second->goodsCount != 0) return it->second;
  Ptr<Pack> found;
  if (playerExtra)
    for (const auto& p : playerExtra->packList)
      if (p && p->goodsId == goodsId) {
        found = p;
        break;
      }
  packCache[goodsId] = found;
  return found;
}

int32_t UserInstance::GetCountInPack(int32_t goodsId) {
  auto p = GetPack(goodsId);
  return p ? p->goodsCount : 0;
}

int32_t UserInstance::GetTotalFighting() {
  if (totalFightingCacheOK) return totalFighting;
  const auto lineUp = playerExtra ? playerExtra->playerDefaultRole : nullptr;
  totalFighting = hooks.lineUpFighting && lineUp ? hooks.lineUpFighting(lineUp) : 0;
  return totalFighting;
}

void UserInstance::SetFightingText() {
  const int32_t value = GetTotalFighting();
  // The first reading after EnterGame is only the baseline; otherwise entering would announce the
  // whole power as a gain.
  if (isFirstGetFighting) {
    oldTotalFighting = curTotalFighting = value;
    isFirstGetFighting = false;
    return;
  }
  curTotalFighting = value;
  // In battle oldTotalFighting stays as it was, so the change is told later in one piece: from
  // 1000 through 1100 in battle to 1250 after it, the next call outside shows 1000 and a change of
  // 250.
  const bool inBattle = hooks.battleShown && hooks.battleShown();
  if (curTotalFighting != oldTotalFighting && !inBattle) {
    if (hooks.showFightingChange) hooks.showFightingChange(oldTotalFighting, curTotalFighting - oldTotalFighting);
    oldTotalFighting = curTotalFighting;
  }
}

Ptr<PlayerDefaultRole> UserInstance::TempPlayerDefaultRole() const {
  if (hooks.editedLineUp)
    if (auto edited = hooks.editedLineUp()) return edited;
  return playerExtra ? playerExtra->playerDefaultRole : nullptr;
}

void UserInstance::EnterGame(Ptr<PlayerExtra> snapshot, Ptr<LeagueDyamicInfo> league) {
  playerExtra = std::move(snapshot);
  leagueDyamicInfo = std::move(league);
  if (playerExtra) SetPlayerGuide(playerExtra->playerGuide);
  packCache.clear();
  isFirstGetFighting = true;
  SetFightingText();
  // The hall's entry pop-ups come once a session: a new entry may show each again.
  isShowReturnReward = false;
  isShowPromotion = false;
  isShowActivity = false;
  isShowActivityCenter = false;
}

void UserInstance::DoFirstLoginLoad() {
  if (firstLoginLoad) return;
  firstLoginLoad = true;
  DoLoadMallConfData();
  DoQueryShieldPlayers();
}

// Replies may arrive after a logout: they only land in the session that asked.
void UserInstance::DoLoadMallConfData() {
  if (!RoleGarmentMallConfList.empty()) return;
  // The callback carries this count and not the session's address, since the session may be
  // destroyed before the reply comes.
  const uint64_t asked = generation_;
  ReqRoleGarment().QuerayMallGarment([asked](std::vector<Ptr<RoleGarmentMallConf>> list) {
    if (asked == generation_) instance().SetRoleGarmentMallConfList(std::move(list));
  });
}

void UserInstance::DoQueryShieldPlayers() {
  const uint64_t asked = generation_;
  ReqVymChat().QueryShieldPlayers([asked](std::vector<Ptr<SuperPlayerInfo>> list) {
    if (asked == generation_ && hooks.shieldPlayers) hooks.shieldPlayers(list);
  });
}

int32_t RoleRedPoint::RoleId() const { return role ? role->roleId : 0; }

// Copies the values once, so later changes to the player do not reach them, though the record
// itself stays at hand in the player field. A null player leaves the defaults, with leagueName
// empty and not kNoLeague. Fields that are not assigned here, such as servertime, keep 0.
UserData::UserData(const Ptr<Player>& p) {
  if (!p) return;
  playerId = p->playerId;
  diamond = p->diamond;
  energy = p->energy < 0 ? 0 : p->energy;
  exp = p->exp;
  gold = p->gold;
  head = p->head;
  level = p->level;
  levelMaxExp = p->levelMaxExp;
  name = p->name;
  itemLockState = p->itemLockState;
  vipLevel = p->vipLevel;
  faceLevel = p->faceLevel;
  face = p->face;
  arenaScore = p->score;
  levelFace = p->levelFace;
  levelMaxFace = p->levelMaxFace;
  sex = p->sex;
  pvpMatchToken = p->pvpMatchToken;
  friendShip = p->friendshipMedal;
  maxFriendCount = p->friendCountMax;
  leagueContribution = p->leagueContribution;
  personContribution = p->personContribution;
  leagueName = p->leagueName.empty() ? kNoLeague : p->leagueName;
  title = p->title;
  leagueId = p->leagueId;
  power = p->power;
  player = p;
}
