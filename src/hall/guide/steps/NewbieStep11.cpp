// Big step 11: back to the doll house from the hall, as big step 10 leads there.
#include "hall/guide/steps/NewbieHouseSteps.h"

NewbieStep11::NewbieStep11() { AddScript("Step_11_0_0", NewbieHouseSteps::HouseFromHall); }
