// Where the hero screens meet the hall and the pets: the hall's 3D team reloads after the roster closes and after the
// reveal saves the line-up, and the hall redraws the player's head frame and beauty title after the profile changes
// them.
#pragma once

void ConnectHeroesToHall();
