// What the login screens ask of the build's login strategy (`Global::loginStrategy`): to take over the login panel
// when the screen opens, and to report a finished account login. A strategy that logs the player in by itself
// derives from `ScreenLoginStrategy` too; the plain strategy does not, and leaves the panel to the player.
#pragma once
#include "engine/scene/Node.h"

class ScreenLoginStrategy {
 public:
  virtual ~ScreenLoginStrategy() = default;
  // The login screen has opened; a strategy with its own login hides the panel and starts it.
  virtual void Login(Ref<Node> panelLogin) = 0;
  // An account login has been accepted (the analytics event of the builds that send one).
  virtual void csjLogin() {}
};

namespace LoginStrategyCalls {
void Login(Ref<Node> panelLogin);
void csjLogin();
}  // namespace LoginStrategyCalls
