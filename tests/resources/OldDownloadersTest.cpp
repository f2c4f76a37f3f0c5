// The older bundle-list and resource-list downloaders against a loopback server: what they fetch, what they keep,
// and that names from the server never reach outside the data folder.
#include <mutex>

#include "ResourcesFixture.h"
#include "config/ConfigHooks.h"
#include "config/XmlUtils.h"
#include "engine/host/Settings.h"
#include "model/ConfigRecords.h"
#include "resources/OldDownloaders.h"

namespace {

namespace fs = std::filesystem;

// Serves files from a map over a loopback server and logs requests and callbacks as text. `files`
// and `asked` are touched only under the mutex, because the server's handler may run on another
// thread than the test.
class OldDownloadersTest : public ResourcesTest {
 protected:
  Loopback::Server server{Loopback::Server::Kind::Http};
  std::mutex mutex;
  std::map<std::string, Loopback::Reply> files;
  std::vector<std::string> asked;
  std::vector<std::string> events;
  std::string data;

  void SetUp() override {
    ResourcesTest::SetUp();
    // The data folder is one level inside the temporary folder, so a name that climbs out with
    // ".." would land where the tests can look for it.
    data = Loopback::TempFolder() + "/inner";
    fs::create_directories(data);
    Paths::SetDataFolder(data);
    // These hooks are global and this one captures the fixture, so TearDown clears them before the
    // fixture goes away.
    ConfigHooks::message = [this](const std::string& t, std::function<void()>) { events.push_back("dialog " + t); };
    ConfigHooks::toast = [](const std::string&) {};
    ConfigHooks::quit = [] {};
    server.http = [this](const Loopback::Request& r) {
      std::lock_guard lock(mutex);
      asked.push_back(r.target);
      auto it = files.find(r.target);
      return it == files.end() ? Loopback::Reply{404, "none"} : it->second;
    };
  }
  void TearDown() override {
    ConfigHooks::message = nullptr;
    ConfigHooks::toast = nullptr;
    ConfigHooks::quit = nullptr;
    ResourcesTest::TearDown();
  }
  void Serve(const std::string& path, Loopback::Reply r) {
    std::lock_guard lock(mutex);
    files[path] = std::move(r);
  }
  int Asked(const std::string& path) {
    std::lock_guard lock(mutex);
    return static_cast<int>(std::count(asked.begin(), asked.end(), path));
  }
  // `multiple` decides what the entries mean: when set, each names a bundle of its own; otherwise
  // the one bundle is named after the list.
  void ServeList(const std::vector<FileData>& list, const std::string& version, bool multiple) {
    Serve("/srv/list.xml", {200, XmlForm<std::vector<FileData>>::Write(list, {version, multiple, true})});
  }
  // Gives a fresh downloader for each run, so a second run can know of the first only through what
  // was kept on disk. Each callback becomes one line of kind, text and number in `events`.
  std::shared_ptr<AssetBundleDownload> Bundles() {
    auto d = std::make_shared<AssetBundleDownload>("list", server.Url("/srv"));
    auto note = [this](const char* kind) {
      return [this, kind](const std::string& v, int32_t n) {
        events.push_back(std::string(kind) + " " + v + " " + std::to_string(n));
      };
    };
    d->OnFinishDownload = note("finish");
    d->OnError = note("error");
    d->OnDownloadChange = note("change");
    return d;
  }
  // Looks only at the last event, so `events` must be cleared before another run, or the earlier
  // end would satisfy the wait at once.
  bool Ended() {
    return RunUntil([&] {
      return !events.empty() && (events.back().starts_with("finish") || events.back().starts_with("error") ||
                                 events.back().starts_with("done") || events.back().starts_with("fail"));
    });
  }
  std::string Local(const std::string& name) { return data + "/Data/" + name; }
};

TEST_F(OldDownloadersTest, ASingleBundleListFetchesOnlyTheBundleNamedLikeTheList) {
  ServeList({{1, "a"}, {2, "b"}}, "v1", false);
  Serve("/srv/list.assetbundle", {200, "LIST"});
  auto d = Bundles();
  d->StartDownload(&PersistInstance::Instance());
  ASSERT_TRUE(Ended());
  EXPECT_EQ(events.back(), "finish 已经下载完 2");
  EXPECT_EQ(Asked("/srv/a.assetbundle") + Asked("/srv/b.assetbundle"), 0);
  EXPECT_TRUE(fs::exists(Local("list.assetbundle")));

  // The version on the server is unchanged and the bundle is on disk, so the second run must
  // finish without asking for the bundle again.
  events.clear();
  Bundles()->StartDownload(&PersistInstance::Instance());
  ASSERT_TRUE(Ended());
  EXPECT_EQ(events.back(), "finish 本地资源完整，不用下载 0");
  EXPECT_EQ(Asked("/srv/list.assetbundle"), 1);
}

TEST_F(OldDownloadersTest, AFailedFetchOfANewSingleBundleLeavesNoStaleBundleThatPassesAsComplete) {
  ServeList({{1, "a"}}, "v1", false);
  Serve("/srv/list.assetbundle", {200, "OLD"});
  Bundles()->StartDownload(&PersistInstance::Instance());
  ASSERT_TRUE(Ended());
  // The new version makes the kept bundle outdated, and the 500 makes its replacement fail. If the
  // old file stayed, the next run could find the new list with a bundle in place and take it for
  // complete.
  ServeList({{1, "a"}}, "v2", false);
  Serve("/srv/list.assetbundle", {500, "down"});
  events.clear();
  Bundles()->StartDownload(&PersistInstance::Instance());
  ASSERT_TRUE(Ended());
  EXPECT_TRUE(events.back().starts_with("error")) << events.back();
  EXPECT_FALSE(fs::exists(Local("list.assetbundle")));
  Serve("/srv/list.assetbundle", {200, "NEW"});
  events.clear();
  Bundles()->StartDownload(&PersistInstance::Instance());
  ASSERT_TRUE(Ended());
  EXPECT_EQ(events.back(), "finish 已经下载完 1") << "the next run fetches it again";
}

TEST_F(OldDownloadersTest, BundleAndListNamesThatLeaveTheDataFolderAreRefused) {
  for (const std::string& name : {"../evil", "/tmp/evil", "a/../../evil"}) {
    events.clear();
    ServeList({{1, name}}, "v1", true);
    // The file really is on offer under each name, so the error must come from the name being
    // refused and not from a failed request.
    Serve("/srv/" + name + ".assetbundle", {200, "EVIL"});
    Bundles()->StartDownload(&PersistInstance::Instance());
    ASSERT_TRUE(Ended());
    EXPECT_TRUE(events.back().starts_with("error refused")) << name << ": " << events.back();
  }
  auto bad = std::make_shared<AssetBundleDownload>("../list", server.Url("/srv"));
  std::string error;
  bad->OnError = [&](const std::string& v, int32_t) { error = v; };
  // A bad list name is refused inside StartDownload: the error is there without a frame having
  // run.
  bad->StartDownload(&PersistInstance::Instance());
  EXPECT_FALSE(error.empty());
  // Kept files go to data/Data, so "../evil" would end up in data itself, and one level higher if
  // it were joined to data directly. Both places are checked, as is the absolute path.
  EXPECT_FALSE(fs::exists(data + "/../evil.assetbundle"));
  EXPECT_FALSE(fs::exists(data + "/evil.assetbundle"));
  EXPECT_FALSE(fs::exists("/tmp/evil.assetbundle"));
}

// Runs the resource-list downloader with the same server and event log; its events begin with
// "done" and "fail", which Ended also accepts.
class ResListTest : public OldDownloadersTest {
 protected:
  // The key is the file name used inside the data folder and the url is where it is fetched from,
  // so a test can pair a bad name with a working address.
  Ptr<ResEntryInfo> List(std::vector<std::pair<std::string, std::string>> entries) {
    auto info = MakePtr<ResEntryInfo>();
    for (auto& [key, url] : entries) {
      auto e = MakePtr<ResEntry>();
      e->key = key;
      e->url = server.Url(url);
      info->resEntrieList.push_back(e);
    }
    return info;
  }
  std::shared_ptr<ResDownloader> Loader() {
    auto d = std::make_shared<ResDownloader>();
    d->OnFinishDownload = [this](const std::string& v) { events.push_back("done " + v); };
    d->OnError = [this](const std::string& v) { events.push_back("fail " + v); };
    return d;
  }
};

TEST_F(ResListTest, AnArchiveIsFetchedUnpackedDeletedAndMarkedDone) {
  Serve("/r/one.zip", {200, *Zip::Write({{"Res/pic/a.txt", "A"}, {"Res/b.txt", "B"}})});
  auto list = List({{"one.zip", "/r/one.zip"}});
  auto d = Loader();
  // Before any download starts the indicator already gives a small value, not 0.
  EXPECT_FLOAT_EQ(d->ProgressIndicator(), 0.01f);
  d->StartDownload(&PersistInstance::Instance(), list);
  ASSERT_TRUE(Ended());
  EXPECT_EQ(events.back(), "done 下载完成");
  EXPECT_TRUE(list->resEntrieList[0]->done);
  EXPECT_TRUE(fs::exists(data + "/Res/pic/a.txt"));
  EXPECT_FALSE(fs::exists(data + "/one.zip"));

  events.clear();
  // `done` was set on the caller's own entries, so a new downloader given the same list has
  // nothing to fetch. It still reports the end, exactly once.
  Loader()->StartDownload(&PersistInstance::Instance(), list);
  ASSERT_TRUE(Ended());
  EXPECT_EQ(events, std::vector<std::string>{"done 下载完成"}) << "nothing left to do";
}

TEST_F(ResListTest, EmptyTruncatedOrHostileArchivesWriteNothingOutsideAndCanBeRetried) {
  std::string good = *Zip::Write({{"Res/c.txt", "C"}});
  Serve("/r/empty.zip", {200, ""});
  // A zip keeps its directory at the end of the file, so the first half alone cannot be opened as
  // an archive.
  Serve("/r/cut.zip", {200, good.substr(0, good.size() / 2)});
  Serve("/r/hostile.zip", {200, *Zip::Write({{"../../outside.txt", "X"}, {"/tmp/abs-outside.txt", "Y"}})});
  for (const std::string& archive : {"empty", "cut", "hostile"}) {
    events.clear();
    auto list = List({{archive + ".zip", "/r/" + archive + ".zip"}});
    Loader()->StartDownload(&PersistInstance::Instance(), list);
    ASSERT_TRUE(Ended()) << archive;
    EXPECT_TRUE(events.back().starts_with("fail")) << archive << ": " << events.back();
    // After a failure the entry stays not done and the fetched file is removed, so a later run
    // starts again from the server and not from a broken archive.
    EXPECT_FALSE(list->resEntrieList[0]->done) << archive;
    EXPECT_FALSE(fs::exists(data + "/" + archive + ".zip")) << archive;
  }
  // From the data folder, "../../outside.txt" leads two levels up, which is the parent of the
  // temporary folder.
  EXPECT_FALSE(fs::exists(fs::path(data).parent_path().parent_path() / "outside.txt"));
  EXPECT_FALSE(fs::exists("/tmp/abs-outside.txt"));

  events.clear();
  // Here the address is fine and only the local name climbs out, so the refusal must concern the
  // key.
  auto list = List({{"../escape.zip", "/r/cut.zip"}});
  Loader()->StartDownload(&PersistInstance::Instance(), list);
  ASSERT_TRUE(Ended());
  EXPECT_TRUE(events.back().starts_with("fail refused")) << events.back();
  EXPECT_FALSE(fs::exists(fs::path(data).parent_path() / "escape.zip"));

  Serve("/r/cut.zip", {200, good});
  events.clear();
  list = List({{"cut.zip", "/r/cut.zip"}});
  Loader()->StartDownload(&PersistInstance::Instance(), list);
  ASSERT_TRUE(Ended());
  EXPECT_EQ(events.back(), "done 下载完成") << "a retry with a whole archive works";
  EXPECT_TRUE(fs::exists(data + "/Res/c.txt"));
}

}  // namespace

