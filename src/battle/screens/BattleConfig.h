// The battle settings panel that the HUD opens: two switches for the boss-entrance close-up and the skill
// close-ups, kept on the device.
#pragma once
#include <functional>
#include <string>

#include "engine/scene/Template.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Sprite.h"

class BattleConfig : public TemplateComponent {
 public:
  static constexpr const char* kTemplate = "Common/Prefab_BattleSetting";
  std::string imgOpen = "on", imgClose = "off";
  Outlet<Sprite> boss_closeup{*this, "boss_closeup"}, skill_closeup{*this, "skill_closeup"};
  Outlet<Button> closeBtn{*this, "closeBtn"};
  std::function<void()> OnCloseCallback;

  // Shows both stored settings.
  void Init();
  void OnClickBossCloseupButton();
  void OnClickSkillCloseupButton();
  void OnClickClose();
  void SetButtonState(Sprite& sprite, bool state);

 protected:
  void Awake() override;
};
