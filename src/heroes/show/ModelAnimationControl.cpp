/*
 * Plays a hero model's showcase sequences and steps them on the clips' OnOver event. The status
 * picks the sequence in PlayStatus, and InitAnimation puts the shared gate in front of it. The
 * attack, the skill and the first shift run as routines that load and place effects, start the
 * clip and then stamp the gate, while the second shift plays at once. At a clip's end OnOver hands
 * control to the activity or the transformation handler, which may change the status and ask for
 * the next play. The hero and skill ids must be set before a play, as rows and paths come from
 * them.
 */
#include "heroes/show/ModelAnimationControl.h"

#include "config/XmlSysConfig.h"
#include "core/AudioPlay.h"
#include "core/Log.h"
#include "engine/base/Text.h"
#include "engine/render/3d/Animator.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "model/HeroRecords.h"
#include "model/SkillRecords.h"
#include "resources/ABHelper.h"
#include "resources/AssetLoading.h"

namespace {

// The first four names are repeated in the diagnostic variant, so a renamed animator state has to
// change in both places.
constexpr const char* kHit = "f_Hit";
constexpr const char* kSkill = "f_Skill";
constexpr const char* kShift1 = "f_Shift01";
constexpr const char* kShift2 = "f_Shift02";
constexpr const char* kIdle = "Idle";
constexpr float kIdleFade = 0.1f;

// Order and duplicates are kept, and fields after the second are ignored: "a,b;c;d,e,f" gives
// (a,b) and (d,e).
std::vector<std::pair<std::string, std::string>> Pairs(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> out;
  if (text.empty()) return out;
  for (const std::string& pair : Text::Split(text, ';')) {
    std::vector<std::string> f = Text::Split(pair, ',');
    if (f.size() < 2) continue;
    out.push_back({f[0], f[1]});
  }
  return out;
}

}  // namespace

// ---- utilities --------------------------------------------------------------------------------------------------

void ModelAnimationControl::ChangeLayer(Node& root, int layer) {
  // The root takes the layer even when it is inactive, but an inactive child is skipped with its
  // whole subtree and keeps its old layer until a later call finds it active.
  root.layer = layer;
  for (const auto& child : root.children())
    if (child->activeSelf()) ChangeLayer(*child, layer);
}

Ref<Node> ModelAnimationControl::BindEffectOnModel(Node* bone, const Ptr<LoadedAsset>& effect) {
  if (!bone || !effect) return {};
  Ref<Node> copy = GameTool::Spawn(effect, bone);
  if (copy) copy->SetLocalPosition({0, 0, 0});
  return copy;
}

// Depth first, a node before its children, so the first match wins when names repeat. An inactive
// node hides everything below it, even a bone that is itself active.
Node* ModelAnimationControl::FindInChild(const std::string& name, Node& model) {
  if (!model.activeSelf()) return nullptr;
  if (model.name == name) return &model;
  for (const auto& child : model.children())
    if (Node* found = FindInChild(name, *child)) return found;
  return nullptr;
}

Node* ModelAnimationControl::FindBone(const std::string& name, Node& model, Node* shiftModel, bool isShift) {
  // A missing shift model gives no bone; the search does not fall back to the normal model.
  if (isShift) return shiftModel ? FindInChild(name, *shiftModel) : nullptr;
  return FindInChild(name, model);
}

std::vector<ShowBone> ModelAnimationControl::InitAttactBone(const std::string& artEffectABone) {
  std::vector<ShowBone> out;
  for (const auto& [fx, bone] : Pairs(artEffectABone)) out.push_back({fx, bone});
  return out;
}

std::vector<ShowBone> ModelAnimationControl::InitSkillBone(const std::string& artEffectA,
                                                           const std::string& artEffectABone) {
  std::vector<ShowBone> out;
  // The prefix goes on both fields: artEffectA "s1" with the pair "fire,hand" gives the effect
  // "s1_fire" on the bone "s1_hand".
  for (const auto& [fx, bone] : Pairs(artEffectABone)) out.push_back({artEffectA + "_" + fx, artEffectA + "_" + bone});
  return out;
}

