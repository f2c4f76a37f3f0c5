#include "battle/engine/CastStates.h"

#include <algorithm>

#include "battle/actors/Charactor.h"
#include "battle/engine/runners/Runner_Shift.h"
#include "battle/engine/runners/Runner_Skill.h"
#include "model/SkillRecords.h"

void CastAtOnce::Start() { StartRoutine(Play(this)); }

Routine CastAtOnce::Play(Ref<CastAtOnce> self) {
  co_await NextFrame();
  if (!self) co_return;
  if (auto* r = dynamic_cast<Runner_Skill*>(self->runner.get())) {
    const int hits = r->sc ? std::max(r->sc->attackNumber, 1) : 1;
    for (int i = 0; i < hits && !r->IsOver(); ++i) {
      r->ShowText(hits);
      r->OnHit();
    }
    // The close-combat casts reach the end of the hits once more themselves.
    if (self->closeCombat && !r->IsOver()) r->HitOver();
  }
  co_await NextFrame();
  if (!self) co_return;
  self->CallRunnerSwitch();
  ::Destroy(self.get());
}

namespace {
constexpr float kAfterHits = 0.1f;
}  // namespace

void ShiftAtOnce::Start() { StartRoutine(Play(this)); }

Routine ShiftAtOnce::Play(Ref<ShiftAtOnce> self) {
  co_await NextFrame();
  if (!self) co_return;
  if (self->chara && self->chara->IsCanShift()) self->chara->ChangeModel(self->isShift);
  if (auto* r = dynamic_cast<Runner_Shift*>(self->runner.get())) r->OnHitEnemy();
  // The line's hits land a while after the begin; the transformation lasts past them, so they strike the targets
  // before the next line takes them.
  co_await Seconds(Runner_Shift::kHitDelay + kAfterHits);
  if (!self) co_return;
  self->CallRunnerSwitch();
  ::Destroy(self.get());
}
