// The rank lists on their real template: the player's own place, in the bar under the list, stands under the column
// headers of each tab as the rows do, and its rank number stays clear of its first column; without a league it says
// so in full.
#include "IconFixture.h"
#include "api/ApiDoubles.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "social/rank/RankListView.h"
#include "social/rank/RegisterRank.h"
#include "ui/UIManager.h"

namespace {

class RankWindow : public IconTest {
 protected:
  void SetUp() override {
    IconTest::SetUp();
    RegisterRank();
    policy = MakePtr<CountingPolicy>();
    AbsRequest::InstallDefaultContext(policy);
  }
  void TearDown() override {
    policy->sender.calls.clear();  // recorded calls hold their policy: break the cycle
    AbsRequest::InstallDefaultContext(nullptr);
    IconTest::TearDown();
  }
  Ptr<CountingPolicy> policy;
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

// A player in no league: the league list's bar says so in full, in the place of its texts; the rank number's narrow
// place, which holds a number alone, shows nothing.
TEST_F(RankWindow, WithoutALeagueTheOwnPlaceSaysSoInFull) {
  auto c = MakePtr<RankListController>(RankRules::LEAGUE);
  UIManager::NextMoudle(c);
  Frames(10);
  SentCall* asked = nullptr;
  for (SentCall& call : policy->sender.calls)
    if (call.function == "G:RankHandler.queryLeagueRank") asked = &call;
  ASSERT_TRUE(asked && c->view);
  asked->Answer({0, 0});  // no leagues listed, and none of the player's own
  Frames(2);
  Node* bar = c->view->node().FindDeep("myRank");
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->FindDeep("myRankNumber")->GetComponent<Label>()->shownText(), "");
  const Label* said = nullptr;
  for (Label* l : bar->GetComponentsInChildren<Label>())
    if (l->shownText() == "您暂未加入家族") said = l;
  ASSERT_TRUE(said) << "the bar does not say the player is in no league";
  EXPECT_FALSE(said->overflowing()) << said->node().name;
  DestroyImmediate(&c->view->node());
}

}  // namespace
