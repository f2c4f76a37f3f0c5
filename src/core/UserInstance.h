// UserInstance: the client's copy of the logged-in player's state for one login: the base record, the extra
// snapshot fetched on entering the game, the guide mirror, red points, a bag cache, the tracked fighting power and
// the offset of the server clock. Pushes and replies update it in place; logout drops it with Reset(), so the next
// account starts from nothing.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/RoleRedPoint.h"
#include "core/UserData.h"
#include "engine/base/Ptr.h"

class PlayerExtra;
class PlayerExtend;
class PlayerGuide;
class PlayerRole;
class PlayerDefaultRole;
class DailyInfo;
class PlayerCareer;
class LeagueDyamicInfo;
class RoleGarmentMallConf;
class Pack;
class Player;
class SuperPlayerInfo;
class DateTime;
struct GuiderInfoLinked;

// One hall function that opens by level: the level it opens at, whether it is shown (open or announced) and the
// icon name of its unlock row.
struct FunctionBtn {
  int32_t showLevel = 0;
  bool isShow = false;
  std::string iconName;
};

// The newbie-guide runner of the hall, seen from the session.
class GuideRunner {
 public:
  virtual ~GuideRunner() = default;
  virtual void Init(const Ptr<PlayerGuide>& guide) = 0;
  virtual void Next(int32_t bigStep, int32_t smallStep) = 0;
  // Called with the new small step each time the player completes a step; empty clears it.
  virtual void SetAfterNext(std::function<void(int32_t)> afterNext) = 0;
  // The guide's first phase, from the first battle to the newbie tasks, is being taught: no feature lesson takes
  // its place.
  virtual bool TeachingFirstPhase() { return false; }
};

// What the session asks of the layers above it. Each is installed by the feature that owns it; an empty one
// answers as if nothing were shown or known.
struct SessionHooks {
  std::function<std::shared_ptr<GuideRunner>()> makeGuider;
  std::function<int32_t(const Ptr<PlayerDefaultRole>&)> lineUpFighting;
  std::function<void(int32_t oldValue, int32_t change)> showFightingChange;
  std::function<bool()> battleShown;
  std::function<Ptr<PlayerDefaultRole>()> editedLineUp;
  std::function<void(const std::vector<Ptr<SuperPlayerInfo>>&)> shieldPlayers;
};

class UserInstance {
 public:
  static UserInstance& instance();
  static bool HasInstance();
  static void Reset();
  static Ptr<::UserData> UserData();
  // The player's level; 0 before the user data arrives.
  static int32_t PlayerLevel();
  static void SetUserData(Ptr<::UserData> data);
  static GuideRunner* Guider();
  static inline SessionHooks hooks;

  static inline bool isLogin = false;
  static inline bool isShowActivity = false;
  static inline bool isShowReturnReward = false;
  static inline bool isShowActivityCenter = false;
  static inline bool isShowPromotion = false;
  static inline bool isShowBuyRole = false;
  static inline bool isShowFreeDiamond = false;
  // The functions that open by level: made at each landing, updated by the hall as the player levels up, read by
  // every screen that shows or hides a function's button.
  static inline std::vector<FunctionBtn> funcBtnList;

  float battleSpeed = 1;
  int32_t CURR_MODEL = 0;
  bool isLoginInited = false;
  RedPoint redPoint;
  Ptr<::UserData> USER_DATA;
  std::shared_ptr<GuideRunner> guider;
  Ptr<PlayerGuide> localPlayerGuideMirror;
  // The guide row that the overlay shows; a logout drops it with the session.
  Ptr<GuiderInfoLinked> guiderCurrent;
  Ptr<PlayerExtend> extra;
  Ptr<PlayerExtra> playerExtra;
  Ptr<Player> OldPlayerData;
  UserConfig userConfig;
  std::unique_ptr<std::vector<RoleRedPoint>> roleRedPoints;
  Ptr<LeagueDyamicInfo> leagueDyamicInfo;
  double cachingNoticeTime = -150;
  std::string cachingNotice;
  int64_t Delta_T = 0;
  std::vector<Ptr<RoleGarmentMallConf>> RoleGarmentMallConfList;
  std::map<int32_t, Ptr<RoleGarmentMallConf>> RoleGarmentMallConfDict;
  std::map<int32_t, Ptr<Pack>> packCache;
  int32_t totalFighting = 0;
  bool totalFightingCacheOK = false;
  int32_t oldTotalFighting = 0;
  int32_t curTotalFighting = 0;
  bool isFirstGetFighting = false;
  std::deque<std::vector<std::string>> UserSpeakContent;
  bool isLoading = false;
  int32_t prefChargeLevel = 0;
  bool firstLoginLoad = false;

  Ptr<DailyInfo> GetDailyInfo() const;
  void SetDailyInfo(Ptr<DailyInfo> info);
  Ptr<PlayerCareer> GetPlayerCareer() const;
  void SetPlayerCareer(Ptr<PlayerCareer> career);
  const Ptr<PlayerGuide>& LocalPlayerGuideMirror() const { return localPlayerGuideMirror; }
  void SetPlayerGuide(Ptr<PlayerGuide> pg);
  void CheckSubGuide(int32_t module);

  Ptr<PlayerRole> MyRole(int32_t roleId) const;
  int32_t GetOnBattleRoleRebirth(int32_t roleId) const;
  std::vector<Ptr<PlayerRole>> OnBattleRoles() const;

  void DoCacheLeagueNotice(std::string notice);
  bool IsLeagueNoticeCached() const;
  // Leaving a league drops its cached notice.
  void ForgetLeagueNotice();

  RoleRedPoint* GetRoleRedPoint(int32_t roleId);
  void ReloadRedPoint(bool forceReload);
  void UpdateTenLuckyDrawRedPoint();
  void UpdateArenaRedPoint();
  void UpdateArenaRedPointOnUpgrade(const Ptr<Player>& player);

  int64_t GetServerTime() const;
  // The player sees adverts (the extension's switch; none before the extension arrives).
  bool AdsOn() const;
  DateTime GetServerDateTime() const;

  Ptr<RoleGarmentMallConf> GetRoleGarmentMallConfById(int32_t id) const;
  void SetRoleGarmentMallConfList(std::vector<Ptr<RoleGarmentMallConf>> list);
  Ptr<Pack> GetPack(int32_t goodsId);
  int32_t GetCountInPack(int32_t goodsId);

  int32_t GetTotalFighting();
  void SetFightingText();
  Ptr<PlayerDefaultRole> TempPlayerDefaultRole() const;

  // Entering the game: the snapshot, league data and guide; the bag cache cleared and the fighting power tracked.
  void EnterGame(Ptr<PlayerExtra> snapshot, Ptr<LeagueDyamicInfo> league);
  void DoFirstLoginLoad();
  void DoLoadMallConfData();
  void DoQueryShieldPlayers();

 private:
  int32_t ArenaEntryLevel() const;
  // Counts logouts, so that a reply for an earlier account never lands in the next one's session.
  static inline uint64_t generation_ = 0;
};
