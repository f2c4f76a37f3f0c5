/*
 * Checks the coroutine scheduler: routines run to their first wait when started, are resumed by
 * later frames, can await one another, and stop when their host goes or is deactivated. A second
 * group covers Signal and Callback, whose handlers may belong to components that die before they
 * are called. Routines write to the shared g_log at the points they reach, and tests compare it
 * after a known number of frames. SetUp supplies a node with one Host component on which routines
 * are started.
 */
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"
#include "engine/scene/WorldImpl.h"

namespace routine_test {

std::vector<std::string> g_log;

class Host : public Component {};

class RoutineTest : public SceneTest {
 protected:
  void SetUp() override {
    // Has to come first: it resets the world, which would take the host node with it if that had
    // been created already.
    SceneTest::SetUp();
    g_log.clear();
    node = Node::Create("host");
    host = &node->AddComponent<Host>();
  }
  Ref<Node> node;
  // Plain pointer into the node's component, so it must not be used once the node has been
  // destroyed.
  Host* host = nullptr;
};

// Takes the name by value because the coroutine goes on after the call has returned; a reference
// to the caller's temporary would dangle at the first resume.
Routine Steps(std::string name) {
  g_log.push_back(name + ":0");
  co_await NextFrame();
  g_log.push_back(name + ":1");
  co_await Seconds(0.5f);
  g_log.push_back(name + ":2");
}

TEST_F(RoutineTest, RunsToFirstWaitInsideStart) {
  host->StartRoutine(Steps("a"));
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:0"}));
  Frames(1);
  EXPECT_EQ(g_log.back(), "a:1");
  Frames(20, 0.02);  // 0.4 s
  EXPECT_EQ(g_log.back(), "a:1");
  // The half second began in the first frame. Twenty frames of 0.02 s leave it at 0.4 s, and these
  // six bring it to 0.52 s.
  Frames(6, 0.02);
  EXPECT_EQ(g_log.back(), "a:2");
  ExpectNoFaults();
}

TEST_F(RoutineTest, TimeScaleZeroHoldsGameSecondsButNotRealSeconds) {
  Time::SetTimeScale(0);
  host->StartRoutine(Steps("a"));
  // Ten seconds' worth of frames add no game time at scale 0. The NextFrame wait still ends, so
  // the routine gets as far as its Seconds wait and stays there.
  Frames(100, 0.1);
  EXPECT_EQ(g_log.back(), "a:1");
  Time::SetTimeScale(1);
  Frames(10, 0.1);
  EXPECT_EQ(g_log.back(), "a:2");
}

Routine DestroysOwnHost(Ref<Node> n) {
  g_log.push_back("before");
  // The routine is running on the very host it destroys, so its coroutine frame must stay alive
  // until the next wait, where it is dropped.
  DestroyImmediate(n);
  g_log.push_back("runs on to its next wait");
  co_await NextFrame();
  g_log.push_back("never");
}

TEST_F(RoutineTest, RoutineDestroyingItsHostRunsToNextWaitAndStops) {
  host->StartRoutine(DestroysOwnHost(node));
  Frames(3);
  EXPECT_EQ(g_log, (std::vector<std::string>{"before", "runs on to its next wait"}));
  ExpectNoFaults();
}

Routine DeactivatesOwnHost(Ref<Node> n) {
  co_await NextFrame();
  n->SetActive(false);
  g_log.push_back("deactivated");
  co_await NextFrame();
  g_log.push_back("never");
}

TEST_F(RoutineTest, DeactivationStopsRoutines) {
  host->StartRoutine(DeactivatesOwnHost(node));
  Frames(3);
  node->SetActive(true);
  // Activating the node again does not bring the routine back. It was ended and not paused, or
  // "never" would be logged in these frames.
  Frames(3);
  EXPECT_EQ(g_log, (std::vector<std::string>{"deactivated"}));
}

Routine Inner(std::string tag) {
  g_log.push_back(tag + " in");
  co_await Seconds(10);
  g_log.push_back(tag + " never");
}

Routine Outer(RoutineHandle* innerOut) {
  g_log.push_back("outer start");
  co_await Inner("inner");
  g_log.push_back("outer resumed");
}

TEST_F(RoutineTest, NestedRoutineStoppedFromOutsideResumesItsCaller) {
  // Outer reaches the ten-second wait of Inner inside this call, so the scheduler's list then
  // holds two routines.
  auto outer = host->StartRoutine(Outer(nullptr));
  Frames(1);
  EXPECT_TRUE(outer.IsRunning());
  // Find the nested one: stop every routine but the outer by stopping the host's... stop the outer's child only.
  // The child is the routine with the next id.
  RoutineHandle child;
  auto& routines = World::Get().impl().routines;
  for (auto& s : routines)
    if (s->id != outer.id()) child = RoutineHandle(s);
  ASSERT_TRUE(child.IsRunning());
  child.Stop();
  EXPECT_FALSE(child.IsRunning());
  // One frame is far short of Inner's ten seconds, so the caller can only have been resumed by the
  // stop.
  Frames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"outer start", "inner in", "outer resumed"}));
  EXPECT_FALSE(outer.IsRunning());
  ExpectNoFaults();
}

