// One of the league beast's four magic powers as a row of the bonuses' overview and of the hero detail's league
// tab: its attribute's icon, its level (or the attribute's name while locked), its bonus and the lock mark.
#pragma once
#include <cstdint>

#include "engine/scene/Template.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

class LeagueMonsterRing;

class MagicalPowerItem : public TemplateComponent {
 public:
  void init(const LeagueMonsterRing& ring);

 private:
  Outlet<Sprite> icon{*this, "icon"};
  Outlet<Label> levelLabel{*this, "levelLabel"}, bonusLabel{*this, "bonusLabel"};
  Outlet<Node> lockMark{*this, "lockMark"};
};
