// BaseSkillCost: the effect player of one skill line (pre-cast, release and hit effects, close-up choice). The
// caster's skill state drives it; the driver removes every one of them when a battle is skipped.
#pragma once
#include "engine/base/Ptr.h"
#include "engine/scene/Component.h"

class SkillConst;
class Runner;

class BaseSkillCost : public Component {
 public:
  Ptr<SkillConst> sc;
  Ref<Runner> runner;
  virtual void Init(Ptr<SkillConst> skill, Runner& r);
};
