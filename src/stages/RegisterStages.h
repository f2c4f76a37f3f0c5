// Plugs the stage campaigns into the client: their screens and cells, and the navigator's roads into them (the
// hall's campaign button and the jump onto a gate).
#pragma once

void RegisterStages();
