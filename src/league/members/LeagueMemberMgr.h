// The members tab of the league management screen: the members in their order (master and deputy first, then
// by the week's contribution), the holders of each position against its cap, the selected member's card with
// the dates of joining and last login, and the appoint and expel buttons that a higher rank sees. Appointing
// goes through a small window with one button a position.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "api/ReqLeagueMemberMgr.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "league/manage/MyLeagueMgr.h"
#include "ui/BaseController.h"

class AppointLeaguePositionView;
class LeaguePlayer;
class OtherPlayer;

namespace LeagueMemberRules {
// The shown order: positions 1 and 2 first (in that order), then the rest by week contribution, high first,
// ties by position.
std::vector<Ptr<LeaguePlayer>> Ordered(std::vector<Ptr<LeaguePlayer>> list);
// How many of the list hold a position.
int32_t Holders(const std::vector<Ptr<LeaguePlayer>>& list, int32_t position);
// The buttons a member of position `own` sees for one of position `other` (not himself).
struct Buttons {
  bool appoint = false, expel = false;
};
Buttons ButtonsFor(int32_t own, int32_t other, bool self);
// The appoint window's positions, in slot order: the deputy first for the master.
std::vector<int32_t> AppointPositions(int32_t ownTitle);
// "n/cap" of a position in the appoint window: caps 1, 8, 24, and for plain members the league's count against
// its level's cap.
std::string CountText(const std::vector<Ptr<LeaguePlayer>>& list, int32_t position, int32_t playerCount,
                      int32_t maxPlayer);
}  // namespace LeagueMemberRules

class MemberInfoItem : public TemplateComponent {
 public:
  Ptr<LeaguePlayer> leaguePlayer;
  std::function<void(const Ptr<LeaguePlayer>&)> onSelect;
  void Init(Ptr<LeaguePlayer> p, bool canDrag);
  void SetSelected(bool on);

 private:
  void Awake() override;
  Outlet<Label> memberName{*this, "memberName"}, memberPosition{*this, "memberPosition"},
      memberLevel{*this, "memberLevel"}, memberContribution{*this, "memberContribution"},
      memberWeekContribution{*this, "memberWeekContribution"};
  Outlet<Button> rowBtn{*this, "rowBtn"};
  Outlet<Node> selected{*this, "selected"};
};

class LeagueMemberMgrView : public LeagueMgrTab {
 public:
  static inline Ref<LeagueMemberMgrView> ins;
  ReqLeagueMemberMgr reqLeagueMemberMgr;
  std::vector<Ptr<LeaguePlayer>> leaguePlayers;
  int64_t playerId = 0;

  void requestInfo() override;
  void Select(const Ptr<LeaguePlayer>& p);

 private:
  void Awake() override;
  void OnMembers(std::vector<Ptr<LeaguePlayer>> list);
  void OnCard(Ptr<OtherPlayer> card);
  void ShowCounts();
  void OnClickAppoint();
  void OnClickExpel();
  void OnClickHead();
  Outlet<Label> weekContribution{*this, "weekContribution"}, leagueDeputyMaster{*this, "leagueDeputyMaster"},
      leagueElder{*this, "leagueElder"}, leagueOwner{*this, "leagueOwner"}, leagueMember{*this, "leagueMember"},
      leaguePositionLabel{*this, "leaguePositionLabel"}, joinTimeLabel{*this, "joinTimeLabel"},
      loginTimeLabel{*this, "loginTimeLabel"};
  Outlet<Button> appointPositionBtn{*this, "appointPositionBtn"}, kickOutLeagueBtn{*this, "kickOutLeagueBtn"},
      headBtn{*this, "headBtn"};
  Outlet<Node> playerBaseInfo{*this, "playerBaseInfo"}, memberInfoItem{*this, "memberInfoItem"},
      memberScroll{*this, "memberScroll"};
  Outlet<LayoutGroup> grid{*this, "grid"};
  int64_t pending_ = 0;
};

class AppointLeaguePositionController : public EasyBaseController<AppointLeaguePositionView> {
 public:
  static constexpr const char* kName = "AppointLeaguePositionController";
  AppointLeaguePositionController()
      : EasyBaseController(kName, {.path = "League/Prefab_AppointLeaguePosition"}, MoudleType::window) {}
  int64_t playerId = 0;
  std::vector<Ptr<LeaguePlayer>> leaguePlayers;
  std::function<void(Ptr<LeaguePlayer>)> refreshCallBack;
};

class AppointLeaguePositionView : public EasyBaseView<AppointLeaguePositionController> {
 public:
  std::vector<Ref<Button>> btnList;
  std::map<int32_t, Ref<Button>> btnDic;
  std::map<int32_t, std::string> positionInfoDic;
  void InitView() override;

 private:
  void Appoint(int32_t position);
  Outlet<Node> buttons{*this, "buttons"}, info{*this, "info"};
  Outlet<LayoutGroup> grid{*this, "grid"};
  Outlet<Button> closeBtn{*this, "appointClose"};
};
