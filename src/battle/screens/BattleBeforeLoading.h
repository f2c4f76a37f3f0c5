// The start of every fight: the asking screen fills the battle's settings, makes this controller, sets its battle
// type and calls TurnBattle. The current scene is left through the loading scene; this screen then preloads the
// battle's models and effects, chooses the battle scene and its music, queues the battle scene's loading screen and
// loads the scene. The scene's set-up opens the HUD.
#pragma once
#include <memory>
#include <string>

#include "battle/engine/BattleInstance.h"
#include "engine/scene/Routine.h"
#include "ui/BaseController.h"

class BattleBeforeLoadingView;
class FxsLoader;
class LandLoadingView;

class BattleBeforeLoadingController : public EasyBaseController<BattleBeforeLoadingView> {
 public:
  static constexpr const char* kTemplate = "BattleLoading/Prefab_LoadingBattle";
  static constexpr float kLoadingMark = 0.1f;
  BattleBeforeLoadingController()
      : EasyBaseController("BattleBeforeLoadingController", {.path = kTemplate, .noStaticTop = true}) {}

  RoleExecuteType battleType = RoleExecuteType::NONE;
  int32_t gateId = 0, mode = 0;
  // The guide's scripted first battle, whose preload runs before this screen opens.
  bool IsGuideLoading = false;
  std::shared_ptr<FxsLoader> ReplaceLoader;
  bool PrevFinishedStartLoad = false;

  // Starts the fight now and returns at once.
  void TurnBattle();
  // Waits, frame by frame, for PrevFinishedStartLoad and then starts as TurnBattle; run it on a surviving host.
  static Routine TurnBattleLater(Ptr<BattleBeforeLoadingController> self);
};

class BattleBeforeLoadingView : public EasyBaseView<BattleBeforeLoadingController> {
 public:
  static constexpr float kSubStart = 0.1f, kSubEnd = 0.4f;
  static constexpr float kPreloadStart = 0.35f, kPreloadEnd = 0.7f;
  static constexpr float kSceneLoadingStart = 0.9f;
  // A battle scene that does not load: the tip stays this long, then the fight is left.
  static constexpr const char* kSceneFailedTip = "战斗场景加载失败，请检查网络后重试";
  static constexpr float kSceneFailedTipSeconds = 1.5f;
  std::shared_ptr<FxsLoader> loader;

  // Chooses the battle scene, queues its loading screen and starts loading it.
  void LoadInScene();
  // The player is told, and the fight is left back to the screen that started it.
  static void SceneNotLoaded(const std::string& scene);

 protected:
  void InitView() override;

 private:
  static Routine DoStartLoad(Ref<BattleBeforeLoadingView> self);
  static Routine DoStartWaitGuideLoading(Ref<BattleBeforeLoadingView> self);
  static Routine AfterLoadFX(Ref<BattleBeforeLoadingView> self);
  static Routine LoadScenceLevel(Ref<LandLoadingView> view);
};
