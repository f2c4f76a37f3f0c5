// The gate screen: one chapter of one season painted as a map with its road of gates. Each gate shows whether it
// is locked, the next to play (with the arrow) or cleared with its stars. The player switches between normal and
// elite mode, slides to the neighbouring chapters, opens the chapter's star box and the world drops, and taps a
// gate for its detail panel, from which a fight starts (with a helper) or the gate is swept. After a fight the
// screen stack brings the screen back, it asks for the progress again and moves to the chapter where play goes on.
//
//   auto c = MakePtr<GateSlectController>();
//   c->curSeason = 1; c->ChapterId = 2; c->gatteId = 15; c->isGoto = true;   // opens gate 15's details
//   UIManager::NextMoudle(c);
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "resources/RemoteAddressableManager.h"
#include "stages/rules/GateRoad.h"
#include "ui/BaseController.h"

class BattlePosInfo;
class GateDefine;
class GateLoot;
class GateSlectView;
class GoodsDetailsGotMoreWipe;
class PetConfig;
class PlaceInfo;
class WeightAward;

class GateSlectController : public EasyBaseController<GateSlectView> {
 public:
  static constexpr const char* kTemplate = "Transcript/Prefab_GateSelect";
  GateSlectController()
      : EasyBaseController("GateSlectController", {.path = kTemplate, .loading = LoadingFrom::REMOTE}) {}

  int32_t curSeason = -1;
  int32_t ChapterId = 0;
  int32_t maxGateId = 0;  // the view's progress value when the last fight started
  int32_t gatteId = 0;
  bool isGoto = false;
  std::vector<Ptr<GateDefine>> gateDefineData;
  int32_t MaxLv = 0;
  bool isBack = false;
  bool isElite = false;
  bool isGetPetMode = false;
  int32_t petId = 0;
  int32_t petGateId = 0;
  Ptr<PlaceInfo> placeInfo;
  bool canTurnBack = false;

  void DoinitBack(const BaseModel& returned) override;
};

// One gate on the map (the chapter list's entries use their own cell).
class ChaterOrGateItem : public TemplateComponent {
 public:
  Ref<GateSlectView> selectGate;
  int32_t index = 0;
  int32_t GateId = 0;
  int32_t maxGateId = 0;
  bool isElite = false;
  bool isLock = true;  // true while the gate may be played
  int32_t cntStart = 0;

  void InitNormal(const GateDefine& row);
  void InitElite(const GateDefine& row, const std::vector<Ptr<GateDefine>>& chapter);
  void OnClickGateItem();

 private:
  // A gate's place on the road as its look tells: locked, cleared or the next to fight.
  void ShowLook(GateRoad::Look look, const GateDefine& row);
  void ShowLocked(const GateDefine& row);
  void ShowCleared(const GateDefine& row);
  void ShowNext(const GateDefine& row);
  void ShowBossIcon(const GateDefine& row, bool grey);
  void ShowBase(const std::string& sprite);
  bool IsBoss(const GateDefine& row) const;
};

// One enemy of the detail panel.
class GateItem : public TemplateComponent {
 public:
  static constexpr int32_t kMostFrame = 8;
  void Init(int32_t modelId, int32_t element, int32_t roleClass, int32_t rebirth, int32_t level, bool boss);
};

// A gate where a pet waits: its head and the time until the pets move on.
class GatePetItem : public TemplateComponent {
 public:
  static constexpr int64_t kStayMillis = 3LL * 3600 * 1000;
  void Init(int64_t refreshTime, const Ptr<PetConfig>& config);
};

class GateSlectView : public EasyBaseView<GateSlectController> {
 public:
  static inline Ref<GateSlectView> Instacne;
  static constexpr float kGateScale = 0.5f;
  static constexpr float kSlideWidth = 960, kSlideDelay = 0.2f, kSlideSeconds = 1;
  static constexpr int32_t kPetLevel = 5;
  static constexpr int32_t kStoryStep = 35, kBoxGuideSmall = 3;

  int32_t hasGetStarts = 0;
  Ptr<GateLoot> gateLoot;
  std::vector<Ptr<WeightAward>> listAward;
  int32_t battleGateId = 0;
  int32_t maxGateId = 0;
  bool isBuilding = false;
  int32_t maxWipeTime = 0;
  int32_t bgIndex = 0;
  bool isGuider = false;
  bool isMove = false, isLeftDir = false;
  bool isDoubleDropActivityTime = false;
  bool turnFlag = false;
  int32_t firstGateLv = 0;
  int32_t wipeTimes = 0;

  void InitView() override;
  void ClickBack() override;
  void OnDestroy() override;

  // The map.
  void InitGateData();
  void UpdateCurChapterData();
  void FindCurrentBoxStatus();
  void IntroduceCurChapter();
  void LoadChapterBg(Node& holder);
  int32_t ProgressValue() const;
  bool EliteLockResult() const;

