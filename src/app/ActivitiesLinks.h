// The activities' slots: the share of the share claims and the invitation rows, and the advert rewards that lead to
// the gate screen's sweep and star box.
#pragma once

void LinkActivities();