// ---- what both showcase components share ---------------------------------------------------------------------

void ShowcaseSequences::SetRoleSkillInfo(int32_t role, int32_t skill) {
  roleId = role;
  skill1 = skill;
}

// Goes straight to the second shift without asking the gate, and takes the animator itself because
// it can be called before Start has done so.
void ShowcaseSequences::DoPlaySHift2Animation() {
  Log::i("DoPlaySHift2Animation");
  if (!animator)
    if (auto* a = node().GetComponent<Animator>()) animator = Ref<Animator>(a);
  if (animator) animator->Tick(0);
  PlayShift2();
}

void ShowcaseSequences::PlayStatus() {
  switch (animationStatus) {
    case AnimationStatus::NORMAOL:
      PlayNormal();
      break;
    case AnimationStatus::SKILL:
      PlaySkill();
      break;
    case AnimationStatus::HENSHIN_SHIFT1:
      PlayShift1();
      break;
    case AnimationStatus::HENSHIN_SHIFT2:
      PlayShift2();
      break;
    case AnimationStatus::NONE:
      break;
  }
}

void ShowcaseSequences::BindAnimator() {
  if (auto* a = node().GetComponent<Animator>()) animator = Ref<Animator>(a);
  // The flag keeps a repeated call from adding a second listener, which would step the sequence
  // twice for one clip end. It stays false while there is no animator, so a later call can still
  // subscribe.
  if (animator && !bound_) {
    bound_ = true;
    animator->onEvent.Add({this, &ShowcaseSequences::OnEvent});
  }
}

void ShowcaseSequences::OnDestroy() {
  // The main effect hangs under the model's parent, not under the model, so it would outlive the
  // model if it were not destroyed here.
  if (tempFxGo) Destroy(tempFxGo);
}

void ShowcaseSequences::OnEvent(const std::string& name) {
  if (name == "OnOver") OnOver();
}

// ---- the component ----------------------------------------------------------------------------------------------

void ModelAnimationControl::Start() {
  if (auto* a = node().GetComponent<Animator>()) animator = Ref<Animator>(a);
  // The ids come before InitAnimation because the sequences look up their rows by them. Without a
  // config the ids set earlier stay.
  if (henshinView.roleConfig)
    if (const auto conf = henshinView.roleConfig()) SetRoleSkillInfo(conf->id, conf->skill1);
  BindAnimator();
  InitAnimation(false);
}

void ModelAnimationControl::OnEnable() {
  // Until an animator is held nothing is replayed here, and Start makes the first play. A host
  // without tabShown counts as not showing the tab.
  if (!henshinView.isTransformationTab || !animator || animationStatus == AnimationStatus::NONE) return;
  if (henshinView.tabShown && henshinView.tabShown()) InitAnimation(false);
}

void ModelAnimationControl::InitAnimation(bool force) {
  // The limit itself is still refused: with a stamp of 100, a call at 103 returns and one at 103.5
  // plays. A forced call skips the test.
  if (!force && Time::realtimeSinceStartup() - lastPlayDone <= kGateSeconds) return;
  lastPlayDone = kGateAfterStart;
  PlayStatus();
}

void ModelAnimationControl::PlayIdleAnimation() {
  Log::i("PlayIdleAnimation");
  if (animator) animator->CrossFadeNormalized(kIdle, kIdleFade);
}

Ref<Node> ModelAnimationControl::PlaceMainEffect(Node& model, Ref<Node>& tempFx, const Ptr<LoadedAsset>& effect) {
  // The previous effect goes first, so a failed load or a model without a parent leaves no effect
  // standing and tempFx empty.
  if (tempFx) Destroy(tempFx);
  tempFx = {};
  Node* parent = model.parent();
  if (!effect || !parent) return {};
  // The effect stands at the origin of the model's parent, not at the model: a model set off within its parent keeps
  // its effect where the effect was made for.
  if (Ref<Node> copy = GameTool::Spawn(effect, parent)) {
    copy->SetLocalPosition({0, 0, 0});
    copy->SetLocalEulerAngles({0, 0, 0});
    tempFx = copy;
  }
  return tempFx;
}

