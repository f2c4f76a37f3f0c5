// Fixture of the tests that draw icons and screens with the sample content: its tables from the configuration
// archive and its pictures from the bundles, then shots at two window sizes.
#pragma once
#include <GLES3/gl3.h>

#include <filesystem>

#include "IconFixture.h"
#include "engine/assets/Assets.h"
#include "engine/host/HostLoop.h"
#include "engine/host/Zip.h"
#include "engine/render/gl/GlContext.h"
#include "engine/widgets/Layout.h"

// Draws real content without a window: SetUp makes a headless GL context, loads the tables from
// zip archives, starts the asset system and routes picture requests through it. Each request waits
// in pending until Deliver hands over its picture, and Pump ticks the world and delivers until a
// condition holds. Shoot waits for that queue to empty, then saves one screenshot per window size
// and fails on pictures that never came.
class ContentTest : public IconTest {
 protected:
  void SetUp() override {
    IconTest::SetUp();
    // The context comes first: a picture that arrives before any context exists is drawn white.
    std::string error;
    gl = GlContext::Headless(&error);
    ASSERT_TRUE(gl) << error;
    namespace fs = std::filesystem;
    const fs::path content = fs::path(Builtin()).parent_path();
    for (const auto& f : fs::directory_iterator(content / "ServerData" / "config"))
      if (f.path().extension() == ".zip") {
        auto entries = Zip::ReadFile(f.path().string());
        ASSERT_TRUE(entries) << f.path();
        for (ZipEntry& e : *entries) DbUtil::xmlBytes.Set(e.name, std::vector<uint8_t>(e.bytes.begin(), e.bytes.end()));
      }
    XmlSysConfig::Reset();
    HostLoop::Attach(World::Get());
    Assets::Reset();
    Assets::SetRuntimePath((content / "ServerData").string());
    AssetHandle init = Assets::Initialize();
    Pump([&] { return init.IsDone(); });
    // The caller gets a white texture at once and the real one later through done. A load that has
    // already failed is still queued, so its path can be listed in missing twice.
    TextureLoaders::cachedSwitch = [this](const std::string& path, TextureLoaders::Done done) {
      AssetHandle h = Assets::Load(path, "Texture2D");
      if (h.IsDone() && !h.Result()) missing.push_back(path);
      pending.push_back({h, std::move(done), path});
      return Texture::White();
    };
  }
  // The waiting handles and callbacks go before the asset system they came from, and the context
  // goes last of the three.
  void TearDown() override {
    pending.clear();
    Assets::Reset();
    gl.reset();
    IconTest::TearDown();
  }
  // Gives up quietly after 600 ticks, ten seconds of game time, so callers must check the result
  // themselves.
  void Pump(const std::function<bool()>& done) {
    for (int i = 0; i < 600 && !done(); ++i) {
      World::Get().Tick(1.0 / 60);
      Deliver();
      if (HostLoop::Counts().Total() || Assets::InFlight()) HostLoop::WaitForWork(0.01);
    }
  }
  void Deliver() {
    for (auto it = pending.begin(); it != pending.end();) {
      if (!it->handle.IsDone()) {
        ++it;
        continue;
      }
      // A finished load that is no image counts as missing, just like a failed one.
      const auto result = it->handle.Result();
      if (result && result->As<Image>())
        it->done(MakePtr<Texture>(*result->As<Image>(), it->path));
      else
        missing.push_back(it->path);
      it = pending.erase(it);
    }
  }
  void Shoot(const std::string& name) {
    std::string error;
    Pump([&] { return pending.empty(); });
    RunLayouts(root->node());
    EXPECT_TRUE(missing.empty()) << missing.front();
    for (auto size : {std::pair{960, 540}, std::pair{1920, 1080}}) {
      root->SetScreenSize(size.first, size.second);
      Frames(30);
      const std::string path = OutDir() + "/" + name + "-" + std::to_string(size.first) + ".png";
      // A failed assertion here leaves only Shoot; the calling test runs on.
      ASSERT_TRUE(root->SaveScreenshot(path, &error)) << error;
      for (const UiReportEntry& e : root->Report()) EXPECT_TRUE(e.missing.empty()) << e.path << " " << e.missing;
    }
  }
  struct Pending {
    AssetHandle handle;
    TextureLoaders::Done done;
    std::string path;
  };
  std::vector<Pending> pending;
  std::unique_ptr<GlContext> gl;
  std::vector<std::string> missing;
};
