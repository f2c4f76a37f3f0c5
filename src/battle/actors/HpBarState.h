// The head bar over a combatant: its hit points, energy, class icon, a row of attribute arrows for the buffs on it
// and a row with one icon per change of its special stacking buffs. The combatant creates it from the template
// "HPBarBG" under the scene's head-bar panel and drives it through the operations below.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Sprite.h"

class Charactor;
class RoleBuffEffectSnap;

// Where the head bars of one side stand. A bar takes its combatant's head point; one that would stand so close
// above a lower bar of its side that its class badge lies on that bar (the badge stands left of the bar, so a
// bar up and to the right of another reaches into it) is lifted until it clears, by less the less the two bars
// meet side by side, so that a bar passing another rises and settles without a jump.
namespace HeadBarLayout {
// Two bars closer side by side than this meet (the badge and the bar, in the panel's units).
inline constexpr float kReach = 95;
// The height a bar needs above a lower one that it meets fully.
inline constexpr float kClear = 26;
// Over this much of their width side by side the clearance grows from nothing to its whole.
inline constexpr float kRamp = 20;
// The lift of each bar given the head points of the side's shown bars (y up), in their order.
std::vector<float> Lifts(const std::vector<Vec2>& heads);
}  // namespace HeadBarLayout

class HpBarState : public TemplateComponent {
 public:
  static constexpr int kArrowBits = 8;
  static constexpr float kSpecialIconSize = 12;

  Outlet<ProgressBar> hpBar{*this, "hpBar"};
  Outlet<ProgressBar> energyBar{*this, "energyBar"};
  Outlet<Sprite> occupation{*this, "occupation"};
  Outlet<Node> gird{*this, "gird"};
  Outlet<Node> subGrid{*this, "subGrid"};
  Outlet<Node> state{*this, "state"};

  float MaxHp = 0;
  float CurrHp = 0;
  float currEnegry = 0;
  bool energyShown = true;
  // A boss's bar is marked never to show: showing it again does nothing.
  bool isNever = false;
  std::string classSprite;
  std::map<int, int> lastDict;

  // The attribute numbers (1 to 8) whose bits are set in the low 8 bits of `i`, ascending.
  static std::vector<int> GetBuff(int i);
  void AddState(const RoleBuffEffectSnap& rbe);
  void AddBuffIco(int i, bool isUp, int id);
  void RemoveState(int id);
  void AddSpecialBuff(Charactor& c, const std::map<int, int>& dicts);
  void SetCurrHp(float v);
  void SetCurrEnegry(float v);
  void ChangeHpValue(float value, bool showNumber);
  void SetHpValue(float v, float maxHp);
  void SetShow(bool v);
  void SetShow(bool v, bool never);
  void ShowTa(float value) {}
  bool IsShown() const;
  // The class icon and whether the energy row shows.
  void SetOccupation(const std::string& sprite, bool showEnergy);

  // The combatant's names for the same operations.
  void SetHp(float hpMax, float hpCurr) { SetHpValue(hpCurr, hpMax); }
  void ChangeHp(float value, bool showNumber) { ChangeHpValue(value, showNumber); }
  void SetEnergy(float value) { SetCurrEnegry(value); }
  void AddBuff(const RoleBuffEffectSnap& rbe) { AddState(rbe); }
  void RemoveBuff(int effectType) { RemoveState(effectType); }
  void SetSpecialBuff(Charactor& chara, const std::map<int, int>& counts) { AddSpecialBuff(chara, counts); }

 protected:
  void Start() override;

 private:
  void ShowHpFraction();
  Node* AddIcon(Node& row);
};

// The combatant's portrait item on the battle screen, which the screen implements.
class BattleHeadItem {
 public:
  virtual ~BattleHeadItem() = default;
  virtual void SetHp(float hp) = 0;
  virtual void RemoveBuff(int effectType) = 0;
};
