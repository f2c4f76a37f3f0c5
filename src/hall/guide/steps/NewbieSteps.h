// The guide's step catalogue: one script object a big step, each holding the scripts of its rows by name. A
// script says what the tap on its row does; the rows' texts, fingers and timing are data of the step table.
//
// Words the scripts share: "Close" closes the overlay, which waits for the next screen's guide hook; "campaign"
// opens the campaign from the hall; "reveal back" is the back action of the registered reveal screen.
#pragma once
#include <cstdint>
#include <memory>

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
