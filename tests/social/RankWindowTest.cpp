// The rank lists on their real template: the player's own place, in the bar under the list, stands under the column
// headers of each tab as the rows do, and its rank number stays clear of its first column.
#include "IconFixture.h"
#include "engine/widgets/Layout.h"
#include "social/rank/RegisterRank.h"

namespace {

class RankWindow : public IconTest {
 protected:
  void SetUp() override {
    IconTest::SetUp();
    RegisterRank();
  }
  static int ActiveColumns(Node& cols) {
    int n = 0;
    for (auto& c : cols.children()) n += c->activeSelf();
    return n;
  }
};

TEST_F(RankWindow, TheOwnPlaceStandsUnderEachTabsColumns) {
  Node& screen = Make("UIPrefab/RankList/Prefab_RankList");
  Node* titles = screen.FindDeep("titleList");
  Node* mine = screen.FindDeep("myTexts");
  ASSERT_TRUE(titles && mine);
  mine->SetActive(true);
  const Rect number = Bounds(*screen.FindDeep("myRankNumber"));
  for (auto& title : titles->children()) {
    SCOPED_TRACE(title->name);
    title->SetActive(true);
    Node& cols = *title->FindDeep("cols");
    const int n = ActiveColumns(cols);
    ASSERT_GE(n, 3);
    for (int j = 0; j < int(mine->children().size()); ++j) mine->children()[size_t(j)]->SetActive(j < n);
    mine->GetComponent<LayoutGroup>()->Reposition();
    cols.GetComponent<LayoutGroup>()->Reposition();
    for (int j = 0; j < n; ++j) {
      const Rect head = Bounds(*cols.children()[size_t(j)]), own = Bounds(*mine->children()[size_t(j)]);
      EXPECT_NEAR(own.Center().x, head.Center().x, 0.5f) << "column " << j;
    }
    EXPECT_LE(number.xMax(), Bounds(*mine->children().front()).x) << "the rank number in the first column";
    title->SetActive(false);
  }
  // A title picture (the beauty tab's) stands where the rows show theirs.
  EXPECT_NEAR(Bounds(*screen.FindDeep("myFace")).Center().x, Bounds(*screen.FindDeep("facePicture")).Center().x, 0.5f);
  DestroyImmediate(&screen);
}

}  // namespace
