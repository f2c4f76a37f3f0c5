// The league's own hall: the management screen and its tabs, the text and donation windows, the mall and the count
// dialog that the mall and the beast buy and inject through.
#pragma once

void RegisterLeagueManage();
