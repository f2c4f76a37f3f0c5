// The 3D model of the hero detail screen: loads the shown hero's model in the garment its caller names, keeps only
// the load that belongs to the hero shown last, turns the model under a dragging finger, and answers a short tap
// with the hero's voice, its first skill's effect and the skill animation. The model shows once its battle
// animator controller is set; only the current model's controller stays held. The growth tabs share the one instance.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"

class Animator;
class Node;
class RoleConfig;
class RoleGarment;
class RoleGarmentConf;

class RoleModelShow : public TemplateComponent {
 public:
  static constexpr float kLongPressSeconds = 1;
  static constexpr float kModelYaw = 130;
  // The touch effect's size against its battle size, so that it fits the close view of the model.
  static constexpr float kTouchEffectScale = 0.25f;
  static constexpr const char* kSkillState = "f_Skill";
  static constexpr const char* kBuffState = "f_Buff";
  static constexpr const char* kIdleState = "Idle";
  static constexpr const char* kEquipEffect = "GamePrefab/Other/fangkuang UI";

  Ref<Node> modelPos;                   // parent of the loaded model
  Ref<Node> contanier;                  // the touch area over the model
  std::vector<Ref<Node>> eqpEffectPos;  // six anchors, slots 1 to 6
  Ptr<RoleConfig> roleConfig;
  std::vector<Ptr<RoleGarmentConf>> tempGatmentList;
  std::vector<Ptr<RoleGarment>> roleGarmentList;
  Ref<Node> charaModel;
  Ref<Animator> animator;
  AssetHandle lastAnimHandle;  // the battle controller of the current model
  float time = 0;
  bool isDrag = false;
  int32_t loadsStarted = 0, loadsShown = 0;  // for the screen's diagnostics

  void SetModelConfig(const Ptr<RoleConfig>& config);
  Routine LoadRoleModel(int32_t roleId, std::string modelName);
  Routine CopyAnimator(Ref<Node> dstGo, int32_t currentId, std::function<bool()> cancel);
  Routine PlayUpLevelSkill();
  void PlayerSkillEffect();
  void PlayEquipmentUpLevelEffect(int slot);
  Animator* GetAnimator(int32_t roleId) const;
  bool IsIn(const RoleGarment& garment) const;
  Ptr<RoleGarmentConf> FindWearingRoleGarConf() const;
  static Ref<Node> AddDefaultChild(Node* parent, Node* original);

  // Touch handlers of the touch area.
  void OnClick();
  void OnPress(bool pressed);
  void OnDragStart() { isDrag = true; }
  void OnDragEnd() { isDrag = false; }
  void OnDrag(float deltaX);

 protected:
  void Start() override;

 private:
  static Routine Loading(Ref<RoleModelShow> self, int32_t loadingId, std::string modelName);
  static Routine TouchEffect(Ref<RoleModelShow> self, int32_t roleId, int32_t skillId);
  void BindTouch();
  bool IsShowing(int32_t roleId) const;
  void ShowModel(const Ref<Node>& copy, const Ref<Animator>& anim);
  void BackToIdle(const std::string& event);
  bool clickBound_ = true;
};
