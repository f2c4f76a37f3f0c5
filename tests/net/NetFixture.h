// The network tests' fixture: a stand-in game server on loopback, a recording double of the screens, the listener
// on a node, and frames on virtual time (the sockets stay real).
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "GameServer.h"
#include "engine/base/Fault.h"
#include "engine/host/HostLoop.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "net/NetWorkDictionary.h"
#include "net/RemoteContext.h"
#include "net/ServerListenerView.h"
#include "net/WebSocketFakeRoom.h"

// Calls of every recorded kind go into one log in the order they come, so a test can compare order
// across kinds as well as counts. Dialogs are also kept whole, because tests press their buttons
// by calling onOk on the stored copy.
struct RecordingScreens : NetScreens {
  std::vector<std::string> log;
  std::vector<NetDialog> dialogs;
  bool showCharge = true;
  // Optional: while it is unset, ItemName answers with an empty string, since calling an empty
  // std::function would throw.
  std::function<std::string(int32_t)> itemName;

  void Mask(int) override { log.push_back("mask"); }
  void ShowLoading(int) override { log.push_back("loading"); }
  // The level is joined on without a separator, so level 3 logs "unmask3". Mask and ShowLoading
  // leave their level out of the log.
  void CloseLoading(int level) override { log.push_back("unmask" + std::to_string(level)); }
  void Dialog(const NetDialog& d) override {
    dialogs.push_back(d);
    log.push_back("dialog:" + d.text);
  }
  void Toast(const std::string& t) override { log.push_back("toast:" + t); }
  void BackMainMenu() override { log.push_back("first screen"); }
  void Open(std::string_view key) override { log.push_back("open:" + std::string(key)); }
  bool ShowCharge() const override { return showCharge; }
  std::string ItemName(int32_t id) const override { return itemName ? itemName(id) : std::string(); }

  // Compares the whole line, so a toast text with a closing "！" and the same text without it are
  // two different entries.
  bool Saw(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
  int Count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }
};

// A screen that owns callbacks.
struct TestScreen : Component {
  std::vector<std::string> got;
  void OnSold(bool ok) { got.push_back(ok ? "sold" : "not sold"); }
};
// A screen on a node of its own, named `name`.
inline TestScreen& NewScreen(const char* name) { return Node::Create(name)->AddComponent<TestScreen>(); }

class NetFixture : public testing::Test {
 protected:
  GameServer server;
  RecordingScreens screens;
  Ref<Node> session;

  // The global state is put back first, then the session node is made in the fresh world. The
  // default route comes last and points at the port of this test's own server.
  void SetUp() override {
    World::Reset();
    HostLoop::Attach(World::Get());
    Faults::Reset();
    NetScreens::Install(&screens);
    ServerListenerView::ResetAll();
    ServerListenerView::S().enabled = true;
    session = Node::Create("Session");
    session->AddComponent<ServerListenerView>();
    NetContexts::InstallDefaults();
    WebSocketFakeRoom::Settings() = GameServerSettings{"_ABC_", "_ABCDEFGH_", "", "127.0.0.1:1"};
    WebSocketFakeRoom::Identity() = GameIdentity{1001, "s1"};
    Route::ReloadDefault(server.Address());
  }
  void TearDown() override {
    Route::Game()->Disconnect();
    NetWorkDictionary::AbandonAll();
    NetWorkDictionary::Get().ClearPushes();
    NetScreens::Install(nullptr);
    // A test that provokes a fault on purpose must call Faults::Reset before it ends, or it fails
    // here. EXPECT rather than ASSERT lets the world still be reset afterwards.
    EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
    World::Reset();
  }

  // One frame of `dt` virtual seconds.
  void Frame(double dt = 0.05) {
    World::Get().Tick(dt);
    HostLoop::WaitForWork(0.001);
  }
  // Frames until `done`, within `realSeconds` of real time.
  bool RunUntil(const std::function<bool()>& done, double realSeconds = 5, double dt = 0.05) {
    // The limit is in real time because the sockets are real, while `dt` sets how fast virtual
    // time runs meanwhile. The condition is tested before the first frame, so one that already
    // holds costs no frame.
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(realSeconds * 1000));
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Frame(dt);
    }
    return true;
  }
  // Virtual seconds of frames.
  void Advance(double seconds, double dt = 0.1) {
    // The small margin absorbs rounding: ten steps of 0.1 add up to just under 1, and without it
    // Advance(1) would run an eleventh frame.
    for (double t = 0; t < seconds - 1e-9; t += dt) Frame(dt);
  }
  void Connect() {
    bool up = false;
    Route::Game()->AfterConnectionReg = [&up](bool ok) { up = ok; };
    ASSERT_TRUE(Route::Game()->StartConnection());
    ASSERT_TRUE(RunUntil([&] { return up; }));
    // The callback writes to a local of this function, so the connected route must not keep it
    // after the return.
    Route::Game()->AfterConnectionReg = nullptr;
  }
  size_t RequestCount() const { return server.Requests().size(); }
  // The server takes every call and answers none.
  void SilentServer() {
    // An empty answer list makes the server ignore the request, which leaves the call waiting on
    // the client's side.
    server.SetHandler([](const GameRequest&) { return std::vector<std::vector<uint8_t>>{}; });
  }
};
