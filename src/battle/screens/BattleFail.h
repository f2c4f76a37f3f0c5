// The defeat screen: the defeat sound, a line of advice about the fight, the series score of a series' last fight,
// and after a moment its confirm button. The advice buttons leave the battle for the places where the player grows
// stronger: the hero roster, the line-up editor, the hero lottery and the doll house.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Routine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/BaseController.h"

class BattleFailView;
class BattleResult;

class BattleFailController : public EasyBaseController<BattleFailView> {
 public:
  static constexpr const char* kTemplate = "BattleFail/Prefab_BattleFail";
  BattleFailController() : EasyBaseController("BattleFailController", {.path = kTemplate, .noStaticTop = true}) {}
  Ptr<BattleResult> battleResult;
};

class BattleFailView : public EasyBaseView<BattleFailController> {
 public:
  static constexpr const char* kFailSound = "Fight_Fail";
  static constexpr float kButtonDelay = 2.5f;
  static constexpr float kCloseWait = 0.1f, kLandingWait = 1;
  static constexpr float kAdviceSlideSeconds = 0.5f;

  Outlet<Node> sprite_bg{*this, "sprite_bg"}, rankObj{*this, "rankObj"}, ADPlay{*this, "ADPlay"}, icon{*this, "adIcon"};
  Outlet<Label> rankNum{*this, "rankNum"}, battleInfo{*this, "battleInfo"}, scoreLabel{*this, "scoreLabel"},
      rewardNum{*this, "rewardNum"};
  Outlet<Button> buttonOk{*this, "buttonOk"}, adButton{*this, "adButton"}, upgradeRole{*this, "upgradeRole"},
      array{*this, "array"}, getRole{*this, "getRole"}, getFace{*this, "getFace"};
  int32_t ADType = 0;

  void CloseCurPanel();
  void OnClickUpgradeRole();
  void OnClickArray();
  void OnClickGetRole();
  void OnClickGetFace();
  void SetADconfig();
  void OnClickADPlay();
  void InitArena();
  void SetBattleInfo();
  void DelayExecute(std::function<void()> action, float delay);

 protected:
  void InitView() override;

 private:
  // Leaves the battle through a landing loading screen and opens the named screen in the hall.
  void ToMoudleManin(const std::string& controllerName);
  static Routine Delayed(Ref<BattleFailView> self, std::function<void()> action, float delay);
};

namespace BattleFailScreens {
void Open(Ptr<BattleResult> result);
// The defeat screen's way out: the return screen of the battle type, then the hall's scene at normal speed.
void ClickCloseLoad();
}  // namespace BattleFailScreens
