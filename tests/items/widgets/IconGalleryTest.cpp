// The icon gallery: the item icon for every award type and id range, and head and pet icons at every grade and
// quality, drawn with the sample content's tables and pictures at two window sizes for people to look at.
#include <GLES3/gl3.h>

#include <filesystem>

#include "IconFixture.h"
#include "engine/assets/Assets.h"
#include "engine/host/HostLoop.h"
#include "engine/host/Zip.h"
#include "engine/render/gl/GlContext.h"
#include "engine/widgets/Layout.h"
#include "heroes/widgets/HeadIconItem.h"
#include "items/rules/PetRoleData.h"
#include "items/widgets/PetHeadIcon.h"
#include "items/widgets/PropItem.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kGalleryXml = R"(
<sprite name="Gallery" sprite="win_panel" type="sliced" size="944 528">
  <column name="rows" spacing="4" pos="0 6">
    <label name="c0" style="heading" text="{caption0}" size="880 26" font-size="19" align="left"/>
    <grid name="g0" columns="11" cell="80 98" fit="true"/>
    <label name="c1" style="heading" text="{caption1}" size="880 26" font-size="19" align="left"/>
    <grid name="g1" columns="11" cell="80 98" fit="true"/>
  </column>
</sprite>)";

std::string Replace(std::string s, const std::string& key, const std::string& value) {
  return s.replace(s.find(key), key.size(), value);
}

class IconGallery : public IconTest {
 protected:
  void SetUp() override {
    IconTest::SetUp();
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
    TextureLoaders::cachedSwitch = [this](const std::string& path, TextureLoaders::Done done) {
      AssetHandle h = Assets::Load(path, "Texture2D");
      if (h.IsDone() && !h.Result()) missing.push_back(path);
      pending.push_back({h, std::move(done), path});
      return Texture::White();
    };
  }
  void TearDown() override {
    pending.clear();
    Assets::Reset();
    IconTest::TearDown();
  }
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
      const auto result = it->handle.Result();
      if (result && result->As<Image>())
        it->done(MakePtr<Texture>(*result->As<Image>(), it->path));
      else
        missing.push_back(it->path);
      it = pending.erase(it);
    }
  }
  Node& Sheet(const char* caption0, const char* caption1) {
    std::string xml = Replace(Replace(kGalleryXml, "{caption0}", caption0), "{caption1}", caption1);
    std::string error;
    Ref<Node> n = Templates::InstantiateText(xml, "gallery.xml", &root->node(), &error);
    EXPECT_TRUE(n) << error;
    return *n;
  }
  template <class T>
  T& Cell(Node& grid, const char* path) {
    std::string error;
    Ref<Node> n = Templates::Instantiate(path, &grid, &error);
    EXPECT_TRUE(n) << error;
    n->SetLocalScale(Vec3::One() * 0.8f);
    return *n->GetComponent<T>();
  }
  void Shoot(const std::string& name) {
    std::string error;
    auto gl = GlContext::Headless(&error);
    ASSERT_TRUE(gl) << error;
    Pump([&] { return pending.empty(); });
    RunLayouts(root->node());
    EXPECT_TRUE(missing.empty()) << missing.front();
    for (auto size : {std::pair{960, 540}, std::pair{1920, 1080}}) {
      root->SetScreenSize(size.first, size.second);
      Frames(30);
      const std::string path = OutDir() + "/" + name + "-" + std::to_string(size.first) + ".png";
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
  std::vector<std::string> missing;
};

TEST_F(IconGallery, EveryAwardTypeAndIdRange) {
  Node& sheet =
      Sheet("奖励类型：道具、苹果、钻石、金币、体力、积分、经验、角色、家具、灵宠、勋章……",
            "道具编号：保护锁、喇叭、灵犀、升阶宝珠、角色卡、碎片、升阶碎片、家具、时装、体验卡、礼包、家具卡");
  Node& g0 = *sheet.FindDeep("g0");
  const std::pair<int, int> awards[] = {{0, 101}, {1, 0},    {2, 0},    {3, 0},  {4, 0},  {5, 0},  {6, 0},
                                        {7, 0},   {8, 3020}, {9, 9003}, {10, 0}, {11, 2}, {12, 0}, {13, 0},
                                        {14, 0},  {15, 0},   {16, 0},   {17, 0}, {19, 0}, {20, 0}};
  int n = 0;
  for (auto [type, id] : awards) {
    Award a;
    a.type = type;
    a.itemId = id;
    a.num = (++n * 3791) % 40000 + 1;
    Cell<PropItem>(g0, "UIPrefab/Items/PropItem").InitTexture(a);
  }
  Node& g1 = *sheet.FindDeep("g1");
  const std::pair<int, int> items[] = {{0, 20},   {0, 46},   {0, 85},    {0, 89},    {8, 3010},  {0, 3011},
                                       {0, 7000}, {0, 9001}, {0, 20021}, {0, 30002}, {0, 35003}, {0, 40002}};
  for (auto [type, id] : items) {
    Award a;
    a.type = type;
    a.itemId = id;
    a.num = id % 7 + 1;
    Cell<PropItem>(g1, "UIPrefab/Items/PropItem").InitTexture(a);
  }
  Shoot("icons-awards");
}

TEST_F(IconGallery, HeadsAtEveryGradeAndPetsAtEveryQuality) {
  Node& sheet = Sheet("角色品阶 0 到 22（边框颜色随品阶变化，最后一个为羁绊未生效）", "灵宠品质 0 到 9");
  Node& g0 = *sheet.FindDeep("g0");
  const int heroes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 19};
  for (int grade = 0; grade <= 22; ++grade)
    Cell<HeadIconItem>(g0, "UIPrefab/Heroes/HeadIconItem").SetHeadIcon(heroes[grade % 12], grade);
  Cell<HeadIconItem>(g0, "UIPrefab/Heroes/HeadIconItem").SetHeadIconForRelationShip(1001, 2, {}, false);
  Node& g1 = *sheet.FindDeep("g1");
  for (int quality = 0; quality <= 9; ++quality) {
    PetRoleData pet(quality % 6 + 1);
    pet.quality = quality;
    pet.growth = 10 * quality + 3;
    pet.isNew = quality == 2;
    pet.isHave = quality != 9;  // the last one shows the shade of a pet not owned
    Cell<PetHeadIcon>(g1, "UIPrefab/Items/PetHeadIcon").SetHeadItem(pet);
  }
  Shoot("icons-heads");
}

}  // namespace
