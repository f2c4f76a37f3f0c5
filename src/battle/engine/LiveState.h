// LiveState_GoInStage: the entrance of both teams (or of a new enemy team between waves): it calls its
// completion once every team it waits for stands.
#pragma once
#include <functional>

#include "engine/scene/Component.h"

class Team;

class LiveState_GoInStage : public Component {
 public:
  std::function<void()> LiveGoInStageOver;
  int count = 0;
  // The entrance with the arena camera sweep.
  bool pvp = false;
  // Only the right team enters (a new wave's enemy).
  bool onlyRight = false;

  void Complete(Team* team);

 protected:
  void Start() override;

 private:
  int expected_ = 2;
};
