// The hero growth tabs' roads to the hall, the channel's payment and the guide, and the line-up editors' road to
// the bonds pop-up.
#pragma once

void ConnectGrowthTabs();
