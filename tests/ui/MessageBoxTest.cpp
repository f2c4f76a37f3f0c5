// The message box: nothing without the scene's template, the five layouts, and the answer after the box went.
#include "UiFrameFixture.h"
#include "engine/widgets/Label.h"
#include "ui/MessageBox.h"

namespace {

// Opens message boxes through the static Show call and checks which parts appear, where they stand
// and when the answer comes. Open finds the current box among the UI root's children and passes
// over one being destroyed, so a box counts as closed as soon as its destruction is asked for. A
// test that expects a box must set the template path before Show.
struct Box : UiFrameTest {
  MessageBox* Open() const {
    for (auto& ch : UIManager::getGameObject()->children())
      if (auto* b = ch->GetComponent<MessageBox>(); b && !ch->IsDestroying()) return b;
    return nullptr;
  }
};

// Covers both an unset path and a path that names no template; neither may leave a box or call
// back.
TEST_F(Box, NoTemplateShowsNothing) {
  bool called = false;
  MessageBox::Show("没有模板", ButtonType::OK, Callback<ClickType>(this, [&](ClickType) { called = true; }));
  EXPECT_FALSE(Open());
  UIManager::instance()->messageBoxPath = "Common/Prefab_Missing";
  MessageBox::Show("没有模板", ButtonType::OK, {});
  EXPECT_FALSE(Open());
  EXPECT_FALSE(called);
}

TEST_F(Box, LayoutsShowTheirButtonsAtTheirAnchors) {
  UIManager::instance()->messageBoxPath = "Common/Prefab_MessageBox";
  struct Case {
    ButtonType type;
    bool ok, cancel, close;
    const char* okAt;  // the anchor the OK button stands on, "" when not moved
  } cases[] = {
      {ButtonType::OK, true, false, false, "pos0"},          {ButtonType::OKCancel, true, true, false, "pos1"},
      {ButtonType::Close, false, false, true, ""},           {ButtonType::OKClose, true, false, true, "pos0"},
      {ButtonType::OkCancelClose, true, true, true, "pos1"},
  };
  for (const Case& c : cases) {
    MessageBox::Show("内容", c.type, {});
    MessageBox* b = Open();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->ok->node().activeSelf(), c.ok) << int(c.type);
    EXPECT_EQ(b->cancel->node().activeSelf(), c.cancel) << int(c.type);
    EXPECT_EQ(b->close->node().activeSelf(), c.close) << int(c.type);
    // The Close layout has an empty anchor name, so its first character is zero and the position
    // check is skipped.
    if (*c.okAt) {
      Vec3 at = b->node().FindDeep(c.okAt)->position(), okPos = b->ok->node().position();
      EXPECT_NEAR(okPos.x, at.x, 0.01) << int(c.type);
      EXPECT_NEAR(okPos.y, at.y, 0.01) << int(c.type);
    }
    if (c.cancel) EXPECT_NEAR(b->cancel->node().position().x, b->pos2->position().x, 0.01);
    // Open returns the first box it finds, so this one must be gone before the next layout is
    // shown.
    DestroyImmediate(Ref<Node>(&b->node()));
  }
}

TEST_F(Box, APressClosesTheBoxThenAnswers) {
  UIManager::instance()->messageBoxPath = "Common/Prefab_MessageBox";
  std::vector<ClickType> answers;
  bool goneFirst = false;
  MessageBox::Show("确定离开吗？", ButtonType::OkCancelClose,
                   Callback<ClickType>(this,
                                       [&](ClickType t) {
                                         answers.push_back(t);
                                         // Looks for the box from inside the answer: true means it
                                         // was already closing when the callback ran, so a
                                         // callback may open another box without meeting this one.
                                         goneFirst = Open() == nullptr;
                                       }),
                   "");
  Frames(1);
  ASSERT_TRUE(Open());
  EXPECT_FALSE(Open()->title->node().activeInHierarchy());  // an empty title is hidden
  TapText("取消");
  EXPECT_EQ(answers, std::vector<ClickType>({ClickType::Cancel}));
  EXPECT_TRUE(goneFirst);
  Frames(1);
  EXPECT_FALSE(Open());
}

}  // namespace
