// XML record files with and without version marks, enciphered files, and the archive's bundle list.
#include <gtest/gtest.h>

#include <filesystem>

#include "config/ContentServer.h"
#include "config/DbUtil.h"
#include "config/XmlUtils.h"
#include "engine/base/Fault.h"
#include "engine/host/Paths.h"
#include "engine/host/Settings.h"
#include "engine/host/Zip.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace fs = std::filesystem;

namespace {

// Every test starts with an empty data folder. The key and the initial vector are 16 characters
// each, the AES block size, and are set after Reload so that they stand over whatever it read.
class XmlUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = FreshDataFolder();
    Settings::Reload();
    Settings::SetString("xmlAesKey", "0123456789abcdef");
    Settings::SetString("xmlAesIv", "fedcba9876543210");
  }
  std::string data;
  // The second name holds characters that XML must escape, so each round trip also checks the
  // escaping.
  const std::vector<FileData> files{{1, "a.bundle"}, {2, "b & <c>.bundle"}};
};

// Compares field by field and in order; the size check first keeps the index valid for both lists.
bool SameFiles(const std::vector<FileData>& a, const std::vector<FileData>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].id != b[i].id || a[i].fileName != b[i].fileName) return false;
  return true;
}

TEST_F(XmlUtilsTest, MarksAreReadAsEachLoaderRequires) {
  std::string v;
  // Starts at the opposite of the saved value, so a loader that never sets it is caught. The same
  // trick is used again below.
  bool multiple = true;
  XmlUtils::SaveByPath(data + "/Data/list", files, "7", false);
  auto loaded = XmlUtils::LoadByPath<std::vector<FileData>>(data + "/Data/list", v, multiple);
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(SameFiles(*loaded, files));
  EXPECT_EQ(v, "7");
  EXPECT_FALSE(multiple);
  std::string text;
  Paths::ReadFile(data + "/Data/list.xml", text);
  // The mark is written with a capital letter, False, and not in the lower case that C++ streams
  // would give.
  EXPECT_NE(text.find("xmlns:multiple=\"False\""), std::string::npos);

  // Unmarked: the marked Load reads true and no version; LoadByPath refuses it.
  XmlUtils::Save("plain", files);
  auto marked = XmlUtils::Load<std::vector<FileData>>("plain", v, multiple);
  EXPECT_TRUE(multiple);
  EXPECT_EQ(v, "");
  EXPECT_TRUE(SameFiles(marked, files));
  multiple = true;
  EXPECT_FALSE(XmlUtils::LoadByPath<std::vector<FileData>>(data + "/plain", v, multiple));
  EXPECT_FALSE(multiple);
  EXPECT_EQ(XmlUtils::Load<std::vector<FileData>>(data + "/plain.xml", v, multiple).size(), 2u)
      << "a name ending in .xml is opened as given";

  // Another root, or two documents in one file, is a failure.
  EXPECT_THROW(XmlUtils::Load<std::vector<std::string>>("plain", v, multiple), std::runtime_error);
  // Addend appends without looking at what is there: the first call creates the file, the second
  // leaves two roots in it, which isn't well-formed XML.
  XmlUtils::Addend("twice", files);
  XmlUtils::Addend("twice", files);
  EXPECT_THROW(XmlUtils::Load<std::vector<FileData>>("twice", v, multiple), std::runtime_error);
}

