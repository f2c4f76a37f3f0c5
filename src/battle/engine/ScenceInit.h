// ScenePosField: the stands, skill spots and camera rig of the battle scene now shown, and the dimming of the
// scene's colours during skills.
#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

class Live;
class MeshRenderer;

// ScenceInit: the set-up of the battle scene now shown: its camera spots, the health-bar layer and the driver.
class ScenceInit : public Component {
 public:
  static inline ScenceInit* instance = nullptr;
  static inline float DEFAULT_MAIN_CAMERA_FOV = 27;

  Ref<Node> carmerPos1, carmerPos2, currCamerPos;
  Ref<Node> hpBarPanel;
  Ref<Node> speedLine;
  Ref<Live> l;
  bool isGrider = false;

  void SetSpeedLine(bool f);
  void ShowHpBarPanel(bool show);

 protected:
  void OnDestroy() override;
};

class ScenePosField : public Component {
 public:
  // The scene's instance: the cached one, else the one on the object named "ScenceInit".
  static ScenePosField* Ins();

  std::vector<Ref<Node>> leftTeamPos;
  std::vector<Ref<Node>> rightTeamPos;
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
