// ScenePosField: the stands, skill spots and camera rig of the battle scene now shown, and the dimming of the
// scene's colours during skills.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

class Live;
class MeshRenderer;

class GateTalkInfo;

// ScenceInit: the set-up of the battle scene now shown: music, driver, teams, battle screen, the first dialogue or
// the guide, the entrance and the camera; and the tear-down when the player leaves.
class ScenceInit : public Component {
 public:
  static inline ScenceInit* instance = nullptr;
  static inline float DEFAULT_MAIN_CAMERA_FOV = 27;
  // The head bars draw over the ground view and under the battle screen.
  static constexpr int kHpBarPanelDepth = -50;

  Ref<Node> carmerPos1, carmerPos2, currCamerPos;
  Ref<Node> hpBarPanel;
  Ref<Node> uiRoot;
  // The extra cameras: close-up, main, boss close-up, pet and pet background.
  Ref<Node> closeCamera;
  Ref<Node> speedLine;
  Ref<Live> l;
  bool isGrider = false;
  // The UI view that shows the ground while no battle screen does; it goes with the scene.
  Ref<Node> groundView;

  // Battle music number by scene id.
  static int32_t SceneBGM(const std::string& sceneId);

  Routine Init();
  Routine InitTalk(Ptr<GateTalkInfo> ati);
  Routine InitCamera();
  // The main camera to the spot of the first wave: the boss spot when a boss leads it.
  void PlaceMainCamera();
  Live& GetLive();
  // Fits the scene's cameras to the screen's shape: the close-up and main cameras take the field of view chosen
  // for it, the pet's cameras only its viewport. Once fitted, a window resized later fits them again to its new
  // shape (each frame compares the screen's size with the one they were fitted to).
  void FitCameras();
  void ClearLiveDataAndReleaseMem();
  void SetSpeedLine(bool f);
  void ShowHpBarPanel(bool show);
  // Puts the head-bar panel into the UI tree that shows the battle's ground.
  void MountHpBarPanel(Node& uiRoot);
  // Whether the guide takes the battle over (its first battle, and the gates it waits at).
  bool Guider();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The screen size the cameras were last fitted to; zero until the first fit.
  Vec2 fittedFor_;
  static Routine SceneStart(Ref<ScenceInit> self);
  static void PlayBattleBGM();
  void ShowDialogue();
  void StartEntrance(std::function<void()> then);
};

class ScenePosField : public Component {
 public:
  // The scene's instance: the cached one, else the one on the object named "ScenceInit".
  static ScenePosField* Ins();

  std::vector<Ref<Node>> leftTeamPos;
  std::vector<Ref<Node>> rightTeamPos;
  Ref<Node> skillPos;  // the middle spot of the scene; the skills aim at the sides' own spots
  Ref<Node> leftSkillPos, rightSkillPos;
  Ref<Node> leftSkillClosePos, rightSkillClosePos;
  std::vector<Ref<Node>> battlePoss;
  Ref<Node> teamPoss;
  Ref<Node> cameras;
  bool isSetSceneMask = false;
  std::vector<Ref<MeshRenderer>> sceneRenderers;

  // Every renderer below the objects tagged "scene", gathered when first asked (and again while none is found).
  std::vector<Ref<MeshRenderer>>& SceneRenderers();

  void SetColor(float f);
  void SetSceneMask(bool flag);
  void ResetSceneMask();

 protected:
  void OnDestroy() override;

 private:
  static inline ScenePosField* ins_ = nullptr;
};
