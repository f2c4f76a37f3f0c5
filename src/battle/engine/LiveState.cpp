/*
 * Runs the entrance of the teams and reports when it is finished. Start gives each expected team
 * an entry state whose end calls Complete, which counts the teams, runs LiveGoInStageOver after
 * the last one and destroys the component. The arena entrance adds a camera sweep and holds the
 * battle as over until the sweep ends, independently of the count.
 */
#include "battle/engine/LiveState.h"

#include "battle/actors/Team.h"
#include "battle/engine/Live.h"
#include "battle/engine/ScenceInit.h"
#include "battle/engine/runners/Runner.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"

namespace {
constexpr float kSweepOffset = 5;
constexpr float kSweepSeconds = 2.5f;
}  // namespace

void LiveState_GoInStage::Start() {
  Live* live = node().GetComponent<Live>();
  // Set before any team enters, because a missing team completes right inside the loop below.
  expected_ = onlyRight ? 1 : 2;
  if (!live) return;
  for (size_t i = onlyRight ? 1 : 0; i < 2; ++i) {
    Team* team = live->TeamAt(i);
    if (team && !team->charactors.empty())
      Enter(*team);
    else
      Complete(team);  // a side that could not be built does not hold the battle
  }
}

void LiveState_GoInStage::Enter(Team& team) {
  auto& entry = team.node().AddComponent<TeamState_GoInStage>();
  entry.TeamOver = {static_cast<LiveState_GoInStage*>(this), &LiveState_GoInStage::Complete};
}

void LiveState_GoInStage::Complete(Team*) {
  // Calls beyond the expected number are ignored, so the callback runs once. With two teams the
  // first call leaves count at 1 and the second one finishes.
  if (count >= expected_) return;
  if (++count < expected_) return;
  if (LiveGoInStageOver) LiveGoInStageOver();
  ::Destroy(this);
}

void LiveState_GoInStageOfPVP::Start() {
  Node* cam = MainCameraNode();
  auto* pos = ScenePosField::Ins();
  if (cam && pos && pos->cameras) {
    const Vec3 p = cam->position();
    // The camera starts 5 units aside and is moved back to the position it had.
    cam->SetPosition(p + Vec3(kSweepOffset, 0, 0));
    cam->LookAt(pos->cameras->position());
    Tweens::MoveTo(*cam, p, kSweepSeconds)
        .OnUpdate({this, &LiveState_GoInStageOfPVP::FollowRig})
        .OnComplete({this, &LiveState_GoInStageOfPVP::SweepOver});
  }
  live_ = node().GetComponent<Live>();
  // Keeps the battle, dragging included, on hold during the sweep; SweepOver releases it.
  if (live_) live_->isOver = true;
  LiveState_GoInStage::Start();
}

void LiveState_GoInStageOfPVP::Enter(Team& team) {
  auto& entry = team.node().AddComponent<TeamState_GoInStageOfPVP>();
  entry.TeamOver = {static_cast<LiveState_GoInStage*>(this), &LiveState_GoInStage::Complete};
}

// The camera moves in a straight line, so it must be turned to the rig at each step, and the head
// bars placed anew.
void LiveState_GoInStageOfPVP::FollowRig() {
  Node* cam = MainCameraNode();
  auto* pos = ScenePosField::Ins();
  if (cam && pos && pos->cameras) cam->LookAt(pos->cameras->position());
  if (live_) live_->UpdateHpBarPos();
}

void LiveState_GoInStageOfPVP::SweepOver() {
  if (live_) live_->isOver = false;
}
