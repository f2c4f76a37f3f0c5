// The actor state machine: one state at a time animates a combatant. A state is a short-lived component on the
// combatant's object; attaching one removes the state that was there and clears the model's event subscriptions.
// It plays animations, moves the combatant with tweens, reacts to the model's animation events and, when done,
// reports to the choreographer that created it and removes itself at the end of the frame.
//
//   auto& st = CharactorState::Attach<CharactorState_MoveBack>(chara.node());
//   st.runner = this;                   // fields are set before the start step, which runs next frame
//
// All states run on the main loop, so the class-wide lock of the design is a plain order of calls here.
#pragma once
#include <string_view>

#include "battle/actors/ActorLinks.h"
#include "battle/actors/AnimState.h"
#include "engine/base/Ptr.h"
#include "engine/render/3d/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

class AttackEffect;
class Charactor;
class CharactorEventListener;

class CharactorState : public Component {
 public:
  Ref<Animator> anim;
  Ref<Charactor> chara;
  Ref<RunnerLink> runner;
  Ptr<AttackEffect> ae;

  // Adds a state of class T to a combatant's object and runs the attachment step inside the call.
  template <class T>
  static T& Attach(Node& node) {
    T& state = node.AddComponent<T>();
    state.OnAttached();
    return state;
  }

  virtual void RemoveOtherState();
  // Clears every event subscription of the state's combatant and removes the state at the end of the frame.
  static void DestroyState(CharactorState& state);

  // Switches the animation; false when the combatant has no animator or its clips lack the state.
  bool CrossState(AnimState state, float speed, float duration);
  void CallRunnerSwitch();
  // The death close-up that skill states may start: no choreographer of this game asks for it.
  Routine DieCloseup(float time);

 protected:
  void Update() override;
  void OnAttached();
  // Plays a state on layer 0 from its start; false when it cannot be played.
  bool PlayFromStart(AnimState state);
  // Whether the combatant's model can play `state` and raise its events: a state that waits for them ends at
  // once without (a missing model, a clip set without the state), and says so in the log.
  bool ModelRaisesEventsOf(AnimState state, bool played);
  Animator* CharaAnimator() const;
  // Turns the combatant at once to face a world point, staying upright.
  void FaceTo(Vec3 point);
  static void FaceTo(Node& node, Vec3 point);
  // Runs `step` on the battle driver after `seconds`; the step outlives this state's removal.
  void DelyExecute(float seconds, Callback<> step);
  // Removes this state at the end of the frame.
  void RemoveSelf();
  CharactorEventListener* Listener() const;
};

// An anchor's world position, or the combatant's own when the anchor is missing: 0 foot, 1 body, 2 head.
Vec3 AnchorPosition(const Charactor& chara, int which);
