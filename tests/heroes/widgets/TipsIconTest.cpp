// The tips card's icon: a skill shows its own picture, not the item that shares its id; other kinds keep their
// award look.
#include "IconFixture.h"
#include "core/AssetPaths.h"
#include "ui/CommTips.h"

namespace {

class TipsIcon : public IconTest {};

TEST_F(TipsIcon, ASkillShowsItsOwnPictureAndAnItemItsAwardLook) {
  Node& skill = Make("UIPrefab/CommTips/Prefab_TipsIcon");
  TipsIcons::Fill(skill, TipsIcons::Kind::skill, 111);
  EXPECT_EQ(LastPicture(), GameTool::GetSkillIconByItemId(111));
  EXPECT_TRUE(ActiveOf(skill, "skillPicture"));
  EXPECT_FALSE(ActiveOf(skill, "textureIco"));

  Node& item = Make("UIPrefab/CommTips/Prefab_TipsIcon");
  TipsIcons::Fill(item, TipsIcons::Kind::prop, 111);
  EXPECT_FALSE(ActiveOf(item, "skillPicture"));
  EXPECT_TRUE(ActiveOf(item, "textureIco"));
  EXPECT_FALSE(ActiveOf(item, "num"));
}

// The item's own picture is what the card shows: no stock picture stays drawn under or instead of it.
TEST_F(TipsIcon, AnItemShowsItsOwnPictureAndNoStockOne) {
  Node& item = Make("UIPrefab/CommTips/Prefab_TipsIcon");
  TipsIcons::Fill(item, TipsIcons::Kind::prop, 111);
  EXPECT_EQ(SpriteOf(item, "textureIco"), "<none>");
  Node* icon = item.FindDeep("textureIco");
  ASSERT_NE(icon, nullptr);
  EXPECT_NE(icon->GetComponent<Picture>(), nullptr);
  EXPECT_EQ(LastPicture(), GameTool::GetTextureByName("111"));
}

}  // namespace
