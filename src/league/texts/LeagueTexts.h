// The small windows that change a league's texts and level: rename (the master, for diamonds), the declaration
// (master and deputy), the notice that every member reads and the master and deputy edit, and the level donation
// that turns diamonds into league experience while a button held down steps the amount faster and faster.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "ui/BaseController.h"

class ChangeLeagueNameView;
class ChangeLeagueSloganView;
class League;
class LeagueNoticeView;
class UpgradeLeagueLevelView;

namespace LeagueTextRules {
inline constexpr int32_t kRenameDiamonds = 1000;
inline constexpr int kNameMax = 6, kNoticeMax = 140;
// The rename's refusal of a typed name, or empty when it may go on.
std::string NameRefusal(const std::string& name);
// The declaration's refusal, or empty.
std::string SloganRefusal(const std::string& slogan);
// The notice's refusal when saved, or empty.
std::string NoticeRefusal(const std::string& notice);
// The donation's three rates per diamond from the function mall's "exp,gold,contribution"; parts that are not
// whole numbers count 0.
struct Rates {
  int32_t exp = 0, gold = 0, contribution = 0;
};
Rates ParseRates(const std::string& extra);
// The donation refusal of an amount for the player's diamonds, or empty.
std::string DonationRefusal(int32_t amount, int32_t diamonds);
// The held button's stepping: at most one step each `singleTickTime`, the first 0.35 s after the press, then
// every 0.11 s; a step applies only while the new amount stays below the player's diamonds.
struct Stepper {
  int32_t diamod = 10;
  int32_t frameAdd = 0;
  float lastTickTime = 0, singleTickTime = 0.35f, lastAdd = 0;
  // One frame at game time `now`; true when the amount changed.
  bool Tick(float now, int32_t diamonds);
};
}  // namespace LeagueTextRules

// What the opener of these windows hands them: run after a success to reload what it shows.
class LeagueRefreshed {
 public:
  std::function<void()> refreshCallBack;
};

class ChangeLeagueNameController : public EasyBaseController<ChangeLeagueNameView>, public LeagueRefreshed {
 public:
  static constexpr const char* kName = "ChangeLeagueNameController";
  ChangeLeagueNameController()
      : EasyBaseController(kName, {.path = "League/Prefab_ChangeLeagueName"}, MoudleType::window) {}
};

class ChangeLeagueNameView : public EasyBaseView<ChangeLeagueNameController> {
 public:
  void InitView() override;
  void OnClickStart();

 private:
  void OnRenamed(bool ok);
  Outlet<Label> diamondLabel{*this, "diamondLabel"};
  Outlet<TextInput> inputLeagueNameLabel{*this, "inputLeagueNameLabel"};
  Outlet<Button> startBtn{*this, "startBtn"}, backBtn{*this, "backBtn"};
};

class ChangeLeagueSloganController : public EasyBaseController<ChangeLeagueSloganView>, public LeagueRefreshed {
 public:
  static constexpr const char* kName = "ChangeLeagueSloganController";
  ChangeLeagueSloganController()
      : EasyBaseController(kName, {.path = "League/Prefab_ChangeLeagueSlogan"}, MoudleType::window) {}
};

class ChangeLeagueSloganView : public EasyBaseView<ChangeLeagueSloganController> {
 public:
  Ptr<League> league;
  void InitView() override;
  void OnClickConfirm();

 private:
  Outlet<TextInput> sloganInput{*this, "sloganInput"};
  Outlet<Button> canelBtn{*this, "canelBtn"}, confirmBtn{*this, "confirmBtn"};
};

class LeagueNoticeController : public EasyBaseController<LeagueNoticeView>, public LeagueRefreshed {
 public:
  static constexpr const char* kName = "LeagueNoticeController";
  LeagueNoticeController() : EasyBaseController(kName, {.path = "League/Prefab_LeagueNotice"}, MoudleType::window) {}
};

class LeagueNoticeView : public EasyBaseView<LeagueNoticeController> {
 public:
  Ptr<League> league;
  bool editMode = false;
  void InitView() override;
  void OnClickEdit();
  void OnClickConfirm();
  void OnClickCancel();

 private:
  void ShowText(const std::string& text);
  void SetEditing(bool on);
  void AskDiscard();
  Outlet<TextInput> sloganInput{*this, "sloganInput"};
  Outlet<Label> noticeText{*this, "noticeText"}, editButtonText{*this, "editButtonText"};
  Outlet<Button> canelBtn{*this, "canelBtn"}, confirmBtn{*this, "confirmBtn"}, editBtn{*this, "editBtn"};
};

class UpgradeLeagueController : public EasyBaseController<UpgradeLeagueLevelView>, public LeagueRefreshed {
 public:
  static constexpr const char* kName = "UpgradeLeagueController";
  UpgradeLeagueController()
      : EasyBaseController(kName, {.path = "League/Prefab_UpgradeLeagueLevel"}, MoudleType::window) {}
};

class UpgradeLeagueLevelView : public EasyBaseView<UpgradeLeagueController> {
 public:
  int32_t diamod = 10;
  int32_t baseExp = 0, baseGold = 0, baseContribution = 0;
  void InitView() override;
  void OnClickDonate();

 private:
  void Update() override;
  void ShowAmounts();
  void Hold(Button& b, int32_t step);
  LeagueTextRules::Stepper stepper_;
  Outlet<Label> diamondLabel{*this, "diamondLabel"}, expLabel{*this, "expLabel"}, goldLabel{*this, "goldLabel"},
      contributionLabel{*this, "contributionLabel"};
  Outlet<Button> addTenBtn{*this, "addTenBtn"}, addHundredBtn{*this, "addHundredBtn"}, add1KBtn{*this, "add1KBtn"},
      minusTenBtn{*this, "minusTenBtn"}, donateBtn{*this, "donateBtn"}, closeBtn{*this, "upgradeClose"};
};
