/*
 * Checks how a combatant's states are attached, replaced and ended, and what happens to event
 * subscriptions on the way. Attach puts a state on the combatant's node, and the state's Start
 * step runs only once a frame is ticked, so the tests look at the listener lists both before and
 * after Frames to tell the clearing from the new subscribing. The later tests take away the
 * runner, the animator, the model or the clips, and require that states still end cleanly.
 */
#include "battle/actors/ActorFixture.h"
#include "battle/actors/states/HurtStates.h"
#include "battle/actors/states/MoveStates.h"

#include <functional>

namespace {

// A state that subscribes in its start step, as every state does.
class ListeningState : public CharactorState {
 public:
  // Counts only this instance's calls, so a hit delivered to a replaced state would not show up in
  // the new state's counter.
  int hits = 0;
  void OnHit() { ++hits; }

 protected:
  void Start() override { chara->eventListener->onHit.Add({this, &ListeningState::OnHit}); }
};

class StateMachineTest : public ActorTest {};

}  // namespace

TEST_F(StateMachineTest, ANewStateReplacesTheOldAndClearsEverySubscriptionBeforeItStarts) {
  Charactor& c = MakeChara(1, true, {});
  int foreign = 0;
  c.eventListener->onOver.Add([&] { ++foreign; });
  auto& first = CharactorState::Attach<ListeningState>(c.node());
  EXPECT_EQ(first.chara.get(), &c);
  EXPECT_EQ(first.anim.get(), c.animator.get());
  EXPECT_FALSE(c.eventListener->onOver.Empty()) << "attaching to a combatant without a state clears nothing";
  Frames(1);
  EXPECT_EQ(c.eventListener->onHit.Count(), 1u);

  auto& second = CharactorState::Attach<ListeningState>(c.node());
  // No frame has run since the second Attach, so the lists are empty because Attach itself cleared
  // them; the new state's own subscription comes with the next frame.
  EXPECT_TRUE(c.eventListener->onHit.Empty());
  EXPECT_TRUE(c.eventListener->onOver.Empty()) << "all nine lists, whoever subscribed";
  Frames(1);
  Raise(c, "OnHit");
  Raise(c, "OnOver");
  EXPECT_EQ(second.hits, 1);
  // The lambda on onOver belongs to no state, yet it is dropped as well: anything that must
  // outlast a state change has to subscribe again.
  EXPECT_EQ(foreign, 0);
  EXPECT_EQ(c.node().GetComponent<ListeningState>(), &second);
  ExpectNoFaults();
}

// A state that ends by removing itself and whose report makes the choreographer attach the next one in the same
// frame: what the ended state left subscribed goes too, before the next state starts.
TEST_F(StateMachineTest, AStateAttachedInTheFrameTheOldOneEndedStillClearsItsSubscriptions) {
  Charactor& c = MakeChara(1, true, {});
  auto& first = CharactorState::Attach<ListeningState>(c.node());
  Frames(1);
  ASSERT_EQ(c.eventListener->onHit.Count(), 1u);
  Destroy(first);
  // No frame is ticked between Destroy and this Attach. The clearing must therefore not depend on
  // finding a live earlier state on the node.
  auto& second = CharactorState::Attach<ListeningState>(c.node());
  EXPECT_TRUE(c.eventListener->onHit.Empty());
  Frames(1);
  Raise(c, "OnHit");
  EXPECT_EQ(second.hits, 1);
  ExpectNoFaults();
}

TEST_F(StateMachineTest, CrossStateRestartsThePlayingClipAndSwitchesToAnyOtherAtOnce) {
  Charactor& c = MakeChara(1, true, {});
  auto& st = CharactorState::Attach<ListeningState>(c.node());
  AnimOf(c).Play("f_Hit");
  Run(0.3f);
  st.CrossState(AnimState::f_Hit, 1, 1);
  EXPECT_EQ(AnimOf(c).currentState(), "f_Hit");
  // The clip had already advanced through Run(0.3f), so a normalized time of exactly 0 shows that
  // crossing to the playing clip starts it over instead of being ignored.
  EXPECT_EQ(AnimOf(c).normalizedTime(), 0);
  st.CrossState(AnimState::f_Run, 1, 1);
  EXPECT_EQ(AnimOf(c).currentState(), "f_Run");
  EXPECT_EQ(AnimOf(c).currentClipName(), "f_Run") << "no blend: the new clip is the first one playing";
}

