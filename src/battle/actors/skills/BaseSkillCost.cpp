#include "battle/actors/skills/BaseSkillCost.h"

#include "battle/engine/runners/Runner.h"
#include "model/SkillRecords.h"

void BaseSkillCost::Init(Ptr<SkillConst> skill, Runner& r) {
  sc = std::move(skill);
  runner = r;
}
