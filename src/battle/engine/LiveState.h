// LiveState_GoInStage: the entrance of both teams (or, between waves, of the new enemy team): each team gets its
// entry state, and the completion runs once every team it waits for stands. LiveState_GoInStageOfPVP is the arena
// entrance, with the camera sweeping back to its spot while the teams run in.
#pragma once
#include <functional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Live;
class Team;

class LiveState_GoInStage : public Component {
 public:
  std::function<void()> LiveGoInStageOver;
  int count = 0;
  // Only the right team enters (a new wave's enemy).
  bool onlyRight = false;

  void Complete(Team* team);

 protected:
  void Start() override;
  virtual void Enter(Team& team);

 private:
  int expected_ = 2;
};

class LiveState_GoInStageOfPVP : public LiveState_GoInStage {
 protected:
  void Start() override;
  void Enter(Team& team) override;

 private:
  void FollowRig();
  void SweepOver();
  // The sweep outlives this component, which goes once both teams stand.
  Ref<Live> live_;
};
