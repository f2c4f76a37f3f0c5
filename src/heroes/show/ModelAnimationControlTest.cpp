/*
 * Plays the showcase sequences on a model prepared with both forms and logs the steps.
 * InitAnimation checks and stamps the gate, then the status picks a routine that loads effects,
 * scales each copy and ends in PlayAnim. OnOver passes clip ends, when far enough apart, to
 * HenshinModelShow, which replays or switches forms through ChangeModelShow. That method writes
 * the status into the other form's component and starts its shift there, so the two instances
 * drive each other and both need baseModel and shiftModel set.
 */
#include "heroes/show/ModelAnimationControlTest.h"

#include "core/Log.h"
#include "engine/render/3d/Animator.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "model/HeroRecords.h"
#include "model/SkillRecords.h"
#include "resources/AssetLoading.h"

namespace {

constexpr const char* kDiagHit = "f_Hit";
constexpr const char* kDiagSkill = "f_Skill";
constexpr const char* kDiagShift1 = "f_Shift01";
constexpr const char* kDiagShift2 = "f_Shift02";

double Elapsed() { return Time::realtimeSinceStartup(); }

std::string StatusText(AnimationStatus s) { return std::to_string(static_cast<int>(s)); }

// Empty for a missing model or one without this component, so callers can still switch such a form
// on and off without playing anything.
ModelAnimationControlTest* DiagOf(Node* model) {
  return model ? model->GetComponent<ModelAnimationControlTest>() : nullptr;
}

}  // namespace

void ModelAnimationControlTest::Start() {
  // The listener is added before the first play, so that the end of that clip is heard.
  BindAnimator();
  InitAnimation(false);
}

void ModelAnimationControlTest::OnEnable() {
  if (animator && animationStatus != AnimationStatus::NONE) InitAnimation(false);
}

void ModelAnimationControlTest::InitAnimation(bool force) {
  const double now = Elapsed();
  Log::i("ini anim:" + std::to_string(now - lastPlayDone) + " " + (force ? "True" : "False"));
  // The starting stamp of -20 lets a play through right at launch: at real time 1 the difference
  // is 21, well above 3.
  if (!force && now - lastPlayDone <= kGateSeconds) return;
  Log::i("ini anim lastPlayDone:" + std::to_string(now - lastPlayDone));
  // Stamped before the sequence starts, so the 3 s run from the request and include the loading of
  // effects.
  lastPlayDone = now;
  Log::i(" anim eeee:" + StatusText(animationStatus));
  PlayStatus();
}

void ModelAnimationControlTest::PlayAnim(const std::string& state, int, float j) {
  Log::i(state);
  if (!animator) return;
  animator->Play(state, j);
  // The zero tick comes before the log line, so that the clip, state and time printed are those of
  // the state just asked for.
  animator->Tick(0);
  Log::i("clip:" + animator->currentClipName() + " state:" + animator->currentState() + " at " +
         std::to_string(animator->normalizedTime()));
}

void ModelAnimationControlTest::Zoom(Node& copy) const {
  if (!zoomTicker) return;
  // One factor for the three axes keeps the copy's proportions: 1.5 turns a scale of (1, 2, 1)
  // into (1.5, 3, 1.5). It multiplies the scale already there, so it must run once per copy; a
  // second run would give 2.25 times the size.
  const float k = zoomTicker->localScale().x;
  const Vec3 s = copy.localScale();
  copy.SetLocalScale({s.x * k, s.y * k, s.z * k});
}

void ModelAnimationControlTest::PlayEffect(const Ptr<LoadedAsset>& effect) {
  if (Ref<Node> copy = ModelAnimationControl::PlaceMainEffect(node(), tempFxGo, effect)) Zoom(*copy);
}

void ModelAnimationControlTest::StartNormalAttack(const Ptr<AttackConst>& row) {
  StartRoutine(NormalAttack(Ref<ModelAnimationControlTest>(this), row));
}

