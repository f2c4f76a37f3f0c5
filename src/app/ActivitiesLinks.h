// Joins the activities to the built screens that offer advert rewards: the message box's sweep offer, the battle
// end screens, the reward pop-up's ticket count, the gate screen's sweep and star box.
#pragma once

void LinkActivities();
