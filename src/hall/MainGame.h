// The main hall: the home screen between features. It shows the player panel, the buttons that lead to every
// feature with their red points, unlocks and count-downs, the activity buttons, and the line-up standing on a small
// 3D stage. It opens the pop-up queue after login, announces functions reached during the session and starts the
// newbie guide when nothing was unlocked.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Signal.h"
#include "engine/scene/TweenComponent.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/SceneView.h"
#include "engine/widgets/Sprite.h"
#include "hall/rules/HallRules.h"
#include "ui/BaseController.h"
#include "ui/GotoHelper.h"

class UIMainGameView;
class UIMainGameTeam;
class TalkMessage;
class DailyInviteInfo;
class PlayerExtra;
class Award;
class AwardPack;
class PlayerRebackAwards;
class Mall;

class MainGameController : public EasyBaseController<UIMainGameView> {
 public:
  MainGameController() : EasyBaseController("MainGameController", {.noStaticTop = true}) {}
  bool isShowPetRadarRedPoint = false;
  // Run once at the next show that gets past the guide test; a guide step sets it.
  std::function<void()> action;
  // Takes away the pet line-up screen's 3D stage when it is still there; the pet line-up fills it.
  static inline std::function<void()> dropPetLineUpStage;

  void DoShow(BaseController* subMoudle, const std::any& obj) override;
  void OnShow() override;
  void OnHide() override;
  void CheckAndSetFirstChargePosition();
  void ResetTopActivityPosition();

 private:
  static Routine ShowPopupWhenViewExists();
  static void RefreshPetPlaces(const Ptr<PlayerExtra>& extra);
};

class UIMainGameView : public EasyBaseView<MainGameController> {
 public:
  UIMainGameView() { effect = AppearEffect{AppearType::NONE}; }
  static constexpr float kRefreshSeconds = 2.5f;
  static constexpr float kPanelGuardSeconds = 0.35f;
  static constexpr float kTaskTipSeconds = 10;
  static constexpr float kTaskTipFadeSeconds = 1;
  static constexpr float kUnlockPanelSeconds = 0.8f;
  static constexpr float kFlightSeconds = 1;
  static constexpr const char* kUnlockSound = "uiCommon/FunctionOpen";
  // The unlock effect's templates: the panel with the function's name, the star that flies to its button and the
  // burst on the button.
  static constexpr const char* ShowFunctionPanelPrefab = "MainGame/Prefab_FunctionOpen";
  static constexpr const char* moveEffect = "MainGame/Prefab_FunctionFly";
  static constexpr const char* iconEffect = "MainGame/Prefab_FunctionBurst";
  static constexpr const char* kMusic = "Main_background";
  // Navigator keys of the hall's own roads into features that come later.
  static constexpr const char* kArmyInformation = "ARMYINFORMATION";
  static constexpr const char* kReturnReward = "RETURNREWARD";
  static constexpr const char* kPromotion = "PROMOTION";
  static constexpr const char* kShare = "SHARE";
  static constexpr const char* kPermit = "PERMIT";
  static constexpr const char* kLimitPackage = "LIMITPACKAGE";
  static constexpr const char* kSignIn = "SIGNIN";
  static constexpr const char* kLimitTips = "LIMITTIPS";
  static constexpr const char* kRoleDetail = "ROLEDETAIL";
  static constexpr const char* kChargeLevel = "CHARGELEVEL";

  static UIMainGameView* Instance();
  // Whether one of the player's pets is new to them; the pets feature, which marks its pets, fills it.
  static inline std::function<bool()> hasNewPet;
  // The player's daily share counters, asked for each time a hall is made; the sharing feature takes them.
  static inline Signal<Ptr<DailyInviteInfo>> dailyShareCounters;
  static inline bool NextTweenIn = true;
  static inline int64_t lastTime = 0;

