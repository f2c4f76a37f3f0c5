// The transformation tab of the hero detail screen: what transforming does and costs, the button that transforms an
// owned hero that is not yet transformed, and a preview of both forms playing the transformation, a normal attack
// and the transformed form's skill. The server decides whether the hero may transform.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "heroes/show/ModelAnimationControl.h"
#include "heroes/show/RoleTab.h"

class FuncMall;
class PlayerRole;
class RoleConfig;
class TempRole;

namespace HenshinRules {
inline constexpr const char* kDescription = "战斗中怒气满之后释放，全属性提升15%，持续3回合角色12级开启";
inline constexpr const char* kPriceKey = "SHAPE-SHIFTING-0";
inline constexpr int32_t kTransformedAnger = 100;
inline constexpr Vec3 kTextWithButton{-2, 32, 0}, kTextAlone{-2, 10, 0};
// The button shows for an owned hero that is not transformed yet.
bool CanTransform(bool owned, int32_t angerMax);
}  // namespace HenshinRules

class HenshinShow : public TemplateComponent, public IRoleTab {
 public:
  static constexpr const char* kManageKey = "HenshinShow";
  static constexpr const char* kStageTemplate = "UIPrefab/RoleShow/TransformStage";

  Ptr<RoleConfig> playConfig;
  RoleModelShow* roleModel = nullptr;
  Ptr<TempRole> currentTempRole;
  Ref<Node> frontModelObj, backModelObj;
  // The function-mall table as it stood when the hero was shown.
  OrderedMap<std::string, Ptr<FuncMall>> roleTempDict;
  int32_t cost = 0;
  int32_t modelName = 0;
  int32_t loadedModel = -1;

  void SetRoleModelShow(RoleModelShow* model) override { roleModel = model; }
  void Init(const Ptr<RoleConfig>& roleconfig, bool isHave, bool flag) override;

  void OnTouchHenshinClick();
  void OnClickShift();
  void OnClickNomal();
  void OnClickSkill();
  void ChangeModelShow(int index, AnimationStatus aniStatus);
  void HideHenshinModel();
  void ShowHenshinModel();
  bool ModelsReady() const;
  // The hero's roster entry: from the detail screen's list, else made from the player's record.
  Ptr<TempRole> FindTempRole(int32_t roleId) const;

 protected:
  void OnDestroy() override;

 private:
  void Bind();
  void InitHenshinUI();
  void CheckActived();
  void OnShifted(bool ok);
  void Preview(AnimationStatus status);
  void DoHenshin();
  void DoBack(AnimationStatus status);
  void ClearModels();
  ModelAnimationControl& Control(Node& model, int modelType);
  int32_t ShownHeroId() const;
  void SetCameraOn(bool on);
  static Routine LoadModelAsync(Ref<HenshinShow> self, std::function<void()> after);
  bool bound_ = false, subscribed_ = false;
  Ref<Node> stage_, modelPos_;
  Ref<Component> modelCam;
};
