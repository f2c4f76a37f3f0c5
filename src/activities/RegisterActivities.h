// Plugs the activities into the client: the advert road's state on the bridge, the activity center and its
// panels, the packages and their tips screen.
#pragma once

void RegisterActivities();
