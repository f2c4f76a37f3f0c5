/*
 * Pins down the order of a component's steps and what becomes of nodes when they are destroyed,
 * cloned, moved to another parent, looked up or left behind by a scene unload. Recorder components
 * append one string per step to the shared g_log, and tests advance the world by a known number of
 * frames and compare the whole log, so a missing, extra or misplaced step fails. Other small
 * components destroy their own node or throw from inside an update, to check that the frame goes
 * on and the fault is counted.
 */
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/scene/Node.h"

namespace {

std::vector<std::string> g_log;

class Recorder : public Component {
 public:
  std::string id = "r";
  Recorder() = default;
  explicit Recorder(std::string i) : id(std::move(i)) {}

 protected:
  void Awake() override { g_log.push_back(id + ".create"); }
  void OnEnable() override { g_log.push_back(id + ".enable"); }
  void Start() override { g_log.push_back(id + ".start"); }
  void Update() override { g_log.push_back(id + ".update"); }
  void LateUpdate() override { g_log.push_back(id + ".late"); }
  void OnDisable() override { g_log.push_back(id + ".disable"); }
  void OnDestroy() override { g_log.push_back(id + ".destroy"); }
};

class LifecycleTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The log outlives a single test in the same process, so entries left by an earlier test would
    // otherwise lead the next comparison.
    g_log.clear();
  }
};

TEST_F(LifecycleTest, StepsRunInFrameOrder) {
  auto n = Node::Create("a");
  n->AddComponent<Recorder>();
  EXPECT_EQ(g_log, (std::vector<std::string>{"r.create", "r.enable"}));  // inside add
  // The first frame adds three entries (start, update, late) and the second adds two, because
  // start is not repeated.
  Frames(2);
  EXPECT_EQ(g_log,
            (std::vector<std::string>{"r.create", "r.enable", "r.start", "r.update", "r.late", "r.update", "r.late"}));
  ExpectNoFaults();
}

TEST_F(LifecycleTest, InactiveNodeDefersCreateUntilActivation) {
  auto n = Node::Create("a");
  n->SetActive(false);
  n->AddComponent<Recorder>();
  Frames(1);
  // Even create and enable are held back while the node is inactive, although the component has
  // been added and a frame has passed.
  EXPECT_TRUE(g_log.empty());
  n->SetActive(true);
  Frames(1);
  // Checked after the frame, so this fixes the order of the five steps but not whether create
  // already ran inside SetActive.
  EXPECT_EQ(g_log, (std::vector<std::string>{"r.create", "r.enable", "r.start", "r.update", "r.late"}));
}

TEST_F(LifecycleTest, DeferredDestroyKeepsRefUntilFrameEnd) {
  auto n = Node::Create("a");
  auto& r = n->AddComponent<Recorder>();
  Ref<Recorder> ref(&r);
  Frames(1);
  // Drops the entries of the first frame, so the last comparison covers just the frame in which
  // the node goes.
  g_log.clear();
  // The deferred form: the node still gets its update and late steps in the next frame, and
  // disable and destroy follow them.
  Destroy(n);
  EXPECT_TRUE(n);  // until the end of the frame
  EXPECT_TRUE(ref);
  Frames(1);
  EXPECT_FALSE(n);
  EXPECT_FALSE(ref);
  // An emptied Ref throws on member access, so a stale use shows up as an exception.
  EXPECT_THROW((void)ref->id, EmptyAccess);
  EXPECT_EQ(g_log, (std::vector<std::string>{"r.update", "r.late", "r.disable", "r.destroy"}));
}

TEST_F(LifecycleTest, ImmediateDestroyIsAbsentAtOnce) {
  auto parent = Node::Create("p");
  auto child = Node::Create("c", parent.get());
  child->AddComponent<Recorder>();
  // No frame is run after this call: the Refs to parent and child and the world's root list must
  // reflect the removal as soon as it returns.
  DestroyImmediate(parent);
  EXPECT_FALSE(parent);
  EXPECT_FALSE(child);
  EXPECT_EQ(World::Get().roots().size(), 0u);
}

TEST_F(LifecycleTest, TimedDestroy) {
  auto n = Node::Create("a");
  Destroy(n, 0.5f);
  Frames(20, 0.02);  // 0.4 s
  EXPECT_TRUE(n);
  // Brings the total to 0.6 s. The checks sit 0.1 s on either side of the 0.5 s limit, so rounding
  // in the summed frame times cannot flip them.
  Frames(10, 0.02);
  EXPECT_FALSE(n);
}

// A component that destroys its own node and goes on using its members.
class SelfDestroyer : public Component {
 public:
  std::string after;

 protected:
  void Update() override {
    DestroyImmediate(&node());
    after = "still here";  // storage outlives the running call
    g_log.push_back(after);
  }
};

TEST_F(LifecycleTest, DestroyOwnNodeInsideUpdateIsSafe) {
  auto n = Node::Create("a");
  n->AddComponent<SelfDestroyer>();
  Frames(2);
  // One entry after two frames: the destroyed component gets no second update.
  EXPECT_EQ(g_log, (std::vector<std::string>{"still here"}));
  ExpectNoFaults();
}

class Thrower : public Component {
 protected:
  void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, FaultEndsOnlyThatStep) {
  auto n = Node::Create("a");
  // Added ahead of the Recorder, so that if updates run in the order of adding, the fault comes
  // first and the Recorder's entry shows that the frame went on.
  n->AddComponent<Thrower>();
  n->AddComponent<Recorder>();
  Frames(1);
  EXPECT_EQ(Faults::Count(), 1);
  EXPECT_NE(Faults::Last().find("update Thrower on 'a'"), std::string::npos) << Faults::Last();
  EXPECT_NE(std::find(g_log.begin(), g_log.end(), "r.update"), g_log.end());
}

