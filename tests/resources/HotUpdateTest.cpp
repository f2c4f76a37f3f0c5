// The hot update against a content host on loopback: a first start downloads what is missing once, a newer
// content build is asked for and replaces the picture, and cut or refused downloads and checks recover.
#include <atomic>
#include <mutex>

#include "ResourcesFixture.h"
#include "config/StartPrompts.h"
#include "config/StartupLoading.h"
#include "core/Formats.h"
#include "engine/base/Text.h"
#include "engine/host/Device.h"
#include "resources/Addressables.h"
#include "resources/GameStartUpdater.h"
#include "resources/LoadingManager.h"

namespace {

// Builds made by Make map this same key to their own bundle, so the picture it yields tells which
// catalog is in force.
constexpr const char* kPicture = "bundle/BigBackground/loading0";

// The content folder of one build: the catalog pair and one bundle holding one picture of `shade`.
struct ContentBuild {
  std::map<std::string, std::string> files;
  int64_t bundleSize = 0;

  // Tests call this again with the same shade merely to learn the size a prompt must show, so
  // equal shades must give bundles of equal length.
  static ContentBuild Make(uint8_t shade) {
    ContentBuild b;
    // 2 x 2 pixels at 4 bytes each make the 16 bytes, all set to `shade`, so the first byte read
    // back identifies the build.
    DecodedImage picture{2, 2, std::vector<uint8_t>(16, shade)};
    std::string bundle = *Zip::Write({{"loading0.png", *Images::EncodePng(picture)}});
    std::string file = "bg_" + std::to_string(shade) + ".bundle";
    // Size and hash come from the very bytes that are served. The asset's location joins the
    // bundle file and the entry inside it, as in "bg_10.bundle#loading0.png".
    nlohmann::json catalog = {
        {"bundles", {{"bg", {{"file", file}, {"size", bundle.size()}, {"hash", Crypto::Sha256Hex(bundle)}}}}},
        {"assets", {{kPicture, {{"location", file + "#loading0.png"}}}}}};
    std::string text = catalog.dump();
    b.files["/content/catalog.json"] = text;
    // The version is the first 32 hex digits of the catalog text's SHA-256, so it must be taken
    // from exactly the text served; a pair that disagrees is refused as a failed check.
    b.files["/content/catalog.hash"] = Crypto::Sha256Hex(text).substr(0, 32);
    b.files["/content/" + file] = bundle;
    b.bundleSize = static_cast<int64_t>(bundle.size());
    return b;
  }
};

// Serves one build at a time; can refuse the next few requests of a kind. Runs on the server's thread.
class ContentHost {
 public:
  ContentHost() {
    // The lock is held for the whole handler, so a reply is built from one consistent state even
    // while the test thread swaps the build or the counters.
    server.http = [this](const Loopback::Request& r) {
      std::lock_guard lock(mutex_);
      // Recorded before the reply is chosen, so refused, cut and missing requests count too: two
      // refusals and one success make three.
      requests_.push_back(r.target);
      bool bundle = Text::EndsWith(r.target, ".bundle");
      // Whatever is not a bundle draws on the catalog counter, the .hash request as well as the
      // .json one.
      int& refuse = bundle ? refuseBundles_ : refuseCatalogs_;
      if (refuse > 0) {
        refuse--;
        return Loopback::Reply{500, "refused"};
      }
      auto it = build_.files.find(r.target);
      if (it == build_.files.end()) return Loopback::Reply{404, "missing"};
      if (bundle && cutBundles_ > 0) {
        cutBundles_--;
        // A cut reply still carries status 200 and the full body, so the client meets a broken
        // transfer and not an error status.
        Loopback::Reply cut{200, it->second};
        cut.cut = true;
        return cut;
      }
      return Loopback::Reply{200, it->second, bundle ? bundleDelay_ : 0};
    };
  }
  // Replaces the whole file map: the former build's bundle answers 404 from then on, and files
  // added with Put are gone.
  void Serve(ContentBuild b) {
    std::lock_guard lock(mutex_);
    build_ = std::move(b);
  }
  void RefuseBundles(int n) {
    std::lock_guard lock(mutex_);
    refuseBundles_ = n;
  }
  void CutBundles(int n) {
    std::lock_guard lock(mutex_);
    cutBundles_ = n;
  }
  // Changes one path and leaves the others, which lets a test make the catalog and its hash
  // disagree.
  void Put(const std::string& path, std::string body) {
    std::lock_guard lock(mutex_);
    build_.files[path] = std::move(body);
  }
  void DelayBundles(double seconds) {
    std::lock_guard lock(mutex_);
    bundleDelay_ = seconds;
  }
  void RefuseCatalogs(int n) {
    std::lock_guard lock(mutex_);
    refuseCatalogs_ = n;
  }
  // Counts since the host was built, across restarts of the asset system. An empty ending matches
  // every target, so Count("") is the total.
  int Count(const std::string& ending) {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(requests_.begin(), requests_.end(),
                                          [&](const std::string& t) { return Text::EndsWith(t, ending); }));
  }
  std::string Base() { return server.Url("/content/"); }

