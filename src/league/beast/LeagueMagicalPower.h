// The league beast's bonuses as the line-up shows them: the beast's head, level and level bonus, and its four magic
// powers; two buttons open the beast screen (the second on its magic tab), and the overview asks again when that
// screen closes.
#pragma once
#include <array>
#include <vector>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/BaseController.h"

class LeagueMagicalPowerView;
class LeagueMonster;
class LeagueMonsterRing;
class MagicalPowerItem;

class LeagueMagicalPowerController : public EasyBaseController<LeagueMagicalPowerView> {
 public:
  static constexpr const char* kName = "LeagueMagicalPowerController";
  LeagueMagicalPowerController() : EasyBaseController(kName, {.path = "League/Prefab_LeagueMagicalPower"}) {}
};

class LeagueMagicalPowerView : public EasyBaseView<LeagueMagicalPowerController> {
 public:
  static inline Ref<LeagueMagicalPowerView> Instance;
  Ptr<LeagueMonster> leagueMonster;
  std::vector<Ptr<LeagueMonsterRing>> leagueMonsterRings;

  void InitView() override;
  // Asks for the beast and draws it.
  void init();

 protected:
  void OnDestroy() override;

 private:
  void OnBeast(Ptr<LeagueMonster> monster);
  void OpenBeast(bool magicTab);
  Outlet<Node> picture{*this, "picture"}, rows{*this, "rows"};
  Outlet<Label> levelLabel{*this, "levelLabel"}, bonusLabel{*this, "bonusLabel"};
  Outlet<Button> upgradeBtn{*this, "upgradeBtn"}, magicBtn{*this, "magicBtn"}, closeBtn{*this, "closeBtn"};
};
