/*
 * Holds what the runners of a record line share. A state's report enters through Switch and
 * reaches the virtual LockSwitch, whose base version moves only the protection forward; derived
 * runners add their own steps and finish with CallRunOver, which tells the driver and destroys the
 * runner. The floating texts are built from the line's snapshots and effects, then shown over the
 * combatants that the driver finds for them.
 */
#include "battle/engine/runners/Runner.h"

#include <cmath>

#include "battle/actors/Charactor.h"
#include "battle/actors/CharactorState.h"
#include "battle/engine/ActorStates.h"
#include "battle/engine/BattleTexts.h"
#include "battle/engine/ConfigClass.h"
#include "battle/engine/Live.h"
#include "battle/engine/ScenceInit.h"
#include "core/CameraManager.h"
#include "engine/render/3d/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "model/BattleRecords.h"

namespace {
int lockDepth = 0;
constexpr int32_t kProtect = 201, kBeProtected = 200;
constexpr float kShakeSeconds = 0.8f;
constexpr float kShakeStrength = 0.2f;
constexpr int kShakeVibrato = 30;
constexpr float kShakeRandomness = 90;

// Re-entrant, main-loop-only: it keeps one report's bookkeeping whole.
struct RunnerLock {
  RunnerLock() { ++lockDepth; }
  ~RunnerLock() { --lockDepth; }
};

}  // namespace

Ptr<AttackerSnap> FirstDefender(const BattleLine& line, int32_t roleId, bool isLeft) {
  // The side too: the same hero may stand on both sides.
  for (const auto& d : line.defencers)
    if (d && d->roleId == roleId && d->isLeft == isLeft) return d;
  return nullptr;
}

Node* MainCameraNode() {
  CameraManager* cm = CameraManager::Instance();
  if (Camera* cam = cm ? cm->MainCamera() : nullptr) return cam->nodePtr();
  // A battle scene keeps its main camera among the set-up's extra cameras.
  ScenceInit* init = ScenceInit::instance;
  return init && init->closeCamera ? init->closeCamera->FindDeep("mainCamera") : nullptr;
}

void Runner::Switch(Charactor& ch, CharactorState& chState) {
  RunnerLock lock;
  LockSwitch(&ch, &chState);
}

void Runner::InvokeReadyInterveneOver() {
  if (!ReadyInterveneOver) return;
  // The copy keeps the closure alive while it runs, even if the step assigns or clears
  // ReadyInterveneOver. The member is not cleared here, so a second call would run the step again.
  auto step = ReadyInterveneOver;
  step();
}

Component* Runner::Live() { return live.get(); }

void Runner::MarkLiveOver() {
  if (live) live->isOver = true;
}

void Runner::LockSwitch(Charactor* ch, CharactorState* chState) {
  // Only reports from the protecting ally count here; those of other combatants are left to the
  // derived runner.
  if (!isIntervene || !ch || ch != srIntervene.intervene.get() || !chState) return;
  if (chState == srIntervene.protect.get()) {
    // The protection has ended, so the ally walks back. The new state is kept in `back` because
    // its own report, compared below, is what completes the intervention; a protector that dies
    // completes it as well, since no walk back will be reported.
    srIntervene.back = ActorStates::Get().MoveBack(*ch, this);
  } else if (chState == srIntervene.back.get() || ActorStates::Get().IsDie(*chState)) {
    interveneOver = true;
  }
}

void Runner::CallRunOver() {
  if (over_) return;
  // Set before the driver is told, so that a call coming back in from there returns at once and
  // the line is handed over a single time.
  over_ = true;
  if (live) live->OnScriptRunnOver();
  ::Destroy(this);
}

