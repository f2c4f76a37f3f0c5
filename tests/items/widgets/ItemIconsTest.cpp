// The item icon and the pet icon on their real templates: pictures asked for, frames, marks, counts and names.
#include "IconFixture.h"
#include "items/rules/PetRoleData.h"
#include "items/widgets/PetHeadIcon.h"
#include "items/widgets/PropItem.h"
#include "model/HeroRecords.h"

namespace {

// Fills the item icon and the pet icon through their public methods and reads the result back from
// the nodes: sprite names, label texts, active flags and the last picture path asked for. SetUp
// puts a few item rows and one pet row in place, and the tests choose ids whose picture, frame and
// name differ, so each expected value points to its source. Several tests refill one icon on
// purpose: what an earlier call left on it is part of what the next step expects, so the order of
// the steps matters. The later tests leave the widgets and check the data they draw on, the award
// looks and the pet records.
class ItemIcons : public IconTest {
 protected:
  void SetUp() override {
    IconTest::SetUp();
    // The inner lambda copies the arguments, so the filler doesn't refer back to this call's
    // parameters. The name is copied only as a pointer, which is enough for the string literals
    // passed here.
    auto item = [](int32_t id, int32_t type, int32_t quality, int32_t icon, const char* name) {
      return Row<ItemBase>([=](ItemBase& r) {
        r.id = id;
        r.itemType = type;
        r.quality = quality;
        r.icon = icon;
        r.name = name;
      });
    };
    // The rows work as a set. 1001 has an icon (512) unlike its id, 3011 is a fragment whose whole
    // item is 3010, 2000 and 2010 give a one-digit and a two-digit quality, and -2 is the row a
    // diamond award is looked up under. Changing one value breaks expectations in several tests.
    PutTable<ItemBase>({item(1001, 1, 3, 512, "星糖"), item(3011, 4, 4, 0, "蓝铃碎片"), item(3010, 3, 5, 0, "蓝铃名片"),
                        item(2000, 1, 0, 0, "旧物"), item(2010, 1, 10, 0, "神器"), item(-2, 1, 5, 0, "钻石")});
    // The model id 203 differs from the pet id 5, so a path ending in 203 shows that the picture
    // goes by the model. A zoomRate of 150 is a percentage and becomes the scale 1.5.
    PutTable<PetConfig>({Row<PetConfig>([](PetConfig& p) {
      p.id = 5;
      p.modelId = 203;
      p.name = "小火龙";
      p.element = 4;
      p.isBoss = 1;
      p.zoomRate = 150;
    })});
  }
  // The result is dereferenced at once, so the template must carry a PropItem. A test that needs
  // untouched labels calls this again instead of reusing its icon.
  PropItem& Icon() { return *Make("UIPrefab/Items/PropItem").GetComponent<PropItem>(); }
};

TEST_F(ItemIcons, QualityNamesTheFrameAndBackgroundInTwoDigits) {
  PropItem& icon = Icon();
  icon.InitTexture(2000);
  EXPECT_EQ(SpriteOf(icon.node(), "bgFrame"), "headframe_00");
  EXPECT_EQ(SpriteOf(icon.node(), "bg"), "headframe_bg_00");
  EXPECT_EQ(LastPicture(), "bundle/Icos/Props/2000");
  icon.InitTexture(2010);
  EXPECT_EQ(SpriteOf(icon.node(), "bgFrame"), "headframe_10");
  EXPECT_EQ(SpriteOf(icon.node(), "bg"), "headframe_bg_10");
  // frameName is the prefix put before the two-digit quality: with quality 3 the frame becomes
  // sheadframe_03.
  icon.frameName = "sheadframe_";
  icon.InitTexture(1001);
  EXPECT_EQ(SpriteOf(icon.node(), "bgFrame"), "sheadframe_03");
  EXPECT_EQ(LastPicture(), "bundle/Icos/Props/512") << "the icon override";
  // Selection ignores the prefix set above: the frame goes back to headframe_00, not
  // sheadframe_00.
  icon.SetFrameBgAsSelect();
  EXPECT_EQ(SpriteOf(icon.node(), "bgFrame"), "headframe_00");
}

TEST_F(ItemIcons, AwardsShowPictureFrameNameAndShortCount) {
  PropItem& icon = Icon();
  // 3011 is a fragment, so its picture comes from the id with the last digit set to 0, 3010, while
  // the name stays that of row 3011. The count is shortened in units of 10,000: 25000 / 10000
  // gives 2.5万.
  icon.InitTexture(*MakeAward(Award::TYPE_ITEM, 3011, 25000));
  EXPECT_EQ(LastPicture(), "bundle/Icos/Props/3010");
  EXPECT_TRUE(ActiveOf(icon.node(), "debris"));
  EXPECT_EQ(SpriteOf(icon.node(), "debris"), "p1");
  EXPECT_EQ(TextOf(icon.node(), "num"), "2.5万");
  EXPECT_EQ(TextOf(icon.node(), "itemName"), "蓝铃碎片");

  // A role award spreads over the ids of its ten: for 3015 the frame and name come from 3010 and
  // the picture from 3019. The mark must be switched off explicitly, because the fragment before
  // it left it on.
  icon.InitTexture(*MakeAward(Award::TYPE_ROLE, 3015, 0));
  EXPECT_EQ(LastPicture(), "bundle/Icos/Props/3019");
  EXPECT_EQ(SpriteOf(icon.node(), "bgFrame"), "headframe_05") << "the frame of item 3010";
  EXPECT_FALSE(ActiveOf(icon.node(), "debris"));
  EXPECT_EQ(TextOf(icon.node(), "itemName"), "蓝铃") << "the part before 名片";
  EXPECT_EQ(TextOf(icon.node(), "num"), "2.5万") << "a count of 0 leaves the label";

  // The award's id is 0 and plays no part. Type 2 leads to row -2, which has no icon of its own,
  // so the picture takes the row's id. 300 is under 10,000 and is written in full.
  icon.InitTexture(*MakeAward(Award::TYPE_DIAMOND, 0, 300));
  EXPECT_EQ(LastPicture(), "bundle/Icos/Props/-2");
  EXPECT_EQ(TextOf(icon.node(), "num"), "300");
  EXPECT_EQ(TextOf(icon.node(), "itemName"), "钻石") << "a resource is named by the row of minus its type";
  EXPECT_EQ(SpriteOf(icon.node(), "bgFrame"), "headframe_05");

  // Pet 5 is looked up in the pet table and its model id 203 names the picture. The count of 1 is
  // not written, so the 300 of the diamonds remains.
  icon.InitTexture(*MakeAward(Award::TYPE_PET, 5, 1));
  EXPECT_EQ(LastPicture(), "bundle/Icos/BigHeadIco/203");
  EXPECT_EQ(TextOf(icon.node(), "num"), "300") << "a pet changes nothing but the picture";

  icon.InitGateDrop(1001, 3);
  EXPECT_EQ(LastPicture(), "bundle/Icos/Props/1001") << "gate drops ignore the icon override";
  EXPECT_EQ(TextOf(icon.node(), "num"), "3");
}

TEST_F(ItemIcons, APetAwardOnAnIconWithoutAPictureChangesNothing) {
  Node& bare = Make("UIPrefab/Items/PropItem");
  // The node has to be gone before the next statement looks for it, hence the immediate form of
  // destroying.
  DestroyImmediate(Ref<Node>(bare.FindDeep("textureIco")));
  // The count is 9, so the empty label below shows that the call stopped before it reached the
  // texts. The frame expected is the one the template starts with.
  bare.GetComponent<PropItem>()->InitTexture(*MakeAward(Award::TYPE_PET, 5, 9));
  EXPECT_TRUE(requested.empty());
  EXPECT_EQ(TextOf(bare, "num"), "");
  EXPECT_EQ(SpriteOf(bare, "bgFrame"), "headframe_01");
}

// A package's pet award is named by the item table's row of its id, and by the pet table where that has no row.
TEST_F(ItemIcons, APackagesPetAwardIsNamedByTheItemRowOrElseByThePet) {
  PropItem& icon = Icon();
  // No item row has the id 5, so the name falls through to the pet table.
  icon.initPetPackageTexture(*MakeAward(Award::TYPE_PET, 5, 1));
  EXPECT_EQ(LastPicture(), "bundle/Icos/BigHeadIco/203");
  EXPECT_EQ(TextOf(icon.node(), "itemName"), "小火龙");
  // A new icon, so that the name written by the first award can't pass for this one's. 1001 has an
  // item row but no pet row.
  PropItem& listed = Icon();
  listed.initPetPackageTexture(*MakeAward(Award::TYPE_PET, 1001, 2));
  EXPECT_EQ(TextOf(listed.node(), "itemName"), "星糖") << "the item table's row comes first";
  PropItem& unknown = Icon();
  unknown.initPetPackageTexture(*MakeAward(Award::TYPE_PET, 77, 1));
  // 77 is in neither table. Comparing with a freshly made icon tests for the template's own text
  // without writing that text down here.
  EXPECT_EQ(TextOf(unknown.node(), "itemName"), TextOf(Icon().node(), "itemName")) << "no row: the name is left";
}

TEST_F(ItemIcons, SpriteFormsNameTheFragmentPictureAndMark) {
  PropItem& icon = Icon();
  // The fragment rule takes the id down to its ten: 111 gives 110, hence prop_110.
  ItemBase fragment;
  fragment.id = 111;
  fragment.itemType = ItemBase::ITEM_TYPE_DEBRIS;
  fragment.quality = 4;
  // These Init forms write to sprites found by the node names icon and piece, so the test adds
  // both under the icon.
  Node& extra = *Node::Create("icon", &icon.node());
  extra.AddComponent<Sprite>();
  Node& piece = *Node::Create("piece", &icon.node());
  piece.AddComponent<Sprite>();
  // Starts hidden, so that finding it active later proves that Init switched it on.
  piece.SetActive(false);
  icon.Init(fragment);
  EXPECT_EQ(SpriteOf(icon.node(), "icon"), "prop_110") << "the picture of the id ending in 0";
  EXPECT_EQ(SpriteOf(icon.node(), "piece"), "p1");
  EXPECT_TRUE(piece.activeSelf());
  EXPECT_EQ(icon.itemId, 111);
  // By the same rule 3011 asks for prop_3010. The atlas has no such sprite, and prop_1 takes its
  // place instead of an empty picture.
  fragment.id = 3011;
  icon.Init(fragment);
  EXPECT_EQ(SpriteOf(icon.node(), "icon"), "prop_1") << "a picture the atlas lacks: the plain item picture";
  auto pack = Row<Pack>([](Pack& p) {
    p.goodsId = 777;
    // Packs cap their count where awards shorten theirs: 150 becomes 99+, while the gold award
    // further down turns 20000 into 2万.
    p.goodsCount = 150;
  });
  icon.Init(pack);
  EXPECT_EQ(TextOf(icon.node(), "num"), "99+");
  EXPECT_EQ(SpriteOf(icon.node(), "icon"), "prop_1") << "an id the atlas lacks falls back";
  pack->goodsId = 101;
  pack->goodsCount = 7;
  icon.Init(pack);
  EXPECT_EQ(SpriteOf(icon.node(), "icon"), "prop_101");
  EXPECT_EQ(TextOf(icon.node(), "num"), "7");
  // A whole multiple of 10,000 drops its decimal: 20000 reads 2万, not 2.0万.
  icon.Init(*MakeAward(Award::TYPE_GOLD, 0, 20000));
  EXPECT_EQ(SpriteOf(icon.node(), "icon"), "prop_-3") << "resources by their type code";
  EXPECT_EQ(TextOf(icon.node(), "num"), "2万");
  ItemBase old;
  // The quality 3 gives the frame 03 and the background 02. The picture number 46 comes from the
  // call, as this definition has no id set.
  old.quality = 3;
  icon.Init(old, 46, 2);
  EXPECT_EQ(SpriteOf(icon.node(), "icon"), "prop_46");
  EXPECT_EQ(SpriteOf(icon.node(), "bgFrame"), "headframe_03");
  EXPECT_EQ(SpriteOf(icon.node(), "bg"), "headframe_bg_02") << "this form's background is one quality lower";
}

TEST_F(ItemIcons, CostsTurnTheCountRedAndHaveAndNeedColoursIt) {
  PropItem& icon = Icon();
  Label& num = *icon.node().FindDeep("num")->GetComponent<Label>();
  // The template's colour is kept for comparison, so the test doesn't depend on what that colour
  // is.
  const Color before = num.color();
  icon.setThisEnough(true);
  EXPECT_EQ(num.color(), before);
  icon.setThisEnough(false);
  EXPECT_EQ(num.color(), (Color{1, 0, 0, 1}));
  // The method only ever turns the label red; passing true is no way back. An icon that is reused
  // has to get its colour from somewhere else, as the have-and-need form does below.
  icon.setThisEnough(true);
  EXPECT_EQ(num.color(), (Color{1, 0, 0, 1})) << "true changes no colour";

  // The form without a count in hand takes the amount owned from the bag: 3 there against the 5
  // needed gives 3/5 in red.
  Bag(1001, 3);
  int clicked = -1;
  ItemBase base;
  // Only the id is set, so the quality stays 0 although the table's row of 1001 has 3. That tells
  // the two sources of the frame apart.
  base.id = 1001;
  icon.Init(base, 0, true, [&](int i) { clicked = i; }, 4, 5);
  EXPECT_EQ(TextOf(icon.node(), "num"), "3/5");
  EXPECT_EQ(LastPicture(), "bundle/Icos/Props/512") << "the picture of the id";
  EXPECT_EQ(SpriteOf(icon.node(), "bgFrame"), "headframe_00") << "the frame of the definition given, not the table's";
  EXPECT_EQ(num.color(), (Color{1, 0, 0, 1}));
  EXPECT_TRUE(ActiveOf(icon.node(), "sprite_numBg"));
  EXPECT_EQ(icon.index, 4);
  // The last argument is the count in hand and overrides the bag's 3. With 9 against 5 the label
  // turns white, which also clears the red left by the call before.
  icon.Init(base, 0, true, [&](int i) { clicked = i; }, 6, 5, 9);
  EXPECT_EQ(TextOf(icon.node(), "num"), "9/5");
  EXPECT_EQ(num.color(), Color::White());
  EXPECT_EQ(icon.index, 4) << "the form with the count in hand keeps the index";
  // The tap hands over 6, the number given to the latest Init, though the icon's own index is
  // still 4. Code that reads the index after this form gets the older number.
  Tap(icon.node());
  EXPECT_EQ(clicked, 6);
}

TEST_F(ItemIcons, TheRewardPopUpFillsItsCellsThroughTheItemIcon) {
  MessageItemController::Get().Show({{Award::TYPE_ITEM, 1001, 2}, {Award::TYPE_GOLD, 0, 15000}});
  Frames(10);
  // Searching the whole list leaves the order of the requests open. The picture 512 shows that the
  // cells honour the icon override, unlike gate drops.
  EXPECT_NE(std::find(requested.begin(), requested.end(), "bundle/Icos/Props/512"), requested.end());
  EXPECT_NE(std::find(requested.begin(), requested.end(), "bundle/Icos/Props/-3"), requested.end());
  root->Prepare();
  EXPECT_TRUE(root->FindVisibleText("1.5万"));
}

TEST_F(ItemIcons, TheDialogCellsTakeARolesQualityAndAnItemsQualityLessOne) {
  PutTable<ItemBase>({Row<ItemBase>([](ItemBase& r) {
                        r.id = 101;
                        r.quality = 3;
                      }),
                      Row<ItemBase>([](ItemBase& r) {
                        r.id = 3040;
                        r.quality = 1;
                      }),
                      Row<ItemBase>([](ItemBase& r) { r.id = 2000; })});
  PutTable<RoleConfig>({Row<RoleConfig>([](RoleConfig& r) {
    r.id = 4;
    r.quality = 5;
  })});
  // Rows 101, 3040 and 2000 and role 4 serve these cases. Item 101 has quality 3 and gives 2. Role
  // award 3040 leads to role 4 and takes its quality 5 unreduced, where item 3040 would have given
  // 0. 3990 leads to role 99, which has no row. An item without a definition gives 0, not the -1
  // of a defined item of quality 0.
  const struct {
    AwardItem award;
    int quality;
    const char* icon;
    const char* why;
  } cases[] = {
      {{Award::TYPE_ITEM, 101, 1}, 2, "prop_101", "an item: its quality less one, its picture's sprite"},
      {{Award::TYPE_ITEM, 2000, 1}, -1, "", "quality 0 gives -1; an item without a picture sprite shows none"},
      {{Award::TYPE_ROLE, 3040, 1}, 5, "", "a role: the quality of role (3040 - 3000) / 10, not of item 3040"},
      {{Award::TYPE_ROLE, 3990, 1}, 0, "", "a role without a row: quality 0 and no picture"},
      {{Award::TYPE_GOLD, 0, 500}, 1, "icon_gold", "a resource has no definition: its currency picture"},
      {{Award::TYPE_ITEM, 4242, 1}, 0, "", "no definition"},
  };
  for (const auto& c : cases) {
    const AwardLook look = AwardLooks::Of(c.award);
    EXPECT_EQ(look.quality, c.quality) << c.why;
    EXPECT_EQ(look.icon, c.icon) << c.why;
  }
}

TEST_F(ItemIcons, PetIconsClampTheQualityAndColourTheGrowth) {
  PetHeadIcon& icon = *Make("UIPrefab/Items/PetHeadIcon").GetComponent<PetHeadIcon>();
  PetRoleData pet(5);
  // Set after construction, over what the record took from the tables. The quality 9 is above the
  // highest frame, so all three frame sprites stop at 08.
  pet.quality = 9;
  pet.growth = 12;
  icon.SetHeadItem(pet);
  EXPECT_EQ(SpriteOf(icon.node(), "frame"), "sheadframe_08");
  EXPECT_EQ(SpriteOf(icon.node(), "bg"), "headframe_bg_08");
  EXPECT_EQ(SpriteOf(icon.node(), "bgframe"), "headframe_08");
  EXPECT_EQ(SpriteOf(icon.node(), "levelBg"), "colorful");
  EXPECT_EQ(SpriteOf(icon.node(), "type"), "element_4");
  EXPECT_EQ(TextOf(icon.node(), "levelLabel"), "12");
  EXPECT_EQ(TextOf(icon.node(), "name"), "小火龙");
  EXPECT_TRUE(ActiveOf(icon.node(), "isBoss"));
  EXPECT_FALSE(ActiveOf(icon.node(), "isNew"));
  EXPECT_TRUE(ActiveOf(icon.node(), "mask")) << "not owned";
  EXPECT_EQ(LastPicture(), "bundle/Icos/BigHeadIco/203");
  // The lowest quality gives a white level background. GetBgColorName(8) below is white as well,
  // while the icon clamped to 08 shows colorful, so the number in the frame's name can't be passed
  // to that function as it is.
  icon.SetFrameAndBg(0);
  EXPECT_EQ(SpriteOf(icon.node(), "levelBg"), "white");
  // Each channel is divided by 256, not 255: 0xFE is 254, and 254 / 256 = 0.9921875. Full red
  // would therefore stay just below 1. Alpha is set to 1.
  EXPECT_EQ(PetHeadIcon::GetColorByValue(0xFE0000), (Color{0.9921875f, 0, 0, 1}));
  EXPECT_EQ(PetHeadIcon::GetBgColorName(8), "white");
}

TEST_F(ItemIcons, PetRecordsJoinTheConfigurationWithThePlayersOwnPet) {
  // An id without a row still gives a usable record: empty name, the default skill text and a
  // scale of one, not zero.
  PetRoleData unknown(99);
  EXPECT_EQ(unknown.name, "");
  EXPECT_EQ(unknown.attackIntroduce, PetRoleData::kDefaultSkillText);
  EXPECT_EQ(unknown.petScale, Vec3::One());
  EXPECT_FALSE(unknown.isHave);
  PetRoleData wild(5);
  EXPECT_TRUE(wild.isBoss);
  EXPECT_FALSE(wild.isHave);
  EXPECT_EQ(wild.petScale, (Vec3{1.5f, 1.5f, 1.5f}));
  extra().petList = {Row<PlayerPet>([](PlayerPet& p) {
    p.petId = 5;
    p.growth = 12;
    p.quality = 3;
  })};
  // Built after the player's list is filled, so the same id now finds its owned pet and takes over
  // the growth.
  PetRoleData mine(5);
  EXPECT_TRUE(mine.isHave);
  EXPECT_EQ(mine.growth, 12);
  // Starting from the player's own record works the other way round: the quality comes from that
  // record and the model id is looked up in the pet table.
  PetRoleData fromOwned(*extra().petList[0]);
  EXPECT_EQ(fromOwned.modelId, 203);
  EXPECT_EQ(fromOwned.quality, 3);
  user().faceLevel = 30;
  // Fighting power here is the face level times the growth: 30 * 12 = 360.
  EXPECT_EQ(PetRules::Fighting(mine), 360);
}

}  // namespace
