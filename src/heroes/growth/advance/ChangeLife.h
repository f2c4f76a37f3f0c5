// The grade-advance tab of the hero detail screen: the hero's current and next grade side by side with their four
// main attributes, the role cards, grade fragments, grade material and gold of the advance, and after a confirmed
// advance the success panel with the gain and, at grades 2, 3 and 5, the skill the new grade opens.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "heroes/show/RoleTab.h"
#include "ui/AppearEffect.h"

class Pack;
class PlayerRole;
class RoleBase;
class RoleConfig;

class ChangeLife : public TemplateComponent, public IRoleTab {
 public:
  static constexpr float kContentAfter = 2.5f, kMaskAfter = 1.0f;
  static constexpr const char* kFx = "GamePrefab/UIFxs/jueseshengjie";
  static constexpr const char* kBigBg = "Role/transbg1";
  static constexpr const char* kSmallBg = "Role/transbg2";

  Ptr<RoleConfig> playConfig;
  Ptr<PlayerRole> tempPr;
  int32_t haveCount1 = 0, haveCount2 = 0, haveCount3 = 0;
  bool itemLocalCheck = false;
  Ref<Node> fx;

  void SetRoleModelShow(RoleModelShow*) override {}
  void Init(const Ptr<RoleConfig>& pr, bool isHave, bool flag) override;
  void Rebirth(const PlayerRole& playerRole);
  void OnTouchChangeLife();
  void OkClick();
  void RebirthCallBack(Ptr<PlayerRole> playerRole);
  void DoRefresh(const std::vector<Ptr<Pack>>& list);
  void CloseSuccessPanel();
  void OnTouchHelp();
  void OnTouchHelpMask();
  void SetMaterial(int32_t rebirthLevel);
  void InitSuccessPanel(const PlayerRole& playerRole);

 protected:
  void OnDestroy() override;

 private:
  void Bind();
  void RebirthDataBack(const std::vector<Ptr<RoleBase>>& list);
  void InitCostPropItem(int slot, int32_t itemId, int32_t owned, int32_t need);
  void SetSkillIcon(int32_t rebirth);
  static Routine UnlockMaskLater(Ref<ChangeLife> self);
  bool bound_ = false, listening_ = false;
  AppearEffect ae{AppearType::SHRINK};
};
