// The guide's step catalogue: one script object a big step, each holding the scripts of its rows by name. A
// script says what the tap on its row does; the rows' texts, fingers and timing are data of the step table.
//
// Words the scripts share: "Close" closes the overlay, which waits for the next screen's guide hook; "campaign"
// opens the campaign from the hall; "reveal back" is the back action of the registered reveal screen.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "hall/guide/NewbieBigStep.h"

class GateSlectView;
class RoleView;
class RoleShowView;
class NewbieGuideView;

namespace NewbieSteps {
// The script object of big step k (0 to 36).
std::unique_ptr<NewbieBigStep> Make(int32_t bigStep);

// Helpers of the scripts.
// The live overlay, or none.
NewbieGuideView* Overlay();
void Close();
// The engine's time scale back at 1.
void NormalTime();
// The registered reveal screen's back action, when it is up.
void RevealBack();
// Leaves for the hall's scene: the hall behind the landing loading screen, its icons sliding in when it is up.
void ToHallWithLoading(float subStart);
// The campaign from the hall: the loading mask, then the season screen.
void Campaign();
// The registered gate screen, or none; selecting a gate shows its details with the fight button.
GateSlectView* Gate();
void SelectGate(int32_t gateId);
// The gate screen's static instance as the overlay's gate screen, for steps that reach it from the hall.
void RegisterGate();
// The registered gate screen's fight; its hero button.
void Fight();
void GateHeroes();
// The shared team level-up pop-up closes when it shows; the registered victory screen continues.
void LevelUpClose();
void VictoryContinue();
// A cell of the registered hero list: the hero detail opens.
void TouchHero(int index);
// The registered hero detail's back action, and the hero list's.
void HeroDetailBack();
void HeroListBack();
// The registered hero detail and hero list, or none.
RoleShowView* HeroDetail();
RoleView* HeroList();
// The hero detail's tabs and upgrades, when it is up.
void EquipmentTab();
void SkillTab();
void UpgradeFirstSkill();
// The friend-help chooser's first helper fights beside the team; then the overlay closes.
void HelperFight();
// The overlay closes and the battle waiting for the guide begins.
void CloseAndBattle();
// The registered gate screen fights, and the overlay closes.
void FightAndClose();
// The registered victory screen closes.
void VictoryClose();
// The current screen's way back to the hall.
void BackHome();
// The hall's scene again, with the hall shown once it loads.
void ToHall();
}  // namespace NewbieSteps

class NewbieStep1 : public NewbieBigStep {
 public:
  NewbieStep1();
};

class NewbieStep2 : public NewbieBigStep {
 public:
  NewbieStep2();
};

class NewbieStep3 : public NewbieBigStep {
 public:
  NewbieStep3();
};

class NewbieStep4 : public NewbieBigStep {
 public:
  NewbieStep4();
};

class NewbieStep5 : public NewbieBigStep {
 public:
  NewbieStep5();
};

class NewbieStep6 : public NewbieBigStep {
 public:
  NewbieStep6();
};

class NewbieStep7 : public NewbieBigStep {
 public:
  NewbieStep7();
};

class NewbieStep8 : public NewbieBigStep {
 public:
  NewbieStep8();
};

class NewbieStep9 : public NewbieBigStep {
 public:
  NewbieStep9();
};

class NewbieStep13 : public NewbieBigStep {
 public:
  NewbieStep13();
};

class NewbieStep15 : public NewbieBigStep {
 public:
  NewbieStep15();
};

class NewbieStep16 : public NewbieBigStep {
 public:
  NewbieStep16();
};

class NewbieStep17 : public NewbieBigStep {
 public:
  NewbieStep17();
};

class NewbieStep18 : public NewbieBigStep {
 public:
  NewbieStep18();
};

class NewbieStep19 : public NewbieBigStep {
 public:
  NewbieStep19();
};

class NewbieStep20 : public NewbieBigStep {
 public:
  NewbieStep20();
};

class NewbieStep21 : public NewbieBigStep {
 public:
  NewbieStep21();
};

class NewbieStep22 : public NewbieBigStep {
 public:
  NewbieStep22();
};

class ChallengeItem;
class NewbieStep23 : public NewbieBigStep {
 public:
  NewbieStep23();
  // The first cell of the registered challenge hub whose challenge has this module name ("Gold", "Exp", "Pk").
  static ChallengeItem* GetChallengeItem(const std::string& name);
};

class NewbieStep24 : public NewbieBigStep {
 public:
  NewbieStep24();
};

class NewbieStep25 : public NewbieBigStep {
 public:
  NewbieStep25();
};

class NewbieStep26 : public NewbieBigStep {
 public:
  NewbieStep26();
};

class NewbieStep27 : public NewbieBigStep {
 public:
  NewbieStep27();
};

class NewbieStep28 : public NewbieBigStep {
 public:
  NewbieStep28();
};

class NewbieStep31 : public NewbieBigStep {
 public:
  NewbieStep31();
};

class NewbieStep34 : public NewbieBigStep {
 public:
  NewbieStep34();
};

class NewbieStep35 : public NewbieBigStep {
 public:
  NewbieStep35();
};

class NewbieStep36 : public NewbieBigStep {
 public:
  NewbieStep36();
};

// Big steps whose rows have no scripts: a tap on one of them only moves the guide on.
class NewbieStep12 : public NewbieBigStep {};
class NewbieStep29 : public NewbieBigStep {};
class NewbieStep30 : public NewbieBigStep {};
class NewbieStep32 : public NewbieBigStep {};
class NewbieStep33 : public NewbieBigStep {};