namespace {

// Covers the loading of kept bundles through ABS, whose state is static. Debug mode is off by
// default here because it loads no bundles, and the callback that captures the fixture is removed
// in TearDown.
class AbsTest : public OldDownloadersTest {
 protected:
  std::vector<std::string> loaded;
  void SetUp() override {
    OldDownloadersTest::SetUp();
    ABS::debug = false;
    // AESEncrypt is given no key in Keep, so key and vector are put in Settings before any bundle
    // is written.
    Settings::SetString("xmlAesKey", "0123456789abcdef");
    Settings::SetString("xmlAesIv", "fedcba9876543210");
    ABS::OnLoaded = [this](const std::string& f, bool ok, const std::string& info) {
      loaded.push_back(f + (ok ? " ok " : " failed ") + info);
    };
  }
  void TearDown() override {
    ABS::debug = true;
    ABS::OnLoaded = nullptr;
    ABS::assetBundleList.clear();
    OldDownloadersTest::TearDown();
  }
  // Writes a bundle the way ABS expects it on disk, as an encrypted zip. The entry's text names
  // its bundle, so a test can tell which one answered.
  void Keep(const std::string& name, const std::string& entry) {
    WriteFile(Local(name + ".assetbundle"), XmlUtils::AESEncrypt(*Zip::Write({{entry, "in " + name}})));
  }
  void List(const std::vector<FileData>& files, bool multiple) {
    XmlUtils::SaveByPath(Local("list"), files, "v1", multiple);
  }
};

TEST_F(AbsTest, AListNamingOneFileTwiceKeepsOneEntryButWaitsForBothLoads) {
  Keep("a", "a.txt");
  List({{1, "a"}, {2, "a"}}, true);
  ABS::StartLoadRes("list", &PersistInstance::Instance());
  // Entries are kept by name, so the repeated "a" leaves one, yet two loads were started. The end
  // must be counted by loads: it is reported once, when both bundles are in the list.
  EXPECT_EQ(ABS::fileDataList.size(), 1u);
  ASSERT_TRUE(RunUntil([&] { return !loaded.empty(); }));
  EXPECT_EQ(loaded, std::vector<std::string>{"a ok 加载成功了"});
  EXPECT_EQ(ABS::assetBundleList.size(), 2u);
  auto got = ABS::GetRes("a", "a.txt");
  ASSERT_TRUE(got);
  EXPECT_EQ(got->bytes, "in a");
}

TEST_F(AbsTest, ASingleBundleListLoadsTheBundleNamedLikeTheListAndDebugLoadsNone) {
  // Only "list" is on disk. The entries "a" and "b" have no bundle, so trying to load them could
  // not give the success expected below.
  Keep("list", "x.txt");
  List({{1, "a"}, {2, "b"}}, false);
  ABS::StartLoadRes("list", &PersistInstance::Instance());
  ASSERT_TRUE(RunUntil([&] { return !loaded.empty(); }));
  EXPECT_EQ(loaded, std::vector<std::string>{"list ok 加载成功了"});

  ABS::debug = true;
  loaded.clear();
  // In debug mode the start also leaves the bundle list empty, dropping what the run above had
  // loaded. GetRes then reads from the built-in folder, and a path that climbs out of it gives
  // nothing.
  ABS::StartLoadRes("list", &PersistInstance::Instance());
  Frames(10);
  EXPECT_TRUE(loaded.empty());
  EXPECT_TRUE(ABS::assetBundleList.empty());
  WriteFile(builtin + "/Res/icon.txt", "built in");
  ASSERT_TRUE(ABS::GetRes("Res/icon.txt"));
  EXPECT_EQ(ABS::GetRes("Res/icon.txt")->bytes, "built in");
  EXPECT_FALSE(ABS::GetRes("../outside.txt"));

  // A list without entries is reported as a failure with the same text as a missing configuration
  // file, and at once, with no frame in between.
  List({}, true);
  ABS::StartLoadRes("list", &PersistInstance::Instance());
  EXPECT_EQ(loaded, std::vector<std::string>{"list failed 加载失败，没有找到配置文件"});
}

}  // namespace
