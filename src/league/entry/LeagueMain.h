// The league entry: the league button's way in (a member to the territory, anyone else to the entry screen), and
// the entry screen of a player without a league, which leads to the league list and, once the founding checks
// pass, to the founding window.
#pragma once
#include <cstdint>
#include <string>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/BaseController.h"

class League;
class LeagueDyamicInfo;
class LeagueMainView;
class UserData;

namespace LeagueEntry {
// The league button, after its join-level test: asks whether the player is in a league.
void OnClickLeague();
// The membership reply: id -1 opens the entry screen; a league is held and its territory opens.
void isLeagueMemberCallBack(Ptr<League> league);

// What the founding checks refuse with, in their order.
enum class Refusal { None, Level, Diamond, Gold };
Refusal FoundingRefusal(const UserData& user, const LeagueDyamicInfo& info);
std::string LevelText(int32_t createLeagueLv);
std::string DiamondText(int32_t consumeDiamon);
std::string GoldText(int32_t consumeGold);
}  // namespace LeagueEntry

class LeagueMainController : public EasyBaseController<LeagueMainView> {
 public:
  static constexpr const char* kName = "LeagueMainController";
  LeagueMainController() : EasyBaseController(kName, {.path = "League/Prefab_LeagueMain"}) {}
};

class LeagueMainView : public EasyBaseView<LeagueMainController> {
 public:
  void InitView() override;
  void onClickLeagueListBtn();
  void onClickCreateLeagueBtn();
  // The founding checks against the current player; a refusal shows its dialog.
  bool getConditionResult();

 private:
  Outlet<Button> closeButton{*this, "close"}, leagueListBtn{*this, "leagueListBtn"},
      createLeagueBtn{*this, "createLeagueBtn"};
  Outlet<Label> createCost{*this, "createCost"};
};
