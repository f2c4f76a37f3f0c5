// The icon gallery: the item icon for every award type and id range, and head and pet icons at every grade and
// quality, drawn with the sample content's tables and pictures at two window sizes for people to look at.
#include "ContentFixture.h"
#include "heroes/widgets/HeadIconItem.h"
#include "items/rules/PetRoleData.h"
#include "items/widgets/PetHeadIcon.h"
#include "items/widgets/PropItem.h"
#include "ui/MessageController.h"

namespace {

// Lays out icons on a sheet of two captioned grids, built from this inline template, and saves it
// through the fixture's Shoot. Sheet fills in the captions and Cell adds one icon prefab to a
// grid, which the test then sets up with an award, a hero or a pet. The last two tests skip the
// sheet and open the real pop-ups instead.
constexpr const char* kGalleryXml = R"(
<sprite name="Gallery" sprite="win_panel" type="sliced" size="944 528">
  <column name="rows" spacing="4" pos="0 6">
    <label name="c0" style="heading" text="{caption0}" size="880 26" font-size="19" align="left"/>
    <grid name="g0" columns="11" cell="80 98" fit="true"/>
    <label name="c1" style="heading" text="{caption1}" size="880 26" font-size="19" align="left"/>
    <grid name="g1" columns="11" cell="80 98" fit="true"/>
  </column>
</sprite>)";

// Replaces the first occurrence only. The key must be present: otherwise find gives npos and
// replace throws.
std::string Replace(std::string s, const std::string& key, const std::string& value) {
  return s.replace(s.find(key), key.size(), value);
}

class IconGallery : public ContentTest {
 protected:
  // The captions go into the XML unescaped, so they must not contain quotes, ampersands or angle
  // brackets.
  Node& Sheet(const char* caption0, const char* caption1) {
    std::string xml = Replace(Replace(kGalleryXml, "{caption0}", caption0), "{caption1}", caption1);
    std::string error;
    Ref<Node> n = Templates::InstantiateText(xml, "gallery.xml", &root->node(), &error);
    EXPECT_TRUE(n) << error;
    return *n;
  }
  // The prefab at path must carry a T on its top node, because the component is dereferenced
  // directly.
  template <class T>
  T& Cell(Node& grid, const char* path) {
    std::string error;
    Ref<Node> n = Templates::Instantiate(path, &grid, &error);
    EXPECT_TRUE(n) << error;
    n->SetLocalScale(Vec3::One() * 0.8f);
    return *n->GetComponent<T>();
  }
};

TEST_F(IconGallery, EveryAwardTypeAndIdRange) {
  Node& sheet = Sheet("奖励类型：道具、苹果、钻石、金币、体力、积分、经验、角色、家具、灵宠、勋章……",
                      "道具编号：保护锁、喇叭、灵犀、升阶宝珠、名片、碎片、升阶碎片、家具、时装、体验卡、礼包、家具卡");
  Node& g0 = *sheet.FindDeep("g0");
  // Twenty awards take two rows of the eleven columns. The types run from 0 to 20 without 18.
  const std::pair<int, int> awards[] = {{0, 101}, {1, 0},    {2, 0},    {3, 0},  {4, 0},  {5, 0},  {6, 0},
                                        {7, 0},   {8, 3020}, {9, 9003}, {10, 0}, {11, 2}, {12, 0}, {13, 0},
                                        {14, 0},  {15, 0},   {16, 0},   {17, 0}, {19, 0}, {20, 0}};
  int n = 0;
  for (auto [type, id] : awards) {
    Award a;
    a.type = type;
    a.itemId = id;
    // Spreads the counts over 1 to 40000 so that plain and shortened texts both appear: the first
    // award gets 3792, the second 7583 and the third 11374.
    a.num = (++n * 3791) % 40000 + 1;
    Cell<PropItem>(g0, "UIPrefab/Items/PropItem").InitTexture(a);
  }
  Node& g1 = *sheet.FindDeep("g1");
  const std::pair<int, int> items[] = {{0, 20},   {0, 46},   {0, 85},    {0, 89},  {8, 3010},  {0, 3011},
                                       {0, 7000}, {0, 9001}, {0, 20021}, {0, 122}, {0, 35003}, {0, 40020}};
  for (auto [type, id] : items) {
    Award a;
    a.type = type;
    a.itemId = id;
    // Keeps the counts between 1 and 7; id 20 gives 20 % 7 + 1 = 7.
    a.num = id % 7 + 1;
    Cell<PropItem>(g1, "UIPrefab/Items/PropItem").InitTexture(a);
  }
  Shoot("icons-awards");
}

TEST_F(IconGallery, HeadsAtEveryGradeAndPetsAtEveryQuality) {
  Node& sheet = Sheet("角色品阶 0 到 22（边框颜色随品阶变化，最后一个为羁绊未生效）", "灵宠品质 0 到 9");
  Node& g0 = *sheet.FindDeep("g0");
  // Twelve heroes serve 23 grades, so grade 12 starts again with the first one.
  const int heroes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 19};
  for (int grade = 0; grade <= 22; ++grade)
    Cell<HeadIconItem>(g0, "UIPrefab/Heroes/HeadIconItem").SetHeadIcon(heroes[grade % 12], grade);
  Cell<HeadIconItem>(g0, "UIPrefab/Heroes/HeadIconItem").SetHeadIconForRelationShip(1001, 2, {}, false);
  Node& g1 = *sheet.FindDeep("g1");
  for (int quality = 0; quality <= 9; ++quality) {
    // Pet ids run from 1 to 6 and then repeat, so quality 6 shows pet 1 again. Growth climbs from
    // 3 to 93 alongside.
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

namespace {

TEST_F(IconGallery, TheRewardPopUpShowsItsAwardsThroughTheItemIcon) {
  MessageItemController::Get().Show({{Award::TYPE_ITEM, 102, 3},
                                     {Award::TYPE_GOLD, 0, 25000},
                                     {Award::TYPE_ROLE, 3040, 1},
                                     {Award::TYPE_PET, 4, 1},
                                     {Award::TYPE_ITEM, 3051, 12}});
  Frames(30);
  Shoot("reward-pop-up");
  // Counts only the pictures inside the cloned award cells, so the pop-up's own art does not
  // matter. Five awards must give five pictures: a lost or doubled one changes the sum.
  int pictures = 0;
  for (const UiReportEntry& e : root->Report())
    pictures += e.kind == "picture" && e.path.find("goItem(Clone)") != std::string::npos;
  EXPECT_EQ(pictures, 5);
}

}  // namespace

namespace {

TEST_F(IconGallery, TheDialogsAwardListDrawsEachAwardsPictureSprite) {
  MessageController::Get().Show("宝箱奖励", {{Award::TYPE_ITEM, 102, 3},
                                             {Award::TYPE_GOLD, 0, 25000},
                                             {Award::TYPE_DIAMOND, 0, 60},
                                             {Award::TYPE_ITEM, 9003, 1},
                                             {Award::TYPE_ITEM, 35003, 2},
                                             {Award::TYPE_ITEM, 20, 5}});
  // Lets the dialog open before the shot. Nothing is counted here; the checks on missing pictures
  // come from Shoot.
  Frames(30);
  Shoot("dialog-awards");
}

}  // namespace