// Collects the texts of one snapshot in display order: its own buffs, then for each effect aimed
// at it the label, the effect's buffs and the numbers. Effects are matched by role and side
// together. `count` divides the numbers and must not be zero.
std::vector<TextType> Runner::GetCharaList(const AttackerSnap& aks, int count) const {
  std::vector<TextType> out;
  if (!battleLine) return out;
  const BattleLine& line = *battleLine;
  std::string relation;
  // A foe: the other side is never the attacker itself, even where the same hero stands on both sides.
  if (line.attacker && line.attacker->isLeft != aks.isLeft)
    relation = ConfigClass::GetAttckText(line, live ? live->bf.get() : nullptr, aks);
  for (const auto& b : aks.buff)
    if (b)
      for (auto& t : ConfigClass::GetBuffText(*b)) out.push_back(t);
  bool relationShown = false;
  const auto& labels = ConfigClass::AttackTypeText();
  for (const auto& e : line.list) {
    if (!e || e->defenceRoleId != aks.roleId || e->defencerLeft != aks.isLeft) continue;
    auto label = labels.find(e->attackType);
    if (label != labels.end()) {
      // An effect with this label joins it to its numbers and then skips the rest of the loop
      // body, so its buffs and plain numbers are not added.
      if (label->second == "吸伤3") {
        for (int32_t v : e->hp) {
          const auto n = static_cast<int64_t>(std::trunc(static_cast<float>(v) / static_cast<float>(count)));
          if (v != 0) out.push_back({std::to_string(n) + "," + label->second, FlyType::PARALLEL});
        }
        continue;
      }
      out.push_back({label->second, label->second == "暴2击2" ? FlyType::NONE : FlyType::PRESHOW});
    }
    for (const auto& b : e->buff)
      if (b)
        if (auto t = ConfigClass::GetBuffText(*b)) out.push_back(*t);
    for (int32_t v : e->hp) {
      // The share is cut toward zero: -250 with a count of 2 gives -125, while 1 with a count of 2
      // gives 0 and shows nothing.
      const auto n = static_cast<int64_t>(std::trunc(static_cast<float>(v) / static_cast<float>(count)));
      if (n == 0) continue;
      if (!relation.empty()) {
        out.push_back({std::to_string(n) + "," + relation, FlyType::PARALLEL});
        relationShown = true;
      } else {
        out.push_back({std::to_string(n), FlyType::BLOOD});
      }
    }
  }
  // The relation text normally rides on a number, as in "-125,relation". If no number was left to
  // carry it, it appears once by itself.
  if (!relation.empty() && !relationShown) out.push_back({relation, FlyType::NONE});
  return out;
}

void Runner::ShowText(int count) {
  if (!battleLine || !live || count == 0) return;
  std::vector<CharaText> all;
  if (battleLine->attacker)
    all.push_back({live->GetChara(battleLine->attacker), GetCharaList(*battleLine->attacker, count)});
  for (const auto& d : battleLine->defencers)
    if (d) all.push_back({live->GetChara(d), GetCharaList(*d, count)});
  for (auto& ct : all)
    if (ct.chara && !ct.texts.empty()) BattleTexts::Show(*ct.chara, ct.texts);
}

void Runner::ShowText(const Ptr<AttackerSnap>& aks) {
  if (!aks || !live) return;
  Charactor* c = live->GetChara(aks);
  auto texts = GetCharaList(*aks, 1);
  if (c && !texts.empty()) BattleTexts::Show(*c, texts);
}

void Runner::ShakeCamera() {
  if (!isShake) return;
  Node* cam = MainCameraNode();
  if (!cam) return;
  Tweens::Kill(*cam, false);
  // The camera goes back to its set position before the new shake, so that a shake cut off midway
  // does not leave its offset as the centre of the next one. The strength has no z part, which
  // keeps the shake to x and y.
  if (ScenceInit::instance && ScenceInit::instance->currCamerPos)
    cam->SetPosition(ScenceInit::instance->currCamerPos->position());
  Tweens::ShakePosition(*cam, kShakeSeconds, Vec3(kShakeStrength, kShakeStrength, 0), kShakeVibrato, kShakeRandomness);
}

bool Runner::CheckIntervene() {
  // Handles from an earlier check are dropped, so LockSwitch cannot match a stale state.
  srIntervene = {};
  if (!battleLine || !live) return false;
  int found = 0;
  for (const auto& e : battleLine->list) {
    if (!e) continue;
    if (e->attackType == kProtect) {
      srIntervene.intervene = live->GetChara(e);
      srIntervene.aks = FirstDefender(*battleLine, e->defenceRoleId, e->defencerLeft);
      ++found;
    } else if (e->attackType == kBeProtected) {
      srIntervene.beIntervene = live->GetChara(e);
      ++found;
    }
  }
  // Both roles must be found on stage. The count alone would not do, since two protecting effects
  // also make 2 but leave beIntervene empty; with several effects of one kind, the last one wins.
  isIntervene = found >= 2 && srIntervene.intervene && srIntervene.beIntervene;
  return isIntervene;
}

void Runner::InitIntervene() {
  if (!CheckIntervene()) return;
  Charactor& ally = *srIntervene.intervene;
  Charactor& guarded = *srIntervene.beIntervene;
  // A combatant without an intervenePos is protected from its own position.
  const Vec3 spot = guarded.intervenePos ? guarded.intervenePos->position() : guarded.node().position();
  srIntervene.moveTo = ActorStates::Get().MoveTo(ally, spot, this);
}

bool Runner::InterveneProtect() {
  if (isIntervene && srIntervene.intervene)
    srIntervene.protect =
        ActorStates::Get().Protect(*srIntervene.intervene, AnimState::f_HurtNormal, srIntervene.aks, this, true);
  return isIntervene;
}
