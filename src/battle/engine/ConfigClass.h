// ConfigClass: the battle's presentation tables: the hurt animation of an element, the names of status effects,
// attribute changes and special attack outcomes, and the element-advantage text between two combatants.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/actors/AnimState.h"
#include "battle/engine/TextType.h"

class AttackerSnap;
class BattleField;
class BattleLine;
class RoleBuffEffect;
class RoleBuffEffectSnap;

namespace ConfigClass {

// Text of an attack outcome (`AttackEffect.attackType`), by type.
const std::map<int32_t, std::string>& AttackTypeText();

AnimState GetHurtAnim(int32_t element);
// The status name of a buff (poison, stun, ...), or nothing for other effect types.
std::optional<TextType> GetBuffText(const RoleBuffEffect& rbe);
// The attribute arrows of a buff snapshot: rises first, then falls.
std::vector<TextType> GetBuffText(const RoleBuffEffectSnap& rbes);
std::vector<TextType> GetAttrText(int32_t bits, bool isUp);
// The element relation of the line's attacker against `aks`: "克1制1", "被克2制2" or empty.
std::string GetAttckText(const BattleLine& bl, const BattleField* bf, const AttackerSnap& aks);

}  // namespace ConfigClass