Routine ModelAnimationControlTest::NormalAttack(Ref<ModelAnimationControlTest> self, Ptr<AttackConst> row) {
  const std::string id = std::to_string(row->id);
  const std::string folder = "Effects/role/" + id + "/normal/";
  Ptr<LoadedAsset> fx;
  co_await GameTool::CheckLoadSkillAndLoad(folder, "attack_a_" + id, GameTool::KeepIn(fx));
  if (!self) co_return;
  self->PlayEffect(fx);
  for (const ShowBone& bone : InitAttactBone(row->artEffectABone)) {
    Ptr<LoadedAsset> boneFx;
    co_await GameTool::CheckLoadSkillAndLoad(folder, row->artEffectA + "_" + bone.fxName, GameTool::KeepIn(boneFx));
    if (!self) co_return;
    // No copy comes back when the bone or the effect is missing, and then there is nothing to
    // scale.
    if (Ref<Node> copy = BindEffectOnModel(FindBone(bone.boneName, self->node(), nullptr, false), boneFx))
      self->Zoom(*copy);
  }
  self->PlayAnim(kDiagHit, 0, 0);
}

void ModelAnimationControlTest::PlaySkill() {
  const Ptr<SkillConst> row = ModelAnimationControl::ShowSkillRow(skill1);
  if (!row) return;
  StartRoutine(SkillShow(Ref<ModelAnimationControlTest>(this), row));
}

Routine ModelAnimationControlTest::SkillShow(Ref<ModelAnimationControlTest> self, Ptr<SkillConst> row) {
  const std::string folder = "Effects/skill/" + std::to_string(row->id) + "/normal/";
  Ptr<LoadedAsset> fx;
  co_await GameTool::CheckLoadSkillAndLoad(folder, row->artEffectA, GameTool::KeepIn(fx));
  if (!self) co_return;
  self->PlayEffect(fx);
  // Other skills show just their main effect before the clip.
  if (row->id == kBoneEffectSkill) {
    // The pairs as written give each bone's own effect name; the bones carry the skill's prefix.
    const std::vector<ShowBone> raw = InitAttactBone(row->artEffectABone);
    const std::vector<ShowBone> bones = InitSkillBone(row->artEffectA, row->artEffectABone);
    // Both lists are parsed from the same text, so index i means the same pair in each. With
    // artEffectA "s1" and the pair "fire,hand", "s1_fire" is loaded and put on the bone "s1_hand".
    for (size_t i = 0; i < raw.size() && i < bones.size(); ++i) {
      const std::string& fxNameEx = raw[i].fxName;
      Log::i("DDD:" + fxNameEx + "," + bones[i].boneName);
      Ptr<LoadedAsset> boneFx;
      co_await GameTool::CheckLoadSkillAndLoad(folder, row->artEffectA + "_" + fxNameEx, GameTool::KeepIn(boneFx));
      if (!self) co_return;
      if (Ref<Node> copy = BindEffectOnModel(FindBone(bones[i].boneName, self->node(), nullptr, false), boneFx))
        self->Zoom(*copy);
    }
  }
  self->PlayAnim(kDiagSkill, 0, 0);
}

void ModelAnimationControlTest::PlayShift1() {
  // An inactive form starts nothing, so whoever switches forms has to activate the node before
  // calling this.
  if (!node().activeInHierarchy()) return;
  StartRoutine(Shift1(Ref<ModelAnimationControlTest>(this)));
}

Routine ModelAnimationControlTest::Shift1(Ref<ModelAnimationControlTest> self) {
  const std::string id = std::to_string(self->roleId);
  Ptr<LoadedAsset> fx;
  co_await GameTool::CheckLoadSkillAndLoad("Effects/role/" + id + "/shift/", "shift_" + id, GameTool::KeepIn(fx));
  if (!self) co_return;
  self->PlayEffect(fx);
  self->PlayAnim(kDiagShift1, 0, 0);
}

void ModelAnimationControlTest::PlayShift2() {
  if (!animator) return;
  // Enabled first, since ChangeModelShow reaches this through DoPlaySHift2Animation on a form it
  // has only just activated.
  animator->SetEnabled(true);
  PlayAnim(kDiagShift2, 0, 0);
}

