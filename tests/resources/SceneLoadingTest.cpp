/*
 * Runs ABHelper's scene, archive and bundle loading on the fixture's world and checks what comes
 * out at the far end. A test starts a routine, then ticks frames through RunUntil until a callback
 * has left its mark in a local. Scenes built in go through the buildInnerScene hook into `built`,
 * while catalog scenes reach the fixture's activator and land in `activated`. The hooks outlive a
 * test and mostly capture its locals by reference, so a test that sets them empties them again at
 * its end.
 */
#include "ResourcesFixture.h"

#include "config/XmlUtils.h"
#include "engine/host/Http.h"

namespace {

// The names come by value because the coroutine frame then owns them: callers pass a temporary
// list, and a reference to it would dangle after the first suspension. `results` is only a
// pointer, so the vector must outlive the routine.
Routine LoadAll(std::vector<std::string> names, std::vector<bool>* results) {
  // Each load is awaited before the next begins, so results and activations follow the order of
  // the names.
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
  // Four remote loads into room for three: Fight_1's handle goes, leaving Fight_2 as the oldest at
  // the front. Main came through the hook and takes no place.
  ASSERT_EQ(ABHelper::SceneCache().size(), 3u);
  EXPECT_EQ(ABHelper::SceneCache().front().Key(), "Fight_2");
  ABHelper::buildInnerScene = {};
}

TEST_F(ResourcesTest, ARemoteSceneThatFailsActivatesNothingAndSaysSo) {
  std::vector<bool> results;
  // Stands in for the scene already loaded; the check at the end shows that a failed load did not
  // destroy it.
  Ref<Node> kept = Node::Create("old scene object");
  Start(LoadAll({"Fight_99"}, &results));
  ASSERT_TRUE(RunUntil([&] { return results.size() == 1; }));
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_TRUE(activated.empty());
  EXPECT_TRUE(kept) << "the loaded scene stays";
}

TEST_F(ResourcesTest, ASceneLoadFirstReleasesFullTemplateAndTextureKinds) {
  // Fills the UI kind to exactly its limit, under distinct names so that no entry replaces
  // another.
  for (int i = 0; i < RAM::Current.CACHE_UI; i++) RAM::AddUIPrefab("ui" + std::to_string(i), DoneHandle("ui"));
  std::vector<bool> results;
  Start(LoadAll({"Main"}, &results));
  // Checked before a single frame has run, so the release must happen inside Start, ahead of the
  // routine's first wait.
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
  // The text ends in a line break, so splitting it yields a third, empty piece, which the set
  // keeps.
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
  // The path matches whatever its case, and the asset arrives through the callback before the call
  // returns. The return value is false even though the asset was found.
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
  // The request is counted before its reply is sent, so these frames give a wrong callback time to
  // show up.
  Frames(20);
  EXPECT_EQ(got.size(), 2u);
  ABHelper::archiveEntry = {};
  ABHelper::archiveLoaded = {};
  ABHelper::loadAbList = {};
}

TEST_F(ResourcesTest, AllRelatedObjectsArriveTogetherFromLoadedBundlesAndTheRemoteSide) {
  std::string bundle = *Zip::Write({{"attack_a_1.xml", "<node name=\"a1\"/>"}});
  Loopback::Server host{Loopback::Server::Kind::Http};
  host.http = [&](const Loopback::Request&) { return Loopback::Reply{200, bundle}; };
  // A key whose bundle is held, one left to the asset system (which has nothing for it), one in other case (the
  // match is case-sensitive against the lower-cased path) and one unrelated.
  ABHelper::loadAbList = [] {
    return std::vector<std::string>{"effects/role/1/normal/attack_a_1.xml", "effects/role/1/none",
                                    "Effects/role/1/normal/attack_a_1", "ui/other"};
  };
  // No callback is given, so the wait below watches the held bundles instead.
  Start(ABHelper::ReadAssetsBundleFromWeb(host.Url("/b"), "effects/role/1/normal/attack_a_1.xml", {}));
  ASSERT_TRUE(RunUntil([] { return !ABHelper::Bundles().empty(); }));
  std::optional<std::vector<Ptr<LoadedAsset>>> got;
  Start(ABHelper::ResLoadAll("Effects/Role/1", [&](std::vector<Ptr<LoadedAsset>> all) { got = all; }));
  ASSERT_TRUE(RunUntil([&] { return got.has_value(); }));
  // Two of the four keys match. The one nothing can supply still takes a slot, as null, hence two
  // entries but one present.
  ASSERT_EQ(got->size(), 2u);
  int present = 0;
  for (const auto& a : *got) present += a ? 1 : 0;
  EXPECT_EQ(present, 1);

  bool empty = false;
  ABHelper::Reset();
  ABHelper::loadAbList = {};
  Start(ABHelper::ResLoadAll("x", [&](std::vector<Ptr<LoadedAsset>>) { empty = true; }));
  Frames(5);
  EXPECT_FALSE(empty) << "without a bundle list nothing is called";
}

TEST_F(ResourcesTest, TheStreamReadAndTheBundleExportStayInsideTheDataFolder) {
  std::istringstream in("0123456789");
  // Reading starts at the stream's current position: skipping 4 of the 10 bytes leaves 6.
  in.seekg(4);
  EXPECT_EQ(ABHelper::ReadDecryptBytes(in), (std::vector<uint8_t>{'4', '5', '6', '7', '8', '9'}));

  std::string list =
      "<?xml version=\"1.0\"?><ArrayOfPrefabData><PrefabData><Name>ui/a</Name><savePath>ui/a</savePath>"
      "<Prefabs><string>Prefab_A</string><string>Prefab_B</string></Prefabs></PrefabData>"
      "<PrefabData><Name>ui/b</Name><Prefabs><string>Prefab_C</string></Prefabs></PrefabData></ArrayOfPrefabData>";
  ABHelper::archiveEntry = [&](const std::string& e) -> std::optional<std::string> {
    return e == "AssetBundles.xml" ? std::optional(list) : std::nullopt;
  };
  ABHelper::AbList2();
  std::string written;
  ASSERT_TRUE(Paths::ReadFile(Paths::DataFolder() + "/aaa.xml", written));
  // The prefab names of both entries come out as one flat list in document order; the second entry
  // counts although it has no savePath.
  EXPECT_EQ(XmlForm<std::vector<std::string>>::Read(written),
            (std::vector<std::string>{"Prefab_A", "Prefab_B", "Prefab_C"}));
  ABHelper::archiveEntry = {};
}

TEST_F(ResourcesTest, AShippedSceneLoadsAtOnceAndABundledOneAfterItsBundle) {
  std::vector<std::string> built;
  ABHelper::buildInnerScene = [&](const std::string& n) { built.push_back(n); };
  ABHelper::LoadLevel("Main");
  // No frame has run yet, so the hook was called within LoadLevel itself; Fight_3 below needs
  // frames.
  EXPECT_EQ(built, std::vector<std::string>{"Main"});
  ABHelper::LoadLevel("Fight_3");
  ASSERT_TRUE(RunUntil([&] { return !activated.empty(); }));
  EXPECT_EQ(activated, std::vector<std::string>{"Fight_3"});

  // A separate flag is needed because the callback delivers null here, which `kept` alone could
  // not tell from never being called.
  bool called = false;
  Ptr<AssetBundle> kept;
  Start(ABHelper::LoadLevelAsyncAb("Login", [&](Ptr<AssetBundle> b) {
    called = true;
    kept = b;
  }));
  ASSERT_TRUE(RunUntil([&] { return called; }));
  EXPECT_EQ(kept, nullptr) << "no such bundle: the scene loads all the same";
  EXPECT_EQ(built, (std::vector<std::string>{"Main", "Login"}));
  ABHelper::buildInnerScene = {};
}
