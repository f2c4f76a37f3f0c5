// The showcase sequences of a hero's 3D model outside battle: the normal attack with its effect and voice, the
// first skill with its effect and voices, and the two-model transformation (the normal form plays its first
// shift, then the transformed form its second, and back). End events of the model's clips step it, and one gate
// shared by every model keeps showcase plays at least 3 s apart. Also the small utilities that other screens use
// on models: a render layer for a whole tree, an effect on a bone, and bone lists.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Template.h"

class Animator;
class AttackConst;
class Node;
class RoleConfig;
class SkillConst;
struct LoadedAsset;

enum class AnimationStatus { NONE = 0, NORMAOL = 1, SKILL = 2, HENSHIN_SHIFT1 = 3, HENSHIN_SHIFT2 = 4 };

// What the component needs of the screen whose model it drives; the transformation tab and the activity screens
// fill it.
struct ModelShowHost {
  bool isTransformationTab = false;
  bool isActivity = false;
  // The hero shown: its id and first skill.
  std::function<Ptr<RoleConfig>()> roleConfig;
  // Shows the front (0) or the back (1) model with a status, hiding the other.
  std::function<void(int position, AnimationStatus status)> ChangeModelShow;
  // Whether the host's detail screen shows the transformation tab now.
  std::function<bool()> tabShown;
};

// One bone of a bone list: the effect name and the bone it goes on.
struct ShowBone {
  std::string fxName, boneName;
};

// What both showcase components share: the hero and its first skill, the status that picks the sequence, the
// model's animator whose clip events step it, the main effect in play and whether the normal attack's effect
// exists. Each component plays the four sequences its own way.
class ShowcaseSequences : public TemplateComponent {
 public:
  AnimationStatus animationStatus = AnimationStatus::NONE;
  Ref<Animator> animator;
  int32_t skill1 = 0;
  int32_t roleId = 0;
  Ref<Node> tempFxGo;
  int normalAnimationChecker = 0;  // 0 unknown, 1 the attack effect exists, 2 it does not

  void SetRoleSkillInfo(int32_t role, int32_t skill);
  // The second transformation step at once, on the model's animator as it stands now.
  void DoPlaySHift2Animation();
  // The end event of a clip.
  virtual void OnOver() = 0;

 protected:
  // The sequence of the status: the normal attack, the skill, or one of the two transformation steps.
  void PlayStatus();
  // Takes the model's animator and listens, once, to its clip events.
  void BindAnimator();
  void OnDestroy() override;
  // The normal attack, when the hero has its attack row and its effect exists: the component's own routine.
  void PlayNormal();
  virtual void StartNormalAttack(const Ptr<AttackConst>& row) = 0;
  virtual void PlaySkill() = 0;
  virtual void PlayShift1() = 0;
  virtual void PlayShift2() = 0;

 private:
  void OnEvent(const std::string& name);
  bool bound_ = false;
};

class ModelAnimationControl : public ShowcaseSequences {
 public:
  static constexpr double kGateSeconds = 3;
  static constexpr float kStepSeconds = 2.1f;
  static constexpr double kGateAfterStart = 10;
  static inline double lastPlayDone = 0;  // real time of the last showcase play, shared by every model

  ModelShowHost henshinView;  // the transformation tab that drives this model; empty elsewhere
  int32_t modelType = 0;      // 0 the normal form, 1 the transformed one
  double lastOnOverTime = 0;

  // The play gate, then the sequence of the status.
  void InitAnimation(bool force);
  void PlayIdleAnimation();
  void OnOver() override;
  // Events of the activity screens' clips: a skill shown once goes on to the normal attack.
  void ActivityModelShow();
  void ActivityCenterModelShow() { ActivityModelShow(); }
  void HenshinModelShow();

  static void ChangeLayer(Node& root, int layer);
  // A copy of the template on the bone; none without a bone or a template, so nothing is left at the scene's root.
  static Ref<Node> BindEffectOnModel(Node* bone, const Ptr<LoadedAsset>& effect);
  static Node* FindInChild(const std::string& name, Node& model);
  static Node* FindBone(const std::string& name, Node& model, Node* shiftModel, bool isShift);
  // Pairs "effect,bone" separated by ";"; a pair with fewer than two fields is skipped.
  static std::vector<ShowBone> InitAttactBone(const std::string& artEffectABone);
  static std::vector<ShowBone> InitSkillBone(const std::string& artEffectA, const std::string& artEffectABone);
  // What both showcase components share: the attack row of the normal attack (the hero's id, shift 1), the skill
  // row, whether the normal attack's effect exists (decided once: 0 unknown, then 1 yes, 2 no), and the main
  // effect placed at the origin of the model's parent (the previous one destroyed).
  static Ptr<AttackConst> ShowAttackRow(int32_t roleId);
  static Ptr<SkillConst> ShowSkillRow(int32_t skillId);
  static int CheckNormalEffect(int checker, int32_t roleId);
  static Ref<Node> PlaceMainEffect(Node& model, Ref<Node>& tempFxGo, const Ptr<LoadedAsset>& effect);

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void StartNormalAttack(const Ptr<AttackConst>& row) override;
  void PlaySkill() override;
  void PlayShift1() override;
  void PlayShift2() override;
  void PlayEffect(const Ptr<LoadedAsset>& effect);
  static Routine NormalAttack(Ref<ModelAnimationControl> self, Ptr<AttackConst> row);
  static Routine SkillShow(Ref<ModelAnimationControl> self, Ptr<SkillConst> row);
  static Routine Shift1(Ref<ModelAnimationControl> self);
};
