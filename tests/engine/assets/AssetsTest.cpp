#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/host/Crypto.h"
#include "engine/host/HostLoop.h"
#include "engine/host/Image.h"
#include "engine/host/Loopback.h"
#include "engine/host/Paths.h"
#include "engine/host/Zip.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Loopback::Reply;
using Loopback::Request;
using Loopback::Server;

namespace {

const std::string kPlaceholder = "http://127.0.0.1:9/ServerData/";

std::string Bundle(const std::vector<ZipEntry>& files) { return *Zip::Write(files); }

Json BundleEntry(const std::string& name, const std::string& url, const std::string& bytes,
                 std::vector<std::string> deps = {}) {
  return {{"name", name}, {"url", url}, {"size", bytes.size()}, {"hash", Crypto::Sha256Hex(bytes)}, {"deps", deps}};
}

void Write(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// A built-in content folder, a data folder and a content host whose files the test sets.
struct Content {
  std::string builtin = Loopback::TempFolder();
  std::string data = Loopback::TempFolder();
  std::mutex mutex;
  std::map<std::string, Reply> files;  // by path on the host
  std::vector<std::string> asked;
  Server host{Server::Kind::Http};

  std::string shipped =
      Bundle({{"Res/hello.txt", "hi"}, {"Res/a.txt", "A"}, {"Res/b.txt", "B"}, {"scene", "<scene/>"}});

  Content() {
    Paths::SetDataFolder(data);
    Restart();
    host.http = [this](const Request& r) {
      std::lock_guard lock(mutex);
      asked.push_back(r.target);
      auto it = files.find(r.target);
      return it == files.end() ? Reply{404, "none"} : it->second;
    };
    Write(builtin + "/Caching/shipped.bundle", shipped);
    Json catalog = {
        {"id", "main"},
        {"remoteCatalog", kPlaceholder + "catalog_main"},
        {"bundles", {BundleEntry("Caching/shipped.bundle", "Caching/shipped.bundle", shipped)}},
        {"assets",
         {{{"key", "Res/hello.txt"}, {"type", "TextAsset"}, {"bundle", "Caching/shipped.bundle"}},
          {{"key", "Res/a.txt"}, {"type", "TextAsset"}, {"bundle", "Caching/shipped.bundle"}, {"labels", {"letters"}}},
          {{"key", "Res/b.txt"}, {"type", "TextAsset"}, {"bundle", "Caching/shipped.bundle"}, {"labels", {"letters"}}},
          {{"key", "BeginGame"}, {"type", "Scene"}, {"bundle", "Caching/shipped.bundle"}, {"path", "scene"}}}}};
    Write(builtin + "/catalog.json", catalog.dump());
  }

  // A fresh asset system on the same folders, as at the next start of the program.
  void Restart() {
    Assets::Reset();
    Assets::SetRuntimePath(builtin);
    // Requests of the asset system go to the content host instead of the placeholder base address.
    std::string real = "http://127.0.0.1:" + std::to_string(host.Port()) + "/ServerData/";
    Assets::SetWebRequestEditor([real](std::string& url) {
      if (url.starts_with(kPlaceholder)) url = real + url.substr(kPlaceholder.size());
    });
  }
  ~Content() { Assets::Reset(); }

  void Serve(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex);
    files["/ServerData/" + path] = std::move(reply);
  }

  // A remote catalog that adds "Res/new.txt" in new.bundle, which needs dep.bundle.
  std::string newBundle = Bundle({{"Res/new.txt", "fresh"}});
  std::string depBundle = Bundle({{"dep.txt", "dep"}});
  void PublishUpdate(const std::string& bundleBytes) {
    Json catalog = {{"id", "catalog_main"},
                    {"bundles",
                     {BundleEntry("new.bundle", kPlaceholder + "new.bundle", newBundle, {"dep.bundle"}),
                      BundleEntry("dep.bundle", kPlaceholder + "dep.bundle", depBundle)}},
                    {"assets", {{{"key", "Res/new.txt"}, {"type", "TextAsset"}, {"bundle", "new.bundle"}}}}};
    std::string text = catalog.dump();
    Serve("catalog_main.json", {200, text});
    Serve("catalog_main.hash", {200, Crypto::Sha256Hex(text)});
    Serve("new.bundle", {200, bundleBytes});
    Serve("dep.bundle", {200, depBundle});
  }

  int CachedBundleFiles() {
    int n = 0;
    if (fs::exists(data + "/assets/bundles"))
      for (auto& e : fs::recursive_directory_iterator(data + "/assets/bundles")) n += e.is_regular_file();
    return n;
  }
};

AssetHandle Wait(AssetHandle h, double seconds = 5) {
  EXPECT_TRUE(Loopback::PumpUntil([&] { return h.IsDone(); }, seconds)) << h.Key();
  return h;
}

std::string Text(const AssetHandle& h) {
  auto r = h.Result();
  return r && r->As<std::string>() ? *r->As<std::string>() : "<none>";
}

void Initialise() { ASSERT_TRUE(Wait(Assets::Initialize()).Succeeded()); }

void HotUpdate() {
  auto check = Wait(Assets::CheckForCatalogUpdates());
  ASSERT_TRUE(check.Succeeded()) << check.Error();
  ASSERT_EQ(check.Texts(), std::vector<std::string>{"catalog_main"});
  check.Release();
  auto update = Wait(Assets::UpdateCatalogs(check.Texts()));
  ASSERT_TRUE(update.Succeeded()) << update.Error();
}

}  // namespace

