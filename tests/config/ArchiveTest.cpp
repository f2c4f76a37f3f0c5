// The configuration archive against a real HTTP server on loopback: the sample archive of the content build, and
// hand-made bad ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "config/ConfigHooks.h"
#include "config/ContentServer.h"
#include "config/DbUtil.h"
#include "config/ServerConfig.h"
#include "config/StartPrompts.h"
#include "config/XmlSysConfig.h"
#include "engine/base/Log.h"
#include "engine/host/Crypto.h"
#include "engine/host/Zip.h"
#include "engine/scene/World.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"

namespace fs = std::filesystem;

namespace {

// Fixture that gives each test an empty data folder and its own HTTP server. The loader's ways out
// to the player, its toasts, dialogs and quit, are caught in fields, so a test can check what
// would have been shown and press the button itself.
class ArchiveTest : public ::testing::Test {
 protected:
  // Tests with a table of cases also call this by hand for each case, so it has to clear whatever
  // the case before left. The server is not renewed: its request count and the bodies it serves
  // carry over within a test.
  void SetUp() override {
    World::Reset();
    data = FreshDataFolder();
    DbUtil::ClearStore();
    XmlSysConfig::Reset();
    StartPrompts::Reset();
    toasts.clear();
    dialogs.clear();
    quits = 0;
    // Reads the field at the time of the call, so a test may change the address after SetUp, even
    // between a failed load and its retry.
    ConfigHooks::archiveAddress = [this] { return address; };
    ConfigHooks::toast = [this](const std::string& t) { toasts.push_back(t); };
    ConfigHooks::quit = [this] { ++quits; };
    // The callback is kept, not run: the load stays failed until the test calls press. A later
    // dialog replaces the callback of an earlier one.
    StartPrompts::showDialog = [this](const std::string& text, std::function<void()> pressed) {
      dialogs.push_back(text);
      press = std::move(pressed);
    };
    address = server.Url("/config/config-1.zip");
  }
  // The hooks capture this fixture, so they must be gone before it is destroyed, or a later test's
  // load would call into a dead object.
  void TearDown() override {
    ConfigHooks::archiveAddress = nullptr;
    ConfigHooks::toast = nullptr;
    ConfigHooks::quit = nullptr;
    StartPrompts::showDialog = nullptr;
  }

  // Runs one archive load to its end.
  void Load() {
    // The routine also ends when the load fails, so reaching the end proves nothing about success;
    // callers check xmlLoadFinish themselves. A failed assertion here leaves only this helper, not
    // the calling test.
    RoutineHandle h = StartWorldRoutine(DbUtil::LoadXmlZips());
    ASSERT_TRUE(RunFramesUntil([&] { return h.IsDone(); }));
  }
  // A new process on the same device: nothing in memory, the data folder kept.
  void Restart() {
    DbUtil::ClearStore();
    XmlSysConfig::Reset();
  }
  // Lists files beside the data folder but under the same parent. The slash added to the prefix
  // matters: without it a sibling whose name merely starts with the data folder's name would count
  // as inside. Paths elsewhere on the disk need a check of their own.
  std::vector<std::string> FilesOutsideData() const {
    std::vector<std::string> out;
    fs::path sandbox = fs::path(data).parent_path();
    for (auto& e : fs::recursive_directory_iterator(sandbox))
      if (e.is_regular_file() && !e.path().string().starts_with(data + "/")) out.push_back(e.path().string());
    return out;
  }
  // Fits only the address set in SetUp. Tests that load from another address build the cache path
  // from their own file name.
  std::string CacheFile() const { return DbUtil::Path() + "ServerConfigconfig-1.zip.xml"; }

