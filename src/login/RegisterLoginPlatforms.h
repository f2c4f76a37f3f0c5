// Plugs the login road's platform half into the app: the channel and Apple strategies with their bridge, the
// local stand-ins for the channel SDK and the hosts, and the screens and pop-ups of notices, consent, real-name
// verification, role creation, the opening movie and the recharge prompt.
#pragma once

void RegisterLoginPlatforms();
