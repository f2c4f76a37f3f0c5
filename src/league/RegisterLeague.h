// The league's screens, its navigation keys and what it forgets at logout.
#pragma once

void RegisterLeague();