TEST(Assets, BuiltInCatalogShippedBundlesAndCountedHandles) {
  Content c;
  Initialise();
  auto hello = Wait(Assets::Load("Res/hello.txt"));
  EXPECT_TRUE(hello.Succeeded());
  EXPECT_EQ(Text(hello), "hi");
  EXPECT_EQ(Assets::LoadedBundles(), 1);

  auto letters = Wait(Assets::LoadAll("letters"));
  ASSERT_EQ(letters.Results().size(), 2u);
  EXPECT_EQ(letters.Results()[0]->key, "Res/a.txt");
  EXPECT_EQ(letters.Results()[1]->key, "Res/b.txt");
  EXPECT_TRUE(Wait(Assets::LoadAll("letters", "Texture2D")).Results().empty());

  auto missing = Assets::Load("Res/none.png");
  EXPECT_FALSE(missing.IsDone());  // even a miss answers on the main loop
  Wait(missing);
  EXPECT_FALSE(missing.Succeeded());
  EXPECT_EQ(missing.Result(), nullptr);

  // Copies compare equal and share one release; the bundle leaves memory when its last holder lets go.
  AssetHandle copy = hello;
  EXPECT_TRUE(copy == hello);
  EXPECT_FALSE(copy == letters);
  hello.Release();
  copy.Release();
  EXPECT_FALSE(hello.IsValid());
  EXPECT_EQ(Assets::LoadedBundles(), 1);
  letters.Release();
  EXPECT_EQ(Assets::LoadedBundles(), 0);

  EXPECT_EQ(Assets::Locate("letters").size(), 2u);
  EXPECT_EQ(Assets::Locate("Res/hello.txt", "TextAsset").at(0).dependencies,
            std::vector<std::string>{"Caching/shipped.bundle"});
  EXPECT_TRUE(Assets::Locate("Res/hello.txt", "Texture2D").empty());
  EXPECT_EQ(Assets::DownloadSize({"Res/hello.txt"}), 0);  // shipped
  EXPECT_EQ(Assets::InFlight(), 0);
}

// Lookups by key and by label answer the newest catalog first and each catalog's entries in its own order; a key
// that a newer catalog holds hides the older entries under it, and a key shadowed within one catalog by an earlier
// entry of the same key shows only where the type asked for passes the earlier one by.
TEST(Assets, KeysAndLabelsFindTheirEntriesNewestCatalogFirstInTheirOwnOrder) {
  Content c;
  auto entry = [](const char* key, const char* type, const char* path, std::vector<std::string> labels) {
    return Json{{"key", key}, {"type", type}, {"bundle", "Caching/shipped.bundle"}, {"path", path}, {"labels", labels}};
  };
  Json catalog = {
      {"id", "main"},
      {"remoteCatalog", kPlaceholder + "catalog_main"},
      {"bundles", {BundleEntry("Caching/shipped.bundle", "Caching/shipped.bundle", c.shipped)}},
      {"assets",
       {entry("Res/b.txt", "TextAsset", "Res/b.txt", {"set"}),
        entry("set", "TextAsset", "Res/hello.txt", {}),  // a key that is another entry's label too
        entry("Res/a.txt", "TextAsset", "Res/a.txt", {"set", "set"}), entry("pic", "Texture2D", "Res/a.txt", {"set"}),
        entry("Res/b.txt", "Other", "Res/hello.txt", {"set"})}}};
  Write(c.builtin + "/catalog.json", catalog.dump());
  Initialise();

  auto keys = [](const std::string& key, const std::string& type = "") {
    std::vector<std::string> out;
    for (const ResourceLocation& l : Assets::Locate(key, type)) out.push_back(l.primaryKey + ":" + l.internalId);
    return out;
  };
  using List = std::vector<std::string>;
  EXPECT_EQ(keys("set"), (List{"Res/b.txt:Res/b.txt", "set:Res/hello.txt", "Res/a.txt:Res/a.txt", "pic:Res/a.txt"}));
  EXPECT_EQ(keys("set", "TextAsset"), (List{"Res/b.txt:Res/b.txt", "set:Res/hello.txt", "Res/a.txt:Res/a.txt"}));
  EXPECT_EQ(keys("set", "Other"), (List{"Res/b.txt:Res/hello.txt"}));
  EXPECT_EQ(keys("Res/b.txt"), (List{"Res/b.txt:Res/b.txt"}));
  EXPECT_EQ(keys("Res/b.txt", "Other"), (List{"Res/b.txt:Res/hello.txt"}));
  EXPECT_TRUE(keys("Res/none.txt").empty());
  EXPECT_EQ(Text(Wait(Assets::Load("set"))), "hi");  // a single load takes the key, never the label
  EXPECT_EQ(Wait(Assets::LoadAll("set", "TextAsset")).Results().size(), 3u);

  // An update that carries "Res/a.txt" anew, filed under the same label.
  Json update = {{"id", "catalog_main"},
                 {"bundles", {BundleEntry("new.bundle", kPlaceholder + "new.bundle", c.newBundle)}},
                 {"assets",
                  {{{"key", "Res/a.txt"},
                    {"type", "TextAsset"},
                    {"bundle", "new.bundle"},
                    {"path", "Res/new.txt"},
                    {"labels", {"set"}}}}}};
  std::string text = update.dump();
  c.Serve("catalog_main.json", {200, text});
  c.Serve("catalog_main.hash", {200, Crypto::Sha256Hex(text)});
  c.Serve("new.bundle", {200, c.newBundle});
  HotUpdate();
  EXPECT_EQ(keys("set"), (List{"Res/a.txt:Res/new.txt", "Res/b.txt:Res/b.txt", "set:Res/hello.txt", "pic:Res/a.txt"}));
  EXPECT_EQ(keys("Res/a.txt"), (List{"Res/a.txt:Res/new.txt"}));
  EXPECT_EQ(Assets::DownloadSize({"set"}), static_cast<int64_t>(c.newBundle.size()));
  EXPECT_EQ(Text(Wait(Assets::Load("Res/a.txt"))), "fresh");
}

