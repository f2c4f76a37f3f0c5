// The head bar over a combatant: its hit points, energy, class icon, buffs and special-buff counts, and whether it
// shows. The combatant keeps it in step with the record; how the bar draws these is the bar's own business.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Component.h"

class Charactor;
class RoleBuffEffectSnap;

class HpBarState : public Component {
 public:
  float MaxHp = 0;
  float CurrHp = 0;
  float energy = 0;
  bool energyShown = true;
  // A boss's bar is marked never to show: showing it again does nothing.
  bool neverShow = false;
  std::string classSprite;
  std::vector<int> buffTypes;
  std::map<int, int> specialBuffs;

  void SetShow(bool show);
  bool IsShown() const;
  void SetHp(float hpMax, float hpCurr);
  // A change about to happen: the bar may fly its number (`showNumber`) before the value moves.
  virtual void ChangeHp(float value, bool showNumber);
  void SetEnergy(float value) { energy = value; }
  void AddBuff(const RoleBuffEffectSnap& rbe);
  void RemoveBuff(int effectType);
  void SetSpecialBuff(Charactor& chara, const std::map<int, int>& counts) { specialBuffs = counts; }
};

// The combatant's portrait item on the battle screen, which the screen implements.
class BattleHeadItem {
 public:
  virtual ~BattleHeadItem() = default;
  virtual void SetHp(float hp) = 0;
  virtual void RemoveBuff(int effectType) = 0;
};
