#include "battle/actors/CharactorState.h"

#include "battle/actors/Charactor.h"
#include "battle/engine/runners/Runner.h"
#include "core/Log.h"

Node& CharactorNode(Charactor& c) { return c.node(); }

void AttachStateBase(CharactorState& s, Charactor& c) {
  s.chara = c;
  struct Access : CharactorState {
    static void Remove(CharactorState& st) { static_cast<Access&>(st).RemoveOtherState(); }
  };
  Access::Remove(s);
}

void CharactorState::RemoveOtherState() {
  for (auto& comp : node().components()) {
    auto* other = dynamic_cast<CharactorState*>(comp.get());
    if (other && other != this && other->IsAlive()) DestroyState(*other);
  }
}

void CharactorState::DestroyState(CharactorState& state) { ::Destroy(state); }

void CharactorState::CallRunnerSwitch() {
  if (!runner) {
    Log::b("runner is null");
    return;
  }
  Ref<Runner> r = runner;
  r->Switch(chara.get(), this);
}

void CharactorState::Update() {
  if (chara) chara->UpdateTk2dUiPosition();
}
