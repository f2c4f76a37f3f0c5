// The diagnostic variant of the showcase sequences, for models that a template prepares with both forms of a hero:
// the same normal attack, skill and transformation as `ModelAnimationControl`, without voices or skill sounds, with
// every effect scaled by a zoom node, with a log line at each step, and with the two forms (`baseModel`,
// `shiftModel`) held by the component itself instead of a tab. Its gate is its own, shared by its instances.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Template.h"
#include "heroes/show/ModelAnimationControl.h"

class Animator;
class AttackConst;
class Node;
class SkillConst;
struct LoadedAsset;

class ModelAnimationControlTest : public ShowcaseSequences {
 public:
  static constexpr double kGateSeconds = 3;
  static constexpr double kStepSeconds = 2.1;
  // The skill whose bone effects this variant attaches.
  static constexpr int32_t kBoneEffectSkill = 1030;
  static inline double lastPlayDone = -20;  // real time of the last play, shared by every instance

  double lastOnOverTime = -20;
  Ref<Node> zoomTicker;             // its local scale x scales every effect copy
  Ref<Node> baseModel, shiftModel;  // the normal and the transformed form

  void InitAnimation(bool force);
  void OnOver() override;
  void HenshinModelShow();
  // Plays `state` on the first layer from normalized time `j`, applied at once; `i` is not used.
  void PlayAnim(const std::string& state, int i, float j);
  // Shows the front (0) or the back (1) form with a status and hides the other; nothing when either is missing.
  static void ChangeModelShow(Node* front, Node* back, int position, AnimationStatus status);
  void DelayExecute(float realSeconds, std::function<void()> action);
  void RunNextFrame(std::function<void()> action);

  // The same utilities as the main component's.
  static void ChangeLayer(Node& root, int layer) { ModelAnimationControl::ChangeLayer(root, layer); }
  static Ref<Node> BindEffectOnModel(Node* bone, const Ptr<LoadedAsset>& effect) {
    return ModelAnimationControl::BindEffectOnModel(bone, effect);
  }
  static Node* FindInChild(const std::string& name, Node& model) {
    return ModelAnimationControl::FindInChild(name, model);
  }
  static Node* FindBone(const std::string& name, Node& model, Node* shift, bool isShift) {
    return ModelAnimationControl::FindBone(name, model, shift, isShift);
  }
  static std::vector<ShowBone> InitAttactBone(const std::string& bones) {
    return ModelAnimationControl::InitAttactBone(bones);
  }
  static std::vector<ShowBone> InitSkillBone(const std::string& artEffectA, const std::string& bones) {
    return ModelAnimationControl::InitSkillBone(artEffectA, bones);
  }

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void StartNormalAttack(const Ptr<AttackConst>& row) override;
  void PlaySkill() override;
  void PlayShift1() override;
  void PlayShift2() override;
  void PlayEffect(const Ptr<LoadedAsset>& effect);
  void Zoom(Node& copy) const;
  static Routine NormalAttack(Ref<ModelAnimationControlTest> self, Ptr<AttackConst> row);
  static Routine SkillShow(Ref<ModelAnimationControlTest> self, Ptr<SkillConst> row);
  static Routine Shift1(Ref<ModelAnimationControlTest> self);
  static Routine After(Ref<ModelAnimationControlTest> self, float realSeconds, std::function<void()> action);
  static Routine AtFrameEnd(Ref<ModelAnimationControlTest> self, std::function<void()> action);
};