  Loopback::Server server{Loopback::Server::Kind::Http};

 private:
  std::mutex mutex_;
  ContentBuild build_;
  std::vector<std::string> requests_;
  int refuseBundles_ = 0, refuseCatalogs_ = 0, cutBundles_ = 0;
  double bundleDelay_ = 0;
};

class HotUpdateTest : public ResourcesTest {
 protected:
  ContentHost host;
  std::vector<std::string> prompts;
  // The button action of the latest dialog; empty once Press has taken it.
  std::function<void()> press;
  // The first counts openings, the second those not yet closed. A screen reused by a retry
  // therefore leaves screensOpened at 1.
  int screensOpened = 0, screensOpen = 0;
  // Collects the values written to the bars of all screens in order, so a test that wants a fresh
  // series must clear it.
  std::vector<float> bar;

  struct Bar : LoadingBar {
    std::vector<float>* values;
    float v = 0;
    float BarValue() const override { return v; }
    void SetBarValue(float value) override {
      v = value;
      values->push_back(value);
    }
  };

  void SetUp() override {
    ResourcesTest::SetUp();
    StartPrompts::Reset();
    LoadingManager::Reset();
    AddressablesExt::Reset();
    Device::SetReachability(Device::Reachability::Local);
    // Stands in for the real dialog: nothing is pressed by itself, so the flow waits until a test
    // calls Press.
    StartPrompts::showDialog = [this](const std::string& text, std::function<void()> pressed) {
      prompts.push_back(text);
      press = std::move(pressed);
    };
    // The returned function is the closer; the code that opened the screen must call it, or
    // screensOpen stays above 0.
    HotUpdateScreens::openLoading = [this] {
      screensOpened++;
      screensOpen++;
      auto b = std::make_shared<Bar>();
      // Must be set before the bar is handed over, since SetBarValue writes through this pointer.
      b->values = &bar;
      LoadingManager::instance().SetLoadingView(b, &PersistInstance::Instance(), 0, 1);
      return [this] { screensOpen--; };
    };
    // All four addresses are the same folder, so bundles and catalogs reach this one host
    // whichever record is chosen.
    ContentAddress::serverConfigData = {{host.Base(), host.Base()}, {host.Base(), host.Base()}};
    // Any type other than "3" selects the normal record, which is why tests clear normal.hash to
    // switch the update off.
    ContentAddress::accountType = "1";
    host.Serve(ContentBuild::Make(10));
    Restart();
  }
  void TearDown() override {
    // The hooks capture this fixture and live in static state, so they are dropped before the
    // fixture is destroyed.
    StartPrompts::showDialog = nullptr;
    HotUpdateScreens::openLoading = nullptr;
    HotUpdateLink::updateDone = false;
    Device::SetReachability(Device::Reachability::Local);
    ResourcesTest::TearDown();
  }

