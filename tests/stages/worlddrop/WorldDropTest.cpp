// The world drops on their real template: one icon a drop, and an item's tips only after thirty frames of holding
// its icon, for an item the item table knows.
#include "IconFixture.h"
#include "model/ItemRecords.h"
#include "stages/RegisterStages.h"
#include "stages/worlddrop/WorldDropProp.h"

namespace {

// Opens the drops screen through the UI manager with the controller's dropList already filled,
// then presses and releases icons by calling OnPressItem directly and lets frames pass. The item
// table holds only 101, so a drop of 7 gets an icon but has no item to describe.
Ptr<WeightAward> Drop(int32_t itemId) {
  return Row<WeightAward>([&](WeightAward& a) {
    a.type = 0;
    a.itemId = itemId;
    a.num = 1;
  });
}

class WorldDrops : public IconTest {
 protected:
  void SetUp() override {
    IconTest::SetUp();
    RegisterStages();
    PutTable<ItemBase>({Row<ItemBase>([](ItemBase& b) {
      b.id = 101;
      b.name = "晨光苹果";
      b.info = "咬一口脆生生的。";
    })});
  }
  WorldDorpPropView& Open(std::vector<Ptr<WeightAward>> drops) {
    controller = MakePtr<WorldDorpPropController>();
    controller->dropList = std::move(drops);
    UIManager::NextMoudle(controller);
    Frames(10);
    EXPECT_TRUE(controller->view);
    return *controller->view;
  }
  static std::vector<Node*> Icons(WorldDorpPropView& v) {
    std::vector<Node*> out;
    // Inactive children are left out, so only icons on show are counted.
    for (const auto& child : v.node().FindDeep("grid")->children())
      if (child->activeSelf()) out.push_back(child.get());
    return out;
  }
  static bool TipsShown(WorldDorpPropView& v) { return v.commTips && v.commTips->activeSelf(); }
  Ptr<WorldDorpPropController> controller;
};

TEST_F(WorldDrops, AHeldIconShowsItsItemAfterThirtyFrames) {
  WorldDorpPropView& v = Open({Drop(7), Drop(101)});
  const auto icons = Icons(v);
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_EQ(SpriteOf(*icons[1], "Icon"), "101");
  ASSERT_TRUE(v.commTips);
  EXPECT_FALSE(TipsShown(v));

  v.OnPressItem(*icons[1], true);
  Frames(20);
  v.OnPressItem(*icons[1], false);
  // 20 frames held and 20 after make 40, so a count that ran on after the release would show the
  // tips here.
  Frames(20);
  EXPECT_FALSE(TipsShown(v)) << "released before thirty frames";

  v.OnPressItem(*icons[1], true);
  // Two frames past the thirty.
  Frames(32);
  ASSERT_TRUE(TipsShown(v));
  EXPECT_EQ(TextOf(*v.commTips, "Label_name"), "晨光苹果");
  EXPECT_EQ(TextOf(*v.commTips, "Label_desc"), "咬一口脆生生的。");
  EXPECT_EQ(SpriteOf(*v.commTips, "icon"), "101");
  EXPECT_FLOAT_EQ(v.commTips->localPosition().y, 40);
}

TEST_F(WorldDrops, AnItemTheTableLacksShowsNoTipsAndNoDropsShowNoIcons) {
  WorldDorpPropView& v = Open({Drop(7)});
  v.OnPressItem(*Icons(v).at(0), true);
  // Held well past thirty frames, so only the unknown item can keep the tips away.
  Frames(40);
  EXPECT_FALSE(TipsShown(v));
  // This replaces the fixture's controller; `v` is not used after it.
  WorldDorpPropView& empty = Open({});
  EXPECT_TRUE(Icons(empty).empty());
}

}  // namespace
