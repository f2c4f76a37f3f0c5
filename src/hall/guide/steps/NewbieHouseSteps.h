// The guide's doll house lessons: the home's gestures, a first decoration, a visit to the guide's own house and
// the collection sets (big step 10), the way back to the house from the hall (big step 11), and a first furniture
// upgrade with cards (big step 14). Each big step's scripts live in a file of their own.
#pragma once
#include "hall/guide/NewbieBigStep.h"

class MainDollHouseView;
class UpgradeFurnitureView;

class NewbieStep10 : public NewbieBigStep {
 public:
  NewbieStep10();
  // The item whose info the lesson ends on: a rug that a new house already has.
  static constexpr int32_t kLessonFurniture = 9050;
};

class NewbieStep11 : public NewbieBigStep {
 public:
  NewbieStep11();
};

class NewbieStep14 : public NewbieBigStep {
 public:
  NewbieStep14();
  static constexpr const char* kLessonKind = "sofa";
};

namespace NewbieHouseSteps {
// The home that registered itself with the overlay, or the shown one.
MainDollHouseView* Home();
// The three gesture switches of the home at once.
void AllGestures(bool allowed);
// From the hall: the overlay closes and the doll house opens, with no gesture allowed until its lesson says so.
void HouseFromHall();
// The registered furniture upgrade screen, or the shown one.
UpgradeFurnitureView* Upgrade();
}  // namespace NewbieHouseSteps
