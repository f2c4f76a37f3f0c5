/*
 * Two picture buttons each flip a device setting through Global, and the close button hands
 * control to OnCloseCallback.
 */
#include "battle/screens/BattleConfig.h"

#include "core/DeviceSettings.h"

void BattleConfig::Awake() {
  if (boss_closeup)
    if (auto* b = boss_closeup->node().GetComponent<Button>())
      b->OnClick({this, &BattleConfig::OnClickBossCloseupButton});
  if (skill_closeup)
    if (auto* b = skill_closeup->node().GetComponent<Button>())
      b->OnClick({this, &BattleConfig::OnClickSkillCloseupButton});
  if (closeBtn) closeBtn->OnClick({this, &BattleConfig::OnClickClose});
}

void BattleConfig::Init() {
  if (boss_closeup) SetButtonState(*boss_closeup, Global::ShowBossCloseup());
  if (skill_closeup) SetButtonState(*skill_closeup, Global::ShowSkillCloseup());
}

// The button's stored normal sprite is emptied first, then the picture follows state: with the
// default names, true shows "on" and false shows "off".
void BattleConfig::SetButtonState(Sprite& sprite, bool state) {
  if (auto* b = sprite.node().GetComponent<Button>()) b->normalSprite.clear();
  sprite.SetSprite(state ? imgOpen : imgClose);
}

void BattleConfig::OnClickBossCloseupButton() {
  // The new value is worked out once, so the picture and the stored setting agree.
  const bool on = !Global::ShowBossCloseup();
  if (boss_closeup) SetButtonState(*boss_closeup, on);
  Global::SetShowBossCloseup(on);
}

void BattleConfig::OnClickSkillCloseupButton() {
  const bool on = !Global::ShowSkillCloseup();
  if (skill_closeup) SetButtonState(*skill_closeup, on);
  Global::SetShowSkillCloseup(on);
}

// The panel does not hide itself; without a callback the tap does nothing.
void BattleConfig::OnClickClose() {
  if (OnCloseCallback) OnCloseCallback();
}