// A live bundle's entries are read from its checked file as loads ask for them. A file that changed on disk since
// its check is checked whole again: the same bundle written anew still serves, while other bytes fail the load
// instead of handing out bytes nobody checked, and the next load checks the bundle anew.
TEST(Assets, ALiveBundleReadsItsEntriesFromItsCheckedFile) {
  Content c;
  Initialise();
  auto hello = Wait(Assets::Load("Res/hello.txt"));
  ASSERT_EQ(Text(hello), "hi");
  EXPECT_EQ(Text(Wait(Assets::Load("Res/a.txt"))), "A");  // the live bundle serves another of its entries

  const std::string path = c.builtin + "/Caching/shipped.bundle";
  for (int i = 1; i <= 2; ++i) {  // a download of the bundle it holds writes the same bytes anew
    Write(path, c.shipped);
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(5 * i));
    EXPECT_EQ(Text(Wait(Assets::Load("Res/a.txt"))), "A") << i;
  }
  const std::string forged =
      Bundle({{"Res/hello.txt", "forged"}, {"Res/a.txt", "A!"}, {"Res/b.txt", "B!"}, {"scene", "<scene/>"}});
  for (const std::string& changed : {forged, std::string("no archive at all")}) {
    Write(path, c.shipped);
    Wait(Assets::Load("Res/a.txt"));  // written anew: a changed file to a live bundle, checked again after
    ASSERT_EQ(Text(Wait(Assets::Load("Res/a.txt"))), "A");
    Write(path, changed);
    auto load = Wait(Assets::Load("Res/b.txt"));
    EXPECT_FALSE(load.Succeeded());
    EXPECT_EQ(load.Result(), nullptr);
    EXPECT_EQ(Assets::InFlight(), 0);
    // Checked anew, and refused: it is not the bundle that the catalog names.
    EXPECT_EQ(Wait(Assets::Load("Res/b.txt")).Result(), nullptr);
  }
  Write(path, c.shipped);
  EXPECT_EQ(Text(Wait(Assets::Load("Res/b.txt"))), "B");  // not live, so checked at once
  EXPECT_EQ(Text(hello), "hi");                           // what was loaded before stays as it was
}

// A live bundle whose cached file went from under it (the repair road deletes the cache) is fetched again, and the
// load that found it gone still gets its asset.
TEST(Assets, ALiveBundleWhoseCachedFileWentIsFetchedAgain) {
  Content c;
  Initialise();
  c.PublishUpdate(c.newBundle);
  HotUpdate();
  auto first = Wait(Assets::Load("Res/new.txt"));
  ASSERT_EQ(Text(first), "fresh");
  ASSERT_EQ(c.CachedBundleFiles(), 2);  // the bundle and the one it depends on
  fs::remove_all(c.data + "/assets/bundles");
  auto again = Wait(Assets::Load("Res/new.txt"));
  EXPECT_TRUE(again.Succeeded()) << again.Error();
  EXPECT_EQ(Text(again), "fresh");
  EXPECT_EQ(c.CachedBundleFiles(), 1);  // the bundle that was read, fetched again
  EXPECT_EQ(Assets::InFlight(), 0);
}

TEST(Assets, ScenesCompleteBeforeTheyAreActivated) {
  Content c;
  Initialise();
  std::vector<std::string> activated;
  Assets::SetSceneActivator([&](const LoadedAsset& scene) { activated.push_back(scene.key + "=" + scene.bytes); });
  auto scene = Wait(Assets::LoadScene("BeginGame"));
  ASSERT_TRUE(scene.Succeeded());
  EXPECT_TRUE(activated.empty());
  EXPECT_TRUE(Assets::ActivateScene(scene));
  EXPECT_EQ(activated, std::vector<std::string>{"BeginGame=<scene/>"});
  EXPECT_FALSE(Assets::ActivateScene(Wait(Assets::LoadScene("NoSuchScene"))));
  // A feature's own scenes go to its activator by their names' beginning; the others still reach the general one.
  std::vector<std::string> own;
  Assets::AddSceneActivator("Begin", [&](const LoadedAsset& s) { own.push_back(s.key); });
  EXPECT_TRUE(Assets::ActivateScene(scene));
  EXPECT_EQ(own, std::vector<std::string>{"BeginGame"});
  EXPECT_EQ(activated.size(), 1u);
  Assets::AddSceneActivator("Begin", [&](const LoadedAsset& s) { own.push_back("again " + s.key); });
  EXPECT_TRUE(Assets::ActivateScene(scene));
  EXPECT_EQ(own.back(), "again BeginGame") << "a second activator for a prefix replaces the first";
  Assets::AddSceneActivator("Nothing", [&](const LoadedAsset& s) { own.push_back("wrong " + s.key); });
  EXPECT_TRUE(Assets::ActivateScene(scene));
  EXPECT_EQ(own.back(), "again BeginGame");
}