Ptr<AttackConst> ModelAnimationControl::ShowAttackRow(int32_t role) {
  for (const auto& a : XmlSysConfig::AttackConstList())
    if (a && a->id == role && a->shift == 1) return a;
  return nullptr;
}

Ptr<SkillConst> ModelAnimationControl::ShowSkillRow(int32_t skill) {
  for (const auto& s : XmlSysConfig::SkillList())
    if (s && s->id == skill) return s;
  return nullptr;
}

int ModelAnimationControl::CheckNormalEffect(int checker, int32_t role) {
  // A known answer is returned without another lookup. For role 1001 the first call looks for
  // "Effects/role/1001/normal/attack_a_1001", the same path NormalAttack loads from.
  if (checker != 0) return checker;
  const std::string id = std::to_string(role);
  return ABHelper::CheckFxExists("Effects/role/" + id + "/normal/attack_a_" + id) ? 1 : 2;
}

void ModelAnimationControl::PlayEffect(const Ptr<LoadedAsset>& effect) { PlaceMainEffect(node(), tempFxGo, effect); }

void ShowcaseSequences::PlayNormal() {
  const Ptr<AttackConst> row = ModelAnimationControl::ShowAttackRow(roleId);
  // A hero without an attack row leaves before the effect check, so the checker stays 0 and the
  // question remains open.
  if (!row) return;
  normalAnimationChecker = ModelAnimationControl::CheckNormalEffect(normalAnimationChecker, roleId);
  if (normalAnimationChecker != 1) return;
  StartNormalAttack(row);
}

void ModelAnimationControl::StartNormalAttack(const Ptr<AttackConst>& row) {
  StartRoutine(NormalAttack(Ref<ModelAnimationControl>(this), row));
}

// Static, with the component passed as a Ref: it may be destroyed during a load, so self is tested
// after each wait before it is touched. The row is held by value to last across the waits.
Routine ModelAnimationControl::NormalAttack(Ref<ModelAnimationControl> self, Ptr<AttackConst> row) {
  const std::string id = std::to_string(row->id);
  const std::string folder = "Effects/role/" + id + "/normal/";
  Ptr<LoadedAsset> fx;
  co_await GameTool::CheckLoadSkillAndLoad(folder, "attack_a_" + id, GameTool::KeepIn(fx));
  if (!self) co_return;
  self->PlayEffect(fx);
  AudioPlay::GetInstance().LoadEffectOnceWithAudioName("Voice/S" + std::to_string(self->roleId) + "_2_1.mp3", false, 1);
  for (const ShowBone& bone : InitAttactBone(row->artEffectABone)) {
    Ptr<LoadedAsset> boneFx;
    co_await GameTool::CheckLoadSkillAndLoad(folder, row->artEffectA + "_" + bone.fxName, GameTool::KeepIn(boneFx));
    if (!self) co_return;
    // An effect whose bone this model lacks is dropped rather than left at the scene's root.
    BindEffectOnModel(FindBone(bone.boneName, self->node(), nullptr, false), boneFx);
  }
  // The clip starts after the last bone effect has loaded, and the stamp follows it, so loading
  // time does not count towards the gate's 3 s.
  if (self->animator) self->animator->Play(kHit);
  lastPlayDone = Time::realtimeSinceStartup();
}

void ModelAnimationControl::PlaySkill() {
  const Ptr<SkillConst> row = ShowSkillRow(skill1);
  if (!row) return;
  StartRoutine(SkillShow(Ref<ModelAnimationControl>(this), row));
}

Routine ModelAnimationControl::SkillShow(Ref<ModelAnimationControl> self, Ptr<SkillConst> row) {
  Ptr<LoadedAsset> fx;
  co_await GameTool::CheckLoadSkillAndLoad("Effects/skill/" + std::to_string(row->id) + "/normal/", row->artEffectA,
                                           GameTool::KeepIn(fx));
  if (!self) co_return;
  self->PlayEffect(fx);
  for (const ShowBone& bone : InitSkillBone(row->artEffectA, row->artEffectABone))
    (void)FindBone(bone.boneName, self->node(), nullptr, false);
  if (self->animator) self->animator->Play(kSkill, 0);
  AudioPlay::GetInstance().LoadEffectOnceWithAudioName("Voice/S" + std::to_string(self->roleId) + "_1_1.mp3", false, 1);
  AudioPlay::GetInstance().LoadEffectOnceWithAudioName("Skill/J_" + std::to_string(row->id), false, 1);
  lastPlayDone = Time::realtimeSinceStartup();
}

