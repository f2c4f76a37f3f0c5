// Test fixture of the core layer: a fresh world, a settings store in a folder of its own, a fixed wall clock, no
// session, and a request sender that records calls instead of sending them.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "api/AbsRequest.h"
#include "config/DbUtil.h"
#include "config/XmlSysConfig.h"
#include "core/AudioPlay.h"
#include "core/DataHelper.h"
#include "core/DeviceSettings.h"
#include "core/Global.h"
#include "core/ScreenFit.h"
#include "core/UserInstance.h"
#include "engine/base/Fault.h"
#include "engine/host/Paths.h"
#include "engine/host/Settings.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"
#include "net/RemoteSender.h"
#include "net/codec/ReceiveMsg.h"

// A quiet mono 16-bit sound of `seconds` at 8 kHz, as a WAV file's bytes.
inline std::string TestWav(double seconds) {
  const int rate = 8000;
  std::string data(size_t(seconds * rate) * 2, '\x10');
  auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<char*>(&v), 4); };
  auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<char*>(&v), 2); };
  std::string fmt = u16(1) + u16(1) + u32(rate) + u32(rate * 2) + u16(2) + u16(16);
  std::string body = "WAVE" + std::string("fmt ") + u32(16) + fmt + "data" + u32(uint32_t(data.size())) + data;
  return "RIFF" + u32(uint32_t(body.size())) + body;
}

class CallRecorder : public RemoteSender {
 public:
  void Send(std::string_view function, std::vector<uint8_t>, std::unique_ptr<RemoteReply> reply,
            Ptr<CallPolicy>) override {
    functions.emplace_back(function);
    replies.push_back(std::move(reply));
  }
  // Plays the network's part for call `index`: reads `bytes` as its reply and delivers it.
  void Answer(size_t index, std::vector<uint8_t> bytes) {
    ReceiveMsg in(std::move(bytes));
    replies.at(index)->Read(in);
    replies.at(index)->Deliver();
  }
  std::vector<std::string> functions;
  std::vector<std::unique_ptr<RemoteReply>> replies;
};

class RecordingPolicy : public CallPolicy {
 public:
  explicit RecordingPolicy(std::shared_ptr<CallRecorder> r) : recorder(std::move(r)) {}
  void OnRequestStart() override {}
  RemoteSender& GetSender() override { return *recorder; }
  std::shared_ptr<CallRecorder> recorder;
};

// 2026-03-01 12:00:00 UTC, a Sunday; 20:00 at UTC+8.
inline constexpr int64_t kSundayNoonUtcMs = 1772366400000;

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Faults::Reset();
    char pattern[] = "/tmp/mb-core-XXXXXX";
    folder = mkdtemp(pattern);
    Paths::SetDataFolder(folder);
    Settings::Reload();
    Time::SetWallMs(kSundayNoonUtcMs);
    UserInstance::Reset();
    UserInstance::hooks = {};
    DbUtil::ClearStore();
    XmlSysConfig::Reset();
    Global::ForgetKeptSettings();
    Global::gameWorldConfig = nullptr;
    AudioClips::isFirstEnter = true;
    AudioClips::isAudioPlay = true;
    recorder = std::make_shared<CallRecorder>();
    AbsRequest::InstallDefaultContext(MakePtr<RecordingPolicy>(recorder));
  }
  void TearDown() override {
    AbsRequest::InstallDefaultContext(nullptr);
    AudioClips::clipLoader = nullptr;
    GameTool::applyFrameRate = nullptr;
    UserInstance::Reset();
    World::Reset();
    std::error_code ignored;  // a settings write on the file thread may still be landing in the folder
    std::filesystem::remove_all(folder, ignored);
  }
  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) World::Get().Tick(dt);
  }
  // A client restart on the same data: the store is read again and nothing kept in memory survives.
  void Restart() {
    ASSERT_TRUE(Settings::Save());
    World::Reset();
    Settings::Reload();
    Global::ForgetKeptSettings();
    GameTool::ForgetMainBgScale();
    UserInstance::Reset();
  }
  void ExpectNoFaults() { EXPECT_EQ(Faults::Count(), 0) << Faults::Last(); }

  std::string folder;
  std::shared_ptr<CallRecorder> recorder;
};