  ContentServer server;
  std::string data, address;
  std::vector<std::string> toasts, dialogs;
  // Empty until a dialog has been shown, and calling an empty std::function throws, so tests
  // assert on the dialogs before they press.
  std::function<void()> press;
  int quits = 0;
};

std::string ArchiveOf(std::vector<ZipEntry> entries) { return Zip::Write(entries).value(); }

TEST_F(ArchiveTest, CleanDeviceDownloadsOnceAndRestartAnswersTheSameFromTheCache) {
  std::string sample = SampleArchive();
  if (sample.empty()) GTEST_SKIP() << "no content build";
  server.Serve("/config/config-1.zip", sample);

  Load();
  ASSERT_TRUE(DbUtil::xmlLoadFinish);
  EXPECT_EQ(server.Requests(), 1);
  EXPECT_TRUE(fs::exists(CacheFile()));
  // Holds only while the sample repeats no entry name, since entries are stored by name and a
  // repeated one takes a single place.
  EXPECT_EQ(DbUtil::xmlBytes.size(), Zip::Read(sample)->size());
  EXPECT_FALSE(DbUtil::LoadText("tips.txt").empty());
  size_t roles = XmlSysConfig::RoleList().size();
  size_t items = XmlSysConfig::ItemDict().size();
  // Empty tables would match each other after the restart and prove nothing, and front() below
  // needs at least one row.
  ASSERT_GT(roles, 0u);
  ASSERT_GT(items, 0u);
  int32_t firstRole = XmlSysConfig::RoleList().front()->id;
  std::string firstName = XmlSysConfig::GetRoleConfig(firstRole)->name;

  Restart();
  Load();
  ASSERT_TRUE(DbUtil::xmlLoadFinish);
  // Restart leaves the server's count alone, so a total still at 1 means the second load sent no
  // request.
  EXPECT_EQ(server.Requests(), 1) << "the restart downloaded again";
  EXPECT_EQ(XmlSysConfig::RoleList().size(), roles);
  EXPECT_EQ(XmlSysConfig::ItemDict().size(), items);
  EXPECT_EQ(XmlSysConfig::GetRoleConfig(firstRole)->name, firstName);
  EXPECT_TRUE(dialogs.empty());
  EXPECT_TRUE(FilesOutsideData().empty());
}

TEST_F(ArchiveTest, BadDownloadsCacheNothingAndCanBeRetried) {
  std::string good = ArchiveOf({{"tips.txt", "一\n二\n"}});
  struct Case {
    const char* name;
    std::string body;
    bool found;
    bool retryPrompt;  // else the unpack failure and its quit dialog
  };
  // A zip keeps its directory at the end, so the half that is served below has lost it. That fails
  // in unpacking, unlike the empty archives, which count as a failed download.
  std::string sample = ArchiveOf({{"tips.txt", std::string(4000, 'x')}, {"audioIndex.txt", std::string(4000, 'y')}});
  const Case cases[] = {
      {"not found", "", false, true},
      {"empty body", "", true, true},
      {"archive without entries", ArchiveOf({}), true, true},
      {"only a folder entry", ArchiveOf({{"dir/", ""}}), true, true},
      {"truncated", sample.substr(0, sample.size() / 2), true, false},
      {"not a zip", "<html>oops</html>", true, false},
  };
  // "Not found" has to stay the first case: later ones leave a body on the server under this same
  // path, and SetUp does not remove it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    if (c.found) server.Serve("/config/config-1.zip", c.body);
    Load();
    EXPECT_FALSE(DbUtil::xmlLoadFinish);
    EXPECT_FALSE(fs::exists(CacheFile()));
    ASSERT_EQ(dialogs.size(), 1u);
    if (c.retryPrompt) {
      EXPECT_EQ(dialogs[0], "获取服务器配置信息失败，请重试");
      server.Serve("/config/config-1.zip", good);
      press();  // starts the load again
      ASSERT_TRUE(RunFramesUntil([] { return DbUtil::xmlLoadFinish; }));
      EXPECT_EQ(DbUtil::LoadText("tips.txt"), "一\n二\n");
      EXPECT_TRUE(fs::exists(CacheFile()));
    } else {
      EXPECT_EQ(dialogs[0], "解压失败，请保证有足够的存储空间后再试。");
      ASSERT_EQ(toasts.size(), 1u);
      EXPECT_TRUE(toasts[0].starts_with("解压文件错误"));
      press();
      EXPECT_EQ(quits, 1);
      // The next start finds no cache and downloads again.
      server.Serve("/config/config-1.zip", good);
      // No SetUp here, so the data folder is the one the failed load used; the load after it shows
      // that nothing left there gets in the way.
      Restart();
      Load();
      EXPECT_TRUE(DbUtil::xmlLoadFinish);
    }
    EXPECT_TRUE(FilesOutsideData().empty());
    TearDown();
  }
}

