/*
 * Gives the states that animate a combatant their common steps: attaching, playing clips, turning,
 * delaying and removal. Attaching looks up the combatant and its animator, then removes the other
 * live states on the same object, so one state at a time drives the model. The play steps look the
 * animator up again while it is null and return false without one. A delayed step is handed to the
 * battle driver or the world, so it can run after the state is gone.
 */
#include "battle/actors/CharactorState.h"

#include <string>

#include "battle/actors/Charactor.h"
#include "core/Log.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"

void CharactorState::OnAttached() {
  chara = node().GetComponent<Charactor>();
  if (chara) anim = chara->animator;
  if (!anim) {
    chara = node().GetComponent<Charactor>();
    if (chara) anim = chara->animator;
    if (!anim && chara && chara->model) anim = chara->model->GetComponent<Animator>();
  }
  RemoveOtherState();
}

void CharactorState::RemoveOtherState() {
  // Copied: removal edits the object's component list. A state that removed itself this frame is still listed
  // until the frame ends, so the new state clears what it left subscribed too.
  auto components = node().components();
  for (auto& c : components) {
    auto* other = dynamic_cast<CharactorState*>(c.get());
    if (other && other != this && other->IsAlive()) DestroyState(*other);
  }
}

void CharactorState::DestroyState(CharactorState& state) {
  // The subscriptions go first because the state itself stays until the end of the frame; a model
  // event raised in between would otherwise still reach it.
  if (state.chara && state.chara->eventListener) state.chara->eventListener->ClearAllEvent();
  Destroy(state);
}

void CharactorState::Update() {
  if (chara) chara->UpdateTk2dUiPosition();
}

Animator* CharactorState::CharaAnimator() const { return chara ? chara->animator.get() : nullptr; }

bool CharactorState::CrossState(AnimState state, float speed, float duration) {
  if (!anim) anim = CharaAnimator();
  if (!anim) return false;
  const std::string_view stateName = AnimStateName(state);
  // A clip that is already the current one is started over; only a different clip is cross-faded
  // to.
  const bool played = anim->currentClipName() == stateName ? anim->Play(stateName, 0) : anim->CrossFade(stateName, 0);
  anim->SetSpeed(speed);
  return played;
}

bool CharactorState::PlayFromStart(AnimState state) {
  if (!anim) anim = CharaAnimator();
  return anim && anim->Play(AnimStateName(state), 0);
}

bool CharactorState::ModelRaisesEventsOf(AnimState state, bool played) {
  if (played && Listener()) return true;
  Log::w("the combatant " + std::to_string(chara ? chara->roleId : 0) + " cannot play " +
         std::string(AnimStateName(state)));
  return false;
}

void CharactorState::CallRunnerSwitch() {
  if (runner)
    runner->Switch(*chara, *this);
  else
    Log::b("runner is null");
}

Routine CharactorState::DieCloseup(float time) {
  // No choreographer of this game asks a skill state for a death close-up, so the routine ends at once.
  co_return;
}

void CharactorState::FaceTo(Node& node, Vec3 point) {
  Vec3 p = node.position();
  point.y = p.y;
  // With the height levelled, a point straight above or below the node coincides with it and gives
  // no direction, so the node keeps its facing.
  if (Distance(point, p) < 1e-5f) return;
  node.LookAt(point);
}

void CharactorState::FaceTo(Vec3 point) {
  if (chara) FaceTo(chara->node(), point);
}

void CharactorState::DelyExecute(float seconds, Callback<> step) {
  Callback<> kept = step.Retained();
  // Without a live driver the world's own delay carries the step.
  Component* live = runner ? runner->Live() : nullptr;
  if (live)
    live->Invoke(kept, seconds);
  else
    World::Get().Delay(kept, seconds);
}

void CharactorState::RemoveSelf() { Destroy(*this); }

CharactorEventListener* CharactorState::Listener() const { return chara ? chara->eventListener.get() : nullptr; }

Vec3 AnchorPosition(const Charactor& chara, int which) {
  const Ref<Node>* anchors[] = {&chara.skillPos1, &chara.skillPos2, &chara.skillPos3};
  // The range is tested before the array is read, so 3 or -1 gives the combatant's own position.
  if (which >= 0 && which < 3 && *anchors[which]) return (*anchors[which])->position();
  return chara.Position();
}
