// Cells filled by name: a list's rows set their texts and pictures and show or hide their parts.
#include "UiFixture.h"
#include "engine/widgets/ChildWidgets.h"
#include "engine/widgets/Label.h"

namespace {

TEST_F(UiTest, ACellsPartsAreFoundByNameAtAnyDepthAndAMissingPartChangesNothing) {
  // The parts sit at two depths: icon is a direct child of the cell, while title and badge hang
  // under frame, so the lookup by name has to search the whole subtree to reach all three.
  Ref<Node> cell = Node::Create("cell", rootNode);
  Ref<Node> frame = Node::Create("frame", cell.get());
  Label& title = Node::Create("title", frame.get())->AddComponent<Label>();
  Sprite& icon = Node::Create("icon", cell.get())->AddComponent<Sprite>();
  Ref<Node> badge = Node::Create("badge", frame.get());

  SetChildText(*cell, "title", "晨铃");
  SetChildSprite(*cell, "icon", "btn_gold");
  ShowChild(*cell, "badge", false);
  EXPECT_EQ(title.text(), "晨铃");
  EXPECT_EQ(icon.spriteName(), "btn_gold");
  EXPECT_FALSE(badge->activeSelf());
  ShowChild(*cell, "badge", true);
  EXPECT_TRUE(badge->activeSelf());

  EXPECT_EQ(ChildWidget<Label>(*cell, "title"), &title);
  EXPECT_EQ(ChildWidget<Label>(*cell, "icon"), nullptr) << "a part without that widget";
  EXPECT_EQ(ChildWidget<Label>(*cell, "none"), nullptr);
  // None of these three calls has a part to act on: icon holds a Sprite but no Label, and no node
  // is called none. The checks below also prove that a failed lookup does not fall back to the
  // cell and hide it.
  SetChildText(*cell, "icon", "x");
  SetChildSprite(*cell, "none", "x");
  ShowChild(*cell, "none", false);
  EXPECT_EQ(icon.spriteName(), "btn_gold");
  EXPECT_TRUE(cell->activeSelf());
}

}  // namespace