// An archive whose name carries a hash is used only when its bytes match it, and no archive may hold more entries
// or unpack to more bytes than the tables need: each is a failed download, checked before anything is unpacked or
// cached, and the retry loads the right one.
TEST_F(ArchiveTest, AnArchiveNotMatchingItsNameOrPastItsBoundsIsAFailedDownload) {
  const std::string good = ArchiveOf({{"tips.txt", "一\n二\n"}});
  // The name carries the first 12 hex digits of the archive's SHA-256. Names such as
  // config-many.zip carry none, so those cases get past the name check and fail on the bounds.
  const std::string goodHash = Crypto::Sha256Hex(good).substr(0, 12);
  std::vector<ZipEntry> many;
  // The loop includes the limit itself: 0 to 4096 makes 4097 entries, exactly one too many.
  for (uint64_t i = 0; i <= DbUtil::kArchiveMaxEntries; ++i) many.push_back({"e" + std::to_string(i) + ".txt", ""});
  const std::string tooMany = ArchiveOf(many);
  const std::string tooBig = ArchiveOf({{"Huge.xml", std::string(DbUtil::kArchiveMaxBytes + 1, '\0')}});
  // The packed file stays under 1 MiB while it unpacks to 64 MiB and one byte, so only a check on
  // the unpacked size can refuse it.
  ASSERT_LT(tooBig.size(), 1u << 20) << "zeros pack small";
  // The first case adds one space to a good archive. The second serves an intact archive under
  // another one's hash, so only the comparison with the name can fail it.
  struct Case {
    const char* name;
    std::string file;  // served under this name
    std::string body;
    std::string logged;
  } cases[] = {
      {"altered bytes", "config-" + goodHash + ".zip", good + " ", "do not match the hash in its name"},
      {"another archive's bytes", "config-" + Crypto::Sha256Hex(tooBig).substr(0, 12) + ".zip", good,
       "do not match the hash in its name"},
      {"one entry too many", "config-many.zip", tooMany, "4097 entries, more than 4096"},
      {"a byte too many unpacked", "config-big.zip", tooBig, "more than 67108864"},
  };
  std::vector<std::string> errors;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    address = server.Url("/config/" + c.file);
    server.Serve("/config/" + c.file, c.body);
    errors.clear();
    EngineLog::SetHook([&](EngineLog::Level level, std::string_view text) {
      if (level == EngineLog::Level::Error) errors.emplace_back(text);
    });
    Load();
    // Removed as soon as the load ends, because the hook writes to a local vector and the retry's
    // messages should not mix with these.
    EngineLog::SetHook(nullptr);
    EXPECT_FALSE(DbUtil::xmlLoadFinish);
    EXPECT_TRUE(DbUtil::xmlBytes.empty()) << "nothing unpacked";
    EXPECT_FALSE(fs::exists(DbUtil::Path() + "ServerConfig" + c.file + ".xml"));
    ASSERT_EQ(dialogs, std::vector<std::string>{"获取服务器配置信息失败，请重试"});
    EXPECT_TRUE(toasts.empty());
    ASSERT_FALSE(errors.empty());
    // Only the last error is compared; others may have been logged before it.
    EXPECT_NE(errors.back().find(c.logged), std::string::npos) << errors.back();

    // The retry finds the right archive under the name.
    address = server.Url("/config/config-" + goodHash + ".zip");
    server.Serve("/config/config-" + goodHash + ".zip", good);
    press();
    ASSERT_TRUE(RunFramesUntil([] { return DbUtil::xmlLoadFinish; }));
    EXPECT_EQ(DbUtil::LoadText("tips.txt"), "一\n二\n");
    EXPECT_TRUE(fs::exists(DbUtil::Path() + "ServerConfigconfig-" + goodHash + ".zip.xml"));
    TearDown();
  }
}

TEST_F(ArchiveTest, HostileEntryNamesStayInMemoryAndWriteNothingOutside) {
  server.Serve("/config/config-1.zip", ArchiveOf({{"../escape.xml", "a"},
                                                  {"/tmp/absolute.xml", "b"},
                                                  {"sub/../../up.xml", "c"},
                                                  {"tips.txt", "d"},
                                                  {"tips.txt", "e"}}));
  Load();
  ASSERT_TRUE(DbUtil::xmlLoadFinish);
  // Five entries make four keys: the three path-like names are stored exactly as written, and the
  // two tips.txt entries share one.
  EXPECT_EQ(DbUtil::xmlBytes.size(), 4u);
  EXPECT_EQ(DbUtil::LoadText("tips.txt"), "e") << "the later of two same-named entries wins";
  EXPECT_EQ(DbUtil::LoadText("../escape.xml"), "a");
  EXPECT_TRUE(FilesOutsideData().empty());
  EXPECT_FALSE(fs::exists("/tmp/absolute.xml"));
  // The whole archive goes into a single cache file, so no entry name ever becomes a file name in
  // this folder.
  std::vector<std::string> inCache;
  for (auto& e : fs::directory_iterator(DbUtil::Path())) inCache.push_back(e.path().filename().string());
  EXPECT_EQ(inCache, std::vector<std::string>{"ServerConfigconfig-1.zip.xml"});
}

TEST_F(ArchiveTest, AnEntryTooLongForTheCacheLeavesNoCacheFileButCompletes) {
  // One byte past the longest run a cache message accepts. The load still finishes from memory;
  // only the saving is given up.
  std::string big(static_cast<size_t>(Message::kMaxCount) + 1, 'z');
  server.Serve("/config/config-1.zip", ArchiveOf({{"tips.txt", "t"}, {"Huge.xml", big}}));
  Load();
  EXPECT_TRUE(DbUtil::xmlLoadFinish);
  EXPECT_EQ(DbUtil::xmlBytes.at("Huge.xml").size(), big.size());
  EXPECT_FALSE(fs::exists(CacheFile()));
  Restart();
  Load();
  EXPECT_EQ(server.Requests(), 2) << "with no cache the next start downloads again";
}

