// The showcase utilities: bone lists parsed from their pairs, bones found first in tree order among active nodes,
// effects bound only to a bone that exists, render layers for a tree, and the gate that every model shares.
#include <gtest/gtest.h>

#include "engine/assets/AssetHandle.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "heroes/show/ModelAnimationControl.h"
#include "heroes/show/ModelAnimationControlTest.h"

TEST(ShowBones, PairsSplitBySemicolonAndShortPairsAreSkipped) {
  const auto bones = ModelAnimationControl::InitAttactBone("fx1,handL;broken;fx2,head");
  ASSERT_EQ(bones.size(), 2u);
  EXPECT_EQ(bones[0].fxName, "fx1");
  EXPECT_EQ(bones[0].boneName, "handL");
  EXPECT_EQ(bones[1].boneName, "head");
  EXPECT_TRUE(ModelAnimationControl::InitAttactBone("").empty());
  const auto skill = ModelAnimationControl::InitSkillBone("skill_a", "x,armR");
  ASSERT_EQ(skill.size(), 1u);
  EXPECT_EQ(skill[0].boneName, "skill_a_armR");
}

class ShowTree : public ::testing::Test {
 protected:
  void SetUp() override { World::Reset(); }
};

TEST_F(ShowTree, TheFirstActiveNodeOfTheNameInTreeOrderIsTheBone) {
  Ref<Node> model = Node::Create("model");
  Ref<Node> a = Node::Create("arm", model.get());
  Ref<Node> hidden = Node::Create("hand", a.get());
  hidden->SetActive(false);
  Ref<Node> b = Node::Create("hand", model.get());
  Ref<Node> c = Node::Create("hand", b.get());
  EXPECT_EQ(ModelAnimationControl::FindInChild("hand", *model), b.get());
  EXPECT_EQ(ModelAnimationControl::FindInChild("model", *model), model.get());
  EXPECT_EQ(ModelAnimationControl::FindInChild("foot", *model), nullptr);
  EXPECT_EQ(ModelAnimationControl::FindBone("hand", *model, nullptr, true), nullptr);
  // An effect goes on its bone at the bone's origin; one whose bone the model lacks is dropped, not left at the root.
  auto fx = MakePtr<LoadedAsset>();
  fx->key = "Effects/role/3/normal/attack_a_3_hand";
  fx->type = "TextAsset";
  fx->bytes = "<node name=\"handFx\"/>";
  Ref<Node> bound = ModelAnimationControl::BindEffectOnModel(b.get(), fx);
  ASSERT_TRUE(bound);
  EXPECT_EQ(bound->parent(), b.get());
  EXPECT_FALSE(ModelAnimationControl::BindEffectOnModel(nullptr, fx));
  EXPECT_FALSE(ModelAnimationControl::BindEffectOnModel(b.get(), nullptr));
  ModelAnimationControl::ChangeLayer(*model, 5);
  EXPECT_EQ(model->layer, 5);
  EXPECT_EQ(c->layer, 5);
  EXPECT_EQ(hidden->layer, 0);
}

TEST_F(ShowTree, APlayMovesTheSharedGateSoAnotherModelWaitsUnlessForced) {
  Ref<Node> n = Node::Create("m");
  auto& first = n->AddComponent<ModelAnimationControl>();
  ModelAnimationControl::lastPlayDone = -100;
  first.animationStatus = AnimationStatus::NORMAOL;  // no attack row: nothing plays, the gate still moves
  first.InitAnimation(false);
  EXPECT_EQ(ModelAnimationControl::lastPlayDone, ModelAnimationControl::kGateAfterStart);
  ModelAnimationControl::lastPlayDone = 1e9;  // a play just now
  first.InitAnimation(false);
  EXPECT_EQ(ModelAnimationControl::lastPlayDone, 1e9);
  first.InitAnimation(true);
  EXPECT_EQ(ModelAnimationControl::lastPlayDone, ModelAnimationControl::kGateAfterStart);
}

