// Who guards a mine: the guard army's tab of the mine detail screen, one cell a guard (its head, level and name;
// a real player's head opens his card), the configured guards of a mine no league holds, or the holding league's
// members sorted by level.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"

class LeagueArmy;
class LeagueDefendInfor;
class LeagueMineConf;

class LeagueDefendItem : public TemplateComponent {
 public:
  // A guard given by an army entry: its configured row gives the head, level and name.
  void init(const LeagueArmy& army);
  // A guard given with its own data.
  void init(const LeagueDefendInfor& info);
  void onClickItem();
  int64_t playerId = 0;

 private:
  void Awake() override;
  void Fill(int64_t id, int32_t headIcon, int32_t level, const std::string& name);
  Outlet<Node> headIconTexture{*this, "headIconTexture"};
  Outlet<Button> headBtn{*this, "headBtn"};
  Outlet<Label> nameLabel{*this, "nameLabel"}, levelLabel{*this, "levelLabel"};
};

class LeagueMineGuardArmyView : public TemplateComponent {
 public:
  void init(const Ptr<LeagueMineConf>& conf);
  // Highest level first; equal levels keep the reply's order.
  static void SortByLevel(std::vector<Ptr<LeagueDefendInfor>>& list);

 private:
  void OnDefaultArmy(std::vector<Ptr<LeagueArmy>> list);
  void OnArmy(std::vector<Ptr<LeagueDefendInfor>> list);
  template <class Row>
  void Build(const std::vector<Ptr<Row>>& list);
  Outlet<Label> countLabel{*this, "countLabel"};
  Outlet<Node> grid{*this, "guardGrid"}, item{*this, "guardItem"}, scrollview{*this, "guardScroll"};
};