  Outlet<Node> topAll{*this, "topAll"}, bottomAll{*this, "bottomAll"}, amounts{*this, "amounts"};
  Outlet<Label> playerLV{*this, "playerLV"}, playerName{*this, "playerName"}, fighting{*this, "fighting"};
  Outlet<Label> labelGold{*this, "labelGold"}, labelDiamond{*this, "labelDiamond"}, labelEnergy{*this, "labelEnergy"};
  Outlet<Sprite> vipLevel{*this, "vipLevel"};
  Outlet<Node> headIco{*this, "headIco"}, sprite_title{*this, "sprite_title"}, headBackground{*this, "headBackground"};
  Outlet<Node> activityGrid{*this, "activityGrid"};
  Outlet<Label> passportTimeLabel{*this, "passportTimeLabel"}, answerQuestionLabel{*this, "answerQuestionLabel"};
  Outlet<Label> limitLabel{*this, "limitLabel"}, quizCaption{*this, "quizCaption"};
  Outlet<Node> leftBar{*this, "leftBar"}, rightBar{*this, "rightBar"};
  // The bars' slides: only their from and to positions are read; the hall moves the bars itself.
  Outlet<TweenPosition> TweenFromLeft{*this, "leftBar"}, TweenFromRight{*this, "rightBar"};
  Outlet<SceneView> stageView{*this, "stageView"};
  Outlet<Button> playerPanel{*this, "playerPanel"};
  Outlet<Button> magic{*this, "MAGICSHOP"}, roleBtn{*this, "ROLE"}, mailBtn{*this, "MAIL"}, taskBtn{*this, "TASK"};
  Outlet<Button> activityBtn{*this, "ACTIVITY"}, button_copy{*this, "button_copy"}, chatBtn{*this, "chatBtn"};
  Outlet<Button> firstCharge{*this, "FIRSTCHARGE"}, chargeBtn{*this, "CHARGE"}, rankBtn{*this, "RANK"};
  Outlet<Button> friendBtn{*this, "FRIENDS"}, leagueBtn{*this, "LEAGUE"}, compoundBtn{*this, "COMBINE"};
  Outlet<Button> challengeBtn{*this, "challengeBtn"}, dollhouseBtn{*this, "dollhouseBtn"};
  Outlet<Button> furnitureBtn{*this, "HOUSEITEM"}, petRadarBtn{*this, "RADAR"}, petBtn{*this, "PET"};
  Outlet<Button> activityCenterBtn{*this, "ACTIVITYCENTER"}, answerQuestionBtn{*this, "ANSWERQUESTION"};
  Outlet<Button> shareBtn{*this, "shareBtn"}, passportBtn{*this, "passportBtn"}, limitBtnObj{*this, "limitBtnObj"};
  Outlet<Button> SignIn{*this, "SignIn"}, goTomorrowGet{*this, "goTomorrowGet"}, freeDiamond{*this, "FREEDIAMOND"};
  Outlet<Button> bagBtn{*this, "PACK"}, lineUpBtn{*this, "LINEUP"}, shopBtn{*this, "SHOP"};
  Outlet<Button> buyGold{*this, "buyGold"}, buyDiamond{*this, "buyDiamond"}, buyEnergy{*this, "buyEnergy"};
  Outlet<Label> spTomorrowGetTitle{*this, "spTomorrowGetTitle"};
  Outlet<Node> TomorrowGetRoleHead{*this, "TomorrowGetRoleHead"}, petHead{*this, "petHead"},
      itemIcon{*this, "itemIcon"};
  Outlet<Node> maskPanel{*this, "maskPanel"}, taskTipsSprite{*this, "taskTipsSprite"};

  Ref<Node> MangerTeam;
  Ref<UIMainGameTeam> teamObj;
  bool CanClickRoleToRoleShow = true;
  std::vector<std::string> showQueue = PopupQueue::Initial();
  int32_t lastHead = -1;
  std::string lastTitle;
  double laterActive = 0;

  void InitView() override;
  // Puts a loaded background stage in place of the current one: its team, its camera's view and its sky.
  void UseStage(Ref<Node> stage);
  void InitData() override;