TEST(Assets, CheckUpdateSizeAndDownloadThenLoadFromTheCache) {
  Content c;
  Initialise();
  c.Serve("catalog_main.hash", {404, ""});
  EXPECT_FALSE(Wait(Assets::CheckForCatalogUpdates()).Succeeded());

  c.PublishUpdate(c.newBundle);
  HotUpdate();
  int64_t expected = static_cast<int64_t>(c.newBundle.size() + c.depBundle.size());
  EXPECT_EQ(Assets::DownloadSize({"Res/new.txt"}), expected);
  EXPECT_EQ(Wait(Assets::GetDownloadSize({"Res/new.txt", "Res/hello.txt"})).Size(), expected);
  EXPECT_EQ(Text(Wait(Assets::Load("Res/hello.txt"))), "hi");  // the built-in catalog still answers

  auto download = Assets::DownloadDependencies({"Res/new.txt"});
  std::vector<float> percents;
  Loopback::PumpUntil([&] {
    percents.push_back(download.PercentComplete());
    return download.IsDone();
  });
  EXPECT_TRUE(download.Succeeded()) << download.Error();
  EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
  EXPECT_EQ(download.PercentComplete(), 1.0f);
  EXPECT_EQ(Assets::DownloadSize({"Res/new.txt"}), 0);
  EXPECT_EQ(c.CachedBundleFiles(), 2);

  // The content host goes away: the cache and the kept catalog carry on, in this run and the next.
  c.files.clear();
  EXPECT_EQ(Text(Wait(Assets::Load("Res/new.txt"))), "fresh");
  c.Restart();
  Initialise();
  EXPECT_EQ(Text(Wait(Assets::Load("Res/new.txt"))), "fresh");
  c.PublishUpdate(c.newBundle);
  EXPECT_TRUE(Wait(Assets::CheckForCatalogUpdates()).Texts().empty());

  // A damaged kept catalog is dropped for the built-in one, and the check asks for the update again.
  for (auto& e : fs::directory_iterator(c.data + "/assets/catalogs"))
    if (e.path().extension() == ".json") std::ofstream(e.path()) << "{\"assets\": [";
  c.Restart();
  Initialise();
  EXPECT_EQ(Wait(Assets::Load("Res/new.txt")).Result(), nullptr);
  EXPECT_EQ(Wait(Assets::CheckForCatalogUpdates()).Texts(), std::vector<std::string>{"catalog_main"});

  // A damaged built-in catalog fails the start-up.
  Write(c.builtin + "/catalog.json", "{\"bundles\": 3");
  c.Restart();
  EXPECT_FALSE(Wait(Assets::Initialize()).Succeeded());
}

TEST(Assets, OnlyCompleteHashCheckedBundlesEnterTheCache) {
  Content c;
  Initialise();
  std::string altered = c.newBundle;
  altered[altered.size() / 2] ^= 1;
  struct Case {
    const char* what;
    Reply reply;
  } cases[] = {
      {"truncated", {200, c.newBundle.substr(0, c.newBundle.size() - 9)}},
      {"altered", {200, altered}},
      {"cut", {200, c.newBundle, 0, true}},
      {"refused", {500, "busy"}},
  };
  c.PublishUpdate(c.newBundle);
  HotUpdate();
  for (auto& k : cases) {
    c.Restart();  // the kept catalog names the bundle
    Initialise();
    c.Serve("new.bundle", k.reply);
    auto download = Wait(Assets::DownloadDependencies({"Res/new.txt"}));
    EXPECT_FALSE(download.Succeeded()) << k.what;
    auto load = Wait(Assets::Load("Res/new.txt"));
    EXPECT_EQ(load.Result(), nullptr) << k.what;
    EXPECT_FALSE(fs::exists(c.data + "/assets/bundles/new.bundle")) << k.what;
    EXPECT_GT(Assets::DownloadSize({"Res/new.txt"}), 0) << k.what;
  }
  // An altered file on disk is not trusted either: it is fetched again.
  c.Serve("new.bundle", {200, c.newBundle});
  ASSERT_TRUE(Wait(Assets::DownloadDependencies({"Res/new.txt"})).Succeeded());
  for (auto& e : fs::directory_iterator(c.data + "/assets/bundles/new.bundle")) {
    std::ofstream(e.path(), std::ios::binary | std::ios::in) << "XX";
  }
  EXPECT_EQ(Text(Wait(Assets::Load("Res/new.txt"))), "fresh");
}

// A catalog from the content host names addresses on a host: a leading "/" starts at that host's root, and never
// reaches a file on this machine, even one whose hash matches.
TEST(Assets, ARemoteCatalogNamesNoLocalFiles) {
  Content c;
  Initialise();
  std::string root = Bundle({{"Res/root.txt", "root"}});
  std::string local = Bundle({{"Res/local.txt", "local"}});
  std::string localPath = c.builtin + "/local.bundle";
  Write(localPath, local);
  Json catalog = {
      {"id", "catalog_main"},
      {"bundles",
       {BundleEntry("root.bundle", "/ServerData/root.bundle", root), BundleEntry("local.bundle", localPath, local)}},
      {"assets",
       {{{"key", "Res/root.txt"}, {"type", "TextAsset"}, {"bundle", "root.bundle"}},
        {{"key", "Res/local.txt"}, {"type", "TextAsset"}, {"bundle", "local.bundle"}}}}};
  std::string text = catalog.dump();
  c.Serve("catalog_main.json", {200, text});
  c.Serve("catalog_main.hash", {200, Crypto::Sha256Hex(text)});
  c.Serve("root.bundle", {200, root});
  HotUpdate();

  EXPECT_EQ(Text(Wait(Assets::Load("Res/root.txt"))), "root");
  EXPECT_EQ(Wait(Assets::Load("Res/local.txt")).Result(), nullptr);
  EXPECT_EQ(Assets::DownloadSize({"Res/local.txt"}), static_cast<int64_t>(local.size()));
}

TEST(Assets, AReleaseDuringLoadingWakesTheWaiter) {
  Content c;
  Initialise();
  c.PublishUpdate(c.newBundle);
  HotUpdate();
  c.Serve("new.bundle", {200, c.newBundle, 0.4});
  auto load = Assets::Load("Res/new.txt");
  int calls = 0;
  load.OnCompleted([&](const AssetHandle& h) {
    calls++;
    EXPECT_FALSE(h.IsValid());
  });
  Loopback::PumpUntil([&] { return false; }, 0.1);
  EXPECT_FALSE(load.IsDone());
  load.Release();
  EXPECT_TRUE(load.IsDone());
  EXPECT_EQ(calls, 1);
  load.Release();
  EXPECT_TRUE(Loopback::PumpUntil([] { return HostLoop::Counts().transfers == 0; }));
  HostLoop::Pump();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(load.Result(), nullptr);
  EXPECT_EQ(Assets::LoadedBundles(), 0);  // nobody holds what arrived
  EXPECT_EQ(Assets::InFlight(), 0);
}

