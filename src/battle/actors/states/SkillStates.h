// The caster's states of a skill line: casting in place, running up to the first target to cast there, and
// running to the middle of the other side to cast there. The state plays the cast, hands the animation's events
// to the line's skill effect player, counts the hits and reports its end to the skill choreographer once. The
// transformation state plays the two-part change into the second model and back.
#pragma once
#include <memory>
#include <vector>

#include "battle/actors/CharactorState.h"

class BaseSkillCost;
class CharactorEventListener;
class CloseupBase;
class Runner;
class SkillConst;

class CharactorState_Skill : public CharactorState {
 public:
  // A cast whose model never raises its end still ends this long (game time) after it began.
  static constexpr float kNoOverTimeout = 8;

  AnimState attackState = AnimState::f_Skill;
  Ref<BaseSkillCost> baseSkillCost;
  int hitNum = 0;

  virtual void RunAnim();
  void ShowSkillTips();
  void SayRoleTag();
  void OnSkillBefore();
  void OnSkill();
  void Hit();
  void Buff();
  void OnOver();

 protected:
  void Start() override;
  void Update() override;
  // The line's choreographer, as the engine's base class.
  Runner* LineRunner() const;
  const SkillConst* Skill() const;
  bool IsPlayType(const char* type) const;
  int AttackNumber() const;
  // Ends the cast for good: reports once and removes the player and the state.
  void Finish(bool standOnStage);
  bool casting_ = false;
  bool over_ = false;
  float castTime_ = 0;

 private:
  void GuidedCast();
  void DialogueOver();
};

// Play type 6: a run to the first target, the cast there, a snap back.
class CharactorState_Skill_CloseCombat : public CharactorState_Skill {
 public:
  float moveTime = 0.3f;
  std::vector<Ref<Charactor>> defents;
  Ref<Node> hrutFxGo;
  int closeHitNum = 0;

  void RunAnim() override;
  void OnMoveOver();
  void OnCloseSkillBefore();
  void OnCloseSkill();
  void CloseHit();
  void CloseOver();
  void AddHrutFx(Charactor& item);

 protected:
  void Start() override;
  // The intermediate hit's reaction on every combatant in `defents`.
  void IntermediateHurt();
  // Subscribes the release and hit handlers when the run has arrived.
  virtual void ArmCast(CharactorEventListener& l);
};

// Play type 8: a run to the other side's close point, the cast there, a snap back.
class CharactorState_Skill_CloseCombatMore : public CharactorState_Skill_CloseCombat {
 public:
  void RunAnim() override;
  void OnMoreSkill();
  void MoreHit();
  void MoreOver();

 protected:
  void ArmCast(CharactorEventListener& l) override;
};

class CharactorState_Shift : public CharactorState {
 public:
  static constexpr float kNoOverTimeout = 8;

  bool isShift = false;
  bool isNewbie = false;
  std::shared_ptr<CloseupBase> closeup;

  void RunAnim();
  void SetShowHideRole(bool show);
  void Begin();
  void Shifting();
  void Over();

 protected:
  void Start() override;
  void Update() override;

 private:
  void GuidedShift();
  void DialogueOver();
  bool running_ = false;
  bool over_ = false;
  float runTime_ = 0;
};

// Shows or hides the full-screen mask object of the scene's camera registry.
void ShowCameraSceneMask(bool show);
