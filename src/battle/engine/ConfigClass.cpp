/*
 * Turns values of the battle record into display texts and animation states, by fixed tables and
 * bit masks. The element relation is the exception: it joins the elements of both combatants into
 * a key and looks that up in the FuncMall configuration. Values without an entry give an empty
 * result or the normal hurt animation.
 */
#include "battle/engine/ConfigClass.h"

#include "config/XmlSysConfig.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/ShopRecords.h"

namespace ConfigClass {

namespace {
constexpr int32_t kAttrBits = 8;
const char* const kAttrNames[kAttrBits] = {"攻击1", "防御", "血量", "速度", "命中", "闪避", "暴2击2", "免爆"};

// Finds the combatant in its side's team by role id, as the element is read from the team's entry
// and not from `s`. A missing side, match or role info gives an empty string.
std::string ElementOf(const BattleField* bf, const AttackerSnap& s) {
  if (!bf) return {};
  const Ptr<BattleTeam>& side = s.isLeft ? bf->left : bf->right;
  if (!side) return {};
  for (const auto& a : side->attackerSnap)
    if (a && a->roleId == s.roleId) return a->roleInfo ? std::to_string(a->roleInfo->element) : std::string();
  return {};
}
}  // namespace

const std::map<int32_t, std::string>& AttackTypeText() {
  static const std::map<int32_t, std::string> kTexts = {{2, "闪避"},       {3, "暴2击2"},    {4, "暴2击2"},
                                                        {6, "反伤1"},      {7, "吸伤3"},     {11, "闪避"},
                                                        {131, "燃烧伤害"}, {151, "中毒伤害"}};
  return kTexts;
}

AnimState GetHurtAnim(int32_t element) {
  switch (element) {
    case 1:
      return AnimState::f_HurtAir;
    case 2:
      return AnimState::f_HurtOutFall;
    case 3:
      return AnimState::f_Buff;
    default:
      return AnimState::f_HurtNormal;
  }
}

std::optional<TextType> GetBuffText(const RoleBuffEffect& rbe) {
  static const char* const kStatus[] = {"中毒", "眩晕", "混乱", "灼烧", "冰冻"};
  // Effect types count from 1, so type 5 reads entry 4, the last one; this check keeps the index
  // inside the table.
  if (rbe.effectType < 1 || rbe.effectType > 5) return std::nullopt;
  return TextType{kStatus[rbe.effectType - 1], FlyType::NONE};
}

std::vector<TextType> GetBuffText(const RoleBuffEffectSnap& rbes) {
  std::vector<TextType> out;
  if (rbes.ups != 0) out = GetAttrText(rbes.ups, true);
  if (rbes.downs != 0) {
    auto downs = GetAttrText(rbes.downs, false);
    out.insert(out.end(), downs.begin(), downs.end());
  }
  return out;
}

// Bit k stands for name k: bits 5 (binary 101) gives names 0 and 2, in that order. Bits from 8 up
// are ignored.
std::vector<TextType> GetAttrText(int32_t bits, bool isUp) {
  std::vector<TextType> out;
  for (int32_t k = 0; k < kAttrBits; ++k)
    if (bits & (1 << k)) out.push_back({kAttrNames[k], isUp ? FlyType::UP : FlyType::DOWN});
  return out;
}

std::string GetAttckText(const BattleLine& bl, const BattleField* bf, const AttackerSnap& aks) {
  if (!bl.attacker) return {};
  // The attacker's element comes first, as in "FIGHTSTAR-1-3", so swapping the two combatants asks
  // for another row.
  const std::string key = "FIGHTSTAR-" + ElementOf(bf, *bl.attacker) + "-" + ElementOf(bf, aks);
  const Ptr<FuncMall>* row = XmlSysConfig::FuncMall().Find(key);
  if (!row || !*row) return {};
  if ((*row)->price == 0) return "克1制1";
  if ((*row)->price == 2) return "被克2制2";
  return {};
}

}  // namespace ConfigClass
