#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/3d/AnimationPlayer.h"
#include "figure/TestFigure.h"

namespace {

Ptr<AnimationClip> Clip(const char* name, float length, std::vector<ClipEvent> events) {
  auto c = MakePtr<AnimationClip>();
  c->name = name;
  c->length = length;
  c->events = std::move(events);
  return c;
}

// A one-shot with events at its start, inside and at its very end, an idle that steps twice a loop, and a third
// clip to switch to.
struct Fixture {
  Ptr<ClipSet> set = MakePtr<ClipSet>();
  AnimationPlayer player;
  std::vector<std::string> fired;

  Fixture() {
    set->Add("Attack", Clip("attack_clip", 1.0f, {{0, "Begin"}, {0.35f, "OnHit"}, {0.5f, "Mid"}, {1.0f, "OnOver"}}),
             false);
    set->Add("Idle", Clip("idle_clip", 2.0f, {{0, "Loop"}, {0.5f, "Step"}, {1.5f, "Step"}}), true);
    set->Add("Other", Clip("other_clip", 0.5f, {{0.25f, "Other"}}), false);
    set->SetIdle("Idle");
    player.SetClips(set);
    player.SetEventHandler([this](const ClipEvent& e) { fired.push_back(e.name); });
  }

  // Runs `gameSeconds` of game time cut into frames of `frame` real seconds at time scale `scale`.
  void Run(float gameSeconds, float scale, float frame) {
    double done = 0;
    while (done < gameSeconds - 1e-9) {
      double step = std::min<double>(frame * scale, gameSeconds - done);
      player.Update(static_cast<float>(step));
      done += step;
    }
  }
};

const std::vector<std::string> kAttackThenIdle = {"Begin", "OnHit", "Mid",  "OnOver", "Loop",
                                                  "Step",  "Step",  "Loop", "Step",   "Step"};

}  // namespace

TEST(AnimationPlayer, EventsOnceEachAtEveryTimeScaleAndFrameLength) {
  // 4.9 s of game time: the one-shot (1 s), then idle for 3.9 s (two loops' starts and four steps).
  for (float scale : {0.1f, 0.25f, 1.f, 2.5f, 10.f})
    for (float frame : {1 / 240.f, 1 / 60.f, 1 / 24.f, 0.3f}) {
      Fixture f;
      ASSERT_TRUE(f.player.Play("Attack"));
      f.Run(4.9f, scale, frame);
      EXPECT_EQ(f.fired, kAttackThenIdle) << "scale " << scale << " frame " << frame;
      EXPECT_EQ(f.player.CurrentState(), "Idle");
      EXPECT_EQ(f.player.CurrentClipName(), "idle_clip");
    }
}

TEST(AnimationPlayer, LongFrameFiresEverythingItCrosses) {
  Fixture f;
  f.player.Play("Attack");
  f.player.Update(4.9f);
  EXPECT_EQ(f.fired, kAttackThenIdle);
  EXPECT_NEAR(f.player.Time(), 1.9f, 1e-4f);
  // Twenty idle loops in one frame: each loop's events once.
  f.fired.clear();
  f.player.Update(40.f);
  EXPECT_EQ(std::count(f.fired.begin(), f.fired.end(), "Loop"), 20);
  EXPECT_EQ(std::count(f.fired.begin(), f.fired.end(), "Step"), 40);
}

TEST(AnimationPlayer, LoopingFiresAgainEachLoopAndFramesSplitAtEventsDoNotDouble) {
  Fixture f;
  f.player.Play("Idle");
  // Frames that land exactly on 0.5 and 2.0 (an event and a loop end).
  for (float dt : {0.25f, 0.25f, 0.25f, 0.75f, 0.5f, 0.5f, 0.5f}) f.player.Update(dt);
  EXPECT_EQ(f.fired, (std::vector<std::string>{"Loop", "Step", "Step", "Loop", "Step"}));
  EXPECT_NEAR(f.player.NormalizedTime(), 1.5f, 1e-5f);
}

TEST(AnimationPlayer, ReplacingAClipDropsItsPendingEvents) {
  struct Case {
    const char* what;
    std::function<void(AnimationPlayer&, int calls)> replace;
    std::vector<std::string> expected;
  } cases[] = {
      // Inside its own event: the rest of the frame is not spent, the old clip's later events never come.
      {"play another in its event",
       [](AnimationPlayer& p, int) { p.Play("Other"); },
       {"Begin", "OnHit", "Other", "Loop"}},
      {"cross-fade in its event",
       [](AnimationPlayer& p, int) { p.CrossFade("Other", 0.2f); },
       {"Begin", "OnHit", "Other", "Loop"}},
      // Restarting itself fires its events afresh from the start, each once.
      {"restart itself in its event",
       [](AnimationPlayer& p, int calls) {
         if (calls == 1) p.Play("Attack");
       },
       {"Begin", "OnHit", "Begin", "OnHit", "Mid"}},
      // A new set goes on from the event's time with the new clip's own events.
      {"new clip set in its event",
       [](AnimationPlayer& p, int) {
         auto other = MakePtr<ClipSet>();
         other->Add("Attack", Clip("attack2", 1.0f, {{0.2f, "Early"}, {0.9f, "Late"}}), false);
         p.SetClips(other);
       },
       {"Begin", "OnHit", "Late"}},
  };
  for (auto& c : cases) {
    Fixture f;
    int calls = 0;
    f.player.SetEventHandler([&](const ClipEvent& e) {
      f.fired.push_back(e.name);
      if (e.name == "OnHit") c.replace(f.player, ++calls);
    });
    f.player.Play("Attack");
    f.player.Update(0.4f);  // crosses OnHit; without the replacement the next frame would cross Mid
    f.player.Update(0.6f);
    EXPECT_EQ(f.fired, c.expected) << c.what;
  }
}

