// Plugs the daily tasks, achievements and the other welfare screens of this folder into the screen stack, the
// navigator and the advert road.
#pragma once

void RegisterTasks();
