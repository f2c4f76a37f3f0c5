// The mail screen on its real template, on a 16:9, a 4:3 and a 19.5:9 screen: on the taller one its tabs keep to the
// window's top, the list and the reading panel grow with it, and the buttons under them keep to its bottom. The horn
// banner over every screen keeps its distance to the screen's top, so it does not come down over those tabs. The
// buttons stand clear of the list and of the window's rim.
#include <optional>

#include "WindowShapesFixture.h"
#include "social/RegisterSocial.h"
#include "social/chat/UserSpeak.h"

namespace {

class MailWindowShapes : public WindowShapesTest {
 protected:
  void SetUp() override {
    WindowShapesTest::SetUp();
    RegisterSocial();
  }
};

TEST_F(MailWindowShapes, TheTabsListReadingPanelAndButtonsFollowTheWindow) {
  ExpectPartsFollowTheWindow({"UIPrefab/Email/Prefab_Email",
                              "mailWindow",
                              {{"tabs", Edge::Top},
                               {"listScroll", Edge::Grow},
                               {"DeleteAllBtn", Edge::Bottom},
                               {"GetAllBtn", Edge::Bottom},
                               {"edm", Edge::Grow},
                               {"readTitle", Edge::Top},
                               {"btnGet", Edge::Bottom}}});
}

// The claim-all and delete-all buttons stand between the list's well and the window's gold rim, on neither.
TEST_F(MailWindowShapes, TheButtonsStandBetweenTheListAndTheWindowsRim) {
  constexpr float kRim = 12;
  for (auto [w, h] : kShapes) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    root->SetScreenSize(w, h);
    Node& mail = Make("UIPrefab/Email/Prefab_Email");
    Frames(2);
    const Rect window = Bounds(*mail.FindDeep("mailWindow")), list = Bounds(*mail.FindDeep("listScroll"));
    for (const char* name : {"DeleteAllBtn", "GetAllBtn"}) {
      const Rect b = Bounds(*mail.FindDeep(name));
      EXPECT_GE(b.y, window.y + kRim) << name << " on the window's rim";
      EXPECT_LE(b.yMax(), list.y) << name << " on the list";
    }
    DestroyImmediate(&mail);
  }
}

TEST_F(MailWindowShapes, TheHornBannerKeepsItsDistanceToTheScreensTop) {
  std::optional<float> at16x9;
  for (auto [w, h] : kShapes) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    root->SetScreenSize(w, h);
    Node& speak = Make("UIPrefab/Common/Prefab_UserSpeak");
    Frames(2);
    Node* back = speak.FindDeep("bannerBack");
    ASSERT_TRUE(back);
    const float fromTop = root->VisibleSize().y / 2 - Bounds(*back).yMax();
    if (!at16x9) at16x9 = fromTop;
    EXPECT_NEAR(fromTop, *at16x9, 0.5f);
    DestroyImmediate(&speak);
  }
}

// Over the mail window the banner leaves the window's title in sight at every shape: it runs over the top bar there.
TEST_F(MailWindowShapes, TheHornBannerLeavesTheWindowsTitleInSight) {
  for (auto [w, h] : kShapes) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    root->SetScreenSize(w, h);
    Node& mail = Make("UIPrefab/Email/Prefab_Email");
    Node& speak = Make("UIPrefab/Common/Prefab_UserSpeak");
    Frames(2);
    auto* view = speak.GetComponent<UserSpeakView>();
    ASSERT_TRUE(view);
    view->PickBand();
    Frames(2);
    Node* window = mail.FindDeep("mailWindow");
    Node* title = window ? window->FindDeep("title") : nullptr;
    Node* back = speak.FindDeep("bannerBack");
    ASSERT_TRUE(title && back);
    // The title's letters: its label's printed size about the label's middle.
    Node* text = title->FindDeep("label");
    ASSERT_TRUE(text);
    const Rect box = Bounds(*text), b = Bounds(*back);
    const Vec2 printed = text->GetComponent<Label>()->printedSize();
    const Rect t{box.Center().x - printed.x / 2, box.Center().y - printed.y / 2, printed.x, printed.y};
    EXPECT_TRUE(b.y >= t.yMax() || b.yMax() <= t.y)
        << "banner " << b.y << ".." << b.yMax() << " title " << t.y << ".." << t.yMax();
    EXPECT_LE(b.yMax(), root->VisibleSize().y / 2);  // whole on the screen
    DestroyImmediate(&speak);
    DestroyImmediate(&mail);
  }
}

}  // namespace
