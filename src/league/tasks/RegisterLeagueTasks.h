// The league's task screen, member list, diplomacy and dungeon list, and the keys they lead on by.
#pragma once

void RegisterLeagueTasks();
