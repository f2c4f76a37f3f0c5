// The gesture hint restarts its animation every 4 s while it is shown, and stops once hidden.
#include <gtest/gtest.h>

#include "dollhouse/widgets/RePlayAnimation.h"
#include "engine/scene/World.h"

namespace {

// Counts the starts of the hint's animation: each time its object is switched on.
struct StartCounter : Component {
  int starts = 0;
  void OnEnable() override { ++starts; }
};

void RunFor(float seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) World::Get().Tick(1 / 60.0);
}

TEST(RePlayAnimation, TheAnimationStartsAfreshEveryFourSecondsWhileTheHintShows) {
  World::Reset();
  Ref<Node> hint = Node::Create("hint");
  Ref<Node> anim = Node::Create("anim", hint.get());
  anim->SetActive(false);
  auto& counter = anim->AddComponent<StartCounter>();
  auto& r = hint->AddComponent<RePlayAnimation>();
  r.child = anim;
  World::Get().Tick(0);
  r.Play();
  EXPECT_TRUE(anim->activeSelf());
  EXPECT_EQ(counter.starts, 1);
  RunFor(3.9f);
  EXPECT_EQ(counter.starts, 1);
  RunFor(0.2f);
  EXPECT_EQ(counter.starts, 2);
  RunFor(4);
  EXPECT_EQ(counter.starts, 3);
  hint->SetActive(false);
  RunFor(9);
  hint->SetActive(true);
  RunFor(9);
  EXPECT_EQ(counter.starts, 4) << "shown again, the child starts once; the loop ended with the hidden hint";
  World::Reset();
}

}  // namespace