TEST_F(XmlUtilsTest, EncipheredFilesReadBack) {
  for (std::string plain : {std::string(), std::string("x"), std::string(16, 'y'), std::string(1000, 'z')}) {
    std::string cipher = XmlUtils::AESEncrypt(plain);
    // Padding always adds between 1 and 16 bytes, so a full block grows by another one: lengths 0
    // and 1 give 16, 16 gives 32 and 1000 gives 1008.
    EXPECT_EQ(cipher.size(), 16 * (plain.size() / 16 + 1));
    EXPECT_EQ(XmlUtils::AESDecrypt(cipher), plain);
  }
  // Five bytes aren't a whole number of blocks, so this can't be a cipher text.
  EXPECT_THROW(XmlUtils::AESDecrypt("short"), std::runtime_error);

  std::string v;
  bool multiple = false;
  XmlUtils::AESSave("enc", files, "9");
  EXPECT_TRUE(SameFiles(XmlUtils::AESLoad<std::vector<FileData>>("enc"), files));
  EXPECT_THROW(XmlUtils::AESLoad<std::vector<FileData>>("enc", v, multiple), std::runtime_error)
      << "the versioned save writes no multiple mark, which the marked load requires";
  // Saved without a version this time; the marked load still refuses it, while the plain AESLoad
  // above needs no marks.
  XmlUtils::AESSave("enc", files);
  EXPECT_THROW(XmlUtils::AESLoad<std::vector<FileData>>("enc", v, multiple), std::runtime_error);

  XmlUtils::SaveByPath(data + "/both", files, "4", false);
  // A marked and enciphered file is made in two steps: save it marked in plain form, then encipher
  // that file into a folder under the same name. The rename puts it over the plain one, where
  // AESLoad looks for it.
  XmlUtils::EncryptionXML(data + "/both.xml", data + "/out");
  fs::rename(data + "/out/both.xml", data + "/both.xml");
  EXPECT_TRUE(SameFiles(XmlUtils::AESLoad<std::vector<FileData>>("both", v, multiple), files));
  EXPECT_FALSE(multiple);

  Settings::SetString("xmlAesKey", "");
  EXPECT_THROW(XmlUtils::AESSave("enc", files), std::runtime_error) << "no key, no cipher";
}

TEST_F(XmlUtilsTest, BundleRecordsKeepTheirFieldsInOrderAndLeaveOutUnsetOnes) {
  PrefabData full("ui/a");
  full.hash = "h1";
  full.savePath = "ui/a & b";
  full.Prefabs = std::vector<std::string>{"Prefab_A", "Prefab_B"};
  // The second record sets nothing but its name, to show what becomes of the unset fields.
  std::vector<PrefabData> list{full, PrefabData("ui/b")};
  std::string xml = XmlForm<std::vector<PrefabData>>::Write(list, {});
  EXPECT_NE(xml.find("<ArrayOfPrefabData"), std::string::npos);
  size_t name = xml.find("<Name>ui/a</Name>"), hash = xml.find("<hash>"), path = xml.find("<savePath>"),
         prefabs = xml.find("<Prefabs>");
  // Positions in the text stand for the order of the elements, which must be name, hash, path and
  // then prefabs.
  EXPECT_TRUE(name < hash && hash < path && path < prefabs) << xml;
  auto back = XmlForm<std::vector<PrefabData>>::Read(xml);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 2u);
  EXPECT_EQ((*back)[0].savePath, "ui/a & b");
  EXPECT_EQ((*back)[0].Prefabs, full.Prefabs);
  EXPECT_EQ((*back)[1].Name, "ui/b");
  EXPECT_FALSE((*back)[1].hash) << "an unset field is left out and reads back unset";
  EXPECT_FALSE((*back)[1].Prefabs);
  // A foreign root makes Read return nothing; it doesn't throw as XmlUtils::Load does with a file.
  EXPECT_FALSE(XmlForm<std::vector<PrefabData>>::Read(XmlForm<std::vector<std::string>>::Write({"x"}, {})));
  // A single record, not only a list, can be a document's root, and the extra values given to
  // Write don't hinder Read.
  auto one = XmlForm<PrefabData>::Read(XmlForm<PrefabData>::Write(full, {"2", true, true}));
  ASSERT_TRUE(one);
  EXPECT_EQ(one->hash, "h1");
}