void ModelAnimationControlTest::OnOver() {
  const double now = Elapsed();
  // An event within 2.1 s of the last accepted one is dropped whole, with no fade to idle and no
  // exception for the first shift.
  if (now - lastOnOverTime <= kStepSeconds) return;
  lastOnOverTime = now;
  HenshinModelShow();
}

void ModelAnimationControlTest::HenshinModelShow() {
  switch (animationStatus) {
    case AnimationStatus::NORMAOL:
    case AnimationStatus::SKILL:
      InitAnimation(false);
      break;
    case AnimationStatus::HENSHIN_SHIFT1:
      // Nothing is played on this component here; the second step is started on the other form by
      // ChangeModelShow below.
      animationStatus = AnimationStatus::HENSHIN_SHIFT2;
      break;
    case AnimationStatus::HENSHIN_SHIFT2:
      animationStatus = AnimationStatus::HENSHIN_SHIFT1;
      ChangeModelShow(baseModel.get(), shiftModel.get(), 0, AnimationStatus::HENSHIN_SHIFT1);
      lastOnOverTime = Elapsed();
      InitAnimation(false);
      break;
    case AnimationStatus::NONE:
      break;
  }
  if (animationStatus != AnimationStatus::HENSHIN_SHIFT1 && animationStatus != AnimationStatus::HENSHIN_SHIFT2) return;
  Log::i(node().name + "->" + StatusText(animationStatus));
  // The node's name decides which form is shown: a capital R anywhere in it brings the normal
  // form, any other name the transformed one. Renaming the prepared nodes therefore changes the
  // sequence.
  if (node().name.find('R') != std::string::npos) {
    Log::i("NormalModel V1");
    ChangeModelShow(baseModel.get(), shiftModel.get(), 0, AnimationStatus::HENSHIN_SHIFT1);
  } else {
    Log::i("ShiftModel V2");
    ChangeModelShow(baseModel.get(), shiftModel.get(), 1, AnimationStatus::HENSHIN_SHIFT2);
  }
}

void ModelAnimationControlTest::ChangeModelShow(Node* front, Node* back, int position, AnimationStatus status) {
  if (!front || !back) return;
  Log::i("make " + std::to_string(position) + " to play:" + StatusText(status));
  if (position == 1) {
    front->SetActive(false);
    // A back form already on show is left alone, so a repeated request does not restart its second
    // shift.
    if (back->activeSelf()) return;
    back->SetActive(true);
    if (ModelAnimationControlTest* c = DiagOf(back)) {
      c->animationStatus = status;
      c->DoPlaySHift2Animation();
    }
    return;
  }
  back->SetActive(false);
  // The status is written before the node is activated, because OnEnable reads it to decide
  // whether and what to play.
  if (ModelAnimationControlTest* c = DiagOf(front)) c->animationStatus = status;
  front->SetActive(true);
  // Called after the activation, as PlayShift1 returns at once on an inactive node. It does not
  // pass the gate.
  if (ModelAnimationControlTest* c = DiagOf(front)) c->PlayShift1();
}

void ModelAnimationControlTest::DelayExecute(float realSeconds, std::function<void()> action) {
  StartRoutine(After(Ref<ModelAnimationControlTest>(this), realSeconds, std::move(action)));
}

void ModelAnimationControlTest::RunNextFrame(std::function<void()> action) {
  StartRoutine(AtFrameEnd(Ref<ModelAnimationControlTest>(this), std::move(action)));
}

Routine ModelAnimationControlTest::After(Ref<ModelAnimationControlTest> self, float realSeconds,
                                         std::function<void()> action) {
  co_await RealSeconds(realSeconds);
  // The action is dropped if the component was destroyed during the wait, so it may use the
  // component freely; an empty action is allowed.
  if (self && action) action();
}

Routine ModelAnimationControlTest::AtFrameEnd(Ref<ModelAnimationControlTest> self, std::function<void()> action) {
  // The wait is for the end of a frame, whatever the caller's name suggests, so code that needs a
  // following frame cannot rely on it.
  co_await EndOfFrame();
  if (self && action) action();
}
