// The grade-advance and strengthen tabs, the lingxi power window and the hero reset tab, registered with the detail
// screen, the screens and the navigator.
#pragma once

void RegisterAdvance();
