// CharactorState: the one animation state that drives a combatant at a time. Attaching a state removes the
// combatant's previous state and clears its animation-event subscriptions; a state that ends reports to the
// choreographer in `runner`.
#pragma once
#include "engine/base/Ptr.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

class Charactor;
class Runner;
class AttackEffect;

class CharactorState : public Component {
 public:
  Ref<Charactor> chara;
  Ref<Runner> runner;
  Ptr<AttackEffect> ae;

  // Attaches a new state of class T to the combatant's object, replacing the state it had.
  template <class T>
  static T& Attach(Charactor& c);

  // Reports to `runner`, or logs that there is none.
  void CallRunnerSwitch();
  // Clears the combatant's event subscriptions and removes the state at the end of the frame.
  static void DestroyState(CharactorState& state);

 protected:
  void RemoveOtherState();
  void Update() override;
  friend class CharactorStateAccess;
};

// Attaches the base part of a new state: its combatant, then the removal of every other state.
void AttachStateBase(CharactorState& s, Charactor& c);
Node& CharactorNode(Charactor& c);

template <class T>
T& CharactorState::Attach(Charactor& c) {
  T& s = CharactorNode(c).AddComponent<T>();
  AttachStateBase(s, c);
  return s;
}
