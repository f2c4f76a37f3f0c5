// The victory screen: after a won fight it plays its timed sequence (the banner and stars, the battle notes, the
// reward icons and counters, the heroes' experience bars, the arena or series rank, the league-trial score, the pet
// award and the level-up pop-up) and then shows the button bar of the battle type: the next gate, a replay, a
// share or an advert. Closing leaves the battle for the hall and the screen the fight started from.
// AutoClickController is the auto-continue switch and count-down on the campaign's bar.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Sprite.h"
#include "ui/BaseController.h"

class Award;
class BattleResult;
class BattleVictoryView;
class BattlePosInfo;
class BattleField;
class PetAward;
class PlayerCareer;
class UpdateLabelNumer;

class BattleVictoryController : public EasyBaseController<BattleVictoryView> {
 public:
  static constexpr const char* kTemplate = "BattleVictory/Prefab_BattleVictory";
  BattleVictoryController() : EasyBaseController("BattleVictoryController", {.path = kTemplate, .noStaticTop = true}) {}
  Ptr<BattleResult> battleResult;
};

class BattleVictoryView : public EasyBaseView<BattleVictoryController> {
 public:
  static constexpr float kStarSoundStart = 1.4f, kStarSoundStep = 0.3f;
  static constexpr float kBarsAfterHeads = 0.7f, kButtonsAfter = 1;
  static constexpr float kCloseWait = 0.1f;
  static constexpr float kPetMaskDelay = 1;
  static constexpr int32_t kShareDiamonds = 20;
  static constexpr const char* kWinSound = "uiCommon/Winner";

  bool isPVE = true;
  Ptr<BattleResult> br;
  int32_t totalStar = 1, totalGold = 0, totalAppleGold = 0;
  float prop_time = 2.3f, role_time = 1.8f;
  int32_t showButton = 0;
  int32_t nextGateId = 1;
  int32_t ADType = 0;
  int32_t animatio_index = 0;
  std::vector<Ref<Node>> propRewadList;
  std::vector<Ref<UpdateLabelNumer>> propGoldList, roleHeadList, roleProcessList;
  std::vector<Ref<Node>> animation_startList;

  // Banner.
  Outlet<Node> obj_victory{*this, "obj_victory"}, stars{*this, "stars"}, starFx{*this, "starFx"};
  Outlet<Label> battleInfo{*this, "battleInfo"};
  // Rewards.
  Outlet<Node> awards{*this, "awards"}, propItem{*this, "propItem"}, propRward{*this, "propRward"},
      noAward{*this, "noAward"}, propGoldItem{*this, "propGoldItem"};
  Outlet<LayoutGroup> propGrid{*this, "propGrid"}, propGoldGrid{*this, "propGoldGrid"};
  // Heroes.
  Outlet<Node> headExpBar{*this, "headExpBar"}, roleExpAndProc{*this, "roleExpAndProc"}, roleHead{*this, "roleHead"},
      roleHeadItem{*this, "roleHeadItem"}, roleProcessItem{*this, "roleProcessItem"};
  Outlet<LayoutGroup> roleHeadGrid{*this, "roleHeadGrid"}, roleProcessGrid{*this, "roleProcessGrid"};
  // The arena rank panel.
  Outlet<Node> arenaTopChangeGo{*this, "arenaTopChangeGo"}, hightextAward{*this, "hightextAward"};
  Outlet<Label> labels{*this, "labels"}, highestRanking{*this, "highestRanking"}, upRankNum{*this, "upRankNum"},
      currRanking{*this, "currRanking"}, arenaReward{*this, "arenaReward"};
  Outlet<Button> closeRankUp{*this, "closeRankUp"};
  // The series rank panel and score.
  Outlet<Node> superPvpInfo{*this, "superPvpInfo"}, rankUpNumObject{*this, "rankUpNumObject"},
      superPvpReward{*this, "superPvpReward"};
  Outlet<Label> rankLabel{*this, "rankLabel"}, rankNumLabel{*this, "rankNumLabel"}, rankUpNum{*this, "rankUpNum"},
      scoreLabel{*this, "scoreLabel"}, superPvpRewardCnt{*this, "Label_Cnt"};
  // The league trial.
  Outlet<Node> leagueTrialObj{*this, "leagueTrialObj"};
  Outlet<Label> leagueScroe{*this, "leagueScroe"};
  // The pet award.
  Outlet<Node> infoPanel{*this, "infoPanel"}, headIcon1{*this, "headIcon1"}, headIcon2{*this, "headIcon2"},
      glod{*this, "glod"};
  Outlet<Label> price1{*this, "price1"}, price2{*this, "price2"}, info{*this, "info"};
  Outlet<Button> petMask{*this, "mask"};
  // The button bars and their actions.
  Outlet<Node> buttons{*this, "buttons"}, ADPlay{*this, "ADPlay"}, icon{*this, "adIcon"}, panelBg{*this, "panelBg"};
  Outlet<Button> button_next{*this, "button_next"}, share_Btn{*this, "share_Btn"}, adButton{*this, "adButton"};
  Outlet<Label> sprite_newChapter{*this, "sprite_newChapter"}, rewardNum{*this, "rewardNum"};