  // A fresh start of the asset system on the same data folder, with the remote catalog behind the placeholder.
  void Restart() {
    // Clears what is held in memory but leaves the data folder alone, so downloads from before the
    // restart are still found. The paths are set again before Initialize, which needs them.
    Assets::Reset();
    AddressablesExt::Reset();
    Assets::SetRuntimePath(builtin);
    Assets::SetRemoteCatalog(AddressablePath::CatalogAddress());
    ASSERT_TRUE(RunUntil([h = Assets::Initialize()] { return h.IsDone(); }));
  }
  Ref<GameStartUpdater> StartUpdater() {
    // The flag is global; left true from an earlier start, it would end a wait for this one at
    // once.
    HotUpdateLink::updateDone = false;
    GameStartUpdater::Add();
    return GameStartUpdater::Instance;
  }
  bool Asked(const std::string& text) {
    // Looks at the latest prompt alone, and Press does not remove it. Waiting twice in a row for
    // the same text would therefore succeed at once.
    return RunUntil([&] { return !prompts.empty() && prompts.back() == text; });
  }
  void Press() {
    // Emptied before the call because the action may show the next dialog, which sets `press`
    // anew; clearing afterwards would wipe that. A second Press without a new dialog fails.
    auto p = std::exchange(press, nullptr);
    ASSERT_TRUE(p);
    p();
  }
  // Returns 0 when the load fails or gives no image, so builds use shades other than 0.
  uint8_t Shade() {
    AssetHandle h = Assets::Load(kPicture);
    EXPECT_TRUE(RunUntil([&] { return h.IsDone(); }));
    auto* image = h.Result() ? h.Result()->As<DecodedImage>() : nullptr;
    return image ? image->rgba.at(0) : 0;
  }
  std::string AskText(int64_t size) { return "需要下载" + GameTool::GetDisplaySize(size) + "的资源更新才能进入游戏"; }
};

TEST_F(HotUpdateTest, AFirstStartDownloadsOnceAndTheNextStartAsksNothing) {
  StartUpdater();
  ASSERT_TRUE(Asked(AskText(ContentBuild::Make(10).bundleSize)));
  EXPECT_FALSE(HotUpdateLink::updateDone);
  Press();
  ASSERT_TRUE(Asked("下载完成"));
  EXPECT_TRUE(HotUpdateLink::updateDone);
  EXPECT_EQ(screensOpened, 1);
  EXPECT_EQ(screensOpen, 1) << "the finish dialog's button closes the loading screen";
  ASSERT_FALSE(bar.empty());
  EXPECT_FLOAT_EQ(bar.back(), 1);
  Press();
  EXPECT_EQ(screensOpen, 0);
  EXPECT_EQ(Shade(), 10);
  EXPECT_EQ(host.Count(".bundle"), 1);

  // The second start sees the same data folder and the same content on the host, so the check must
  // find nothing to fetch.
  Restart();
  prompts.clear();
  auto second = StartUpdater();
  ASSERT_TRUE(RunUntil([] { return HotUpdateLink::updateDone; }));
  // The message is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(prompts.empty()) << prompts.front();
  EXPECT_EQ(Shade(), 10);
  EXPECT_EQ(host.Count(".bundle"), 1) << "nothing is downloaded again";
  EXPECT_EQ(screensOpened, 1);
}

TEST_F(HotUpdateTest, NewerContentIsAskedForAndReplacesThePicture) {
  StartUpdater();
  ASSERT_TRUE(Asked(AskText(ContentBuild::Make(10).bundleSize)));
  Press();
  ASSERT_TRUE(Asked("下载完成"));
  Press();

  host.Serve(ContentBuild::Make(200));
  Restart();
  EXPECT_EQ(Shade(), 10) << "until the update, the kept catalog answers";
  StartUpdater();
  ASSERT_TRUE(Asked(AskText(ContentBuild::Make(200).bundleSize)));
  Press();
  ASSERT_TRUE(Asked("下载完成"));
  Press();
  EXPECT_EQ(Shade(), 200);

  // A further start shows that the new catalog was kept on disk and not just used in memory.
  Restart();
  prompts.clear();
  StartUpdater();
  ASSERT_TRUE(RunUntil([] { return HotUpdateLink::updateDone; }));
  EXPECT_TRUE(prompts.empty());
  EXPECT_EQ(Shade(), 200);
}

