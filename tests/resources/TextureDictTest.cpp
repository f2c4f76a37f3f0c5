// The texture dictionary and the picture loaders over it: bundle pictures through the handle cache, web
// pictures kept under their address, built-in pictures, and the platform strategy's permanent textures.
#include <atomic>

#include "ResourcesFixture.h"
#include "config/WebPictures.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/Texture.h"
#include "resources/CacheStrategy.h"
#include "resources/ResCaches.h"
#include "resources/TextureDict.h"

namespace {

std::string PngOf(int w, int h) { return *Images::EncodePng(DecodedImage{w, h, std::vector<uint8_t>(w * h * 4, 200)}); }

class TextureDictTest : public ResourcesTest {
 protected:
  void SetUp() override {
    ResourcesTest::SetUp();
    ResInstance::Reset();
    DbUtil::loadAddressableTexture = GameTool::LoadAddressableTexture;
  }
  void TearDown() override {
    DbUtil::loadAddressableTexture = nullptr;
    ResourcesTest::TearDown();
  }
  TextureDict& dict() { return ResInstance::instance().textureDict; }
};

TEST_F(TextureDictTest, ABundlePictureIsAPlaceholderThenArrivesOnceAndIsHeldByTheHandleCacheOnly) {
  std::vector<Ptr<Texture>> got;
  Ptr<Texture> now =
      GameTool::LoadTextture2DCachedSwitch("bundle/Icos/Props/101", [&](Ptr<Texture> t) { got.push_back(t); });
  ASSERT_TRUE(now);
  EXPECT_EQ(now->width(), 1) << "the transparent placeholder";
  ASSERT_TRUE(RunUntil([&] { return !got.empty(); }));
  ASSERT_TRUE(got[0]);
  EXPECT_EQ(got[0]->width(), 1);
  EXPECT_NE(got[0], now);
  EXPECT_EQ(dict().Count(), 0u) << "bundle pictures are never kept in the dictionary";
  EXPECT_EQ(RAM::books().remoteTex.size(), 1u);

  // Now in the handle cache: answered and reported at once, with the same texture, and nothing loads again.
  Ptr<Texture> again =
      GameTool::LoadOutsideTextture2DCached("bundle/Icos/Props/101", [&](Ptr<Texture> t) { got.push_back(t); });
  EXPECT_EQ(again, got[0]);
  ASSERT_EQ(got.size(), 2u) << "a held picture reaches the callback before the call returns";
  EXPECT_EQ(got[1], got[0]);
  Frames(5);
  EXPECT_EQ(got.size(), 2u) << "and only once";
  EXPECT_EQ(RAM::books().remoteTex.size(), 1u);
}

TEST_F(TextureDictTest, TheBundleLoaderReportsAHeldPictureAtOnceAndAFailedOneNever) {
  std::vector<Ptr<Texture>> got;
  auto keep = [&](Ptr<Texture> t) { got.push_back(t); };
  GameTool::LoadAddressableTexture("Res/bundle/Icos/Props/101.png", keep);
  ASSERT_TRUE(RunUntil([&] { return !got.empty(); }));
  ASSERT_TRUE(got[0]);
  EXPECT_EQ(GameTool::LoadAddressableTexture("Res/bundle/Icos/Props/101.png", keep), got[0]);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1], got[0]);

  GameTool::LoadAddressableTexture("Res/bundle/Icos/Props/999.png", keep);
  ASSERT_TRUE(RunUntil([&] { return got.size() == 3; }));
  EXPECT_EQ(got[2], nullptr);
  // Booked as failed: nothing is answered and the callback hears nothing, now or later.
  EXPECT_EQ(GameTool::LoadAddressableTexture("Res/bundle/Icos/Props/999.png", keep), nullptr);
  Frames(5);
  EXPECT_EQ(got.size(), 3u);
  GameTool::LoadAddressableTexture("Res/bundle/Icos/Props/101.png", nullptr);  // no callback: nothing to call
}

