#include "battle/engine/LiveState.h"

#include "battle/actors/Charactor.h"
#include "battle/actors/Team.h"
#include "battle/engine/ActorStates.h"
#include "battle/engine/Live.h"
#include "engine/scene/Node.h"

void LiveState_GoInStage::Start() {
  Live* live = node().GetComponent<Live>();
  expected_ = onlyRight ? 1 : 2;
  if (!live) return;
  for (size_t i = onlyRight ? 1 : 0; i < 2; ++i) {
    Team* team = live->TeamAt(i);
    if (team)
      for (auto& c : team->charactors)
        if (c && !c->IsDead()) ActorStates::Get().Idle(*c);
    // The team entrance states are the battle actors'; a team stands as soon as it is built.
    Complete(team);
  }
}

void LiveState_GoInStage::Complete(Team*) {
  if (count >= expected_) return;
  if (++count < expected_) return;
  if (LiveGoInStageOver) LiveGoInStageOver();
  ::Destroy(this);
}
