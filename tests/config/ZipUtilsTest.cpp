// Unpacking into a folder (with hostile names), packing a folder, and the small file helpers.
#include <gtest/gtest.h>

#include <filesystem>

#include "config/ConfigHooks.h"
#include "config/ContentServer.h"
#include "config/ZipUtils.h"
#include "engine/host/Paths.h"
#include "engine/host/Zip.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a new world and a fresh data folder, and collects what the code reports to the
// player in toasts and messages, so that a test can check the wording as well as the files.
class ZipUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    data = FreshDataFolder();
    ConfigHooks::toast = [this](const std::string& t) { toasts.push_back(t); };
    ConfigHooks::message = [this](const std::string& t, std::function<void()>) { messages.push_back(t); };
  }
  void TearDown() override {
    // The hooks capture this fixture, so they are cleared before it is destroyed; a call through a
    // stale hook would write into dead vectors.
    ConfigHooks::toast = nullptr;
    ConfigHooks::message = nullptr;
  }
  // Writes the archive under data/dl/ and unpacks it there with progress.
  ZipUtils Unpack(const std::vector<ZipEntry>& entries, bool write = true) {
    // With write false the archive path is left as the test prepared it, which is how a missing or
    // damaged archive is tried. The results live in z, so the routine is run to its end before z
    // is returned.
    std::string archive = data + "/dl/pack.zip";
    if (write) Paths::WriteFileAtomically(archive, Zip::Write(entries).value());
    ZipUtils z;
    RoutineHandle h = StartWorldRoutine(z.UnzipWithStatus(archive, "unused"));
    EXPECT_TRUE(RunFramesUntil([&] { return h.IsDone(); }));
    return z;
  }
  std::vector<std::string> FilesOutsideData() const {
    std::vector<std::string> out;
    // Walks everything beside the data folder as well as in it. The slash added to the prefix
    // matters: without it a sibling such as "data2" would pass for a part of "data".
    for (auto& e : fs::recursive_directory_iterator(fs::path(data).parent_path()))
      if (e.is_regular_file() && !e.path().string().starts_with(data + "/")) out.push_back(e.path().string());
    return out;
  }

  std::string data;
  std::vector<std::string> toasts, messages;
};

TEST_F(ZipUtilsTest, HostileNamesAreRefusedAndWriteNothingOutside) {
  // Unpacking happens in dl inside the data folder, so "a/../../../x/" would climb past both and
  // land beside the data folder. Both lists are cleared on each pass because the checks below
  // expect exactly one toast and one message per archive.
  for (const char* name : {"../up.txt", "/tmp/mb-absolute.txt", "a/../../up.txt", "..", "a/../../../x/"}) {
    SCOPED_TRACE(name);
    toasts.clear();
    messages.clear();
    ZipUtils z = Unpack({{"ok.txt", "fine"}, {name, "evil"}});
    EXPECT_FALSE(z.succeeded);
    // The harmless entry comes first on purpose: it is unpacked and counted, then the refused name
    // ends the run, so the count is 1 and not 0 or 2.
    EXPECT_EQ(z.doneCount, 1);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_TRUE(toasts[0].starts_with("解压文件错误"));
    EXPECT_EQ(messages, std::vector<std::string>{"解压失败，请保证有足够的存储空间后再试。"});
    EXPECT_TRUE(FilesOutsideData().empty());
  }
  // An absolute name need not lie under the parent of the data folder, which is all that
  // FilesOutsideData walks, so it is looked up directly.
  EXPECT_FALSE(fs::exists("/tmp/mb-absolute.txt"));
  // Dots alone are no reason to refuse a name: this one resolves to a/c.txt and never climbs above
  // its start.
  EXPECT_TRUE(ZipUtils::IsSafeEntryName("a/./b/../c.txt"));
}

TEST_F(ZipUtilsTest, UnpacksFilesWithoutFolderEntriesAndReportsMissingOrBrokenArchives) {
  // No entry announces d/ or d/e/, so the parents of f.txt have to be created on the way. The
  // entry "g/" has no content and must still become a folder.
  ZipUtils z = Unpack({{"d/e/f.txt", "deep"}, {"g/", ""}, {"top.txt", "t"}});
  EXPECT_TRUE(z.succeeded);
  EXPECT_FLOAT_EQ(z.Progress(), 1.0f);
  std::string bytes;
  EXPECT_TRUE(Paths::ReadFile(data + "/dl/d/e/f.txt", bytes));
  EXPECT_EQ(bytes, "deep");
  EXPECT_TRUE(fs::is_directory(data + "/dl/g"));

  fs::remove(data + "/dl/pack.zip");
  z = Unpack({}, false);
  EXPECT_FALSE(z.succeeded);
  // Messages pile up over the runs of this test, so back() picks the latest. The text is compared
  // exactly, spelling included.
  EXPECT_EQ(messages.back(), "Path not exsists" + data + "/dl/pack.zip");
  EXPECT_FLOAT_EQ(z.Progress(), 0.0f);

  Paths::WriteFileAtomically(data + "/dl/pack.zip", "not a zip");
  z = Unpack({}, false);
  EXPECT_FALSE(z.succeeded);
  EXPECT_TRUE(messages.back().starts_with("unzip error:"));
}

TEST_F(ZipUtilsTest, WaitsBetweenEntriesByTheIndicatorStep) {
  struct Case {
    int entries, step;
  };
  // The expected steps fit whole division of the entry count by 50 with a least value of 1: 49 /
  // 50 gives 0 and is raised to 1, 149 / 50 gives 2, and 150 / 50 gives 3.
  for (Case c : {Case{49, 1}, Case{100, 2}, Case{149, 2}, Case{150, 3}}) {
    std::vector<ZipEntry> entries;
    for (int i = 0; i < c.entries; ++i) entries.push_back({"f" + std::to_string(i), "x"});
    ZipUtils z = Unpack(entries);
    EXPECT_TRUE(z.succeeded);
    EXPECT_EQ(z.indicatorStep, c.step) << c.entries;
  }
}