TEST(Assets, TheLocationTransformRedirectsShippedBundles) {
  Content c;
  Initialise();
  c.PublishUpdate(c.newBundle);
  HotUpdate();
  // The shipped copy of new.bundle lies in the built-in folder; the transform sends the load there.
  Write(c.builtin + "/Caching/new.bundle", c.newBundle);
  std::vector<std::string> seen;
  Assets::SetLocationTransform([&](const ResourceLocation& loc) {
    seen.push_back(loc.primaryKey);
    return loc.isBundle && loc.primaryKey == "new.bundle" ? c.builtin + "/Caching/new.bundle" : loc.internalId;
  });
  EXPECT_EQ(Assets::DownloadSize({"Res/new.txt"}), static_cast<int64_t>(c.depBundle.size()));
  EXPECT_EQ(Text(Wait(Assets::Load("Res/new.txt"))), "fresh");
  EXPECT_EQ(std::count(c.asked.begin(), c.asked.end(), "/ServerData/new.bundle"), 0);
  EXPECT_EQ(std::count(c.asked.begin(), c.asked.end(), "/ServerData/dep.bundle"), 1);
}

// A second process downloads an update and is killed half-way; what the cache held before stays whole.
TEST(Assets, AKillDuringADownloadLosesNothingStoredBefore) {
  if (const char* data = std::getenv("MB_ASSET_CHILD_DATA")) {
    Paths::SetDataFolder(data);
    Assets::SetRuntimePath(std::getenv("MB_ASSET_CHILD_BUILTIN"));
    std::string real = std::getenv("MB_ASSET_CHILD_HOST");
    Assets::SetWebRequestEditor([real](std::string& url) {
      if (url.starts_with(kPlaceholder)) url = real + url.substr(kPlaceholder.size());
    });
    Initialise();
    HotUpdate();
    Wait(Assets::DownloadDependencies({"Res/new.txt"}), 30);
    return;
  }
  Content c;
  Initialise();
  c.PublishUpdate(c.newBundle);
  HotUpdate();
  ASSERT_TRUE(Wait(Assets::DownloadDependencies({"Res/new.txt"})).Succeeded());
  int before = c.CachedBundleFiles();

  // Version two: the child fetches the catalog, then stalls in the middle of the bundle.
  c.newBundle = Bundle({{"Res/new.txt", "fresher"}, {"pad", std::string(200000, 'z')}});
  c.PublishUpdate(c.newBundle);
  std::atomic<bool> started{false};
  c.host.http = [&](const Request& r) {
    if (r.target == "/ServerData/new.bundle") {
      started = true;
      return Reply{200, c.newBundle, 0, true, 2.0};
    }
    std::lock_guard lock(c.mutex);
    auto it = c.files.find(r.target);
    return it == c.files.end() ? Reply{404, ""} : it->second;
  };
  pid_t child = fork();
  if (child == 0) {
    std::string self = fs::read_symlink("/proc/self/exe");
    std::string host = "http://127.0.0.1:" + std::to_string(c.host.Port()) + "/ServerData/";
    setenv("MB_ASSET_CHILD_DATA", c.data.c_str(), 1);
    setenv("MB_ASSET_CHILD_BUILTIN", c.builtin.c_str(), 1);
    setenv("MB_ASSET_CHILD_HOST", host.c_str(), 1);
    execl(self.c_str(), self.c_str(), "--gtest_filter=Assets.AKillDuringADownloadLosesNothingStoredBefore",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  for (int i = 0; i < 500 && !started; i++) usleep(10000);
  EXPECT_TRUE(started);
  usleep(300000);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);

  // The earlier download is still whole and loads, through the catalog that the child kept (version two still
  // names the old dependency) or the one of this run.
  EXPECT_EQ(c.CachedBundleFiles(), before);
  c.Restart();
  c.files.clear();
  Initialise();
  EXPECT_EQ(Text(Wait(Assets::Load("Res/hello.txt"))), "hi");
  EXPECT_GT(Assets::DownloadSize({"Res/new.txt"}), 0);  // version two's bundle never entered the cache
  EXPECT_EQ(Assets::DownloadSize({"dep.txt"}), 0);
}

// The map form of the content build: no built-in catalog, a remote one set by address, a version file of 32
// digits, asset dependencies, and an asset kept as a file of its own in the built-in folder.
TEST(Assets, TheContentBuildsCatalogForm) {
  Content c;
  fs::remove(c.builtin + "/catalog.json");
  DecodedImage pixel{1, 1, {1, 2, 3, 255}};
  std::string png = *Images::EncodePng(pixel);
  Write(c.builtin + "/UI/login.png", png);
  std::string scenes = Bundle({{"BeginGame.json", "{\"scene\":1}"}});
  std::string audio = Bundle({{"SceneBGM/Login.wav", "RIFF-not-really"}});
  auto bundle = [](const std::string& file, const std::string& bytes) {
    return Json{{"file", file}, {"size", bytes.size()}, {"hash", Crypto::Sha256Hex(bytes)}};
  };
  Json catalog = {
      {"bundles", {{"scenes", bundle("scenes_1.bundle", scenes)}, {"audio_music", bundle("audio_2.bundle", audio)}}},
      {"assets",
       {{"BeginGame",
         {{"location", "scenes_1.bundle#BeginGame.json"}, {"deps", Json::array({"SceneBGM/Login", "UI/login"})}}},
        {"SceneBGM/Login", {{"location", "audio_2.bundle#SceneBGM/Login.wav"}, {"deps", Json::array()}}},
        {"UI/login", {{"location", "builtin/UI/login.png"}, {"hash", Crypto::Sha256Hex(png)}}}}},
      {"labels", {{"Sounds", Json::array({"SceneBGM/Login", "no/such/key"})}}}};
  std::string text = catalog.dump(1);
  c.Serve("catalog.json", {200, text});
  c.Serve("catalog.hash", {200, Crypto::Sha256Hex(text).substr(0, 32)});
  c.Serve("scenes_1.bundle", {200, scenes});
  c.Serve("audio_2.bundle", {200, audio});

  c.Restart();
  Assets::SetRemoteCatalog(kPlaceholder + "catalog");
  Initialise();
  auto check = Wait(Assets::CheckForCatalogUpdates());
  ASSERT_EQ(check.Texts(), std::vector<std::string>{"catalog"}) << check.Error();
  ASSERT_TRUE(Wait(Assets::UpdateCatalogs()).Succeeded());

  EXPECT_EQ(Assets::DownloadSize({"BeginGame"}), static_cast<int64_t>(scenes.size() + audio.size()));
  EXPECT_EQ(Assets::DownloadSize({"UI/login"}), 0);
  auto scene = Wait(Assets::LoadScene("BeginGame"));
  ASSERT_TRUE(scene.Succeeded()) << scene.Error();
  EXPECT_EQ(scene.Result()->bytes, "{\"scene\":1}");
  EXPECT_EQ(scene.Result()->type, "TextAsset");
  EXPECT_EQ(Assets::LoadedBundles(), 2);  // the scene's bundle and the one its music is in
  EXPECT_EQ(Assets::DownloadSize({"BeginGame"}), 0);

  auto login = Wait(Assets::Load("UI/login"));
  ASSERT_TRUE(login.Result());
  ASSERT_TRUE(login.Result()->As<DecodedImage>());
  EXPECT_EQ(login.Result()->As<DecodedImage>()->rgba, pixel.rgba);
  Write(c.builtin + "/UI/login.png", png + "x");  // altered on disk
  EXPECT_EQ(Wait(Assets::Load("UI/login")).Result(), nullptr);
  EXPECT_FALSE(Assets::Locate("SceneBGM/Login", "AudioClip").empty());

  // The catalog's own label list files keys under a group name; the hot update sizes every key held.
  auto sounds = Wait(Assets::LoadAll("Sounds"));
  ASSERT_EQ(sounds.Results().size(), 1u);
  EXPECT_EQ(sounds.Results()[0]->key, "SceneBGM/Login");
  std::vector<std::string> keys = Assets::Keys("catalog");
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"BeginGame", "SceneBGM/Login", "UI/login"}));
  EXPECT_TRUE(Assets::Keys("other").empty());
  EXPECT_EQ(Assets::Keys().size(), 3u);
}