  // Leaving.
  void CloseCurPanel();
  void OnClickDataButton();
  // The way out of a battle to the hall at normal speed, with the return screen of the battle type.
  static void ClickCloseLoad();
  void OnClickCloseRnakUp();
  void ClosePetPanel();

  // The sequence (also reached by tests).
  void InitUpRankHightest();
  void InitLeagueTrialResultInfo();
  void InitRewadData();
  // The battle notes of the result, into `battleInfo`.
  void SetWinTips(const BattleResult& result);
  void FormatAward();
  void ShowPVERoleExp();
  void StartCallAnimation();
  void DisPlayPet();
  void ShowPetPanel(const PetAward& petAward);
  void DelayShowTeamLevelUp();
  void DelayShowButtons();
  // Without the heroes' band the board loses its height: short with nothing between the note and the buttons (a
  // friendly fight, a replay), a margin under the rewards otherwise (the arena once its rank change is closed).
  void FitBoardToContent();
  void AnmationScaleEnd(int32_t index);
  Node* Bar(int32_t index) const;

  // The bar's actions.
  void NextClick();
  // The next gate exists and the player's level reaches it (a toast when it does not).
  bool JudgeGateCondition();
  void PlayFightVideo();
  void OnClickShare();
  void SetADConfig();
  void OnClickADPlay();
  void Guider();
  void BackToNewChapter(int32_t index);
  static void ShowTeamLevel(std::function<void()> callback);
  // Whether the campaign's next bar is shown at all (normal mode, or an elite gate whose normal gate is cleared).
  static bool GetEliteOpenCondition();

 protected:
  void InitView() override;
  void InitData() override;

 private:
  void InitRewadPropData(const Award& award);
  void InitRewardGoldAndExp(int32_t totalCnt, const std::string& iconName, uint32_t rgba);
  void initSuperPvpRank();
  void HelpBattleCallBack(int64_t playerId);
  void RequestCallBack(Ptr<BattlePosInfo> info);
  void playBackCallBack(Ptr<BattleField> field);
  void GetReward(Ptr<PlayerCareer> career);
  void DelayExecute(std::function<void()> action, float delay);
  static Routine Delayed(Ref<BattleVictoryView> self, std::function<void()> action, float delay);
  // Plays the victory sound after `s` seconds.
  static Routine daleyPlaySoundEff(Ref<BattleVictoryView> self, float s);
  static Routine LoadPageData(Ref<BattleVictoryView> self);
  static Routine SuperPvpRank(Ref<BattleVictoryView> self);
  static Routine WaitForConnection(Ref<BattleVictoryView> self);
  static Routine PetMaskLater(Ref<BattleVictoryView> self);
  bool starting_ = false;
  bool fitted_ = false;
};

// The auto-continue switch of the victory screen and its count-down to the next gate.
class AutoClickController : public TemplateComponent {
 public:
  static constexpr int32_t kCountdownSeconds = 3;
  Outlet<Label> countdown{*this, "countdown"};
  Outlet<Toggle> toggle{*this, "autoToggle"};
  Ref<BattleVictoryView> battleVictoryView;

  void IsChange(bool value);

 protected:
  void Awake() override;
  void Start() override;

 private:
  static Routine CountDown(Ref<AutoClickController> self);
  bool settingUp_ = false;
};

namespace BattleVictoryScreens {
void Open(Ptr<BattleResult> result);
}  // namespace BattleVictoryScreens
