#include "battle/engine/SkillPlayers.h"

#include "battle/actors/skills/BaseSkillCost.h"
#include "engine/scene/Node.h"

std::string_view SkillPlayers::ClassFor(std::string_view t) {
  if (t == "1" || t == "4") return "NotBallisticSkillCost";
  if (t == "5") return "PluralBallisticSkillCost";
  if (t == "11") return "MultiPluralBallisticSkillCost";
  if (t == "7") return "LineBaillsticSkillCost";
  if (t == "9") return "RepeateSkillCost";
  if (t == "2" || t == "3" || t == "10") return "BallisticSkillCost";
  return "BaseSkillCost";
}

BaseSkillCost& SkillPlayers::Add(Node& node, std::string_view className) {
  if (add) return add(node, className);
  return node.AddComponent<BaseSkillCost>();
}
