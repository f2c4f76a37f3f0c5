// What the login screens ask of the build's login strategy (core/LoginStrategy.h): to take over the login panel
// when the screen opens, and to report a finished account login.
#pragma once
#include "engine/scene/Node.h"

namespace LoginStrategyCalls {
void Login(Ref<Node> panelLogin);
void csjLogin();
}  // namespace LoginStrategyCalls
