#include "drive/Wire.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "api/ReqLogin.h"
#include "tools/sandbox/SandboxRig.h"

namespace {

using Client = HostLoop::SocketTraffic;

TEST(Wire, AMessageIsOnItsWayWhileTheSideItWasWrittenToStillReads) {
  struct Case {
    const char* what;
    Client client;
    SandboxSocket sandbox;
    bool inFlight;
  };
  // Client: port, written, read, ended. Sandbox: port, written, read, reading.
  const Case cases[] = {
      {"even both ways", {5000, 3, 2, false}, {5000, 2, 3, true}, false},
      {"a reply not read by the client", {5000, 3, 2, false}, {5000, 3, 3, true}, true},
      {"a request not read by the sandbox", {5000, 4, 2, false}, {5000, 2, 3, true}, true},
      {"a reply to a client that has ended", {5000, 3, 2, true}, {5000, 3, 3, true}, false},
      {"a request to a sandbox socket that has ended", {5000, 4, 2, false}, {5000, 2, 3, false}, false},
      {"the client read more than was counted as written", {5000, 3, 4, false}, {5000, 3, 3, true}, false},
      {"another connection's counts", {5001, 9, 0, false}, {5000, 0, 0, true}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(Wire::MessagesInFlight({c.client}, {c.sandbox}), c.inFlight) << c.what;
  // Each connection is judged on its own: an even one does not hide one with a message on its way.
  EXPECT_TRUE(
      Wire::MessagesInFlight({{5000, 1, 1, false}, {5001, 2, 0, false}}, {{5001, 0, 1, true}, {5000, 1, 1, true}}));
}

// A request that the client has written sits in the sandbox's socket, out of the client's own counts, until the
// sandbox polls: the two sides' counts must show it then, and show nothing once the reply has been delivered.
TEST(Wire, ARequestWrittenButNotYetReadByTheSandboxIsOnItsWay) {
  SandboxRig rig;
  nlohmann::json login = rig.Login("starter1", std::string(Accounts::kBuiltinPassword));
  GameClient c(rig, std::stoll(login.at("id").get<std::string>()));
  ASSERT_TRUE(c.opened);
  auto inFlight = [&] { return Wire::MessagesInFlight(HostLoop::Sockets(), rig.sandbox.Sockets()); };
  EXPECT_FALSE(inFlight());

  Message m;
  Packet::BeginRequest(m, 1, ReqLogin::kShowServerVersion.kName);
  auto bytes = m.Format();
  ASSERT_TRUE(c.ws->Send(std::string(bytes.begin(), bytes.end())));
  // The client's thread writes it; the sandbox is not polled meanwhile.
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (HostLoop::Counts().messages > 0 && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(HostLoop::Counts().messages, 0);
  EXPECT_TRUE(inFlight());

  ASSERT_TRUE(rig.PumpUntil([&] { return !c.received.empty(); }));
  EXPECT_TRUE(rig.PumpUntil([&] { return !inFlight() && HostLoop::Counts().Total() == 0; }));

  // A socket that the sandbox cuts carries nothing more, whatever its counts say.
  rig.sandbox.DropSockets();
  ASSERT_TRUE(rig.PumpUntil([&] { return c.closed; }));
  EXPECT_FALSE(inFlight());
}

}  // namespace
