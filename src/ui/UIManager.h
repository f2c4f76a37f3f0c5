// The screen stack and the UI manager of a scene. The stack is static and outlives scenes: its controllers stay,
// their views die with the scene and are rebuilt when they show again. Every scene with UI has one node named
// "UIManager" with this component; screen views, the switch mask and pop-ups are built under it.
//
// Opening: `NextMoudle` routes by kind (a module hides what lies below it; a window keeps the screens down to the
// nearest module visible). Closing: a screen's `DoMoveBack` runs `BackMoudle`. Unwinding: `ToMoudle` by name.
#pragma once
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "ui/BaseController.h"

class LandLoadingController;

class UIManager : public TemplateComponent {
 public:
  // Scene names.
  static constexpr const char* S_BeginGame = "BeginGame";
  static constexpr const char* S_Loading = "Loading";
  static constexpr const char* S_LoadingX = "Loading";
  static constexpr const char* S_BeginScene = "BeginScence";
  static constexpr const char* S_Main = "Main";
  static constexpr const char* S_DollHouse = "DollHouse";
  static constexpr const char* S_PVEFight = "PVEFight";
  static constexpr const char* S_Fight = "sFight";
  static constexpr const char* S_Test = "Test";

  // False: the start scene, whose first screen begins the login road; true: a game scene.
  bool isInGame = false;
  bool showNoticeStart = false, showUserSpeakSrart = false;
  // Set per scene: the transition mask below "UIPrefab/" and the message box template (none by default).
  std::string maskPath, messageBoxPath;

  static UIManager* instance();
  static Ref<Node> getGameObject();

  // The stack: index 0 is the bottom, the last element the current screen.
  static std::vector<Ptr<BaseController>>& UIList();
  static Ptr<BaseController> getCurrUIController();
  // Whether the screen is on the stack (shown or hidden under others).
  static bool IsOnStack(const BaseController* bc);
  static Ptr<BaseController> GetPrevCont();
  static bool getCurrentMoudleType();  // true when the current screen is a window

  // Opening.
  static Ptr<BaseController> NextMoudle(Ptr<BaseController> next);
  static Ptr<BaseController> NextMoudleForNewWin(Ptr<BaseController> next);
  static Ptr<BaseController> NextMoudleForNewMoudleByMask(Ptr<BaseController> next);
  static Ptr<BaseController> NextMoudleForNewMoudle(Ptr<BaseController> next);
  static Ptr<BaseController> NextMoudleImmediately(Ptr<BaseController> next);
  static Ptr<BaseController> ToNextMudelRemoveBefore(Ptr<BaseController> next);
  // A window without the recharge limit.
  static Ptr<BaseController> NextMoudleForNewWinAsync(Ptr<BaseController> next);
  // Several screens at once; only the last is built (the current one hides first for NextMoudles).
  static void NextMoudles(const std::vector<Ptr<BaseController>>& list);
  static void NextWinMoudles(const std::vector<Ptr<BaseController>>& list);
  // Everything above the bottom closes, then `goMoudle` opens.
  static Ptr<BaseController> GoMoudle(Ptr<BaseController> goMoudle);

  // Going back and unwinding.
  static void BackMoudle(BaseController* subMoudle, const std::any& obj = {});
  static void BackModuleFromWin(BaseController* subMoudle);
  static void ShowBeforeWin(BaseController* bc);
  static void BackUIMainGameView();
  static Ptr<BaseController> ToMoudle(const std::string& controllerName, const BaseModel& model = {});
  // The same search by `baseCon`'s class; the screen found is shown again with `baseCon` and `model`.
  static Ptr<BaseController> ToMoudle(const Ptr<BaseController>& baseCon, const std::any& model);
  static Ptr<BaseController> ToMoudleNoShow(const std::string& controllerName);
  // Forgets every screen above position `index` without closing it, then builds `targetMoudle` again.
  static void ToMoudle(Ptr<BaseController> targetMoudle, int index);
  // Closes the topmost screen of each listed class, then shows the screens of `nextType` again.
  static void ToNextModleAndRemoeModleByCnt(const std::vector<std::string>& typeList, const std::string& nextType);
  static void HideBeforeAll(BaseController* bc);
  // Back to the topmost screen of that name, closing every screen above it; false (and everything above the
  // bottom closed) when there is none, and the caller opens it anew.
  static bool BackViewWithLoading(const std::string& controllerName);
  // The same, and with no such screen `controller` opens behind a landing loading screen.
  static void BackViewWithLoading(Ptr<BaseController> controller);

  // The load lock: a screen being built by the close of the one above is not built twice.
  static void LockLoad();
  static bool IsLockedLoadModule(const BaseController* bc);

  // Templates below "UIPrefab/".
  static Ref<Node> ShowPanel(const std::string& name, Node* parent = nullptr);
  // Keeps a built-in template at hand; false (and a log line) when there is none.
  static bool CachePanel(const std::string& name);
  // Whether a built-in template exists at `path`.
  static bool Load(const std::string& path);
  // A model panel of the role-creation screen: "PrefabLight/Moudle/" + name for the light build's code, else
  // "Prefab/" + name at half size.
  static constexpr const char* kLightCode = "001";
  static Ref<Node> ShowPanel(const std::string& name, const std::string& code);
  // A remote template arrives on a later frame; `after` always runs, with nothing when it is missing.
  static Routine ShowRemotePanel(std::string name, std::function<void(Ref<Node>)> after);