  void UpdateInfo();
  void UpdateRedPointInfo();
  void TweenIconIn();
  void PlaceBars(float share);
  void ShowPopuByOrder();
  // The returning-player rewards have come: their screen opens.
  void CallBackQueryReback(Ptr<PlayerRebackAwards> playerReback, int32_t days, Ptr<Mall> mall);
  void RemoveShowQueueKey(const std::string& key, bool isRemove);
  void CheckLevelUpOpenFunction();
  void StartNewBieGuide();
  // The recharge offer by level, once nothing else speaks in the hall: while a feature's opening is announced or a
  // lesson's overlay stands here it waits, for the end of the announcements or the hall's next activation.
  void OfferChargeByLevel();
  Node* GetFuncBtnByName(const std::string& iconName) const;
  // The unlockable button of that field name ("rankBtn").
  Node* ButtonNamed(const std::string& field) const;
  void ReloadHeadBackground(int32_t bg);
  Routine LoadTeamResources();
  void ReloadTeamResources();
  void DropStage();
  void HideFirstCharge();
  void ShowOrHideFirstChargeBtn();
  void CheckDisplayPassportAcitvity();
  void CheckDisplayLimitAcitvity();
  void ShowOrHideTenYear();
  void ShowFestivalPicture(const std::string& address);
  void SetTomorrowGet();
  // The seven-day teaser's award packs have arrived (the index is not read).
  void CallBackSevenDaysAward(const std::vector<Ptr<AwardPack>>& awardPackList, int32_t index);
  void viewActivityTipsInfo();
  void showOrHideBtns();
  void ResetTopActivityPosition();
  bool isAnswerQuestionTime() const;
  void ShowQuizWindow(bool shown);
  // Shows or hides the child named "RedPoint" of a button.
  static void SetRedPoint(Node* button, bool on);
  static bool RedPointShown(const Node* button);

  // Click handlers, also pressed by the guide's steps.
  void OnTranscriptClick();
  void ClickPVPSearch();
  void OnClickDollHouse();
  void OnClick_NewbieTask();
  void OnClickChat();
  void OnClickArmyInformation();
  void ClickSignIn();
  void onClickLimitPackageBtn();
  void ClickShare();
  void OnClickPermit();
  void OnClickTomorrowGet();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class MainGameController;
  static Routine Loading(Ref<UIMainGameView> self);
  // The end of the loading screen and the rest of the first show; again when the hall is shown, if a screen opened
  // over it before they were done.
  static Routine FinishFirstShow(Ref<UIMainGameView> self, bool resumed);
  static Routine ResumeFirstShow(Ref<UIMainGameView> self);
  static Routine AutoUpdateData(Ref<UIMainGameView> self);
  static Routine SlideBars(Ref<UIMainGameView> self);
  static Routine DelayShowRedPoint(Ref<UIMainGameView> self);
  static Routine PlayEffect(Ref<UIMainGameView> self, FunctionBtn func, Ref<Node> panel);
  static Routine TaskTip(Ref<UIMainGameView> self);
  static Routine HideFirstChargeLater(Ref<UIMainGameView> self);
  void ShowSky(const std::string& name);
  static Routine DoCountDown(Ref<Node> host, int64_t seconds, std::function<void(int64_t)> tick,
                             std::function<void()> over);
  void BindButtons();
  void GoKey(const std::string& key, bool window = false, const std::any& arg = {});
  void ShowOpenFunctionPanel(const FunctionBtn& func);
  void ShowIcon(const FunctionBtn& func);
  void SetHeadIcon(int32_t head);
  void ShowTeaserAward(const Award& award);
  void ShowPicture(Ref<Node> holder, const std::string& path);
  void StepEnergy();
  void SubscribeChat(bool on);
  // The amounts at the top step aside while a window covers the top of the screen (the chat).
  void OnTopCovered(bool covered);
  void ChatCallBack(Ptr<TalkMessage> message);
  RoutineHandle AutoUpdateDataCor;
  RoutineHandle firstShow_;
  bool firstShowStarted_ = false, loadingEnded_ = false;
  bool firstShowDone_ = false;
  int32_t pendingFlights_ = 0;
};