// The file name in the address decides the cache name, whatever the content: here a zip is served
// under a name ending in .xml.
TEST_F(ArchiveTest, CacheNamesFollowTheAddressAndABrokenCacheIsAMiss) {
  server.Serve("/config/config.xml", ArchiveOf({{"tips.txt", "x"}}));
  address = server.Url("/config/config.xml");
  Load();
  ASSERT_TRUE(DbUtil::xmlLoadFinish);
  EXPECT_TRUE(fs::exists(DbUtil::Path() + "ServerConfigconfig.xml")) << "no second suffix";
  Restart();
  Load();
  EXPECT_EQ(server.Requests(), 1) << "a name ending in .xml is found again";

  // The temporary stream closes at the end of this statement, so the bytes are on disk before the
  // next load looks for its cache.
  std::ofstream(DbUtil::Path() + "ServerConfigconfig.xml", std::ios::binary) << "\x01\xff\xff";
  Restart();
  Load();
  EXPECT_EQ(server.Requests(), 2);
  EXPECT_EQ(DbUtil::LoadText("tips.txt"), "x");
  EXPECT_NE(DbUtil::LoadData<ServerConfig>("config.xml"), nullptr) << "the download replaced the broken file";
}

TEST(ArchiveNames, FileNamesAndFolders) {
  EXPECT_EQ(DbUtil::FileName("ServerConfig", "a.zip"), "ServerConfiga.zip.xml");
  EXPECT_EQ(DbUtil::FileName("ServerConfig", "a.xml"), "ServerConfiga.xml");
  EXPECT_EQ(DbUtil::FileName("ResEntryInfo", ""), "ResEntryInfo.xml");
  // The trailing slash alone decides; nothing is looked up on disk, and an empty name is no
  // folder.
  EXPECT_TRUE(DbUtil::IsDirectory("a/b/"));
  EXPECT_FALSE(DbUtil::IsDirectory("a/b"));
  EXPECT_FALSE(DbUtil::IsDirectory(""));
}

TEST(ArchiveNames, OneEntryStoresItsBytesUnderItsNameAndFoldersAndNamelessEntriesNothing) {
  // There is no fixture here and the store is shared by the whole process, so the test empties it
  // before and after.
  DbUtil::ClearStore();
  for (const ZipEntry& entry : std::vector<ZipEntry>{
           {"", "nameless"}, {"sub/", ""}, {"sub/a.txt", "first"}, {"tips.txt", "x"}, {"sub/a.txt", "second"}})
    DbUtil::DoUnzipFile(entry);
  // Of five entries, the nameless one and the folder are dropped and sub/a.txt counts once, which
  // leaves 2.
  EXPECT_EQ(DbUtil::xmlBytes.size(), 2u) << "no folder, no nameless entry";
  EXPECT_EQ(DbUtil::LoadText("sub/a.txt"), "second") << "a repeated name keeps its last bytes";
  EXPECT_EQ(DbUtil::LoadText("tips.txt"), "x");
  DbUtil::ClearStore();
}

}  // namespace

namespace {

TEST(ArchiveNames, ImmediateReadsServeLocalAddressesOnlyAndTheResourceFoldersStayInTheDataFolder) {
  std::string data = FreshDataFolder();
  std::string file = data + "/some.bin";
  std::ofstream(file, std::ios::binary) << "abc";
  EXPECT_EQ(DbUtil::downLoadBytesByPath("file://" + file), (std::vector<uint8_t>{'a', 'b', 'c'}));
  EXPECT_EQ(DbUtil::downLoadBytesByPath(file), (std::vector<uint8_t>{'a', 'b', 'c'}));
  EXPECT_TRUE(DbUtil::downLoadBytesByPath("http://127.0.0.1:1/some.bin").empty()) << "a web read would hold the frame";
  // A missing file gives an empty result just as a web address does, so callers cannot tell the
  // two apart.
  EXPECT_TRUE(DbUtil::downLoadBytesByPath(data + "/none.bin").empty());
  EXPECT_EQ(DbUtil::XML_BASE_PATH(), DbUtil::RES_BASE_PATH() + "Xml/");
  DbUtil::CreateResourceDir("Role");
  // The folder is new, so Res and Xml above Role had to be made as well.
  EXPECT_TRUE(std::filesystem::is_directory(data + "/Res/Xml/Role"));
}

}  // namespace