  // Scenes: the screen to resume in the next scene, with the bag its DoinitBack receives there, and the load.
  static void TurnBackScene(const std::string& name, const BaseModel& obj = {});
  static void TurnNextMoudle(Ptr<BaseController> next, const BaseModel& obj = {});
  static void TurnNextMoudleLater(Ptr<BaseController> next, const BaseModel& obj = {});
  static void LoadLevel(const std::string& scene);
  // The scene system's word that a scene asked for did not load: the scene before it stands, with whatever
  // loading screens led to it. The player hears why; then the hall's scene comes back with the hall (made afresh
  // when none is on the stack), or the login screen without a session.
  static void SceneNotLoaded(const std::string& scene);
  // From another scene, within a session: the hall's scene loads again and the hall shows in it, the one on the
  // stack (the screens above it go) or, with none there, a new one behind a loading screen. False without a
  // session or a hall to show.
  static bool BackToHallScene();
  static constexpr const char* kSceneNotLoadedTip = "场景加载失败，请检查网络后重试";
  static constexpr float kSceneNotLoadedTipSeconds = 1.5f;
  static const std::string& nextSceneName();
  static const BaseModel& nextSceneObject();
  // Pushes a landing loading screen (`next` itself when it is one, else one that opens `next`) without building
  // it, and records it for the next scene.
  static void TurnNextMoudleWithLoading(Ptr<BaseController> next, const BaseModel& obj, float subStart, float subEnd,
                                        Callback<> afterComplete);
  // Pushes `next` (when given) and builds the current screen two frames later under the scene's transition mask.
  static Ptr<BaseController> NextModuleLoading(Ptr<BaseController> next);
  // Loads a scene behind two landing loading screens that share one bar: the first covers 0..subMid in this
  // scene, the second (which `action` fills) subMid..1 in the next.
  static void CrossScenceLoading(std::function<void(Ptr<LandLoadingController>)> action, const std::string& scene,
                                 float subMid);
  static void ClearAsset(bool isBack);
  // Lets the effects of the last battle go; with second-level caching they are kept over a few battles.
  static void ReleaseBattleRes();
  static std::vector<AssetHandle>& unRealesedHandleCaches();

  // Lifts a request's mask after ten seconds.
  static constexpr float kCloseLoadingSeconds = 10;
  static Routine CloseLoading();
  // Fits the UI root's design height to the screen's aspect (more than 540 on screens narrower than 16:9).
  static void AdaptiveUI();
  // Puts a tips pop-up beside the pressed widget, opening towards the middle; returns the position given.
  static Vec3 ShowGeneralPopupTips(const Node& pressingObject, Node& tipsObject);

  // The timing log of loading steps: the milliseconds since the last mark (0 with business logging off).
  static double NowTime(const std::string& label);
  static std::string GetGameChannel();
  // Whether the player is still on the login road (no screen, or the login or server-list screen).
  static bool NotAlreadyEnterGame();
  // The rolling server notices and loudspeaker messages, once per manager.
  void ShowRollNotice();
  void ShowUserSpeak();

  // The first screen of the start scene.
  static void CreateFirstMoudle(Ptr<BaseController> first);

  // Log-out: ends the session and returns to the start scene.
  static void BackMainMenu();
  // Asks the channel SDK to log out; its log-out event comes back to `ChannelBackMainOK`.
  static void BackMainChannel();
  // The channel SDK's log-out event: in the game, the server is told first (at most 3000 ms).
  static void ChannelBackMainOK();
  static void LogoutReturn(bool ret);
  static void BackMainMenuAfter();
  void StopAllCoroutineAndNotice();

  // A screen whose template could not be built leaves the stack; the screen below shows again.
  static void DropFailedScreen(BaseController* bc);
  // Puts the screens' views in stack order, so that a view rebuilt late is not drawn over the screens above it.
  static void SortViews();
  // Puts a template built beside the screens (a small pop-up, a toast, a bar) over every screen shown: it becomes
  // one panel whose depth is the highest of its parts', raised to the screens' own when theirs is higher.
  static void RaiseOverScreens(Node& go);

  // Sound shortcuts.
  static void LoadAudioSoundEffect(const std::string& audioname, bool loop);
  static void PlayMainBGM() { LoadAudioSoundEffect("Main_background", true); }
  static void LoadAudioEffectOnce(const std::string& audioname);
  static void TurnDownSound();
  static void TurnUpSound();
  static void SetSoundMute();
  static bool GetPauseState();
  static bool GetSoundMuteState();

  static constexpr float kHeartbeatSeconds = 100;
  // Resets the static state (a fresh process; tests).
  static void ResetAll();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void ReadAttributes(const Attributes& attrs) override;

 private:
  static Routine ModuleRoutine(Ptr<BaseController> next, Ptr<BaseController> old);
  static Routine WindowRoutine(Ptr<BaseController> next);
  static Routine HideLater(Ptr<BaseController> next, Ptr<BaseController> old);
  static Routine MakeHearBeat();
  static void StartHideOld(const Ptr<BaseController>& next, const Ptr<BaseController>& old);
  static void Push(Ptr<BaseController> c);
  static void RaiseSwitchMask(const BaseController& next);
  static bool Limited(const BaseController& next);
  void InitUIList();
  void AfterCreateFirstModle() {}
  void AddBeforeEffect();
};
