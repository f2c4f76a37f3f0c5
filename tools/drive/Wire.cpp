#include "drive/Wire.h"

namespace Wire {

bool MessagesInFlight(const std::vector<HostLoop::SocketTraffic>& client, const std::vector<SandboxSocket>& sandbox) {
  for (const SandboxSocket& s : sandbox) {
    for (const HostLoop::SocketTraffic& c : client) {
      if (c.localPort != s.peerPort) continue;
      if (!c.ended && c.read < s.written) return true;   // a reply or push not read by the client yet
      if (s.reading && s.read < c.written) return true;  // a request not read by the sandbox yet
    }
  }
  return false;
}

}  // namespace Wire
