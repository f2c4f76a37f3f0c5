// The UI frame's scene with the login road's platform half registered: the strategies and their bridge, the
// local channel SDK (scripted through its fields) and the host stand-ins; sent calls are captured.
#pragma once
#include <unistd.h>
#include "../ui/UiFrameFixture.h"
#include "api/AbsRequest.h"
#include "core/Global.h"
#include "core/HostPlatforms.h"
#include "core/Strategies.h"

#include "engine/host/Device.h"
#include "engine/host/Settings.h"
#include "login/ChannelStrategy.h"
#include "login/RegisterLoginPlatforms.h"
#include "login/ZqSDKController.h"
#include "login/platform/ChannelSdk.h"
#include "net/RemoteSender.h"

// Keeps the function names of the calls that would go to the game server.
class CapturingSender : public RemoteSender {
 public:
  std::vector<std::string> sent;
  void Send(std::string_view function, std::vector<uint8_t>, std::unique_ptr<RemoteReply>, Ptr<CallPolicy>) override {
    sent.emplace_back(function);
  }
};

class CapturingPolicy : public CallPolicy {
 public:
  CapturingSender sender;
  void OnRequestStart() override {}
  RemoteSender& GetSender() override { return sender; }
};

class PlatformTest : public UiFrameTest {
 protected:
  void SetUp() override {
    UiFrameTest::SetUp();
    dataFolder = std::filesystem::temp_directory_path() / ("mb-login-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataFolder);
    Paths::SetDataFolder(dataFolder.string());
    Settings::Reload();
    RegisterLoginPlatforms();
    sdk = std::make_shared<LocalChannelSdk>();
    ChannelSdk::Install(sdk);
    HostPlatforms::ClearActivityCalls();
    sender = std::make_shared<CapturingSender>();
    AbsRequest::fullyTestSender = sender;
    AbsRequest::InstallDefaultContext(std::make_shared<CapturingPolicy>());
    Global::terminal = "MBCHAN";
    Global::publishChannel = "8888";
    Global::channelSignWord = "word";
  }
  void TearDown() override {
    AbsRequest::fullyTestSender = nullptr;
    KessaSdkEvent::accountLogin = nullptr;
    KessaSdkEvent::isChannelAccountLogin = false;
    ZqSDKController::adverts = {};
    Global::loginStrategyName = "plain";
    Global::ResetLoginStrategy();
    ChannelSdk::Install(nullptr);
    UiFrameTest::TearDown();
    std::error_code ec;
    std::filesystem::remove_all(dataFolder, ec);
  }
  // Chooses the strategy as the settings file would, and starts it as a UI manager does.
  LoginStrategy& Use(const std::string& name) {
    Global::loginStrategyName = name;
    Global::ResetLoginStrategy();
    Global::loginStrategy().Init();
    Frames(2);
    return Global::loginStrategy();
  }
  std::filesystem::path dataFolder;
  std::shared_ptr<LocalChannelSdk> sdk;
  std::shared_ptr<CapturingSender> sender;
};
