// BaseSkillCost: the effect player of one skill line. It looks up the skill's effects, places the caster's pre-cast
// effects, rolls whether this cast gets a close-up and runs its two phases, puts hit effects on the targets and
// plays the hit sound. The caster's skill state drives it through SkillBefore, SkillBallistic and SkillHit as the
// cast animation raises its events; the variants below change how projectiles fly and when the hit comes.
//
//   auto& player = SkillPlayers::Add(runnerNode, SkillPlayers::ClassFor(sc->artPlayType));
//   player.Init(sc, runner);          // at once, on the choreographer's object
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ease.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

class AttackEffect;
class AttackerSnap;
class BattleLine;
class Charactor;
class CloseupBase;
class Live;
class Runner_Skill;
class SkillConst;

class BaseSkillCost : public Component {
 public:
  static constexpr float kFxLife = 5;

  struct SkillBone {
    Ref<Node> skillFxGo;
    std::string boneName;
    std::string fxName;
    std::string fxNameEx;
    // The bone list of a skill or attack: entries by semicolons, effect suffix and bone by a comma.
    static std::vector<SkillBone> GetSkillBone(const std::string& str, const std::string& main, bool isSkill,
                                               bool isShift);
  };

  float flyTime = 0.2f;
  Ref<Node> beforeGo;
  std::vector<SkillBone> sbListGo;
  std::vector<Ref<Node>> ballisticGos;
  // The names `ballisticGos` were found by, index for index.
  std::vector<std::string> ballisticNames;
  Ref<Node> hitGo;
  Ref<Runner_Skill> r;
  Ptr<SkillConst> sc;
  Ref<Charactor> chara;
  std::vector<Ref<Charactor>> defens;
  std::vector<Ref<Charactor>> ballisticAttackSequence;
  std::vector<SkillBone> pluralBallistGos;
  bool isCloseCamera = false;
  // The close-up chance, kept for the life of the process and shared with the transformation.
  static inline int closeCameraProbability = 1;
  static inline int closeCameraTotal = 5;
  std::shared_ptr<CloseupBase> closeup;

  virtual void Init(Ptr<SkillConst> skill, Runner_Skill& runner);
  std::vector<Ptr<AttackerSnap>> FindRealAttacked(const BattleLine& bl) const;
  void RandomCloseup();
  void GetAllFxGo(const SkillConst& skill);
  void PluralBallisticInit();
  void SetCloseup();
  static bool TryLoadSkill(const std::string& name, Ref<Node>& out);

  virtual void LoadBallisticAttackSequence();
  virtual void SkillBefore();
  virtual void SkillBallistic();
  virtual void SkillHit();

  void ShowHideAllRole(bool show);
  void HideShowBuff(bool flag);
  void AddPlayHitSoundEvent();
  void UnPlayHitSoundEvent();
  void PlayHitSound();
  Vec3 HangFx(const Charactor& target) const;
  void CustomHit();
  static bool IsRealDefencer(const AttackEffect* item);
  // The ranged draw of the close-up roll: 0 up to `p` excluded; a `p` of 0 or 1 gives 0, a negative `p` a value
  // from `p` + 1 up to 0.
  static int DrawBelow(int p);

  // The line and its driver, through the choreographer.
  const BattleLine* Line() const;
  Live* Driver() const;
  // The target's defender snapshot on its side, or none.
  Ptr<AttackerSnap> SnapOf(const Charactor& c) const;
  // The play type, as the skill names it.
  bool IsPlayType(const char* type) const;

 protected:
  void OnDestroy() override;
  // A projectile from `from` to the body point of `to` over `flyTime`; it is gone on arrival or, at the latest,
  // `flyTime` + 0.2 s after launch. `arrive` runs on arrival.
  Node* Fly(Node* tpl, Vec3 from, Charactor& to, Ease ease, Callback<> arrive, bool turnOverFlight);
  // Copies the hit effect onto a target at its hang point for `life` seconds.
  void HitFxOn(Charactor& target, float life);
  // The combatants of the caster's own side.
  std::vector<Ref<Charactor>> OwnTeam() const;
  // The hurt reaction of a struck target, with its snapshot or without, shaking the camera or not.
  void Hurt(Charactor& target, Ptr<AttackerSnap> snap, bool shakeCamera);
  // The target of shot `index` of a volley: its own in `ballisticAttackSequence`, else the first; none when the order
  // is empty.
  Ref<Charactor>* ShotTarget(int index);
  // Shot `index` of a volley of `total` lands: its target hurts, with its snapshot on the last shot or where
  // `sameTargets` is false, and shows its numbers. The target struck, or none.
  Charactor* LandShot(int index, int total, bool sameTargets);

 private:
  static Routine CloseCameraWaite(float seconds, Ref<Live> live, bool casterLeft);
  bool hitSoundOn_ = false;
};