Routine Quick() {
  g_log.push_back("quick");
  co_return;
}
Routine CallsQuick() {
  // Quick ends without waiting, so its caller goes straight on and "after quick" is logged before
  // StartRoutine returns.
  co_await Quick();
  g_log.push_back("after quick");
  co_await Seconds(0.1f);
  co_await Steps("n");
  g_log.push_back("done");
}

TEST_F(RoutineTest, NestedRoutinesChain) {
  host->StartRoutine(CallsQuick());
  EXPECT_EQ(g_log, (std::vector<std::string>{"quick", "after quick"}));
  // Three seconds, ample for the 0.1 s wait and for the frame and half second that the nested
  // Steps needs.
  Frames(60, 0.05);
  EXPECT_EQ(g_log.back(), "done");
}

TEST_F(RoutineTest, StoppingTheHostStopsTheNestedRoutineToo) {
  host->StartRoutine(Outer(nullptr));
  host->StopAllRoutines();
  Frames(3);
  // Both must leave the list; a nested routine that stayed would wait on with no caller to resume.
  EXPECT_TRUE(World::Get().impl().routines.empty());
}

Routine Throws() {
  co_await NextFrame();
  throw std::runtime_error("routine broke");
}

TEST_F(RoutineTest, ExceptionInRoutineIsAFault) {
  host->StartRoutine(Throws());
  // The first frame resumes the routine, which throws; the second shows that the fault is not
  // reported again.
  Frames(2);
  EXPECT_EQ(Faults::Count(), 1);
  EXPECT_NE(Faults::Last().find("routine broke"), std::string::npos);
}

Routine SurvivesLoad(std::string tag) {
  co_await NextFrame();
  g_log.push_back(tag + " 1");
  co_await NextFrame();
  g_log.push_back(tag + " 2");
}

TEST_F(RoutineTest, SceneLoadInTheMiddleOfARoutine) {
  auto keep = Node::Create("persistent");
  keep->DontDestroyOnLoad();
  auto& keeper = keep->AddComponent<Host>();
  keeper.StartRoutine(SurvivesLoad("kept"));
  host->StartRoutine(SurvivesLoad("scene"));
  Frames(1);
  // Both routines stand at their second wait here. The unload takes the scene's host, so only the
  // one on the surviving node logs its second line.
  World::Get().UnloadScene();
  Frames(2);
  EXPECT_EQ(g_log, (std::vector<std::string>{"kept 1", "scene 1", "kept 2"}));
}

Routine WaitsEndOfFrame() {
  co_await EndOfFrame();
  g_log.push_back("end " + std::to_string(Time::frameCount()));
  co_await EndOfFrame();  // made during that phase: resumes next frame
  g_log.push_back("end " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, EndOfFrameWaitMadeDuringThatPhaseResumesNextFrame) {
  host->StartRoutine(WaitsEndOfFrame());
  Frames(3);
  // Had the second wait ended within the same phase, this would read "end 1" twice.
  EXPECT_EQ(g_log, (std::vector<std::string>{"end 1", "end 2"}));
}

struct FakeHandle {
  // Points at the test's flag, so the copy held by the coroutine sees the change when the test
  // sets it.
  bool* done;
  bool IsDone() const { return *done; }
};
Routine AwaitsHandle(FakeHandle h) {
  co_await h;
  g_log.push_back("loaded");
}

TEST_F(RoutineTest, AwaitsAnythingWithIsDone) {
  bool done = false;
  host->StartRoutine(AwaitsHandle({&done}));
  Frames(3);
  EXPECT_TRUE(g_log.empty());
  done = true;
  Frames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"loaded"}));
}

