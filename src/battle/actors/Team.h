// Team: one side of the battle: its combatants in line-up order (and the pet while it is summoned), its head
// bars, and the side it stands for. The driver builds it and puts group states on it.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

class Charactor;
class Live;
class TeamPosInfo;

class Team : public Component {
 public:
  Ref<Live> live;
  std::vector<Ref<Charactor>> charactors;
  Ref<Team> rivalTeam;
  std::vector<Ref<Node>> hpBars;
  int32_t index = 0;
  bool isLeft = false;

  // Builds the members of a line-up on the side's stands, by each member's slot.
  Routine CreatChara(Ptr<TeamPosInfo> info, std::vector<Ref<Node>> stands);

  // Every member drops its buffs and their effects.
  void ClearBuff();
  // Every transformed member shows its normal model again.
  void ClearShift();
  // Destroys the head bars the members made.
  void ClearHpBars();
};
