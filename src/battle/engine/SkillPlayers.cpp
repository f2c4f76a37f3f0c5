/*
 * Turns a skill's play type into a class name, and that name into a component on the given node.
 * The names are the link between the two functions, so a spelling must change in both; a name that
 * Add does not know yields a plain BaseSkillCost.
 */
#include "battle/engine/SkillPlayers.h"

#include "battle/actors/skills/SkillCostVariants.h"
#include "engine/scene/Node.h"

std::string_view SkillPlayers::ClassFor(std::string_view t) {
  if (t == "1" || t == "4") return "NotBallisticSkillCost";
  if (t == "5") return "PluralBallisticSkillCost";
  if (t == "11") return "MultiPluralBallisticSkillCost";
  if (t == "7") return "LineBaillsticSkillCost";
  if (t == "9") return "RepeateSkillCost";
  if (t == "2" || t == "3" || t == "10") return "BallisticSkillCost";
  // Types "6" and "8" end here too; Runner_Skill tells them apart by the cast kind it passes.
  return "BaseSkillCost";
}

BaseSkillCost& SkillPlayers::Add(Node& node, std::string_view className) {
  // An installed hook replaces the whole choice below, unknown names included.
  if (add) return add(node, className);
  if (className == "NotBallisticSkillCost") return node.AddComponent<NotBallisticSkillCost>();
  if (className == "BallisticSkillCost") return node.AddComponent<BallisticSkillCost>();
  if (className == "LineBaillsticSkillCost") return node.AddComponent<LineBaillsticSkillCost>();
  if (className == "PluralBallisticSkillCost") return node.AddComponent<PluralBallisticSkillCost>();
  if (className == "MultiPluralBallisticSkillCost") return node.AddComponent<MultiPluralBallisticSkillCost>();
  if (className == "RepeateSkillCost") return node.AddComponent<RepeateSkillCost>();
  return node.AddComponent<BaseSkillCost>();
}
