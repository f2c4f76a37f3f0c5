// A fresh world, asset system and handle cache over a built-in catalog written for the test: a texture filed the
// way the content build files it (no "Res/" prefix, no ".png" key ending), a screen template, a model-like asset,
// two effects and four battle scenes. Remote content for the download tests comes from a loopback server.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/PersistInstance.h"
#include "engine/assets/Assets.h"
#include "engine/base/Fault.h"
#include "engine/host/Crypto.h"
#include "engine/host/HostLoop.h"
#include "engine/host/Image.h"
#include "engine/host/Loopback.h"
#include "engine/host/Paths.h"
#include "engine/host/Zip.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "resources/ABHelper.h"
#include "resources/AssetLoading.h"
#include "resources/RemoteAddressableManager.h"

namespace RAM = RemoteAddressableManager;

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

class ResourcesTest : public testing::Test {
 protected:
  std::string builtin = Loopback::TempFolder();
  std::vector<std::string> activated;

  void SetUp() override {
    Paths::SetDataFolder(Loopback::TempFolder());
    Paths::SetBuiltinFolder(builtin);
    World::Reset();
    Faults::Reset();
    HostLoop::Attach(World::Get());
    Assets::Reset();
    RAM::Reset();
    RAM::Current = RAM::High;
    GameTool::ResetLoading();
    ABHelper::Reset();
    Templates::ClearCache();
    WriteCatalog();
    Assets::SetRuntimePath(builtin);
    Assets::SetSceneActivator([this](const LoadedAsset& a) { activated.push_back(a.key); });
    ASSERT_TRUE(RunUntil([h = Assets::Initialize()] { return h.IsDone(); }));
  }
  void TearDown() override {
    EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
    World::Reset();
    Assets::Reset();
    RAM::Reset();
  }

  void WriteCatalog() {
    DecodedImage red{1, 1, {255, 0, 0, 255}};
    std::vector<ZipEntry> files = {
        {"101.png", *Images::EncodePng(red)},
        {"Email.xml", "<node name=\"Prefab_Email\"><node name=\"list\"/></node>"},
        {"fx.xml", "<node name=\"fx\"/>"},
    };
    nlohmann::json assets = {
        {{"key", "bundle/Icos/Props/101"}, {"type", "Texture2D"}, {"bundle", "a.bundle"}, {"path", "101.png"}},
        {{"key", "UIPrefab/Email/Prefab_Email"}, {"type", "TextAsset"}, {"bundle", "a.bundle"}, {"path", "Email.xml"}},
        {{"key", "Effects/role/1/normal/attack_a_1.prefab"},
         {"type", "TextAsset"},
         {"bundle", "a.bundle"},
         {"path", "fx.xml"}},
        {{"key", "Effects/role/2/normal/attack_a_2.prefab"},
         {"type", "TextAsset"},
         {"bundle", "a.bundle"},
         {"path", "fx.xml"}}};
    for (int i = 1; i <= 4; i++) {
      std::string name = "Fight_" + std::to_string(i);
      files.push_back({name + ".json", "{\"name\":\"" + name + "\"}"});
      assets.push_back({{"key", name}, {"type", "Scene"}, {"bundle", "a.bundle"}, {"path", name + ".json"}});
    }
    std::string bundle = *Zip::Write(files);
    WriteFile(builtin + "/a.bundle", bundle);
    nlohmann::json catalog = {
        {"bundles", {{{"name", "a.bundle"}, {"url", "a.bundle"}, {"hash", Crypto::Sha256Hex(bundle)}}}},
        {"assets", assets}};
    WriteFile(builtin + "/catalog.json", catalog.dump());
  }

  // Runs frames (with the host loop) until `done`, at most `frames` of them.
  bool RunUntil(const std::function<bool()>& done, int frames = 600) {
    for (int i = 0; i < frames; i++) {
      if (done()) return true;
      World::Get().Tick(1.0 / 60);
      if (HostLoop::Counts().Total() || Assets::InFlight()) HostLoop::WaitForWork(0.01);
    }
    return done();
  }
  void Frames(int n) {
    for (int i = 0; i < n; i++) World::Get().Tick(1.0 / 60);
  }
  // Lets game time pass in small frames.
  void Pass(float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) World::Get().Tick(0.1);
  }
  void Start(Routine r) { PersistInstance::Instance().StartRoutine(std::move(r)); }
};

// A finished handle that holds `key` as its result, as the asset system gives it.
inline AssetHandle DoneHandle(const std::string& key) {
  auto op = std::make_shared<AssetOp>();
  op->key = key;
  op->done = true;
  op->result = Ptr<LoadedAsset>(std::make_shared<LoadedAsset>(LoadedAsset{key, "TextAsset", key, nullptr}));
  return AssetHandle(op);
}
inline AssetHandle LoadingHandle(const std::string& key) {
  auto op = std::make_shared<AssetOp>();
  op->key = key;
  return AssetHandle(op);
}
