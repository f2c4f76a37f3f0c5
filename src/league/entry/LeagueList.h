// The ways into a league for a player without one: the list of leagues with its search and the applications sent
// from its rows, the founding window (name and declaration, then the beast), and the invitation card with join and
// refuse that chat and mail invitations open.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/TextInput.h"
#include "ui/BaseController.h"

class ChooseMonsterItem;
class CreateLeagueView;
class JoinLeagueInfoView;
class League;
class LeagueApply;
class LeagueLevel;
class LeagueListView;
class LeagueMonsterConfig;

namespace LeagueJoinRules {
// The level row whose level is the league's (the first match), or none.
Ptr<LeagueLevel> LevelRow(int32_t level);
// Whether the league has no room left; a league whose level has no row is taken as open.
bool IsFull(const League& l);
std::string CountText(const League& l);  // "playerCount/maxPlayer", empty without a level row
// Texts typed into the founding window, as the next step tests them.
std::string Trimmed(const std::string& s);
// The founding window's refusal of its first step, or empty when it may go on.
std::string FirstStepRefusal(const std::string& name, const std::string& declar);
}  // namespace LeagueJoinRules

class LeagueListController : public EasyBaseController<LeagueListView> {
 public:
  static constexpr const char* kName = "LeagueListController";
  LeagueListController() : EasyBaseController(kName, {.path = "League/Prefab_LeagueList"}) {}
};

class LeagueListItem : public TemplateComponent {
 public:
  Ptr<LeagueApply> leagueApply;
  Ptr<LeagueLevel> leagueLvCofig;
  void Init(Ptr<LeagueApply> apply);
  void onClickApply();
  void onClickSlogan();

 private:
  void Awake() override;
  void OnApplied(bool ok);
  Outlet<Label> nameLabel{*this, "nameLabel"}, levelLabel{*this, "levelLabel"}, fightingLabel{*this, "fightingLabel"},
      leagueMasterLabel{*this, "leagueMasterLabel"}, playerCountLabel{*this, "playerCountLabel"};
  Outlet<Button> applyBtnObj{*this, "applyBtnObj"}, sloganBtn{*this, "sloganBtn"};
  Outlet<Node> applied{*this, "applied"};
};

class LeagueListView : public EasyBaseView<LeagueListController> {
 public:
  std::vector<Ptr<LeagueApply>> leagueApplys;
  void InitView() override;
  void onClickSearch();

 private:
  void OnList(std::vector<Ptr<LeagueApply>> list);
  void OnSearch(std::vector<Ptr<LeagueApply>> list);
  void BuildRows(const std::vector<Ptr<LeagueApply>>& list);
  Outlet<Button> closeButton{*this, "close"}, searchBtn{*this, "searchBtn"};
  Outlet<TextInput> uiInput{*this, "uiInput"};
  Outlet<LayoutGroup> grid{*this, "grid"};
  Outlet<Node> leagueListItem{*this, "leagueListItem"}, emptyHint{*this, "emptyHint"};
};

class CreateLeagueController : public EasyBaseController<CreateLeagueView> {
 public:
  static constexpr const char* kName = "CreateLeagueController";
  CreateLeagueController() : EasyBaseController(kName, {.path = "League/Prefab_CreateLeague"}, MoudleType::window) {}
};

class CreateLeagueView : public EasyBaseView<CreateLeagueController> {
 public:
  static inline Ref<CreateLeagueView> instance;
  std::string name, declar;
  std::vector<Ptr<LeagueMonsterConfig>> leagueMonsterConfigList;
  std::vector<Ref<ChooseMonsterItem>> chooseMonsterItems;

  void InitView() override;
  void onClickNext();
  void onClickChooseMonster(int32_t monsterId);
  // The success steps without a reply: back to the hall, "创建成功", and the league entry again.
  void createLeagueSuccess();

 private:
  void OnCreated(Ptr<League> league);
  Outlet<Node> panel_LeagueCreat{*this, "panel_LeagueCreat"}, panel_ChooseMonster{*this, "panel_ChooseMonster"};
  Outlet<Label> NumDiamond{*this, "NumDiamond"}, NumGold{*this, "NumGold"}, leagueNameLabel{*this, "leagueNameLabel"},
      leagueDeclareLabel{*this, "leagueDeclareLabel"};
  Outlet<TextInput> inputLeagueName{*this, "inputLeagueName"}, inputLeagueDeclare{*this, "inputLeagueDeclare"};
  Outlet<Button> closeButton{*this, "createClose"}, nextBtn{*this, "nextBtn"};
  Outlet<Node> monsterSlots{*this, "monsterSlots"};
};

class JoinLeagueInfoController : public EasyBaseController<JoinLeagueInfoView> {
 public:
  static constexpr const char* kName = "JoinLeagueInfoController";
  JoinLeagueInfoController()
      : EasyBaseController(kName, {.path = "League/Prefab_JoinLeagueInfo"}, MoudleType::window) {}
  Ptr<League> league;
  int64_t emailId = 0;
};

class JoinLeagueInfoView : public EasyBaseView<JoinLeagueInfoController> {
 public:
  Ptr<League> league;
  void InitView() override;
  void onClickJoin();
  void onClickRefuse();

 private:
  void Answered(const char* text);
  Outlet<Label> nameLabel{*this, "nameLabel"}, masterLabel{*this, "masterLabel"}, levelLabel{*this, "levelLabel"},
      fightingLabel{*this, "fightingLabel"}, sloganLabel{*this, "sloganLabel"};
  Outlet<Button> closeButton{*this, "joinClose"}, joinBtn{*this, "joinBtn"}, refuseBtn{*this, "refuseBtn"};
};