// A bundle's size is a whole number of bytes: a catalog whose size is anything else is refused with its reason,
// in both forms, and never converted (a huge fraction would not fit; a size below 0 would shrink a download).
TEST(Assets, ABundleSizeThatIsNoWholeNumberRefusesTheCatalog) {
  const std::string hash(64, 'a');
  for (const std::string size : {"1e300", "-1e300", "2.5", "\"12\"", "18446744073709551615", "null", "-1", "-4096"}) {
    const std::string lists =
        R"({"bundles":[{"name":"b","url":"b.bundle","hash":")" + hash + R"(","size":)" + size + R"(}],"assets":[]})";
    const std::string maps =
        R"({"bundles":{"g":{"file":"b.bundle","hash":")" + hash + R"(","size":)" + size + R"(}},"assets":{}})";
    EXPECT_NE(Assets::CatalogError(lists, "http://x/").find("no valid size"), std::string::npos) << size;
    EXPECT_NE(Assets::CatalogError(maps, "http://x/").find("no valid size"), std::string::npos) << size;
  }
  for (const std::string size : {"0", "4096", "9223372036854775807"}) {
    const std::string maps =
        R"({"bundles":{"g":{"file":"b.bundle","hash":")" + hash + R"(","size":)" + size + R"(}},"assets":{}})";
    EXPECT_EQ(Assets::CatalogError(maps, "http://x/"), "") << size;
  }
}

// A loader that may run anywhere (the built-in picture decoder is one) runs on the file thread; any other on the
// main loop. Assets::Reset brings the built-in ones back.
TEST(Assets, PicturesAreDecodedOffTheMainThread) {
  Content c;
  Initialise();
  const auto main = std::this_thread::get_id();
  std::thread::id anywhere, mainOnly;
  Assets::RegisterType(
      "TextAsset",
      [&](const std::string& b) -> std::shared_ptr<void> {
        anywhere = std::this_thread::get_id();
        return std::make_shared<std::string>(b);
      },
      true);
  auto hello = Wait(Assets::Load("Res/hello.txt"));
  EXPECT_EQ(Text(hello), "hi");
  EXPECT_NE(anywhere, std::thread::id());
  EXPECT_NE(anywhere, main);
  Assets::RegisterType("TextAsset", [&](const std::string& b) -> std::shared_ptr<void> {
    mainOnly = std::this_thread::get_id();
    return std::make_shared<std::string>(b);
  });
  EXPECT_EQ(Text(Wait(Assets::Load("Res/a.txt"))), "A");
  EXPECT_EQ(mainOnly, main);

  DecodedImage pixel{1, 1, {9, 8, 7, 255}};
  auto picture = Assets::MakeObject("Texture2D", *Images::EncodePng(pixel));
  ASSERT_TRUE(picture);
  EXPECT_EQ(static_cast<DecodedImage*>(picture.get())->rgba, pixel.rgba);
}

