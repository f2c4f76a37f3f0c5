#include "ResourcesFixture.h"

#include "engine/host/Http.h"

namespace {

Routine LoadAll(std::vector<std::string> names, std::vector<bool>* results) {
  for (const std::string& n : names)
    co_await ABHelper::LoadLevelAsync(n, [results](bool ok) { results->push_back(ok); });
}

}  // namespace

TEST_F(ResourcesTest, FourRemoteScenesKeepTheNewestThreeHandles) {
  std::vector<std::string> built;
  ABHelper::buildInnerScene = [&](const std::string& n) { built.push_back(n); };
  std::vector<bool> results;
  Start(LoadAll({"Main", "Fight_1", "Fight_2", "Fight_3", "Fight_4"}, &results));
  ASSERT_TRUE(RunUntil([&] { return results.size() == 5; }));
  EXPECT_EQ(results, std::vector<bool>(5, true));
  EXPECT_EQ(built, std::vector<std::string>{"Main"});
  EXPECT_EQ(activated, (std::vector<std::string>{"Fight_1", "Fight_2", "Fight_3", "Fight_4"}));
  ASSERT_EQ(ABHelper::SceneCache().size(), 3u);
  EXPECT_EQ(ABHelper::SceneCache().front().Key(), "Fight_2");
  ABHelper::buildInnerScene = {};
}

TEST_F(ResourcesTest, ARemoteSceneThatFailsActivatesNothingAndSaysSo) {
  std::vector<bool> results;
  Ref<Node> kept = Node::Create("old scene object");
  Start(LoadAll({"Fight_99"}, &results));
  ASSERT_TRUE(RunUntil([&] { return results.size() == 1; }));
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_TRUE(activated.empty());
  EXPECT_TRUE(kept) << "the loaded scene stays";
}

TEST_F(ResourcesTest, ASceneLoadFirstReleasesFullTemplateAndTextureKinds) {
  for (int i = 0; i < RAM::Current.CACHE_UI; i++) RAM::AddUIPrefab("ui" + std::to_string(i), DoneHandle("ui"));
  std::vector<bool> results;
  Start(LoadAll({"Main"}, &results));
  EXPECT_TRUE(RAM::books().remoteUIPrefabs.empty());
  ASSERT_TRUE(RunUntil([&] { return results.size() == 1; }));
  EXPECT_TRUE(ABHelper::SceneCache().empty());
}

TEST_F(ResourcesTest, ArchiveListsSoundsAndBundlesOfTheResourceServer) {
  EXPECT_TRUE(ABHelper::IsSoundExists("anything")) << "every sound counts as known before the archive is loaded";
  std::map<std::string, std::string> archive = {{"audioIndex.txt", "uiCommon/Click\r\nVoice/1\r\n"}};
  ABHelper::archiveEntry = [&](const std::string& e) -> std::optional<std::string> {
    auto it = archive.find(e);
    return it == archive.end() ? std::nullopt : std::optional(it->second);
  };
  ABHelper::archiveLoaded = [] { return true; };
  EXPECT_EQ(ABHelper::SoundList(), (std::set<std::string>{"uiCommon/Click", "Voice/1", ""}));
  EXPECT_FALSE(ABHelper::IsSoundExists("Voice/2"));

  std::string bundle = *Zip::Write({{"prefab_a.xml", "<node/>"}});
  Loopback::Server host{Loopback::Server::Kind::Http};
  std::atomic<int> asked{0};
  host.http = [&](const Loopback::Request& r) {
    asked++;
    return r.target == "/Res/fx/a" ? Loopback::Reply{200, bundle} : Loopback::Reply{404, "none"};
  };
  ABHelper::loadAbList = [] { return std::vector<std::string>{"fx/a/prefab_a.xml"}; };
  std::vector<Ptr<AssetBundle>> got;
  auto keep = [&](Ptr<AssetBundle> b) { got.push_back(b); };
  Start(ABHelper::ReadAssetsBundleFromWeb(host.Url("/Res/fx/a"), "fx/a/prefab_a.xml", keep));
  ASSERT_TRUE(RunUntil([&] { return got.size() == 1; }));
  Ptr<LoadedAsset> local;
  EXPECT_FALSE(ABHelper::ResLoadLocal("FX/A/Prefab_A.xml", [&](Ptr<LoadedAsset> a) { local = a; }));
  ASSERT_TRUE(local);
  EXPECT_EQ(local->bytes, "<node/>");

  // Once Clear() unloaded it, the kept shell counts as absent: the cached bytes make a new bundle, no download.
  ABHelper::Clear();
  Start(ABHelper::LoadAssetsBundleCacheable(host.Url("/Res/fx/a"), "fx/a/prefab_a.xml", keep));
  ASSERT_TRUE(RunUntil([&] { return got.size() == 2; }));
  EXPECT_TRUE(got[1]->Loaded());
  EXPECT_EQ(asked.load(), 1);

  // A failed download calls nobody back.
  Start(ABHelper::ReadAssetsBundleFromWeb(host.Url("/Res/none"), "none", keep));
  ASSERT_TRUE(RunUntil([&] { return asked.load() == 2; }));
  Frames(20);
  EXPECT_EQ(got.size(), 2u);
  ABHelper::archiveEntry = {};
  ABHelper::archiveLoaded = {};
  ABHelper::loadAbList = {};
}
