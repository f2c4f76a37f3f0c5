#include "battle/actors/HpBarState.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "model/BattleRecords.h"

void HpBarState::SetShow(bool show) {
  if (show && neverShow) return;
  if (nodePtr()) node().SetActive(show);
}

bool HpBarState::IsShown() const { return nodePtr() && node().activeSelf(); }

void HpBarState::SetHp(float hpMax, float hpCurr) {
  MaxHp = hpMax;
  CurrHp = hpCurr;
}

void HpBarState::ChangeHp(float value, bool showNumber) {
  CurrHp = std::clamp(CurrHp + value, 0.0f, std::max(MaxHp, 0.0f));
}

void HpBarState::AddBuff(const RoleBuffEffectSnap& rbe) {
  if (std::find(buffTypes.begin(), buffTypes.end(), rbe.effectType) == buffTypes.end())
    buffTypes.push_back(rbe.effectType);
}

void HpBarState::RemoveBuff(int effectType) { std::erase(buffTypes, effectType); }