// A loaded picture is its pixels, and it keeps its file (a small part of them), from which pixels that a texture
// took, or that a fight let go of, are decoded again. One that cannot be decoded keeps its bytes for whoever looks
// into it.
TEST(Assets, APictureKeepsItsPixelsAndItsFile) {
  Content c;
  const DecodedImage pixel{1, 1, {9, 8, 7, 255}};
  const std::string pictures = Bundle({{"p.png", *Images::EncodePng(pixel)}, {"bad.png", "no picture"}});
  Write(c.builtin + "/pictures.bundle", pictures);
  Json catalog = {
      {"id", "main"},
      {"bundles", {BundleEntry("pictures.bundle", "pictures.bundle", pictures)}},
      {"assets",
       {{{"key", "Res/p.png"}, {"type", "Texture2D"}, {"bundle", "pictures.bundle"}, {"path", "p.png"}},
        {{"key", "Res/bad.png"}, {"type", "Texture2D"}, {"bundle", "pictures.bundle"}, {"path", "bad.png"}},
        {{"key", "Res/p.txt"}, {"type", "TextAsset"}, {"bundle", "pictures.bundle"}, {"path", "bad.png"}}}}};
  Write(c.builtin + "/catalog.json", catalog.dump());
  c.Restart();
  Initialise();
  auto picture = Wait(Assets::Load("Res/p.png")).Result();
  ASSERT_TRUE(picture && picture->As<DecodedImage>());
  EXPECT_EQ(picture->As<DecodedImage>()->rgba, pixel.rgba);
  EXPECT_EQ(picture->bytes, *Images::EncodePng(pixel));
  auto bad = Wait(Assets::Load("Res/bad.png")).Result();
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->object, nullptr);
  EXPECT_EQ(bad->bytes, "no picture");
  auto text = Wait(Assets::Load("Res/p.txt")).Result();
  ASSERT_TRUE(text);
  EXPECT_EQ(text->bytes, "no picture");  // a text's readers read its bytes

  // Letting go of the pixels of every picture held: the picture keeps its size and its file, the rest as it was.
  EXPECT_EQ(Assets::LetGoOfPicturePixels(), pixel.rgba.size());
  EXPECT_TRUE(picture->As<DecodedImage>()->rgba.empty());
  EXPECT_EQ(picture->As<DecodedImage>()->width, 1);
  EXPECT_EQ(picture->bytes, *Images::EncodePng(pixel));
  EXPECT_EQ(bad->bytes, "no picture");
  EXPECT_EQ(text->bytes, "no picture");
  EXPECT_EQ(Assets::LetGoOfPicturePixels(), 0u) << "nothing left to let go of";
}

// Loads of one asset asked for while the first is under way take the first one's asset: its entry is read and
// made once. Each load keeps its own hold on the bundle, a load released alone takes nothing from the others, and
// when the first is released before it is done the next one reads for itself. A load started once the first is
// done reads again (the callers keep what they loaded), and another asset or another type is never taken for it.
TEST(Assets, LoadsOfOneAssetUnderWayAtOnceReadAndMakeItOnce) {
  Content c;
  Initialise();
  std::atomic<int> made{0};
  Assets::RegisterType(
      "TextAsset",
      [&](const std::string& b) -> std::shared_ptr<void> {
        ++made;
        return std::make_shared<std::string>(b);
      },
      true);
  auto settle = [] {
    EXPECT_TRUE(Loopback::PumpUntil([] { return Assets::InFlight() == 0 && HostLoop::Counts().transfers == 0; }));
  };

  std::vector<AssetHandle> loads;
  for (int i = 0; i < 5; i++) loads.push_back(Assets::Load("Res/hello.txt"));
  auto other = Assets::Load("Res/a.txt");
  auto all = Assets::LoadAll("Res/hello.txt");
  auto untyped = Assets::Load("Res/hello.txt", "Texture2D");
  settle();
  for (auto& l : loads) {
    ASSERT_TRUE(l.Succeeded()) << l.Error();
    EXPECT_EQ(l.Result(), loads[0].Result());
  }
  EXPECT_EQ(Text(loads[4]), "hi");
  EXPECT_EQ(Text(other), "A");
  ASSERT_EQ(all.Results().size(), 1u);
  EXPECT_NE(all.Results()[0], loads[0].Result()) << "a load of every asset under a key is another load";
  EXPECT_FALSE(untyped.Succeeded());
  EXPECT_EQ(made.load(), 3) << "hello once for the five, A, and hello for the load of all";

  // The holds on the bundle are each load's own.
  for (size_t i = 0; i + 1 < loads.size(); i++) loads[i].Release();
  other.Release();
  all.Release();
  EXPECT_EQ(Assets::LoadedBundles(), 1);
  loads.back().Release();
  EXPECT_EQ(Assets::LoadedBundles(), 0);

  // Done: the next load reads again.
  auto again = Assets::Load("Res/hello.txt");
  settle();
  EXPECT_EQ(Text(again), "hi");
  EXPECT_EQ(made.load(), 4);

  // The first released while it reads: the others still load, once; one of them released alone changes nothing.
  made = 0;
  auto first = Assets::Load("Res/hello.txt");
  auto second = Assets::Load("Res/hello.txt");
  auto third = Assets::Load("Res/hello.txt");
  auto fourth = Assets::Load("Res/hello.txt");
  HostLoop::Pump();  // each has found its asset: the first reads, the others wait for it
  ASSERT_FALSE(first.IsDone());
  first.Release();
  third.Release();
  settle();
  EXPECT_FALSE(first.IsValid());
  EXPECT_EQ(first.Result(), nullptr);
  EXPECT_FALSE(third.IsValid());
  ASSERT_TRUE(second.Succeeded()) << second.Error();
  ASSERT_TRUE(fourth.Succeeded()) << fourth.Error();
  EXPECT_EQ(Text(second), "hi");
  EXPECT_EQ(second.Result(), fourth.Result());
  EXPECT_EQ(made.load(), 1);
  second.Release();
  fourth.Release();
  again.Release();
  EXPECT_EQ(Assets::LoadedBundles(), 0);
  EXPECT_EQ(Assets::InFlight(), 0);
}

