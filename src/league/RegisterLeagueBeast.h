// The league beast's screens and tab modules, its navigation keys and what it forgets at logout.
#pragma once

void RegisterLeagueBeast();
