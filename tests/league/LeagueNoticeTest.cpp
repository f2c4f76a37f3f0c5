// The league notice on its real template: a member sees the confirm button alone in the middle of the window, an
// editor the edit and confirm buttons side by side about the middle.
#include <cmath>

#include "WindowShapesFixture.h"
#include "league/RegisterLeagueManage.h"

namespace {

class LeagueNoticeWindow : public WindowShapesTest {
 protected:
  void SetUp() override {
    WindowShapesTest::SetUp();
    RegisterLeagueManage();
  }
  static float MidX(const Rect& r) { return r.x + r.w / 2; }
};

TEST_F(LeagueNoticeWindow, TheConfirmButtonStandsInTheMiddleUnlessTheEditButtonShows) {
  Node& notice = Make("UIPrefab/League/Prefab_LeagueNotice");
  Frames(2);
  Node* window = notice.FindDeep("noticeWindow");
  Node* edit = notice.FindDeep("editBtn");
  Node* confirm = notice.FindDeep("confirmBtn");
  ASSERT_TRUE(window && edit && confirm);
  const float middle = MidX(Bounds(*window));
  for (bool editor : {false, true}) {
    SCOPED_TRACE(editor ? "an editor" : "a member");
    edit->SetActive(editor);
    Frames(1);
    if (!editor) {
      EXPECT_NEAR(MidX(Bounds(*confirm)), middle, 0.5f);
      continue;
    }
    const Rect e = Bounds(*edit), c = Bounds(*confirm);
    EXPECT_LT(e.x + e.w, c.x) << "side by side, apart";
    EXPECT_NEAR((MidX(e) + MidX(c)) / 2, middle, 0.5f);
    EXPECT_NEAR(e.y, c.y, 0.5f);
  }
}

}  // namespace