// A load shows how far it has come, and one that takes the asset of a load under way shows that load's progress
// rather than nothing until the asset arrives: a loading bar fed by either moves alike.
TEST(Assets, ALoadThatFollowsAnotherShowsItsProgress) {
  Content c;
  Initialise();
  std::mutex gate;
  std::unique_lock held(gate);
  std::atomic<bool> making{false};
  Assets::RegisterType(
      "TextAsset",
      [&](const std::string& b) -> std::shared_ptr<void> {
        making = true;
        std::lock_guard wait(gate);
        return std::make_shared<std::string>(b);
      },
      true);
  auto first = Assets::Load("Res/hello.txt");
  auto second = Assets::Load("Res/hello.txt");
  EXPECT_EQ(first.PercentComplete(), 0.0f);
  EXPECT_EQ(second.PercentComplete(), 0.0f);
  ASSERT_TRUE(Loopback::PumpUntil([&] { return making.load(); }));
  const float shown = first.PercentComplete();
  EXPECT_GT(shown, 0.5f) << "its bundle is live and its entry read";
  EXPECT_LT(shown, 1.0f);
  EXPECT_EQ(second.PercentComplete(), shown);
  held.unlock();
  Wait(second);
  EXPECT_EQ(first.PercentComplete(), 1.0f);
  EXPECT_EQ(second.PercentComplete(), 1.0f);
  EXPECT_EQ(Text(second), "hi");
}

// A bundle checked whole once is not checked again when it is next used, after nothing held it, for as long as its
// file is the file checked: the same inode, size and times of change. A file written anew is checked again, even one
// of the same size whose time of change was put back.
TEST(Assets, ABundleCheckedOnceIsCheckedAgainOnlyWhenItsFileChanged) {
  Content c;
  Initialise();
  const EngineLog::Level level = EngineLog::Minimum();
  int checks = 0;
  EngineLog::SetMinimum(EngineLog::Level::Debug);
  EngineLog::SetHook([&](EngineLog::Level, std::string_view text) {
    if (text.starts_with("file thread: bundle read")) ++checks;
  });
  struct Restore {
    EngineLog::Level level;
    ~Restore() {
      EngineLog::SetHook({});
      EngineLog::SetMinimum(level);
    }
  } restore{level};
  auto use = [](const std::string& key) {
    auto load = Wait(Assets::Load(key));
    std::string text = Text(load);
    load.Release();
    EXPECT_EQ(Assets::LoadedBundles(), 0) << key;
    return text;
  };

  EXPECT_EQ(use("Res/hello.txt"), "hi");
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(use("Res/a.txt"), "A");
  EXPECT_EQ(use("Res/hello.txt"), "hi");
  EXPECT_EQ(checks, 1) << "the same file, not checked again";

  const std::string path = c.builtin + "/Caching/shipped.bundle";
  Write(path, c.shipped);
  EXPECT_EQ(use("Res/b.txt"), "B");
  EXPECT_EQ(checks, 2) << "written anew: checked again";
  EXPECT_EQ(use("Res/b.txt"), "B");
  EXPECT_EQ(checks, 2);

  // Another entry damaged, at the same size and with the time of change put back: refused whole, though the
  // entry asked for is sound.
  std::string damaged = c.shipped;
  damaged[damaged.find("scene")] = 'S';
  const auto time = fs::last_write_time(path);
  Write(path, damaged);
  fs::last_write_time(path, time);
  ASSERT_EQ(fs::file_size(path), c.shipped.size());
  EXPECT_EQ(use("Res/b.txt"), "<none>");
  EXPECT_EQ(checks, 3);
  Write(path, c.shipped);
  EXPECT_EQ(use("Res/b.txt"), "B");
}

// Objects made on the file thread are made a slice a job: a load of many pictures gives the file thread back
// between its slices, and hands over every asset made once the last slice is done.
TEST(Assets, ManyPicturesAreMadeInShortJobs) {
  Content c;
  Initialise();
  const EngineLog::Level level = EngineLog::Minimum();
  int jobs = 0;
  EngineLog::SetMinimum(EngineLog::Level::Debug);
  EngineLog::SetHook([&](EngineLog::Level, std::string_view text) {
    if (text.starts_with("file thread: decode")) ++jobs;
  });
  struct Restore {
    EngineLog::Level level;
    ~Restore() {
      EngineLog::SetHook({});
      EngineLog::SetMinimum(level);
    }
  } restore{level};
  std::atomic<int> made{0};
  Assets::RegisterType(
      "TextAsset",
      [&](const std::string& b) -> std::shared_ptr<void> {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));  // longer than a job's slice
        ++made;
        return std::make_shared<std::string>(b);
      },
      true);
  auto letters = Wait(Assets::LoadAll("letters"));
  ASSERT_TRUE(letters.Succeeded()) << letters.Error();
  ASSERT_EQ(letters.Results().size(), 2u);
  EXPECT_EQ(*letters.Results()[0]->As<std::string>(), "A");
  EXPECT_EQ(*letters.Results()[1]->As<std::string>(), "B");
  EXPECT_EQ(made.load(), 2);
  EXPECT_EQ(jobs, 2) << "one job a slice";
}