TEST_F(HotUpdateTest, AnEmptyHashSkipsTheUpdateWithoutAnyRequest) {
  ContentAddress::serverConfigData.normal.hash.clear();
  auto updater = StartUpdater();
  ASSERT_TRUE(RunUntil([] { return HotUpdateLink::updateDone; }));
  EXPECT_EQ(host.Count(""), 0);
  EXPECT_TRUE(prompts.empty());
  EXPECT_FALSE(AddressablesExt::CustomNet);
}

TEST_F(HotUpdateTest, TheTesterRecordServesOnlyTheAccountTypeThreeExactly) {
  // With the normal hash empty, a non-empty result can only come from the tester record. " 3" and
  // "33" show that the type is compared whole, without trimming or prefix matching.
  ContentAddress::serverConfigData.normal.hash.clear();
  for (auto [type, asks] : std::vector<std::pair<std::string, bool>>{{"3", true}, {" 3", false}, {"33", false}}) {
    ContentAddress::accountType = type;
    EXPECT_EQ(!ContentAddress::Chosen().hash.empty(), asks) << "account type '" << type << "'";
  }
}

TEST_F(HotUpdateTest, AFailedDownloadTriesAgainAfterAPauseInTheOpenLoadingScreen) {
  // Attempts one and two get status 500 and the third succeeds, hence three bundle requests with a
  // pause before each retry.
  host.RefuseBundles(2);
  StartUpdater();
  ASSERT_TRUE(Asked(AskText(ContentBuild::Make(10).bundleSize)));
  Press();
  ASSERT_TRUE(RunUntil([&] { return host.Count(".bundle") == 1; }));
  Pass(GameStartUpdater::kRetryPause / 2);
  EXPECT_EQ(host.Count(".bundle"), 1) << "no attempt before the pause has passed";
  ASSERT_TRUE(Asked("下载完成"));
  EXPECT_EQ(host.Count(".bundle"), 3);
  EXPECT_EQ(screensOpened, 1) << "every attempt reuses the open loading screen";
  Press();
  EXPECT_EQ(screensOpen, 0);
  EXPECT_EQ(Shade(), 10);
}

TEST_F(HotUpdateTest, AFailedCheckAsksToRetryAndTheUpdateStaysUndoneUntilItWorks) {
  host.RefuseCatalogs(1);
  std::vector<std::string> errors;
  auto updater = StartUpdater();
  // Attached before any frame runs, so the callback is in place when the refused reply is handled.
  updater->VerionCheckError = [&](const std::string& e) { errors.push_back(e); };
  ASSERT_TRUE(Asked(GameStartUpdater::kFailText));
  EXPECT_EQ(errors.size(), 1u);
  // Frames without a press show that the failure does not turn into a finished update by itself.
  Frames(30);
  EXPECT_FALSE(HotUpdateLink::updateDone);
  Press();
  ASSERT_TRUE(Asked(AskText(ContentBuild::Make(10).bundleSize)));
}