TEST_F(RoutineTest, DelayedCallsSurviveDeactivationAndEndWithTheComponent) {
  int calls = 0;
  host->InvokeRepeating([&] { ++calls; }, 0.1f, 0.1f);
  node->SetActive(false);
  Frames(10, 0.1);
  // One second with a call due every 0.1 s makes about ten; the lower bound leaves room for
  // rounding at the ends.
  EXPECT_GE(calls, 8);
  int before = calls;
  Destroy(node);
  Frames(5, 0.1);
  // Destroy takes effect at the end of the frame, so one more call may still fall into that frame.
  EXPECT_LE(calls, before + 1);
}

// What a routine's frame may hold when it ends: the last hold on something whose release destroys a node that hosts
// other routines and starts a new one, all from inside the scheduler's walk over its routines.
struct LastHold {
  Ref<Node> victim;
  ~LastHold() {
    // Logged ahead of the two changes, so "released" comes before the "late:0" that Steps writes
    // inside StartWorldRoutine.
    g_log.push_back("released");
    if (victim) DestroyImmediate(victim);
    StartWorldRoutine(Steps("late"));
  }
};

Routine HoldsTheLast(std::shared_ptr<LastHold> hold) {
  co_await NextFrame();
  g_log.push_back("holder ends");
}

// Gets a pointer because it is started before the holder exists. The test fills in the handle
// before the first frame, which is when it is read.
Routine StopsOther(RoutineHandle* other) {
  co_await NextFrame();
  other->Stop();
  g_log.push_back("stopped the holder");
}