TEST_F(StateMachineTest, AStateWithoutAChoreographerEndsNormally) {
  Charactor& c = MakeChara(1, true, {});
  CharactorState::Attach<CharactorState_MoveBack>(c.node());
  // The state's runner is left unset here, so its end has nobody to report to; it must still
  // remove itself within two frames.
  Frames(2);
  EXPECT_FALSE(c.node().GetComponent<CharactorState>());
  ExpectNoFaults();
}

TEST_F(StateMachineTest, AnAnimatorMissingAtAttachmentIsTakenFromTheModel) {
  Charactor& c = MakeChara(1, true, {});
  c.animator = Ref<Animator>();
  auto& st = CharactorState::Attach<ListeningState>(c.node());
  EXPECT_EQ(st.anim.get(), c.model->GetComponent<Animator>());
}

// A member whose model could not be loaded, or whose clips lack the state, raises no event: every state that waits
// for one still reports, so that its line ends.
TEST_F(StateMachineTest, StatesOfACombatantWhoseModelRaisesNoEventsStillReport) {
  // None never calls SetModel. NoClips gives the combatant a model with an animator and a
  // listener, but an empty clip set, so no clip can raise an event.
  enum class Model { None, NoClips };
  auto make = [&](int roleId, Model kind) -> Charactor& {
    Ref<Node> go = Node::Instantiate(*baseTemplate, nullptr);
    go->SetActive(true);
    auto& c = *go->GetComponent<Charactor>();
    c.roleId = roleId;
    c.isLeft = true;  // a fallen enemy of a campaign is removed with its object
    c.hp = c.hpMax = 100;
    c.roleInfo = MakePtr<TinyRole>();
    c.MakeHpBar(100, 100, true, 1);
    if (kind == Model::NoClips) {
      Ref<Node> m = Node::Create("M" + std::to_string(roleId));
      m->AddComponent<Animator>().SetClips(MakePtr<ClipSet>());
      m->AddComponent<CharactorEventListener>();
      c.SetModel(m.get(), nullptr);
    }
    c.StartNow();
    return c;
  };
  struct Case {
    const char* what;
    // Each entry attaches its state and fills in the inputs that state needs, such as toPos or
    // target, before any frame runs it.
    std::function<CharactorState&(Charactor&)> attach;
    const char* report;
  };
  const Case cases[] = {
      {"death", [](Charactor& c) -> CharactorState& { return CharactorState::Attach<CharactorState_Die>(c.node()); },
       "Die"},
      {"hurt", [](Charactor& c) -> CharactorState& { return CharactorState::Attach<CharactorState_Protect>(c.node()); },
       "Protect"},
      {"run to a post",
       [](Charactor& c) -> CharactorState& {
         auto& s = CharactorState::Attach<CharactorState_MoveTo>(c.node());
         s.toPos = {1, 0, 0};
         return s;
       },
       "MoveTo"},
      {"heal",
       [](Charactor& c) -> CharactorState& {
         auto& s = CharactorState::Attach<CharactorState_OrdinaryTreat>(c.node());
         s.target = c;
         return s;
       },
       "OrdinaryTreat"},
  };
  for (Model kind : {Model::None, Model::NoClips})
    for (const Case& k : cases) {
      // Both model kinds go through all four cases, eight runs in total, each with a new combatant
      // of role id 7. Clearing the list first lets the comparison below demand exactly one report,
      // for example "7:Die"; a second report from the same state would fail it.
      runner->reports.clear();
      Charactor& c = make(7, kind);
      CharactorState& st = k.attach(c);
      st.runner = runner;
      Run(1);
      EXPECT_EQ(runner->reports, (std::vector<std::string>{std::string("7:") + k.report}))
          << k.what << (kind == Model::None ? " without a model" : " without clips");
      EXPECT_FALSE(c.node().GetComponent<CharactorState>()) << k.what;
    }
  ExpectNoFaults();
}
