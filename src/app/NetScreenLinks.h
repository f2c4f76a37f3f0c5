// What the network layer's dialogs ask of the feature screens: the goods-details pop-up closed before the charge
// screen opens, the battle's tap-to-continue prompt under the time-out dialog, auto-battle stopped when energy runs
// out.
#pragma once

void LinkNetScreens();
