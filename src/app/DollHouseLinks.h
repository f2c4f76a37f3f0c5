// The doll house's links that only the application makes: the scripted player's road into another player's house.
#pragma once

void LinkDollHouse();
