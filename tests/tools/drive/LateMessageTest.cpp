// A frame never runs past a message that the sandbox wrote and the client has not read yet, however long ago an
// earlier message was late. Holding the client's network thread keeps a push unread in its socket.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "app/DriveHooks.h"
#include "drive/Drive.h"
#include "engine/host/HostInternal.h"
#include "engine/host/WebSocket.h"
#include "sandbox/AccountForms.h"
#include "sandbox/Defaults.h"

namespace {

class LateMessageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DriveOptions o;
    o.out = &log;
    o.outFolder = (std::filesystem::temp_directory_path() / "mb-drive-late-test").string();
    drive = std::make_unique<Drive>(o);
  }
  void TearDown() override {
    socket.reset();
    drive.reset();
    DriveHooks::Get() = {};
  }

  // A signed game socket of the starter account, counting what it receives.
  void OpenSocket() {
    auto* account = drive->sandbox().accounts().Find("starter1");
    ASSERT_NE(account, nullptr);
    std::string id = std::to_string(account->id), time = "1798000000";
    SandboxKeys keys = SandboxKeys::Load(SandboxDefaults::KeysFile());
    std::string sign = AccountForms::SocketSign(keys, id, "s1", time);
    socket = WebSocket::Open("ws://" + drive->sandbox().GameAddress() + "/game/" + id + "/s1/" + time + "/" + sign);
    socket->OnMessage([this](std::string_view, bool) { ++received; });
    Line("wait 0.5");
    ASSERT_TRUE(socket->IsOpen()) << log.str();
  }

  void Line(const std::string& line) {
    std::string why;
    ASSERT_TRUE(drive->Line(line, why)) << line << ": " << why << "\n" << log.str();
  }

  // Pushes one message while the client's network thread is held for `seconds`, then runs one frame: the
  // frame must wait until the client has read the push, so that the push is delivered in it.
  void PushWhileTheClientIsHeld(double seconds) {
    std::atomic<bool> held{false};
    HostInternal::RunOnNetThread([&held, seconds] {
      held = true;
      std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    });
    while (!held) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const int before = received;
    Line("server push pushNewMail [1]");
    Line("wait 0.016");
    EXPECT_EQ(received, before + 1) << "a frame ran before the client had read the push";
  }

  std::ostringstream log;
  std::unique_ptr<Drive> drive;
  Ptr<WebSocket> socket;
  int received = 0;
};

TEST_F(LateMessageTest, EachLateMessageIsWaitedForOnItsOwn) {
  OpenSocket();
  if (HasFatalFailure()) return;
  PushWhileTheClientIsHeld(0.3);
  // Longer than a late message may take before it counts as lost, so that a wait still counted from the first
  // late message would have run out before the second one is written.
  std::this_thread::sleep_for(std::chrono::milliseconds(3500));
  PushWhileTheClientIsHeld(0.5);
  PushWhileTheClientIsHeld(0.5);
}

}  // namespace