TEST(AnimationPlayer, PlayFromATimeSpeedAndUnknownStates) {
  Fixture f;
  EXPECT_FALSE(f.player.Play("Nope"));
  EXPECT_EQ(f.player.CurrentState(), "Idle");  // the clip set started idle
  f.player.Play("Attack", 0.4f);               // events before 0.4 s are skipped
  f.player.SetSpeed(0);
  f.player.Update(5);
  EXPECT_TRUE(f.fired.empty());
  EXPECT_NEAR(f.player.Time(), 0.4f, 1e-6f);
  f.player.SetSpeed(2);
  f.player.Update(0.25f);  // 0.5 s of clip time: up to 0.9
  EXPECT_EQ(f.fired, (std::vector<std::string>{"Mid"}));
  f.player.Update(0.1f);  // to the end and 0.1 s on into idle
  EXPECT_EQ(f.fired, (std::vector<std::string>{"Mid", "OnOver", "Loop"}));
  EXPECT_EQ(f.player.CurrentState(), "Idle");
}

TEST(AnimationPlayer, OneShotWithoutIdleHoldsItsLastPose) {
  Fixture f;
  f.set->SetIdle("");
  f.player.Play("Other");
  f.player.Update(3);
  EXPECT_EQ(f.player.CurrentState(), "Other");
  EXPECT_NEAR(f.player.Time(), 0.5f, 1e-6f);
  EXPECT_EQ(f.fired, (std::vector<std::string>{"Other"}));
}

TEST(AnimationPlayer, AHeldOneShotStaysOnItsLastPoseWhileOthersReturnToIdle) {
  Fixture f;
  f.set->SetHolds("Other");
  f.player.Play("Other");
  f.player.Update(3);
  EXPECT_EQ(f.player.CurrentState(), "Other");
  EXPECT_NEAR(f.player.Time(), 0.5f, 1e-6f);
  f.player.Play("Attack");
  f.player.Update(1.5f);
  EXPECT_EQ(f.player.CurrentState(), "Idle");
}

TEST(AnimationPlayer, SwappedClipSetKeepsTheStateAndBindsBonesByName) {
  std::string error;
  auto doll = ModelLoader::LoadBytes(TestFigure::Glb(), "doll.glb", error);
  ASSERT_TRUE(doll) << error;
  // A second model with the same skeleton lends its clips to the first.
  auto lender = ModelLoader::LoadBytes(TestFigure::Glb({.hitLength = 1.6f}), "lender.glb", error);
  ASSERT_TRUE(lender) << error;
  AnimationPlayer p;
  p.SetTarget(doll);
  p.SetClips(ClipSet::FromModel(*doll));
  EXPECT_EQ(p.CurrentState(), "f_Idle");
  p.Play("f_Hit", 0.4f);  // the arm's key: raised 100 degrees forward
  std::vector<NodePose> pose;
  p.Evaluate(pose);
  int arm = doll->FindNode("ArmR");
  Quat want = Quat::AngleAxis(-100, Vec3::Right());
  Vec3 a = pose[arm].rotation * Vec3::Up(), b = want * Vec3::Up();
  EXPECT_LT(Distance(a, b), 1e-4f);

  p.SetClips(ClipSet::FromModel(*lender));
  EXPECT_EQ(p.CurrentState(), "f_Hit");
  EXPECT_NEAR(p.Length(), 1.6f, 1e-6f);
  EXPECT_NEAR(p.NormalizedTime(), 0.4f, 1e-5f);
  p.Evaluate(pose);
  a = pose[arm].rotation * Vec3::Up();
  EXPECT_LT(Distance(a, b), 1e-4f);

  // Halfway through a cross-fade from the raised arm to idle the arm is between the two.
  p.CrossFade("f_Idle", 0.2f);
  p.Update(0.1f);
  EXPECT_TRUE(p.InTransition());
  p.Evaluate(pose);
  float angle = std::acos(Mathf::Clamp(Dot(pose[arm].rotation * Vec3::Up(), Vec3::Up()), -1.f, 1.f)) * Mathf::kRad2Deg;
  EXPECT_GT(angle, 40);
  EXPECT_LT(angle, 110);
  p.Update(0.2f);
  EXPECT_FALSE(p.InTransition());
}
