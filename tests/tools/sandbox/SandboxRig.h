// A sandbox on a free loopback port with the real client's HTTP and WebSocket, pumped together on the test's
// thread, and a small game-socket client that sends declared calls and reads their replies.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "api/RemoteCodec.h"
#include "api/ReqLogin.h"
#include "engine/host/HostLoop.h"
#include "engine/host/Http.h"
#include "engine/host/WebSocket.h"
#include "net/codec/Packet.h"
#include "sandbox/AccountForms.h"
#include "sandbox/Defaults.h"
#include "sandbox/Sandbox.h"

inline SandboxKeys TestKeys() { return {"q", "abc123", "_ABC_", "_ABCDEFGH_", "chword", "hostword"}; }

// The rigs' clock, in seconds: a test that moves it on puts it back when it ends.
inline int64_t& RigNow() {
  static int64_t now = 1798000000;
  return now;
}

struct SandboxRig {
  Sandbox sandbox;

  explicit SandboxRig(std::string data = {}, int32_t version = 2510, std::string content = {})
      : sandbox(Options(std::move(data), version, std::move(content))) {}

  // Serves `content` (the build's own content folder when empty).
  static SandboxOptions Options(std::string data, int32_t version, std::string content = {}) {
    SandboxOptions o;
    o.dataFolder = std::move(data);
    o.contentFolder = content.empty() ? SandboxDefaults::ContentFolder() : std::move(content);
    o.keys = TestKeys();
    o.version = version;
    o.clock = [] { return RigNow(); };
    return o;
  }

  bool PumpUntil(const std::function<bool()>& done, double seconds = 5) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      sandbox.Poll();
      HostLoop::Pump();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return false;
  }

  // Posts a form to the account server and gives the parsed reply (null for a transport error).
  nlohmann::json Post(const HttpFields& fields, const std::string& path = "account.do") {
    auto req = HttpRequest::PostForm(sandbox.AccountUrl() + path, fields);
    PumpUntil([&] { return req->IsDone(); });
    if (!req->Succeeded()) return nullptr;
    return nlohmann::json::parse(req->Body(), nullptr, false);
  }
  HttpFields Signed(const std::string& method, const std::string& name, const std::string& password) {
    HttpFields f = {{"method", method},         {"username", name},   {"password", password},
                    {"publishChannel", "0000"}, {"imei", "device-7"}, {"terminal", "linux"}};
    f.push_back({"clientSign", AccountForms::FormSign(TestKeys(), name, password, "device-7", "linux", "0000")});
    return f;
  }
  nlohmann::json Login(const std::string& name, const std::string& password) {
    return Post(Signed("fullLogin", name, password));
  }
};

// The client side of one game socket.
struct GameClient {
  SandboxRig& rig;
  Ptr<WebSocket> ws;
  bool opened = false, closed = false;
  std::vector<std::vector<uint8_t>> received;
  int32_t nextId = 1;

  GameClient(SandboxRig& r, int64_t accountId, bool goodSign = true) : rig(r) {
    std::string time = "1798000000", server = "s1", id = std::to_string(accountId);
    std::string sign = AccountForms::SocketSign(TestKeys(), id, server, time);
    if (!goodSign) sign[0] = sign[0] == '0' ? '1' : '0';
    ws = WebSocket::Open("ws://" + rig.sandbox.GameAddress() + "/game/" + id + "/" + server + "/" + time + "/" + sign);
    ws->OnOpen([this] { opened = true; });
    ws->OnClose([this](bool) { closed = true; });
    ws->OnMessage([this](std::string_view b, bool) { received.emplace_back(b.begin(), b.end()); });
    rig.PumpUntil([this] { return opened || closed; });
  }

  struct Answer {
    bool ok = false;
    std::vector<Ptr<PushContent>> pushes;
    std::optional<ReceiveMsg> rest;  // the reply values or the failure record
    int32_t FailureCode() {
      if (!rest || !rest->ReceiveBool()) return -1;
      return rest->ReceiveInt();
    }
    std::vector<std::string> PushNames() const {
      std::vector<std::string> names;
      for (const auto& p : pushes) names.push_back(p->name);
      return names;
    }
  };

  // Sends a raw call and waits for its reply; nothing when none comes within `seconds`.
  std::optional<Answer> CallRaw(std::string_view name, Message& args, double seconds = 3) {
    Message m;
    Packet::BeginRequest(m, nextId++, name);
    auto argBytes = args.FormatLocal();
    auto head = m.FormatLocal();
    head.insert(head.end(), argBytes.begin(), argBytes.end());
    int32_t total = static_cast<int32_t>(head.size() + 4);
    std::string packet(reinterpret_cast<const char*>(&total), 4);
    packet.append(head.begin(), head.end());
    size_t before = received.size();
    ws->Send(packet);
    if (!rig.PumpUntil([&] { return received.size() > before; }, seconds)) return std::nullopt;
    Answer a;
    a.rest = Packet::Open(received[before]);  // the reply; pushes of their own may follow it
    a.rest->version = rig.sandbox.options().version;
    if (a.rest->ReceiveInt() != Packet::kReply) return std::nullopt;
    auto header = Packet::ReadReplyHeader(*a.rest);
    a.ok = header.ok;
    a.pushes = header.pushes;
    return a;
  }
  template <class D>
  std::optional<Answer> Call(const D&, const typename D::Arguments& args, double seconds = 3) {
    Message m;
    m.version = rig.sandbox.options().version;
    RemoteCodec::WriteArguments<D>(m, args);
    return CallRaw(D::kName, m, seconds);
  }
  template <class D>
  typename D::Results Results(const D&, Answer& a) {
    return RemoteCodec::ReadResults<D>(*a.rest);
  }
};

// A built-in account logged in and entered on the game socket, with its stored account at hand for what a case
// sets up or checks.
struct EnteredPlayer {
  SandboxRig rig;
  std::optional<GameClient> c;
  SandboxAccount* account = nullptr;

  explicit EnteredPlayer(const std::string& name, const std::string& password = "sandbox1") {
    nlohmann::json login = rig.Login(name, password);
    const int64_t id = std::stoll(login.at("id").get<std::string>());
    c.emplace(rig, id);
    auto entry = c->Call(ReqLogin::kFastEnterGame, {1, "s1", id, login["token"], name, "0000", "d", "linux", "x"});
    EXPECT_TRUE(entry && entry->ok);
    account = rig.sandbox.accounts().Find(name);
  }
};
