// Links the stage campaigns to the guide and the battle: the guide's step and overlay, the hand-over of a started
// fight to the battle's loading, the result screens' auto-continue, and the battle's look-up of a gate's stars.
#pragma once

void LinkStages();