TEST_F(RoutineTest, AnEndThatReleasesTheLastHoldOnOthersLeavesTheSchedulerWhole) {
  // The two log orders differ by who drops the holder's coroutine frame. When it ends by itself,
  // "released" follows its last line. When it is stopped, the release happens inside Stop, so it
  // precedes "stopped the holder" and "holder ends" never appears.
  struct Case {
    const char* how;
    bool stoppedByAnother;
    std::vector<std::string> firstFrame;
  } cases[] = {
      {"the holder ends by itself", false, {"before:1", "holder ends", "released", "late:0", "after:1"}},
      {"a routine earlier in the list stops it",
       true,
       {"before:1", "released", "late:0", "stopped the holder", "after:1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    // Gives each case an empty list of routines; it also removes the fixture's own node, so node
    // and host must not be used below.
    World::Reset();
    g_log.clear();
    auto first = Node::Create("first");
    auto victim = Node::Create("victim");
    auto& firstHost = first->AddComponent<Host>();
    auto& victimHost = victim->AddComponent<Host>();
    RoutineHandle holder;
    firstHost.StartRoutine(Steps("before"));
    if (c.stoppedByAnother) firstHost.StartRoutine(StopsOther(&holder));
    auto hold = std::make_shared<LastHold>();
    hold->victim = victim;
    // The move leaves the coroutine as the only owner. A copy kept by the test would hold LastHold
    // alive beyond the routine's end, and nothing would be released inside the scheduler.
    holder = firstHost.StartRoutine(HoldsTheLast(std::move(hold)));
    // Stands behind the holder in the list and dies with its host before its turn, so "victim:1"
    // must not show up.
    victimHost.StartRoutine(Steps("victim"));
    StartWorldRoutine(Steps("after"));
    g_log.clear();
    Frames(1);
    EXPECT_EQ(g_log, c.firstFrame);
    EXPECT_FALSE(victim);
    // An ended routine still in the list would show here as done; they must have been taken out by
    // the end of the frame.
    for (const auto& st : World::Get().impl().routines) EXPECT_FALSE(st->done);
    g_log.clear();
    Frames(40, 0.02);
    // The routine started during the walk is a frame behind: it logs its step 1 now, and its half
    // second ends after those of the two others.
    EXPECT_EQ(g_log, (std::vector<std::string>{"late:1", "before:2", "after:2", "late:2"}));
    EXPECT_TRUE(World::Get().impl().routines.empty());
    ExpectNoFaults();
  }
}

// --- signals and callbacks ---------------------------------------------------------------------------------------

class Listener : public Component {
 public:
  int got = 0;
  void OnEvent(int v) { got += v; }
};

TEST_F(RoutineTest, SignalSkipsDeadOwnerAndAllowsDuplicates) {
  Signal<int> sig;
  auto& a = node->AddComponent<Listener>();
  auto other = Node::Create("other");
  auto& b = other->AddComponent<Listener>();
  sig.Add({&a, &Listener::OnEvent});
  sig.Add({&a, &Listener::OnEvent});
  sig.Add({&b, &Listener::OnEvent});
  sig.Raise(2);
  EXPECT_EQ(a.got, 4);
  EXPECT_EQ(b.got, 2);
  DestroyImmediate(other);
  sig.Raise(1);  // b is skipped and dropped
  EXPECT_EQ(sig.Count(), 2u);
  EXPECT_TRUE(sig.Remove({&a, &Listener::OnEvent}));
  sig.Raise(1);
  // Four from the first raise, two from the second, when both entries were still there, and one
  // from the last, after Remove took a single entry of the equal pair.
  EXPECT_EQ(a.got, 7);
}

TEST_F(RoutineTest, SignalChangedDuringDispatch) {
  Signal<> sig;
  std::vector<std::string> seen;
  // Kept in a variable because Remove needs something to compare with: the copy in the signal
  // equals this one, while a new Callback around the same lambda text would be another handler.
  Callback<> second([&] { seen.push_back("second"); });
  Callback<> late([&] { seen.push_back("late"); });
  sig.Add(Callback<>([&] {
    seen.push_back("first");
    sig.Remove(second);  // removed during the event: not called
    sig.Add(late);       // added during the event: not called this time
  }));
  sig.Add(second);
  sig.Raise();
  EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
  seen.clear();
  // The first handler runs again and adds a second "late", which again has to wait, so just the
  // one from the previous round is called.
  sig.Raise();
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "late"}));
}

TEST_F(RoutineTest, AThrowingHandlerDoesNotStopTheOthers) {
  Signal<int> sig;
  int got = 0;
  sig.Add(Callback<int>([](int) { throw std::runtime_error("handler broke"); }));
  sig.Add(Callback<int>([&](int v) { got += v; }));
  sig.Raise(3);
  EXPECT_EQ(got, 3);
  EXPECT_EQ(Faults::Count(), 1);
  EXPECT_NE(Faults::Last().find("handler broke"), std::string::npos);
}

TEST_F(RoutineTest, CallbacksCompareByOwnerAndMethod) {
  auto& a = node->AddComponent<Listener>();
  Callback<int> x{&a, &Listener::OnEvent}, y{&a, &Listener::OnEvent};
  Callback<int> l1([](int) {});
  Callback<int> l2 = l1;
  EXPECT_TRUE(x == y);
  EXPECT_TRUE(l1 == l2);
  EXPECT_FALSE(x == l1);
  EXPECT_EQ(x.OwnerKind(), CallbackOwner::Object);
  EXPECT_EQ(l1.OwnerKind(), CallbackOwner::None);
}

TEST_F(RoutineTest, RetainedCompletionRunsAfterItsComponentWasRemoved) {
  auto& a = node->AddComponent<Listener>();
  Callback<int> done{&a, &Listener::OnEvent};
  // This copy holds on to the component's storage. The plain callback does not, and answers with
  // false once its owner has been removed.
  Callback<int> kept = done.Retained();
  DestroyImmediate(&a);
  Frames(1);  // storage would be freed here without the retained copy
  EXPECT_FALSE(done(5));
  EXPECT_TRUE(kept(5));
  ExpectNoFaults();
}

}  // namespace routine_test
