// The league management screen that the hub's hall button opens: up to six tabs by the member's position
// (information, members, invitations, applications, rules, welfare). This file holds the screen, the information
// tab with the league's card, its event log and the master's disband and hand-over under a day's count-down, the
// rules tab and the weekly welfare tab. Each tab asks for its data the first time it is chosen.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"

class AwardConfig;
class League;
class LeagueEvent;
class MyLeagueMgrView;
class TimeSpan;

namespace LeagueMgrRules {
inline constexpr int kInfo = 1, kMembers = 2, kInvite = 3, kCheck = 4, kRule = 5, kWelfare = 6;
// The tabs a position sees, in slot order.
std::vector<int> TabsFor(int32_t dutyState);
// A tab's label: "信息", "管理", "邀请", "审核", "说明", "福利"; "tabtext-info" for an unknown id.
std::string TabName(int id);
// The information tab's buttons by position: 1 rename, 2 disband, 3 hand-over, 4 slogan; and whether the leave
// button shows.
std::vector<int> InfoButtonsFor(int32_t title);
bool ShowsLeave(int32_t title);
// The count-down text: "解散倒计时[ffe400]hh:mm:ss[-]点击可取消" or "卸任倒计时...", the days in front with a point
// when a day or more is left.
std::string CountDownText(bool disband, TimeSpan left);
// The whole seconds a count-down to `endMs` runs at server time `nowMs`; none when less than a second is left.
std::optional<int> CountDownSeconds(int64_t endMs, int64_t nowMs);
// "yyyy年MM月dd日" of a server millisecond time, counted from 1970-01-01 08:00.
std::string DateText(int64_t ms);
// The experience bar's fill: exp / maxExp, at least 0.01.
float ExpFill(int64_t exp, int64_t maxExp);
// The first welfare row's extra, "level,total,contribution", split into its three parts (missing ones empty).
std::vector<std::string> WelfareExtra(const std::string& extra);
}  // namespace LeagueMgrRules

class MyLeagueMgrController : public EasyBaseController<MyLeagueMgrView> {
 public:
  static constexpr const char* kName = "MyLeagueMgrController";
  MyLeagueMgrController() : EasyBaseController(kName, {.path = "League/Prefab_MyLeagueMgr"}) {}
  void DoShow(BaseController* subMoudle, const std::any& obj) override;
};

// What each tab panel offers the screen: its first data request.
class LeagueMgrTab : public TemplateComponent {
 public:
  virtual void requestInfo() {}
};

class LeagueInfoMgrView : public LeagueMgrTab {
 public:
  int32_t leagueTitle = 0;
  std::vector<Ptr<LeagueEvent>> leagueEvents;
  bool isDisbandStaus = false;
  std::map<int, Ref<Button>> btnDic;

  // The self query again; the rename, slogan and donation windows run it after a success.
  void requestInfo() override;
  void OnSelfInfo(int32_t dutyState, Ptr<League> league, std::vector<Ptr<LeagueEvent>> events);
  void StartCountDown(int64_t endMs);

 private:
  void Awake() override;
  void ShowButtons();
  void ShowCard(const League& l);
  void ShowEvents();
  void OnClickDisband();
  void OnClickHandOver();
  void OnClickCancel();
  void OnClickLeave();
  void OnClickUpgrade();
  void OnClickMaster();
  void OnClickRename();
  void OnClickSlogan();
  void OnCountDownOver();
  Outlet<Label> nameLabel{*this, "nameLabel"}, masterLabel{*this, "masterLabel"}, memberLabel{*this, "memberLabel"},
      fightingLabel{*this, "fightingLabel"}, levelLabel{*this, "levelLabel"}, expLabel{*this, "expLabel"},
      sloganLabel{*this, "sloganLabel"}, timeLabel{*this, "timeLabel"};
  Outlet<ProgressBar> expProgress{*this, "expProgress"};
  Outlet<Button> renameBtn{*this, "renameBtn"}, disbandBtn{*this, "disbandBtn"}, handOverBtn{*this, "handOverBtn"},
      sloganBtn{*this, "sloganBtn"}, leaveLeagueBtn{*this, "leaveLeagueBtn"},
      cancelDisbandLeagueBtn{*this, "cancelDisbandLeagueBtn"}, upgradeBtn{*this, "upgradeBtn"},
      masterBtn{*this, "masterBtn"};
  Outlet<LayoutGroup> eventGrid{*this, "eventGrid"};
  Outlet<Node> eventItem{*this, "eventItem"}, eventScroll{*this, "eventScroll"};
};

class LeagueRuleMgrView : public LeagueMgrTab {};

class LeagueWelfareItem : public TemplateComponent {
 public:
  void Init(const AwardConfig& row);

 private:
  Outlet<Label> job{*this, "job"}, diamond{*this, "diamond"}, gold{*this, "gold"}, exp{*this, "exp"};
};

class LeagueWelfareMgrView : public LeagueMgrTab {
 public:
  void requestInfo() override;

 private:
  void OnAwards(std::vector<Ptr<AwardConfig>> awards, int64_t contribution, int64_t time);
  Outlet<Node> playerBaseInfo{*this, "playerBaseInfo"}, item{*this, "item"};
  Outlet<Label> leaguePositionLabel{*this, "leaguePositionLabel"},
      weekContributionLabel{*this, "weekContributionLabel"}, contributionLabel{*this, "contributionLabel"},
      joinTimeLabel{*this, "joinTimeLabel"}, awardLevel{*this, "awardLevel"},
      awardTotalContribution{*this, "awardTotalContribution"}, awardContribution{*this, "awardContribution"};
  Outlet<LayoutGroup> grid{*this, "grid"};
};

class MyLeagueMgrView : public EasyBaseView<MyLeagueMgrController> {
 public:
  static inline Ref<MyLeagueMgrView> ins;
  std::vector<Ref<Button>> tabList;
  std::map<int, Ref<LeagueMgrTab>> tabPanelDic;
  std::map<int, Ref<Button>> tabDic;
  bool isGetleagueInfoData = false, isGetleagueMemberData = false, isGetleagueInviteData = false,
       isGetleagueCheckData = false, isGetleagueWelfareData = false;

  void InitView() override;
  // The self query: the whole screen again, its tabs classified anew for the position.
  void initLeagueInfo();
  void onClickLeagueTerritory();
  void SelectTab(int id);
  template <class T>
  T* Panel(int id) const {
    auto it = tabPanelDic.find(id);
    return it == tabPanelDic.end() ? nullptr : dynamic_cast<T*>(it->second.get());
  }
  // The tab shown now.

 private:
  void OnDestroy() override;
  void OnSelf(int32_t dutyState, int64_t weekContribution, Ptr<League> league, std::vector<Ptr<LeagueEvent>> events);
  void ClassifyTabs(int32_t dutyState);
  bool* FlagOf(int id);
  int current_ = 0;
  Outlet<Button> closeButton{*this, "close"};
  Outlet<Node> tabs{*this, "tabs"};
};