TEST_F(ShowTree, TheMainEffectStandsAtTheParentsOriginAndReplacesTheLastOne) {
  Ref<Node> stage = Node::Create("stage");
  Ref<Node> model = Node::Create("model", stage.get());
  model->SetLocalPosition({1.5f, -2, 3});
  model->SetLocalEulerAngles({0, 130, 0});
  auto fx = MakePtr<LoadedAsset>();
  fx->key = "Effects/role/3/shift/shift_3";
  fx->type = "TextAsset";
  fx->bytes = "<node name=\"shiftFx\"/>";
  Ref<Node> last;
  Ref<Node> first = ModelAnimationControl::PlaceMainEffect(*model, last, fx);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->parent(), stage.get());
  EXPECT_EQ(first->localPosition(), (Vec3{0, 0, 0}));
  EXPECT_EQ(first->localEulerAngles(), (Vec3{0, 0, 0}));
  // The next play takes the place of the last effect; a play whose effect failed to load leaves none.
  Ref<Node> second = ModelAnimationControl::PlaceMainEffect(*model, last, fx);
  ASSERT_TRUE(second);
  EXPECT_EQ(last, second);
  EXPECT_FALSE(ModelAnimationControl::PlaceMainEffect(*model, last, nullptr));
  EXPECT_FALSE(last);
}

// ---- the diagnostic variant -------------------------------------------------------------------------------------

TEST_F(ShowTree, TheDiagnosticGateMovesToTheTimeOfThePlayAndStepsWaitTwoSecondsWithoutAnIdleFallBack) {
  Ref<Node> n = Node::Create("M3");
  auto& diag = n->AddComponent<ModelAnimationControlTest>();
  diag.animationStatus = AnimationStatus::NORMAOL;  // no attack row: nothing plays, the gate still moves
  ModelAnimationControlTest::lastPlayDone = -100;
  diag.InitAnimation(false);
  const double played = ModelAnimationControlTest::lastPlayDone;
  EXPECT_GT(played, -100);
  EXPECT_NE(played, ModelAnimationControl::kGateAfterStart) << "the variant keeps the real time of the play";
  diag.InitAnimation(false);  // within 3 s of the last play
  EXPECT_EQ(ModelAnimationControlTest::lastPlayDone, played);

  // Shift 1 becomes shift 2 at an end event once 2.1 s have passed since the last step, and not before.
  diag.animationStatus = AnimationStatus::HENSHIN_SHIFT1;
  diag.lastOnOverTime = -100;
  diag.OnOver();
  EXPECT_EQ(diag.animationStatus, AnimationStatus::HENSHIN_SHIFT2);
  diag.animationStatus = AnimationStatus::HENSHIN_SHIFT1;
  diag.OnOver();  // too soon, even in shift 1
  EXPECT_EQ(diag.animationStatus, AnimationStatus::HENSHIN_SHIFT1);
}

TEST_F(ShowTree, TheDiagnosticFormsSwapByPositionAndStayWhenEitherIsMissing) {
  Ref<Node> front = Node::Create("M3");
  Ref<Node> back = Node::Create("M3R");
  auto& f = front->AddComponent<ModelAnimationControlTest>();
  auto& b = back->AddComponent<ModelAnimationControlTest>();
  back->SetActive(false);
  ModelAnimationControlTest::ChangeModelShow(front.get(), nullptr, 1, AnimationStatus::HENSHIN_SHIFT2);
  EXPECT_TRUE(front->activeSelf());

  ModelAnimationControlTest::ChangeModelShow(front.get(), back.get(), 1, AnimationStatus::HENSHIN_SHIFT2);
  EXPECT_FALSE(front->activeSelf());
  EXPECT_TRUE(back->activeSelf());
  EXPECT_EQ(b.animationStatus, AnimationStatus::HENSHIN_SHIFT2);
  b.animationStatus = AnimationStatus::NORMAOL;
  ModelAnimationControlTest::ChangeModelShow(front.get(), back.get(), 1, AnimationStatus::HENSHIN_SHIFT2);
  EXPECT_EQ(b.animationStatus, AnimationStatus::NORMAOL) << "a back form already shown is left as it is";

  ModelAnimationControlTest::ChangeModelShow(front.get(), back.get(), 0, AnimationStatus::HENSHIN_SHIFT1);
  EXPECT_TRUE(front->activeSelf());
  EXPECT_FALSE(back->activeSelf());
  EXPECT_EQ(f.animationStatus, AnimationStatus::HENSHIN_SHIFT1);

  // The transformed form's step in shift 2 brings the normal form back in shift 1.
  b.baseModel = front;
  b.shiftModel = back;
  back->SetActive(true);
  front->SetActive(false);
  b.animationStatus = AnimationStatus::HENSHIN_SHIFT2;
  b.HenshinModelShow();
  EXPECT_EQ(b.animationStatus, AnimationStatus::HENSHIN_SHIFT1);
  EXPECT_TRUE(front->activeSelf());
  EXPECT_FALSE(back->activeSelf());
}