// The place of a fault is worked out after the step threw, when the step may have destroyed its own node.
class DestroyThenThrow : public Component {
 protected:
  void Update() override {
    DestroyImmediate(&node());
    throw std::runtime_error("after");
  }
};

TEST_F(LifecycleTest, FaultAfterDestroyingOwnNodeIsReported) {
  auto n = Node::Create("gone");
  n->AddComponent<DestroyThenThrow>();
  Frames(2);
  EXPECT_FALSE(n);
  // Two frames but one fault, since the component is gone before a second update could throw
  // again.
  EXPECT_EQ(Faults::Count(), 1);
  EXPECT_NE(Faults::Last().find("update DestroyThenThrow"), std::string::npos) << Faults::Last();
  Faults::Reset();
}

TEST_F(LifecycleTest, CloneCopiesTreeAndComponents) {
  auto a = Node::Create("item");
  a->tag = "cell";
  a->SetLocalPosition({1, 2, 3});
  auto b = Node::Create("label", a.get());
  b->AddComponent<Recorder>("x");
  // Leaves only the copy's entries for the last check. Their id "x" shows that the field was
  // copied too, as a default Recorder would log "r".
  g_log.clear();
  auto c = Node::Instantiate(*a);
  EXPECT_EQ(c->name, "item(Clone)");
  EXPECT_EQ(c->tag, "cell");
  EXPECT_EQ(c->localPosition(), (Vec3{1, 2, 3}));
  ASSERT_NE(c->Find("label"), nullptr);
  EXPECT_NE(c->Find("label"), b.get());
  EXPECT_NE(c->GetInstanceID(), a->GetInstanceID());
  EXPECT_NE(c->GetInstanceID(), 0);
  EXPECT_EQ(g_log, (std::vector<std::string>{"x.create", "x.enable"}));
}

TEST_F(LifecycleTest, ReparentKeepsWorldPose) {
  auto p = Node::Create("p");
  p->SetLocalPosition({10, 0, 0});
  p->SetLocalEulerAngles({0, 90, 0});
  auto c = Node::Create("c");
  c->SetLocalPosition({1, 1, 1});
  // With true the world pose is kept, so the local pose has to be recalculated against a parent
  // that is shifted by 10 and turned by 90 degrees.
  c->SetParent(p.get(), true);
  Vec3 w = c->position();
  EXPECT_NEAR(w.x, 1, 1e-4);
  EXPECT_NEAR(w.y, 1, 1e-4);
  EXPECT_NEAR(w.z, 1, 1e-4);
  Vec3 local = c->localPosition();
  c->SetParent(nullptr, false);  // keeps the local pose, so the world pose changes
  EXPECT_EQ(c->position(), local);
  // The local pose was not touched by the detour to the root, so the same parent brings back the
  // world position x = 1.
  c->SetParent(p.get(), false);
  EXPECT_NEAR(c->position().x, 1, 1e-4);
  // A node placed under its own descendant would close a loop in the tree, so this must throw.
  EXPECT_THROW(p->SetParent(c.get()), std::logic_error);
}

TEST_F(LifecycleTest, CloneInWorldSpaceKeepsPositionRotationAndScale) {
  auto p = Node::Create("p");
  p->SetLocalPosition({10, 0, 0});
  p->SetLocalEulerAngles({0, 90, 0});
  p->SetLocalScale({4, 4, 4});
  auto o = Node::Create("o");
  o->SetLocalPosition({1, 2, 3});
  o->SetLocalEulerAngles({0, 30, 0});
  o->SetLocalScale({2, 2, 2});
  // The parent's pose has to be divided out: a world scale of 2 under a parent scaled by 4 needs a
  // local scale of 0.5, and a world turn of 30 under 90 needs -60.
  Ref<Node> c = Node::Instantiate(*o, p.get(), true);
  for (auto [got, want] : {std::pair{c->position(), o->position()}, std::pair{c->lossyScale(), o->lossyScale()}}) {
    EXPECT_NEAR(got.x, want.x, 1e-4);
    EXPECT_NEAR(got.y, want.y, 1e-4);
    EXPECT_NEAR(got.z, want.z, 1e-4);
  }
  EXPECT_NEAR(c->eulerAngles().y, 30, 1e-3);
}

TEST_F(LifecycleTest, FindByPathNameAndTag) {
  auto r = Node::Create("Root");
  auto a = Node::Create("a", r.get());
  auto b = Node::Create("b", a.get());
  b->tag = "Player";
  EXPECT_EQ(r->Find("a/b"), b.get());
  EXPECT_EQ(r->FindDeep("b"), b.get());
  EXPECT_EQ(World::Get().Find("Root/a/b"), b.get());
  EXPECT_EQ(World::Get().FindWithTag("Player"), b.get());
  // Find follows a path from the node's children, so a bare name does not reach the grandchild
  // that FindDeep found above.
  EXPECT_EQ(r->Find("b"), nullptr);
}

TEST_F(LifecycleTest, SceneUnloadKeepsSurvivors) {
  auto keep = Node::Create("keep");
  keep->DontDestroyOnLoad();
  auto gone = Node::Create("gone");
  World::Get().UnloadScene();
  EXPECT_TRUE(keep);
  EXPECT_FALSE(gone);
}

}  // namespace