// A catalog that files an asset in a bundle it does not list cannot be sized: that is a failure to retry, not
// "no update".
TEST_F(HotUpdateTest, AFailedSizeQueryAsksToRetryAndTheUpdateStaysUndone) {
  ContentBuild broken = ContentBuild::Make(10);
  nlohmann::json catalog = nlohmann::json::parse(broken.files["/content/catalog.json"]);
  catalog["assets"]["bundle/BigBackground/loading1"] = {{"location", "gone.bundle#loading1.png"}};
  std::string text = catalog.dump();
  broken.files["/content/catalog.json"] = text;
  // The hash is made anew so that the altered catalog passes the version check and the failure
  // arises later, in the size query.
  broken.files["/content/catalog.hash"] = Crypto::Sha256Hex(text).substr(0, 32);
  host.Serve(broken);
  StartUpdater();
  ASSERT_TRUE(Asked(GameStartUpdater::kFailText));
  Frames(30);
  EXPECT_FALSE(HotUpdateLink::updateDone);
  EXPECT_EQ(prompts.size(), 1u);
  EXPECT_EQ(host.Count(".bundle"), 0);

  host.Serve(ContentBuild::Make(10));
  // The retry repeats the check from the catalog on, which is how it picks up the repaired build.
  Press();
  ASSERT_TRUE(Asked(AskText(ContentBuild::Make(10).bundleSize)));
  EXPECT_FALSE(HotUpdateLink::updateDone);
  Press();
  ASSERT_TRUE(Asked("下载完成"));
  EXPECT_TRUE(HotUpdateLink::updateDone);
}

TEST_F(HotUpdateTest, TheStandInDownloadFillsTheBarThenFinishes) {
  // Lets the real updater finish without a download, so that nothing else writes to the bar or
  // asks questions.
  ContentAddress::serverConfigData.normal.hash.clear();
  auto updater = StartUpdater();
  ASSERT_TRUE(RunUntil([] { return HotUpdateLink::updateDone; }));
  HotUpdateScreens::openLoading();
  bar.clear();
  Start(GameStartUpdater::DownLoadFake(updater));
  Pass(1);
  ASSERT_FALSE(bar.empty());
  // About 0.5 after one second means the bar needs roughly two seconds to fill.
  EXPECT_NEAR(bar.back(), 0.5f, 0.1f);
  EXPECT_TRUE(prompts.empty());
  ASSERT_TRUE(Asked("下载完成"));
  EXPECT_GE(bar.back(), 1);
}

TEST_F(HotUpdateTest, ANetworkSwitchDuringAStepRunsNothingTwiceAndNothingAfterTheEnd) {
  auto updater = StartUpdater();
  Frames(3);  // the check is on its way
  Device::SetReachability(Device::Reachability::Carrier);
  // One frame between the two switches lets the updater notice the change before it is undone.
  Frames(1);
  Device::SetReachability(Device::Reachability::Local);
  ASSERT_TRUE(Asked(AskText(ContentBuild::Make(10).bundleSize)));
  Frames(30);
  EXPECT_EQ(prompts.size(), 1u) << "one check, one question";
  EXPECT_EQ(host.Count(".hash"), 1);
  Press();
  ASSERT_TRUE(Asked("下载完成"));
  // Taken after the finish, so any rise in the counts below would be work started by the later
  // network change.
  int hashes = host.Count(".hash"), bundles = host.Count(".bundle");
  Device::SetReachability(Device::Reachability::Carrier);
  Frames(30);
  EXPECT_EQ(host.Count(".hash"), hashes);
  EXPECT_EQ(host.Count(".bundle"), bundles);
  EXPECT_EQ(screensOpened, 1);
}

TEST_F(HotUpdateTest, ALostNetworkStopsTheDownloadAndItsReturnStartsOneInTheSameScreen) {
  host.DelayBundles(0.5);
  auto updater = StartUpdater();
  ASSERT_TRUE(Asked(AskText(ContentBuild::Make(10).bundleSize)));
  Press();
  // The host records the request before the delayed reply, so at this point the download is under
  // way and unanswered.
  ASSERT_TRUE(RunUntil([&] { return host.Count(".bundle") == 1; }));
  Device::SetReachability(Device::Reachability::None);
  Frames(2);
  EXPECT_EQ(updater->GetHotState(), GameStartUpdater::HotState::StopDownload);
  EXPECT_FALSE(HotUpdateLink::updateDone);
  // Affects requests handled from now on; the first one already took its half second.
  host.DelayBundles(0);
  Device::SetReachability(Device::Reachability::Local);
  ASSERT_TRUE(Asked("下载完成"));
  EXPECT_EQ(screensOpened, 1);
  Press();
  EXPECT_EQ(screensOpen, 0);
  EXPECT_EQ(Shade(), 10);
}

