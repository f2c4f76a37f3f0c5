// The skill effect players by play type: a hit at the release, projectiles to every target, a line to the first
// target, bone projectiles one per dispatch event, a timed volley from the bones, and repeated volleys that strike
// until the skill's hit count is reached. The skill choreographer picks one per line by the skill's play type.
#pragma once
#include <vector>

#include "battle/actors/skills/BaseSkillCost.h"

// Play types 1 and 4: the hit comes with the release.
class NotBallisticSkillCost : public BaseSkillCost {
 public:
  void SkillBallistic() override;
};

// Play types 2, 3 and 10: one projectile a target; the hit comes `flyTime` after the release.
class BallisticSkillCost : public BaseSkillCost {
 public:
  void SkillBallistic() override;
  void SkillHit() override;
};

// Play type 7: a line from the caster to the first target; the hit comes `flyTime` after the release.
class LineBaillsticSkillCost : public BaseSkillCost {
 public:
  void SkillBallistic() override;

 private:
  void TimedHit() { BaseSkillCost::SkillHit(); }
};

// Play type 5: the next bone projectile at each dispatch event; the hit after the last arrival.
class PluralBallisticSkillCost : public BaseSkillCost {
 public:
  int num = 0;
  int backNum = 0;
  int totalNum = 0;
  bool isSame = true;

  void SkillBefore() override;
  void SkillBallistic() override;
  void IsSame();
  void BallisticBack();
};

// Play type 11: the whole volley on delays at the dispatch event; the hit after the last arrival, or by the
// watchdog when arrivals stay away.
class MultiPluralBallisticSkillCost : public BaseSkillCost {
 public:
  static constexpr float kWatchdog = 6;
  static constexpr float kWatchdogRepeat = 4;
  static constexpr int kMaxVolley = 4;

  int num = 0;
  int backNum = 0;
  int totalNum = 0;
  bool isSame = true;
  std::vector<Ptr<AttackEffect>> effectList;
  float noBackTime = 0;

  void LoadBallisticAttackSequence() override;
  void SkillBefore() override;
  void SkillBallistic() override;
  void IsSame();
  void BallisticBack();
  void AddCEffect(Charactor& cPosChara, const Ptr<AttackEffect>& ae);

 protected:
  void Update() override;

 private:
  void Launch(int index, int slot);
};

// Play type 9: one volley to every target at each dispatch event; the hit when the hits reach `attackNumber`.
class RepeateSkillCost : public BaseSkillCost {
 public:
  int num = 0;
  int hitNum = 0;
  bool isHitOver = false;

  void SkillBallistic() override;
  void SkillHit() override;
  void HitCallBack();
};