TEST_F(XmlUtilsTest, BuiltInFilesReadAtOnceOrByARoutineThatEndsQuietlyOnFailure) {
  World::Reset();
  // The built-in folder is a process-wide setting, so it is remembered here and put back at the
  // end.
  std::string builtin = Paths::BuiltinFolder();
  Paths::SetBuiltinFolder(data + "/builtin");
  XmlUtils::SaveByPath(data + "/builtin/Data/list", files, "4", false);
  std::string v;
  bool multiple = true;
  auto marked = XmlUtils::LoadByStreamingAssets<std::vector<FileData>>("Data/list", v, multiple);
  EXPECT_TRUE(SameFiles(marked, files));
  EXPECT_EQ(v, "4");
  EXPECT_FALSE(multiple);

  Ref<Node> host = Node::Create("host");
  // The routine needs a component to run on, and host keeps that component's node alive while
  // frames run.
  Component& b = host->AddComponent<Component>();
  std::optional<std::vector<FileData>> got;
  XmlUtils::LoadByStreamingAssetsPath<std::vector<FileData>>("Data/list", b, [&](std::vector<FileData> f) { got = f; });
  ASSERT_TRUE(RunFramesUntil([&] { return got.has_value(); }));
  EXPECT_TRUE(SameFiles(*got, files));
  // One flag serves both failures below: a file that doesn't exist and one that exists with the
  // wrong root.
  bool called = false;
  XmlUtils::LoadByStreamingAssetsPath<std::vector<FileData>>("Data/none", b,
                                                             [&](std::vector<FileData>) { called = true; });
  XmlUtils::WriteText(data + "/builtin/Data/bad.xml", "<ArrayOfString/>");
  XmlUtils::LoadByStreamingAssetsPath<std::vector<FileData>>("Data/bad", b,
                                                             [&](std::vector<FileData>) { called = true; });
  // A quiet failure gives no signal to wait for, so frames run for a fixed 0.3 seconds before the
  // flag is checked.
  RunFramesUntil([] { return false; }, 0.3);
  EXPECT_FALSE(called);
  EXPECT_EQ(Faults::Count(), 0) << "a failed fetch is no fault of the frame";
  Paths::SetBuiltinFolder(builtin);
  World::Reset();
}

TEST_F(XmlUtilsTest, TheArchiveBundleListAndLocalFiles) {
  DbUtil::ClearStore();
  // This form of Load reads from the store and returns nothing for a missing entry, unlike the
  // marked form, which throws on bad files.
  EXPECT_FALSE(XmlUtils::Load<std::vector<std::string>>("AssetBundles"));
  std::string sample = SampleArchive();
  // The sample exists only after a content build; without one this part is left out and the rest
  // still runs.
  if (!sample.empty()) {
    std::vector<ZipEntry> entries = Zip::Read(sample).value();
    for (ZipEntry& e : entries) DbUtil::xmlBytes.Set(e.name, std::vector<uint8_t>(e.bytes.begin(), e.bytes.end()));
    auto list = XmlUtils::Load<std::vector<std::string>>("AssetBundles");
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->empty());
  }
  // The store entry carries the .xml ending and the name passed to Load doesn't. Two bytes of an
  // unclosed tag give the same answer as no entry.
  DbUtil::xmlBytes.Set("Broken.xml", {'<', 'x'});
  EXPECT_FALSE(XmlUtils::Load<std::vector<std::string>>("Broken"));

  std::vector<uint8_t> bytes{1, 2, 3};
  EXPECT_TRUE(ToolFile::instance().SaveFileInLocal(bytes, "saved.bin"));
  fs::create_directories(data + "/blocked.bin");  // a folder where the file would go: the write fails
  EXPECT_FALSE(ToolFile::instance().SaveFileInLocal(bytes, "blocked.bin"));
  // The failed save must leave what was in its way untouched.
  EXPECT_TRUE(fs::is_directory(data + "/blocked.bin"));
  EXPECT_EQ(ToolFile::instance().GetConfigXml("a"), data + "/Res/Xml/a.xml");
  // The data folder is fresh and has no Res/Xml/a.xml, so the path falls back to the base one.
  EXPECT_EQ(ToolFile::instance().GetConfigXmlOrBase("a"), ToolFile::instance().GetBaseConfigXml("a"));
}

}  // namespace