  // Buttons of the screen.
  void OnClickEliteButton();
  void OnClickNoraml();
  void OnClickLeftArrow() { Slide(false); }
  void OnClickRightArrow() { Slide(true); }
  void OnClickChapterBox();
  void GetBoxAward();
  void OnClickWorldDropButton();
  void OnClickCloseWorldDropButton();
  void OnClickEliteButtonTips();
  void OnClickSeaon();
  void OnClickBack() { ClickBack(); }
  void OnClickRoleButton();
  void OnClickPrifightButton();
  void SetRoleBtnRedPoint(bool reload);

  // The detail panel and the fight.
  void OnClickGate(int32_t index, int32_t gateId, bool state, int32_t stars);
  void UpdateGateDetailInfo(int32_t gateId, int32_t stars);
  void OnClickCloseGateDetailButton();
  void MakeWar();
  bool JudegTimesAndTimes();
  void FriendHelpBattle(int64_t helperId);
  void FristPetBattle();
  // Plays a fight from the line-ups stored in the configuration archive, without a request.
  void FristBattle();
  // For the guide: home at the end of the frame.
  static Routine GuiderBackToHomde(Ref<GateSlectView> self);
  void RequestCallBack(Ptr<BattlePosInfo> posInfo);
  void ReturnBackFromBattle();
  void OnClickPetItem(const Ptr<PlaceInfo>& place);
  void OnClickPetItemHead();
  void Guider();
  void GuiderCallBack(int32_t gateId);
  Ptr<PlaceInfo> GetPetPlaceInfoByGateId(int32_t gateId) const;

  // Sweeping.
  void SetWipeButtonState();
  void Wipe();
  void WipeAll();
  void MoreWipe();
  void ADWipeCallBack(int32_t recordId);
  void WipeRet();
  void ResetEliteTime(int32_t gateId);

 private:
  void AfterCareer();
  void OfferBossAdvert(const GateDefine& row, bool elite, int32_t stars);
  void Slide(bool right);
  void SetButtonSelectState();
  void GetEnemyTeamByGateId(int32_t gateId);
  void FillDrops();
  void FillPet(int32_t gateId);
  void DoWipe(int32_t gateId, int32_t rounds);
  void OpenGate(Node& gateObject);
  Node& FrontHolder() const;
  Node& BackHolder() const;
  static Routine SlideLater(Ref<GateSlectView> self, bool right);
  static Routine DelayClickButton(Ref<GateSlectView> self);

  std::vector<Ref<Node>> gateObjects_;
  RemoteAddressableManager::EntryList ramList_;

  Outlet<Node> bg0{*this, "bg0"}, bg1{*this, "bg1"};
  Outlet<Label> titleLabel{*this, "titleLabel"}, chapterLabel{*this, "chapterLabel"}, starLabel{*this, "starLabel"};
  Outlet<Button> normalButton{*this, "normalButton"}, eliteButton{*this, "eliteButton"}, leftArrow{*this, "leftArrow"},
      rightArrow{*this, "rightArrow"}, boxButton{*this, "boxButton"}, worldDropButton{*this, "worldDropButton"},
      seasonButton{*this, "seasonButton"}, roleButton{*this, "roleButton"}, lineupButton{*this, "lineupButton"};
  Outlet<Node> closedChapterSelect{*this, "closedChapterSelect"}, topArea{*this, "topArea"},
      bottomArea{*this, "bottomArea"};
  Outlet<Label> openLevelLabel{*this, "openLevelLabel"};
  Outlet<Node> gateNormalItem{*this, "gateNormalItem"}, gateBossItem{*this, "gateBossItem"},
      petPlaceItem{*this, "petPlaceItem"}, arrowTemplate{*this, "arrowTemplate"};
  // The detail panel.
  Outlet<Node> detailPanel{*this, "detailPanel"}, enemyGrid{*this, "enemyGrid"}, enemyItem{*this, "enemyItem"},
      dropGrid{*this, "dropGrid"}, dropItem{*this, "dropItem"}, normalGroup{*this, "normalGroup"},
      petGroup{*this, "petGroup"}, petGroupItem{*this, "petGroupItem"};
  Outlet<Label> placeLabel{*this, "placeLabel"}, typeLabel{*this, "typeLabel"}, nameLabel{*this, "nameLabel"},
      descLabel{*this, "descLabel"}, goldLabel{*this, "goldLabel"}, expLabel{*this, "expLabel"},
      roleExpLabel{*this, "roleExpLabel"}, energyLabel{*this, "energyLabel"}, wipeLabel{*this, "wipeLabel"},
      eliteTriesLabel{*this, "eliteTriesLabel"};
  Outlet<Button> fightButton{*this, "fightButton"}, wipeButton{*this, "wipeButton"},
      wipeAllButton{*this, "wipeAllButton"}, moreWipeButton{*this, "moreWipeButton"},
      closeDetailButton{*this, "closeDetailButton"};
  Outlet<Node> playButtons{*this, "playButtons"};
  Outlet<Node> moreWipe{*this, "moreWipe"};
  // The box and world-drop panels.
  Outlet<Node> boxPanel{*this, "boxPanel"}, worldDropPanel{*this, "worldDropPanel"},
      worldDropGrid{*this, "worldDropGrid"};
  Outlet<Button> closeWorldDropButton{*this, "closeWorldDropButton"};
};
