// The league's fights with other players from the task screen: the member list, where a fellow member is picked
// for a friendly fight that the task screen starts once it is on top again, and the diplomacy list of players of
// other leagues that the server offers, each fought at once.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "ui/BaseController.h"

class BattlePosInfo;
class LeagueDiplomacyView;
class LeaguePlayer;
class LeaguePvpFightInfo;
class LeaguePvpView;
class LeagueTaskController;
class OtherPlayer;
class ReqLeagueMemberMgr;
class TinyPlayerRole;

namespace LeaguePvpRules {
// Members ordered by position, the master first; equal positions keep the reply's order.
std::vector<Ptr<LeaguePlayer>> ByPosition(std::vector<Ptr<LeaguePlayer>> members);
// The date a member joined, "yyyy年MM月dd日", from milliseconds since 1970-01-01 00:00 UTC.
std::string JoinDate(int64_t joinTimeMs);
// The frame grade of a hero's head by its role and grade.
int32_t FrameGrade(int32_t roleId, int32_t rebirth);
}  // namespace LeaguePvpRules

class LeaguePvpController : public EasyBaseController<LeaguePvpView> {
 public:
  static constexpr const char* kName = "LeaguePvpController";
  LeaguePvpController() : EasyBaseController(kName, {.path = "League/Prefab_LeaguePvp"}, MoudleType::window) {}
  int64_t leagueId = -1;
  // The task screen that receives the chosen member.
  std::weak_ptr<LeagueTaskController> leagueTaskController;
};

// One member of the list.
class LeaguePvpItem : public TemplateComponent {
 public:
  Ptr<LeaguePlayer> leaguePlayer;
  void init(Ptr<LeaguePlayer> player);
  void onClickItem();

 private:
  void Awake() override;
  Outlet<Label> memberName{*this, "memberName"}, memberPosition{*this, "memberPosition"},
      memberLevel{*this, "memberLevel"}, memberContribution{*this, "memberContribution"},
      memberWeekContribution{*this, "memberWeekContribution"};
  Outlet<Button> rowButton{*this, "rowButton"};
};

class LeaguePvpView : public EasyBaseView<LeaguePvpController> {
 public:
  LeaguePvpView() { effect = AppearEffect{AppearType::SHRINK, 0, 0, true}; }
  static inline Ref<LeaguePvpView> instance;
  int64_t playerId = 0;
  int64_t leagueId = -1;
  std::vector<Ptr<LeaguePlayer>> leaguePlayers;

  void InitView() override;
  void requestPlayerInfo(int64_t id);
  void onClickPVPBtn();

 private:
  void OnMembers(std::vector<Ptr<LeaguePlayer>> list);
  void OnPlayerInfo(Ptr<OtherPlayer> player);
  Ptr<ReqLeagueMemberMgr> reqLeagueMemberMgr;
  Outlet<Node> item{*this, "item"}, details{*this, "details"}, playerBaseInfo{*this, "playerBaseInfo"};
  Outlet<LayoutGroup> uiGrid{*this, "uiGrid"};
  Outlet<Button> pvpBtn{*this, "pvpBtn"}, closeButton{*this, "close"};
  Outlet<Label> leaguePositionLabel{*this, "leaguePositionLabel"}, contributionLabel{*this, "contributionLabel"},
      joinTimeLabel{*this, "joinTimeLabel"};
};

class LeagueDiplomacyController : public EasyBaseController<LeagueDiplomacyView> {
 public:
  static constexpr const char* kName = "LeagueDiplomacyController";
  LeagueDiplomacyController()
      : EasyBaseController(kName, {.path = "League/Prefab_LeagueDiplomacy"}, MoudleType::window) {}
  int64_t leagueId = -1;
};

// One opponent: name, level, power, league and the heads of his heroes, and the fight button.
class DiplomacyRoleItem : public TemplateComponent {
 public:
  Ptr<LeaguePvpFightInfo> leaguePvpFightInfo;
  std::vector<Ptr<TinyPlayerRole>> tinyPlayerRoles;
  int64_t playerId = 0;
  void init(const std::vector<Ptr<LeaguePvpFightInfo>>& list, int64_t id);
  void onClickDoPvp();

 private:
  void Awake() override;
  void OnFight(Ptr<BattlePosInfo> info);
  void SetLabel(const char* name, const std::string& text);
};

class LeagueDiplomacyView : public EasyBaseView<LeagueDiplomacyController> {
 public:
  LeagueDiplomacyView() { effect = AppearEffect{AppearType::SHRINK, 0, 0, true}; }
  static inline Ref<LeagueDiplomacyView> inatance;
  void InitView() override;
  void onClickRefresh();

 private:
  void OnList(std::vector<Ptr<LeaguePvpFightInfo>> list);
  Outlet<Node> playerItem{*this, "playerItem"}, emptyHint{*this, "emptyHint"};
  Outlet<LayoutGroup> grid{*this, "grid"};
  Outlet<Button> refreshBtn{*this, "refreshBtn"}, closeButton{*this, "close"};
};