TEST_F(TextureDictTest, AMissingBundlePictureReachesTheCallbackAsNothingAndIsNotKept) {
  std::vector<Ptr<Texture>> got;
  GameTool::LoadOutsideTextture2DCached("bundle/Icos/Props/999", [&](Ptr<Texture> t) { got.push_back(t); });
  ASSERT_TRUE(RunUntil([&] { return !got.empty(); }));
  EXPECT_EQ(got[0], nullptr);
  EXPECT_EQ(dict().Count(), 0u);
  // Remembered as failed: the next request answers nothing at once.
  EXPECT_EQ(GameTool::LoadOutsideTextture2DCached("bundle/Icos/Props/999", nullptr), nullptr);
}

TEST_F(TextureDictTest, APathOutsideTheBundlesIsGrayAndNeverCallsBack) {
  bool called = false;
  EXPECT_EQ(dict().TryLoadOutside("Res/UI/none", [&](Ptr<Texture>) { called = true; }), DbUtil::GrayTexture());
  Frames(5);
  EXPECT_FALSE(called);
}

TEST_F(TextureDictTest, WebPicturesAreKeptUnderTheirAddressUnlessItNamesABundle) {
  std::atomic<int> requests{0};
  Loopback::Server server{Loopback::Server::Kind::Http};
  server.http = [&](const Loopback::Request&) {
    requests++;
    return Loopback::Reply{200, PngOf(3, 2)};
  };
  std::string url = server.Url("/head/7.png");
  std::vector<Ptr<Texture>> got;
  // The address reaches the web loader unchanged: no "Res/" in front of it.
  EXPECT_EQ(GameTool::LoadOutsideWebTextture2DCached(url, [&](Ptr<Texture> t) { got.push_back(t); }),
            DbUtil::GrayTexture());
  ASSERT_TRUE(RunUntil([&] { return !got.empty(); }));
  ASSERT_TRUE(got[0]);
  EXPECT_EQ(got[0]->width(), 3);
  EXPECT_EQ(dict().GetInCache(url), got[0]);

  // Cached: handed over before the call returns.
  Ptr<Texture> again = GameTool::LoadOutsideWebTextture2DCached(url, [&](Ptr<Texture> t) { got.push_back(t); });
  EXPECT_EQ(again, got[0]);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1], got[0]);
  EXPECT_EQ(requests, 1);

  std::string bundleUrl = server.Url("/bundle/7.png");
  GameTool::LoadOutsideWebTextture2DCached(bundleUrl, [&](Ptr<Texture> t) { got.push_back(t); });
  ASSERT_TRUE(RunUntil([&] { return got.size() == 3; }));
  EXPECT_TRUE(got[2]);
  EXPECT_FALSE(dict().Has(bundleUrl));
}

TEST_F(TextureDictTest, BuiltInPicturesAreReadOnceAndAMissOnlyRetries) {
  WriteFile(builtin + "/UI/plate.png", PngOf(2, 2));
  WriteFile(builtin + "/Mirror/Res/bundle/Icos/Props/5.png", PngOf(4, 4));
  Ptr<Texture> plate = GameTool::LoadTextture2DCached("UI/plate");
  ASSERT_TRUE(plate);
  EXPECT_EQ(plate->width(), 2);
  EXPECT_EQ(GameTool::LoadTextture2DCached("UI/plate"), plate);
  EXPECT_EQ(CacheStrategies::cacheStrategry().LoadTextturae2D("UI/plate"), plate);

  EXPECT_EQ(dict().Item("UI/none"), nullptr);
  EXPECT_FALSE(dict().Has("UI/none")) << "a miss is not stored, so the next read tries again";
  WriteFile(builtin + "/UI/none.png", PngOf(1, 3));
  EXPECT_TRUE(dict().Item("UI/none"));

  ASSERT_TRUE(GameTool::LoadTextture2DMirror("bundle/Icos/Props/5"));
  EXPECT_EQ(GameTool::LoadTextture2DMirror("bundle/Icos/Props/5")->width(), 4);
  EXPECT_EQ(GameTool::LoadTextture2DMirror("bundle/Icos/Props/6"), nullptr);
}

