/*
 * Opens WebSocket clients against a loopback server in the same process and checks the exact order
 * of what they report. A Recorder owns one socket and turns its callbacks into strings, and a test
 * pumps the loop until enough strings or the close have arrived, then compares the whole list.
 * Sending and receiving advance while the test pumps, so a wait has to come between an action and
 * the check of its result. The HostLoop counts and the extra CA file are shared by the whole
 * process, so a test that leaves work running or a CA file set would disturb the next one.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/host/HostLoop.h"
#include "engine/host/Loopback.h"
#include "engine/host/Tls.h"
#include "engine/host/WebSocket.h"

using Loopback::Server;

namespace {

// Records the events of one socket in order: "open", "msg:<bytes>", "text:<bytes>", "error:<text>", "close:clean".
struct Recorder {
  std::vector<std::string> events;
  bool closed = false;
  Ptr<WebSocket> ws;

  // The handlers capture this, so a Recorder has to stay where it was built while its socket can
  // still report. They are attached after Open has returned; even an address refused for its
  // scheme is expected to report its error to them.
  explicit Recorder(std::string url, WebSocketOptions options = {}) {
    ws = WebSocket::Open(std::move(url), options);
    ws->OnOpen([this] { events.push_back("open"); });
    ws->OnMessage(
        [this](std::string_view b, bool binary) { events.push_back((binary ? "msg:" : "text:") + std::string(b)); });
    ws->OnError([this](const std::string& e) { events.push_back("error:" + e); });
    ws->OnClose([this](bool clean) {
      events.push_back(clean ? "close:clean" : "close:unclean");
      closed = true;
    });
  }
  // Errors and closes count as events too, so a failed opening also satisfies WaitFor(1). The
  // comparison of the list afterwards is what tells the two apart.
  bool WaitFor(size_t count, double seconds = 5) {
    return Loopback::PumpUntil([&] { return events.size() >= count; }, seconds);
  }
  bool WaitClosed(double seconds = 5) {
    return Loopback::PumpUntil([&] { return closed; }, seconds);
  }
};

const std::string kRefused = std::string("error:") + WebSocket::kUnableToConnect;
const std::string kCut = std::string("error:") + WebSocket::kUncleanClose;

}  // namespace

TEST(WebSocket, BinaryMessagesBothWaysAndACleanClose) {
  Server server(Server::Kind::WebSocket);
  Recorder r(server.Url("/echo"));
  EXPECT_FALSE(r.ws->Send("early"));  // not open yet
  // The opening counts as one pending connect until the open event, and is back to 0 below.
  EXPECT_EQ(HostLoop::Counts().connects, 1);
  ASSERT_TRUE(r.WaitFor(1));
  EXPECT_TRUE(r.ws->IsOpen());
  EXPECT_EQ(HostLoop::Counts().connects, 0);
  // The length is given because the bytes start with a zero, at which a plain C string would end.
  // 0xff is never valid in UTF-8, so the echo has to come back as binary and untouched.
  std::string bytes("\0\1\2\xff", 4);
  EXPECT_TRUE(r.ws->Send(bytes));
  EXPECT_TRUE(r.ws->Send("second"));
  // A lower bound, so that the check does not depend on how far the two sends have got.
  EXPECT_GE(HostLoop::Counts().messages, 1);
  // Three events are the open and two echoes. Closing before they are in could lose an echo.
  ASSERT_TRUE(r.WaitFor(3));
  r.ws->Close();
  ASSERT_TRUE(r.WaitClosed());
  EXPECT_EQ(r.events, (std::vector<std::string>{"open", "msg:" + bytes, "msg:second", "close:clean"}));
  EXPECT_EQ(r.ws->GetState(), WebSocket::State::Closed);
  EXPECT_FALSE(r.ws->Send("after"));
  EXPECT_EQ(HostLoop::Counts().Total(), 0);
}

// Each socket's traffic, by its local port, for a peer in the same process to hold against its own counts.
TEST(WebSocket, EachSocketCountsWhatItWroteAndReadUntilItEnds) {
  Server server(Server::Kind::WebSocket);
  // Sockets() also lists ended sockets for a while, possibly those of earlier tests, so they are
  // filtered out before counting.
  auto live = [] {
    std::vector<HostLoop::SocketTraffic> open;
    for (const auto& t : HostLoop::Sockets())
      if (!t.ended) open.push_back(t);
    return open;
  };
  Recorder r(server.Url("/echo"));
  ASSERT_TRUE(r.WaitFor(1));
  ASSERT_EQ(live().size(), 1u);
  const int port = live()[0].localPort;
  EXPECT_GT(port, 0);
  // The port is the client's own end of the connection, not the one it connected to.
  EXPECT_NE(port, server.Port());
  ASSERT_TRUE(r.ws->Send("one"));
  ASSERT_TRUE(r.ws->Send("two"));
  ASSERT_TRUE(r.WaitFor(3));
  // A message is counted as read just after it is handed on for delivery, so the count may trail the events.
  ASSERT_TRUE(Loopback::PumpUntil([&] { return live().size() == 1 && live()[0].read == 2; }, 5));
  EXPECT_EQ(live()[0].written, 2u);
  r.ws->Close();
  ASSERT_TRUE(r.WaitClosed());
  EXPECT_TRUE(live().empty());
  bool kept = false;
  // Looks through the ended entries as well, matching by port, since the live list no longer holds
  // this socket.
  for (const auto& t : HostLoop::Sockets()) kept = kept || (t.localPort == port && t.ended && t.read == 2);
  EXPECT_TRUE(kept) << "an ended socket's counts stay for a while";
}

TEST(WebSocket, FailedOpeningsReportUnableToConnect) {
  Server silent(Server::Kind::Silent);
  Server http(Server::Kind::Http);  // answers the upgrade with a plain 404
  http.http = [](const Loopback::Request&) { return Loopback::Reply{404, "no"}; };
  WebSocketOptions quick;
  // The silent server never answers, so that case lasts as long as this timeout.
  quick.openTimeoutSeconds = 0.3;
  // Four ways to fail: nobody listening, no answer to the upgrade, a 404 answer, and a scheme that
  // is not a WebSocket one. The caller sees the same two events for each, and the particular cause
  // is left to ErrorDetail.
  for (std::string url :
       {"ws://127.0.0.1:" + std::to_string(Loopback::ClosedPort()) + "/game", silent.Url("/game"),
        "ws://127.0.0.1:" + std::to_string(http.Port()) + "/game", std::string("http://127.0.0.1/")}) {
    Recorder r(url, quick);
    ASSERT_TRUE(r.WaitClosed()) << url;
    EXPECT_EQ(r.events, (std::vector<std::string>{kRefused, "close:unclean"})) << url;
    EXPECT_FALSE(r.ws->ErrorDetail().empty()) << url;
  }
  EXPECT_EQ(HostLoop::Counts().Total(), 0);
}

// The opening's time covers reaching the server, TLS and the upgrade together: a slow handshake leaves the
// upgrade only what is left of it.
TEST(WebSocket, TheOpenTimeoutCoversTlsAndTheUpgradeTogether) {
  Server stalling(Server::Kind::Silent, &Loopback::LocalCert());  // TLS after a wait, then no upgrade answer
  stalling.handshakeDelaySeconds = 1.0;
  // The certificate has to be accepted, or the opening would fail at the handshake and never reach
  // the wait for the upgrade.
  Tls::SetExtraCaFile(Loopback::LocalCert().certFile);
  WebSocketOptions options;
  // The handshake uses up 1.0 s, which leaves about 0.2 s for the upgrade, so the socket should
  // give up near 1.2 s.
  options.openTimeoutSeconds = 1.2;
  auto start = std::chrono::steady_clock::now();
  Recorder r("wss://127.0.0.1:" + std::to_string(stalling.Port()) + "/game", options);
  ASSERT_TRUE(r.WaitClosed());
  double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  Tls::SetExtraCaFile("");
  EXPECT_EQ(r.events, (std::vector<std::string>{kRefused, "close:unclean"}));
  // Separate deadlines would take at least 2.2 s; the margin leaves room for a loaded machine.
  EXPECT_LT(took, 2.0);
  // The lower bound shows that the deadline ended the opening, not an early failure.
  EXPECT_GT(took, 1.1);
}

TEST(WebSocket, ACutConnectionAndAServerCloseAreTold) {
  Server server(Server::Kind::WebSocket);
  // The echo is delivered before the cut is reported, so data that arrived ahead of the loss is
  // not dropped.
  Recorder cut(server.Url("/cut"));
  ASSERT_TRUE(cut.WaitFor(1));
  cut.ws->Send("x");
  ASSERT_TRUE(cut.WaitClosed());
  EXPECT_EQ(cut.events, (std::vector<std::string>{"open", "msg:x", kCut, "close:unclean"}));

  Recorder closed(server.Url("/close"));
  ASSERT_TRUE(closed.WaitFor(1));
  // The server answers this with a close, not an echo, and a close from its side is clean and
  // brings no error.
  closed.ws->Send("bye");
  ASSERT_TRUE(closed.WaitClosed());
  EXPECT_EQ(closed.events, (std::vector<std::string>{"open", "close:clean"}));
}

TEST(WebSocket, AnOversizedMessageEndsTheConnection) {
  Server server(Server::Kind::WebSocket);
  WebSocketOptions small;
  small.maxMessageBytes = 1024;
  // The server sends its large message unasked: the test sends nothing on either socket.
  Recorder r(server.Url("/big"), small);
  ASSERT_TRUE(r.WaitClosed());
  EXPECT_EQ(r.events, (std::vector<std::string>{"open", "error:message too large", "close:unclean"}));

  Recorder roomy(server.Url("/big"));
  ASSERT_TRUE(roomy.WaitFor(2));
  // The event is the 4 characters of "msg:" and a 64 KiB payload, 4 + 65536 = 65540, which the
  // default limit lets through.
  EXPECT_EQ(roomy.events.at(1).size(), 4 + (64u << 10));
}

TEST(WebSocket, CertificatesAndHostNamesAreVerified) {
  Server local(Server::Kind::WebSocket, &Loopback::LocalCert());
  Server elsewhere(Server::Kind::WebSocket, &Loopback::ElsewhereCert());

  Tls::SetExtraCaFile("");
  Recorder untrusted(local.Url("/echo"));
  ASSERT_TRUE(untrusted.WaitClosed());
  // The error comes first in the list, so a refused certificate never shows as an open socket.
  EXPECT_EQ(untrusted.events.at(0), kRefused);
  EXPECT_NE(untrusted.ws->ErrorDetail().find("certificate"), std::string::npos) << untrusted.ws->ErrorDetail();

  Tls::SetExtraCaFile(Loopback::LocalCert().certFile);
  Recorder trusted(local.Url("/echo"));
  ASSERT_TRUE(trusted.WaitFor(1));
  trusted.ws->Send("over tls");
  ASSERT_TRUE(trusted.WaitFor(2));
  EXPECT_EQ(trusted.events, (std::vector<std::string>{"open", "msg:over tls"}));
  Recorder cut(local.Url("/cut"));  // the TLS stream ends without its close notice or a close frame
  ASSERT_TRUE(cut.WaitFor(1));
  cut.ws->Send("x");
  ASSERT_TRUE(cut.WaitClosed());
  EXPECT_EQ(cut.events, (std::vector<std::string>{"open", "msg:x", kCut, "close:unclean"}));

  // This server's certificate is now accepted as an authority, so the refusal that follows comes
  // from the host name, not from missing trust.
  Tls::SetExtraCaFile(Loopback::ElsewhereCert().certFile);
  Recorder wrongName(elsewhere.Url("/echo"));
  ASSERT_TRUE(wrongName.WaitClosed());
  EXPECT_EQ(wrongName.events.at(0), kRefused);
  Tls::SetExtraCaFile("");
}

TEST(WebSocket, ReleasingAnOpenSocketClosesIt) {
  Server server(Server::Kind::WebSocket);
  {
    // The Recorder holds the socket's Ptr, and leaving this scope releases it without a call to
    // Close.
    Recorder r(server.Url("/echo"));
    ASSERT_TRUE(r.WaitFor(1));
  }
  // The closing still takes turns of the loop, so the count is pumped down to zero, not read once.
  EXPECT_TRUE(Loopback::PumpUntil([] { return HostLoop::Counts().Total() == 0; }));
}
