// The hall's 3D stage: the background the player chose and the heroes of the default line-up standing on its
// positions as animated models. A tap on a hero opens that hero's detail. The stage lives beside the UI, drawn by
// its own camera into the hall's stage view.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/3d/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"

class UIMainGameTeam : public TemplateComponent {
 public:
  static constexpr int32_t kPositions = 6;
  static constexpr const char* kFitmentTag = "fitment";
  static constexpr const char* kStageModel = "Scenes/Props/hall/stage.prefab";
  static constexpr const char* kTreeModel = "Scenes/Props/1/tree.prefab";
  static constexpr int32_t kTrees = 4;
  static constexpr int32_t kGuideLevelLimit = 2;
  static UIMainGameTeam* Instance();

  std::vector<Ref<Node>> teamPosList;
  Ref<Camera> teamCarmera;
  Ref<Node> backBg;
  // The sky behind this stage (below "bundle/BigBackground/"); empty: the hall's own.
  std::string sky;
  void ReadAttributes(const Attributes& attrs) override;
  // Extra effects of the stage, shown only where the device runs high effects.
  Ref<Node> highEffectGo;
  std::string charatorSnap;
  int32_t loadDone = 0, startLoad = 0;

  void InitTeamData();
  bool CheckNotOverdue() const;
  void ReloadScale();
  void LoadBack() { ++loadDone; }
  // Opens the hero detail of the role standing at the tapped position, unless the guide or an unlock holds it.
  void GotoRoleController(int32_t id);
  // A tap at a screen point: the role whose position the ray meets, or 0.
  int32_t RoleAt(Vec2 screenPixel) const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static Routine InitTeamRoleData(Ref<UIMainGameTeam> self);
  static Routine LoadDefautRole(Ref<UIMainGameTeam> self, int32_t index, int32_t roleId);
  static Routine LoadStage(Ref<UIMainGameTeam> self);
  static Routine OpenRoleLater(int32_t id);
  void SetTeamPosState(int32_t index, bool shown);
};
