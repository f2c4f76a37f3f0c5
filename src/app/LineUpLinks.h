// Fills the line-up editors' links to the hall, the guide overlay and the pet information.
#pragma once

void LinkLineUp();
