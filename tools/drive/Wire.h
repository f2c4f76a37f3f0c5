// What is still on its way between the client and the sandbox over their game sockets. Each side counts the
// messages it wrote to and read from each socket; the client's local port names the same connection on both
// sides. A message is on its way while the side it was written to is still reading and has read fewer.
#pragma once
#include <vector>

#include "engine/host/HostLoop.h"
#include "sandbox/Sandbox.h"

namespace Wire {

bool MessagesInFlight(const std::vector<HostLoop::SocketTraffic>& client, const std::vector<SandboxSocket>& sandbox);

}  // namespace Wire
