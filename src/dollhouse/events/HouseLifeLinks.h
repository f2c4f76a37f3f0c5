// Joins the house events and the money tree to the home screen, the shop's buy pop-up and the scene's taps.
#pragma once

void RegisterHouseLife();