TEST_F(TextureDictTest, ThePermanentTexturesComeFirstAndTheDollHouseEmptiesOnlyTheOrdinaryOnes) {
  auto perm = MakePtr<Texture>(Image(2, 2, 0xFF0000FF), "perm");
  ResInstance::instance().permTextureDict.Set("Res/bundle/Icos/Props/101", perm);
  std::vector<Ptr<Texture>> got;
  CacheStrategy& strategy = CacheStrategies::cacheStrategry();
  EXPECT_EQ(strategy.LoadOutsideTexture("Res/bundle/Icos/Props/101", [&](Ptr<Texture> t) { got.push_back(t); }), perm);
  ASSERT_EQ(got.size(), 1u) << "called before the answer";
  EXPECT_EQ(got[0], perm);
  EXPECT_EQ(strategy.LoadOutsideTexture("Res/bundle/Icos/Props/101", nullptr), perm);
  EXPECT_EQ(RAM::books().remoteTex.size(), 0u);

  dict().Set("Res/web/1", perm);
  ResInstance::instance().cacheResCommon = std::make_shared<ResDict>();
  strategy.ReleaseMemForIntoDollhouse();
  EXPECT_EQ(dict().Count(), 0u);
  EXPECT_EQ(ResInstance::instance().cacheResCommon, nullptr);
  EXPECT_EQ(ResInstance::instance().permTextureDict.GetInCache("Res/bundle/Icos/Props/101"), perm);
}

// A bundle picture's pixels are held once: the texture made of it takes them when GL first needs them and the asset
// gives them up, keeping its file, from which whoever reads them again (a new context, another texture) gets the
// same pixels. A picture without its file keeps its pixels.
TEST_F(TextureDictTest, APictureOnScreenIsHeldByGlAloneAndDecodedAgainFromItsFile) {
  std::string error;
  auto gl = GlContext::Headless(&error);
  if (!gl) GTEST_SKIP() << "no GL: " << error;
  DecodedImage pixels{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 8, 7, 255}};
  auto asset = [&](bool withFile) {
    auto a = std::make_shared<LoadedAsset>();
    a->key = "Res/bundle/BigBackground/test.png";
    a->type = "Texture2D";
    if (withFile) a->bytes = *Images::EncodePng(pixels);
    a->object = std::make_shared<DecodedImage>(pixels);
    return GameTool::Loaded(a);
  };
  GameTool::Loaded picture = asset(true);
  Ptr<Texture> texture = GameTool::PictureTexture(picture, picture->key);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 2);
  EXPECT_NE(texture->Bind(), 0u);
  EXPECT_TRUE(picture->As<DecodedImage>()->rgba.empty()) << "held twice";
  EXPECT_FALSE(texture->HoldsPixels());
  int w = 0, h = 0;
  EXPECT_TRUE(GameTool::PictureSize(picture, w, h));
  EXPECT_EQ(w, 2);
  EXPECT_TRUE(picture->As<DecodedImage>()->rgba.empty()) << "its size alone decodes nothing";
  const std::vector<uint8_t>* again = GameTool::PicturePixels(picture, w, h);
  ASSERT_TRUE(again);
  EXPECT_EQ(*again, pixels.rgba);
  // A second texture of the same picture, and the first one read back, show the same pixels.
  Ptr<Texture> second = GameTool::PictureTexture(picture, "second");
  EXPECT_NE(second->Bind(), 0u);
  auto bytesOf = [](const Texture& t) {
    return std::vector<uint8_t>(t.image().pixels.begin(), t.image().pixels.end());
  };
  EXPECT_EQ(bytesOf(*texture), pixels.rgba);
  EXPECT_EQ(bytesOf(*second), pixels.rgba);

  GameTool::Loaded fileless = asset(false);
  Ptr<Texture> third = GameTool::PictureTexture(fileless, fileless->key);
  EXPECT_NE(third->Bind(), 0u);
  EXPECT_EQ(fileless->As<DecodedImage>()->rgba, pixels.rgba);
}

}  // namespace