TEST_F(HotUpdateTest, ADownloadCutInTheMiddleFinishesOnTheNextAttemptWithNoLoadingScreenLeft) {
  host.CutBundles(1);
  StartUpdater();
  ASSERT_TRUE(Asked(AskText(ContentBuild::Make(10).bundleSize)));
  Press();
  ASSERT_TRUE(Asked("下载完成"));
  EXPECT_EQ(host.Count(".bundle"), 2);
  EXPECT_EQ(screensOpened, 1);
  Press();
  EXPECT_EQ(screensOpen, 0);
  EXPECT_EQ(Shade(), 10) << "only the whole bundle entered the cache";
}

TEST_F(HotUpdateTest, ATruncatedOrHostileCatalogWritesNothingOutsideTheDataFolderAndCanBeRetried) {
  ContentBuild good = ContentBuild::Make(10);
  std::string text = good.files["/content/catalog.json"];
  // The hash file still describes the full text, so half a catalog fails the comparison.
  host.Put("/content/catalog.json", text.substr(0, text.size() / 2));
  StartUpdater();
  ASSERT_TRUE(Asked(GameStartUpdater::kFailText)) << "a catalog that does not match its version is refused";
  EXPECT_FALSE(HotUpdateLink::updateDone);

  // A catalog naming its bundle with a way out of the folder.
  std::string bundle = good.files["/content/bg_10.bundle"];
  nlohmann::json hostile = {
      {"bundles",
       {{"bg", {{"file", "../../../../evil.bundle"}, {"size", bundle.size()}, {"hash", Crypto::Sha256Hex(bundle)}}}}},
      {"assets", {{kPicture, {{"location", "../../../../evil.bundle#loading0.png"}}}}}};
  std::string hostileText = hostile.dump();
  // Hash, size and version all match here, leaving the file name as the one wrong thing; otherwise
  // an earlier check would stop the test short of the path handling.
  host.Put("/content/catalog.json", hostileText);
  host.Put("/content/catalog.hash", Crypto::Sha256Hex(hostileText).substr(0, 32));
  // "/content/../../../../evil.bundle" resolves to this path, so a client that folds the dots does
  // get a bundle to write.
  host.Put("/evil.bundle", bundle);
  Press();
  // Both outcomes are accepted, refusing the catalog or downloading from it; what counts is where
  // files end up.
  if (Asked(AskText(good.bundleSize))) {
    Press();
    RunUntil([&] { return HotUpdateLink::updateDone; });
  }
  std::filesystem::path data = Paths::DataFolder();
  // Climbs to the root, whose parent is itself, looking in each folder above the data folder. The
  // loop after it covers the inside, where the trailing slash keeps a sibling such as
  // "assets/bundles2" from passing.
  for (auto up = data; up != up.parent_path(); up = up.parent_path())
    EXPECT_FALSE(std::filesystem::exists(up.parent_path() / "evil.bundle")) << up.parent_path();
  for (auto& e : std::filesystem::recursive_directory_iterator(data))
    if (e.path().filename().string().find("evil") != std::string::npos)
      EXPECT_TRUE(e.path().string().starts_with((data / "assets/bundles/").string()))
          << "kept in the cache only: " << e.path();
}

TEST_F(HotUpdateTest, AnUpdaterRemovedMidDownloadTakesItsLoadingScreenAlong) {
  host.DelayBundles(0.5);
  HotUpdateLink::updateDone = false;
  // Calls Add directly because StartUpdater discards the removal function it returns.
  std::function<void()> remove = GameStartUpdater::Add();
  ASSERT_TRUE(Asked(AskText(ContentBuild::Make(10).bundleSize)));
  Press();
  ASSERT_TRUE(RunUntil([&] { return host.Count(".bundle") == 1; }));
  EXPECT_EQ(screensOpen, 1);
  remove();
  Frames(2);
  EXPECT_EQ(screensOpen, 0) << "no loading screen is left behind";
  EXPECT_FALSE(HotUpdateLink::updateDone);
}

