// The stage campaigns' slots: the guide's step and overlay, the hand-over of a started fight to the battle's
// loading, the result screens' auto-continue and the where-to-get pop-up.
#pragma once

void LinkStages();