void ModelAnimationControl::PlayShift1() {
  if (!node().activeInHierarchy()) {
    // An inactive model starts no routine but still stamps the shared gate, which holds back
    // unforced plays of other models too.
    lastPlayDone = Time::realtimeSinceStartup();
    return;
  }
  StartRoutine(Shift1(Ref<ModelAnimationControl>(this)));
}

Routine ModelAnimationControl::Shift1(Ref<ModelAnimationControl> self) {
  // The id is read before the wait, so the effect and the voice belong to the same hero even if
  // SetRoleSkillInfo is called during the load.
  const std::string id = std::to_string(self->roleId);
  Ptr<LoadedAsset> fx;
  co_await GameTool::CheckLoadSkillAndLoad("Effects/role/" + id + "/shift/", "shift_" + id, GameTool::KeepIn(fx));
  if (!self) co_return;
  self->PlayEffect(fx);
  if (self->animator) self->animator->Play(kShift1);
  AudioPlay::GetInstance().LoadEffectOnceWithAudioName("Voice/S" + id + "_1_3", false, 1);
  lastPlayDone = Time::realtimeSinceStartup();
}

void ModelAnimationControl::PlayShift2() {
  // The sound plays even without an animator. The zero tick below applies the state in this call,
  // so a model that was just shown does not wait for the next update.
  AudioPlay::GetInstance().LoadEffectOnceWithAudioName("battleCommon/Shift", false, 1);
  if (!animator) return;
  animator->Play(kShift2);
  animator->Tick(0);
}

void ModelAnimationControl::OnOver() {
  const double now = Time::realtimeSinceStartup();
  // With the last step at 10.0, an end event at 11.5 only fades to idle, since 1.5 is not above
  // 2.1. The first shift is exempt, because its end must lead to the second form however soon it
  // comes.
  if (now - lastOnOverTime > kStepSeconds || animationStatus == AnimationStatus::HENSHIN_SHIFT1) {
    lastOnOverTime = now;
    if (henshinView.isActivity && !henshinView.isTransformationTab) {
      ActivityModelShow();
    } else if (henshinView.isTransformationTab) {
      HenshinModelShow();
    }
    return;
  }
  if (animator) PlayIdleAnimation();
}

void ModelAnimationControl::ActivityModelShow() {
  if (animationStatus != AnimationStatus::SKILL) return;
  // The status changes before the gate is asked, so the end of the normal attack finds NORMAOL and
  // returns above instead of repeating it.
  animationStatus = AnimationStatus::NORMAOL;
  InitAnimation(false);
}

void ModelAnimationControl::HenshinModelShow() {
  switch (animationStatus) {
    case AnimationStatus::NORMAOL:
    case AnimationStatus::SKILL:
      InitAnimation(false);
      break;
    case AnimationStatus::HENSHIN_SHIFT1:
      animationStatus = AnimationStatus::HENSHIN_SHIFT2;
      // Forced because Shift1 stamped the gate when its clip started; a clip shorter than 3 s
      // would otherwise have its second step refused.
      InitAnimation(true);
      break;
    case AnimationStatus::HENSHIN_SHIFT2:
      animationStatus = AnimationStatus::HENSHIN_SHIFT1;
      if (henshinView.ChangeModelShow) henshinView.ChangeModelShow(0, AnimationStatus::HENSHIN_SHIFT1);
      lastOnOverTime = Time::realtimeSinceStartup();
      InitAnimation(false);
      break;
    case AnimationStatus::NONE:
      break;
  }
  // With modelType 1 this component sits on the transformed form itself, and the request to show
  // that form is not made.
  if (modelType == 0 && henshinView.ChangeModelShow) henshinView.ChangeModelShow(1, AnimationStatus::HENSHIN_SHIFT2);
}