TEST_F(ZipUtilsTest, PackingKeepsEveryFile) {
  fs::create_directories(data + "/src");
  // File i holds i bytes, so f0 is empty and has to be packed like the others.
  for (int i = 0; i < 5; ++i) Paths::WriteFileAtomically(data + "/src/f" + std::to_string(i), std::string(i, 'a'));
  // Five files over two archives make 5 / 2 = 2 for each, and the last also gets the odd one. Both
  // archives land in the source folder itself, which is why the next pass finds seven files there.
  ZipUtils::Zip(data + "/src", 2);
  EXPECT_EQ(Zip::ReadFile(data + "/src/p0.zip")->size(), 2u);
  EXPECT_EQ(Zip::ReadFile(data + "/src/p1.zip")->size(), 3u) << "the last archive takes the remainder";

  ZipUtils::savepath = data + "/out";
  ZipUtils::ZipBySize(data + "/src", 4);
  size_t total = 0;
  // How many archives the size limit leads to is left open; the loop adds up their entries until
  // the first missing number.
  for (int k = 0; fs::exists(data + "/out/p" + std::to_string(k) + ".zip"); ++k)
    total += Zip::ReadFile(data + "/out/p" + std::to_string(k) + ".zip")->size();
  EXPECT_EQ(total, 7u) << "five files and the two archives of the first pass";
  // The save path is static and outlives the test, so it is reset for whichever test runs next.
  ZipUtils::savepath.clear();
}

TEST_F(ZipUtilsTest, FileHelpers) {
  FileHelper h;
  std::string dir = data + "/sizes/";
  fs::create_directories(dir + "sub");
  Paths::WriteFileAtomically(dir + "a", std::string(1023, 'a'));
  Paths::WriteFileAtomically(dir + "sub/b", std::string(1023, 'b'));
  // Sizes are in whole KB, rounded down for each file before adding: 1023 bytes count as 0 and the
  // 2048 bytes added next count as 2. Adding the bytes of all three first would give 4094 / 1024 =
  // 3.
  EXPECT_EQ(h.GetAllFileSize(dir), 0);
  Paths::WriteFileAtomically(dir + "c", std::string(2048, 'c'));
  EXPECT_EQ(h.GetAllFileSize(dir), 2);
  EXPECT_EQ(h.GetAllFileSize(dir + "missing"), 0);
  EXPECT_FALSE(h.DeleteFiles(dir, "nothing"));
  EXPECT_TRUE(h.DeleteFiles(data + "/sizes", "c"));
  EXPECT_FALSE(fs::exists(dir + "c"));
  h.CreateFile(dir, "lines.txt", "一");
  // A second call with the same name adds a line and keeps the first.
  h.CreateFile(dir, "lines.txt", "二");
  EXPECT_EQ(h.LoadFile(dir, "lines.txt"), (std::vector<std::string>{"一", "二"}));
  EXPECT_FALSE(h.LoadFile(dir, "none.txt"));

  std::vector<uint8_t> bytes{1, 2, 250};
  EXPECT_NE(SimpleEncrypt::Encypt(bytes), bytes);
  // The same call encodes and decodes, so applying it twice must restore the input.
  EXPECT_EQ(SimpleEncrypt::Encypt(SimpleEncrypt::Encypt(bytes)), bytes);
  EXPECT_TRUE(SimpleEncrypt::Encypt({}).empty());
}

TEST_F(ZipUtilsTest, ALocalBundlePlacesItsFirstAssetInTheSceneAndABrokenOneNothing) {
  Paths::WriteFileAtomically(data + "/b/box.bundle", Zip::Write({{"box.xml", "<node name=\"Box\"/>"}}).value());
  Paths::WriteFileAtomically(data + "/b/bad.bundle", "not a bundle");
  Ref<Node> host = Node::Create("host");
  Ref<FileHelper> helper(&host->AddComponent<FileHelper>());
  // Only the roots of the world are counted, so the asset has to stand at the top of the scene and
  // not under the helper's node.
  auto count = [] {
    int n = 0;
    for (auto& root : World::Get().roots()) n += root->name == "Box" ? 1 : 0;
    return n;
  };
  RoutineHandle good = StartWorldRoutine(FileHelper::LoadAssetbundleFromLocal(helper, data + "/b", "box.bundle"));
  ASSERT_TRUE(RunFramesUntil([&] { return good.IsDone(); }));
  EXPECT_EQ(count(), 1);
  RoutineHandle bad = StartWorldRoutine(FileHelper::LoadAssetbundleFromLocal(helper, data + "/b", "bad.bundle"));
  RoutineHandle none = StartWorldRoutine(FileHelper::LoadAssetbundleFromLocal(helper, data + "/b", "none.bundle"));
  // A load that fails must still finish its routine; otherwise this wait would not end in success.
  ASSERT_TRUE(RunFramesUntil([&] { return bad.IsDone() && none.IsDone(); }));
  EXPECT_EQ(count(), 1);
}

TEST_F(ZipUtilsTest, AFailedBundleFetchWritesNothing) {
  ContentServer server;
  // The helper reference is empty here, so the failing path has to manage without one.
  RoutineHandle h = StartWorldRoutine(FileHelper::loadassetbundle(Ref<FileHelper>(), server.Url("/missing")));
  ASSERT_TRUE(RunFramesUntil([&] { return h.IsDone(); }));
  EXPECT_FALSE(fs::exists(data + "/Model.assetbundle"));
}

}  // namespace
