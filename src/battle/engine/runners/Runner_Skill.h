// Runner_Skill plays a skill line: the caster's skill state drives an effect player, the struck targets react
// when the hits are complete, and the line ends on the caster's report. It also plays the pet's entry line.
#pragma once
#include <vector>

#include "battle/engine/runners/Runner.h"

class BaseSkillCost;
class SkillConst;

struct SubRunner_SkillDispatcher : SubRunner {
  Ref<CharactorState> chsss;
};

struct SubRunner_SkillProtecter : SubRunner {
  Ptr<AttackerSnap> aks;
  Ref<CharactorState> chsp;
};

class Runner_Skill : public Runner {
 public:
  SubRunner_SkillDispatcher subRunSkilDis;
  std::vector<SubRunner_SkillProtecter> subRunSkilProList;
  Ref<BaseSkillCost> skillCost;
  Ptr<SkillConst> sc;
  int32_t hitNum = 0;

  void LockSwitch(Charactor* ch, CharactorState* chState) override;
  void PlayAttacker();
  void OnHit();
  void HitOver();

 protected:
  void Start() override;
};
