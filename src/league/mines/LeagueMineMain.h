// The league mines' map, with one item a mine (holder, name, status and its flag) and the count-down of the
// reference mine; a tap opens a mine's detail screen, or its snatch screen while it is being fought over. Also the
// mine detail screen with its information tab and the league's snatch order.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/DateTime.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"

class LeagueMine;
class LeagueMineConf;
class LeagueMineInfoMgrView;
class LeagueMineGuardArmyView;
class LeagueMineGuardMonsterView;
class LeagueMineMainView;

class LeagueMineMainController : public EasyBaseController<LeagueMineMainView> {
 public:
  static constexpr const char* kName = "LeagueMineMainController";
  LeagueMineMainController()
      : EasyBaseController(kName, {.path = "League/Prefab_LeagueMineMain", .noStaticTop = true}) {}
  Ref<LeagueMineMainView> leagueMineMainView;
  void OnShow() override;
};

// One mine on the map; its mine id is set in the template.
class MineItem : public TemplateComponent {
 public:
  static constexpr int32_t myMineType = 1;
  int32_t mineId = 0;
  Ptr<LeagueMineConf> leagueMineConf;

  void init();
  void onClick();
  void ReadAttributes(const Attributes& attrs) override;

 private:
  void Awake() override;
  Outlet<Label> leagueNameLabel{*this, "leagueNameLabel"}, mineNameLabel{*this, "mineNameLabel"},
      mineStateLabel{*this, "mineStateLabel"};
  Outlet<Sprite> flagSprite{*this, "flagSprite"}, mineSprite{*this, "mineSprite"};
};

class LeagueMineMainView : public EasyBaseView<LeagueMineMainController> {
 public:
  Ptr<LeagueMineConf> leagueMineConf;
  Ptr<LeagueMine> leagueMine;
  DateTime laterActive;

  void InitView() override;
  void ClickBack() override;
  void initLeagueMineInfos();

 private:
  void OnMines(std::vector<Ptr<LeagueMine>> mines);
  void initSnachTime();
  void OnCountdownOver();
  // Ends the running count-down, if any, leaving the label as it was.
  void StopSnachTime();
  static Routine AdvanceAfterFrame(Ref<LeagueMineMainView> self, int32_t status);
  Outlet<Label> snachTimeLabel{*this, "snachTimeLabel"}, snachInfoLabel{*this, "snachInfoLabel"},
      receiptInfoLabel{*this, "receiptInfoLabel"};
  Outlet<Node> rulePanel{*this, "rulePanel"}, mines{*this, "mines"};
  Outlet<Button> ruleBtn{*this, "ruleBtn"}, closeRule{*this, "closeRule"}, chatBtn{*this, "chatBtn"},
      btnBack{*this, "btnBack"};
};

// The mine detail screen.
class LeagueMineInfoMgrController : public EasyBaseController<LeagueMineInfoMgrView> {
 public:
  static constexpr const char* kName = "LeagueMineInfoMgrController";
  LeagueMineInfoMgrController() : EasyBaseController(kName, {.path = "League/Prefab_LeagueMineInfo"}) {}
  Ptr<LeagueMineConf> conf;
  std::string spriteName, mineName;
};

// The information tab: the holder, the award, the production's progress and count-down, and the snatch button.
class LeagueMineInfoModuleView : public TemplateComponent {
 public:
  Ptr<LeagueMineConf> leagueMineConf;
  bool useScoreDisplay = false;
  std::string localProgressTips;

  void init(const Ptr<LeagueMineConf>& conf);
  void onClickRobBtn();

 private:
  void Awake() override;
  void initCurrentInfos();
  void initMineStatusInfos();
  void countDownInit();
  // Ends a count-down that is still running and hides it.
  void StopCountDown();
  void setProgress(int32_t count);
  void OnRobbed(Ptr<LeagueMine> mine);
  static Routine RedrawAfterFrame(Ref<LeagueMineInfoModuleView> self, int32_t status);
  Outlet<Label> topLabelInfo{*this, "topLabelInfo"}, leagueNameLabel{*this, "leagueNameLabel"},
      mineStatusLabel{*this, "mineStatusLabel"}, awardNumLabel{*this, "awardNumLabel"},
      progerssLabel{*this, "progerssLabel"}, timeCountDownLabel{*this, "timeCountDownLabel"},
      timeTipsLabel{*this, "timeTipsLabel"};
  Outlet<Node> generateTexture{*this, "generateTexture"}, getTexture{*this, "getTexture"},
      robGameobject{*this, "robGameobject"}, bottomObject{*this, "bottomObject"};
  Outlet<ProgressBar> progressBar{*this, "progressBar"};
  Outlet<Button> robBtn{*this, "robBtn"};
};

class LeagueMineInfoMgrView : public EasyBaseView<LeagueMineInfoMgrController> {
 public:
  enum PanleType { Infor = 0, MONSTER = 1, ARMY = 2 };
  static inline Ref<LeagueMineInfoMgrView> instance;
  void InitView() override;
  void switchPanel(int type);

 protected:
  void OnDestroy() override;

 private:
  std::array<Ref<Node>, 3> panels;
  Outlet<Label> mineName{*this, "mineName"};
  Outlet<Sprite> iconSprite{*this, "iconSprite"};
  Outlet<LeagueMineInfoModuleView> leagueMineInfoModuleView{*this, "infoPanel"};
  Outlet<LeagueMineGuardArmyView> leagueMineGuardArmyView{*this, "armyPanel"};
  Outlet<LeagueMineGuardMonsterView> leagueMineGuardMonsterView{*this, "monsterPanel"};
  Outlet<Button> tab0{*this, "tabInfo"}, tab1{*this, "tabMonster"}, tab2{*this, "tabArmy"};
};