TEST(HotUpdateProgress, AnOperationThatReportsNothingCreepsButNeverPassesNinety) {
  auto op = std::make_shared<AssetOp>();
  AssetHandle silent(op);
  float p = 0;
  // Feeds each result back in as the previous value, as a frame loop would, to show that the
  // creeping settles at the cap.
  for (int i = 0; i < 100000; i++) p = GameStartUpdater::IteratorProgress(silent, p);
  EXPECT_LE(p, 0.9f);
  // Above the cap on purpose: 0.9 limits the made-up progress, not what the operation reports.
  op->percent = 0.95f;
  EXPECT_FLOAT_EQ(GameStartUpdater::IteratorProgress(silent, p), 0.95f) << "the real value wins when higher";
  // The percentage is cut off, not rounded: 89.9 gives 89.
  EXPECT_EQ(GameStartUpdater::PercentText(0.899f), "89%");
}

TEST(ContentAddresses, TheEditorRewritesThePlaceholderByKindOfRequest) {
  AddressablesExt::Reset();
  AddressablesExt::SetCustomAddress("http://cdn/bundles/", "http://cdn/versions/");
  const std::string& p = AddressablePath::staticPrefix;
  struct Case {
    std::string in, out;
  };
  // Hash and catalog go to the second address, bundles to the first, and a URL without the
  // placeholder prefix stays as it is.
  for (const Case& c : std::vector<Case>{{p + "catalog.hash", "http://cdn/versions/catalog.hash"},
                                         {p + "catalog.json", "http://cdn/versions/catalog.json"},
                                         {p + "ui_1.bundle", "http://cdn/bundles/ui_1.bundle"},
                                         {"http://other/catalog.json", "http://other/catalog.json"}}) {
    std::string url = c.in;
    AddressablesExt::EditWebRequestURL(url);
    EXPECT_EQ(url, c.out);
  }
  AddressablesExt::Reset();
}

TEST(ContentAddresses, TheLoginsContentRecordsParseAndAMissingMemberStaysEmpty) {
  // The tester's url is a number, not a string, and its hash is absent; the wrong type must read
  // as empty without spoiling the normal record.
  auto d = ServerConfigData::Parse(R"({"normal": {"url": "http://a/", "hash": "http://b/"}, "tester": {"url": 3}})");
  EXPECT_EQ(d.normal.url, "http://a/");
  EXPECT_EQ(d.normal.hash, "http://b/");
  EXPECT_EQ(d.tester.url, "");
  EXPECT_EQ(ServerConfigData::Parse("not json").normal.hash, "");
}

TEST(ContentAddresses, OnlyListedBundlesAreRedirectedToTheirShippedCopy) {
  AACacheInitTool::Reset();
  AACacheInitTool::_bundleCacheSet().insert("ui/common_1.bundle");
  Assets::SetRuntimePath("/app");
  ResourceLocation shipped{"ui/common_1.bundle", "http://cdn/common_1.bundle", "AssetBundle", true, 0, {}};
  // Differs from the shipped bundle in the flag alone, which shows that an asset inside a listed
  // bundle is not redirected.
  ResourceLocation asset = shipped;
  asset.isBundle = false;
  ResourceLocation other{"icons_1.bundle", "http://cdn/icons_1.bundle", "AssetBundle", true, 0, {}};
  // The listed name has a folder, but the shipped copy is addressed by file name only:
  // "ui/common_1.bundle" becomes "Caching/common_1.bundle" under the runtime path.
  EXPECT_EQ(AACacheInitTool::Transform(shipped), "/app/Caching/common_1.bundle");
  EXPECT_EQ(AACacheInitTool::Transform(asset), "http://cdn/common_1.bundle");
  EXPECT_EQ(AACacheInitTool::Transform(other), "http://cdn/icons_1.bundle");
  AACacheInitTool::Reset();
  Assets::Reset();
}

}  // namespace
