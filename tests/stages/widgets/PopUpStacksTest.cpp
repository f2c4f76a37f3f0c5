// Pop-ups over the gate screen, its detail panel and the victory screen: on the real templates, after layout, the
// pop-up in front hides the close button and the ribbon behind it (under its box or its own ribbon), so that nothing
// of the window behind shows beside the pop-up.
#include "IconFixture.h"
#include "battle/screens/RegisterBattleScreens.h"
#include "hall/RegisterHall.h"
#include "hall/guide/NewbieGuideView.h"
#include "model/GuideRecords.h"
#include "sandbox/Defaults.h"
#include "sandbox/ServedItems.h"
#include "stages/RegisterStages.h"
#include "ui/MessageItem.h"

namespace {

class PopUpStacks : public IconTest {
 protected:
  void SetUp() override {
    IconTest::SetUp();
    RegisterStages();
    RegisterBattleScreens();
    RegisterHall();  // the team level-up pop-up
  }
  // Whether one of the pop-up's box and ribbon hides the whole of `under`.
  ::testing::AssertionResult Hidden(Node& box, Node& ribbon, Node& under) {
    if (Covers(box, under)) return ::testing::AssertionSuccess();
    return Covers(ribbon, under);
  }
};

TEST_F(PopUpStacks, APopUpHidesTheCloseButtonAndTheRibbonBehind) {
  struct Case {
    const char* back;
    const char* window;  // the window behind inside its template; empty for the template's root
    const char* ribbon;  // its ribbon or banner
    const char* close;   // its close button; empty for none
    const char* front;   // empty for a pop-up inside the back template
    const char* box;
    const char* frontRibbon;
    bool placed = false;  // the opening screen names its title for the pop-up to lay its box over
  };
  const char* gates = "UIPrefab/Transcript/Prefab_GateSelect";
  const char* helper = "UIPrefab/HelpBattle/Prefab_HelpBattle";
  const char* reward = "UIPrefab/Common/Prefab_Messager_Item";
  const Case cases[] = {
      {gates, "topArea", "ribbon", "", reward, "box", "ribbon", true},
      {"UIPrefab/Starpve/Prefab_Starpve", "", "ribbon", "", reward, "box", "ribbon", true},
      {"UIPrefab/Challenge/Prefab_GoldBattle", "", "ribbon", "", helper, "helpBox", "helpRibbon"},
      {gates, "detailPanel", "detailRibbon", "closeDetailButton", helper, "helpBox", "helpRibbon"},
      {gates, "detailPanel", "detailRibbon", "closeDetailButton", "UIPrefab/Common/Prefab_Sweep", "sweepBox",
       "sweepRibbon"},
      {"UIPrefab/BattleVictory/Prefab_BattleVictory", "", "banner", "", helper, "helpBox", "helpRibbon"},
      {gates, "topArea", "ribbon", "", "", "worldBox", "worldRibbon"},
      {gates, "topArea", "ribbon", "", "UIPrefab/Transcript/Prefab_ChapterDesc", "descBox", "descRibbon"},
      {gates, "topArea", "ribbon", "", "UIPrefab/SpriteRoad/Prefab_SpriteRoad", "roadBox", "roadRibbon"},
      {"UIPrefab/BattleVictory/Prefab_BattleVictory", "", "banner", "", "UIPrefab/Common/Prefab_TeamLevelUp", "spBg",
       "ribbon"},
  };
  // A taller window (4:3) pins nothing of the back window's title to its top that the pop-up in front leaves out.
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
    root->SetScreenSize(w, h);
    for (const auto& c : cases) {
      Node& back = Make(c.back);
      Node* window = *c.window ? back.FindDeep(c.window) : &back;
      ASSERT_TRUE(window) << c.back;
      window->SetActive(true);
      Node& front = *c.front ? Make(c.front) : back;
      Node* box = front.FindDeep(c.box);
      Node* ribbon = front.FindDeep(c.frontRibbon);
      ASSERT_TRUE(box && ribbon) << c.front << " " << c.box;
      for (Node* n = box; n && n != &front; n = n->parent()) n->SetActive(true);
      Frames(2);
      Node* under = window->FindDeep(c.ribbon);
      ASSERT_TRUE(under) << c.back;
      if (c.placed) {
        auto* view = front.GetComponent<MessageItemView>();
        ASSERT_TRUE(view) << c.front;
        view->PlaceOver(under);
      }
      // Where the placed pop-up's ribbon does not meet the title (a taller window), it may keep clear of it.
      const bool clear = c.placed && Bounds(*ribbon).yMax() <= Bounds(*under).y + 0.5f;
      EXPECT_TRUE(clear || Hidden(*box, *ribbon, *under)) << c.box << " over " << c.back << " at " << w << "x" << h;
      if (*c.close) {
        Node* close = window->Find(c.close);
        ASSERT_TRUE(close) << c.back;
        EXPECT_TRUE(Hidden(*box, *ribbon, *close)) << c.box << " over " << c.back << " at " << w << "x" << h;
      }
      front.SetActive(false);
      back.SetActive(false);
    }
  }
}

// Over a title that its ribbon keeps clear of (a full-screen window's), the reward pop-up stays where its template
// puts it, clear of the title.
TEST_F(PopUpStacks, TheRewardPopUpStaysPutOverATitleItKeepsClearOf) {
  struct Case {
    const char* back;
    const char* window;
    const char* ribbon;
    int width, height;
  };
  const Case cases[] = {{"UIPrefab/Items/Prefab_Props", "bagWindow", "title", 1280, 720},
                        {"UIPrefab/Items/Prefab_Props", "bagWindow", "title", 1024, 768}};
  for (const auto& c : cases) {
    root->SetScreenSize(c.width, c.height);
    Node& back = Make(c.back);
    Node& front = Make("UIPrefab/Common/Prefab_Messager_Item");
    Frames(2);
    Node* window = *c.window ? back.FindDeep(c.window) : &back;
    ASSERT_TRUE(window) << c.back;
    Node* under = window->Find(c.ribbon);
    auto* view = front.GetComponent<MessageItemView>();
    ASSERT_TRUE(under && view) << c.back;
    const float before = front.localPosition().y;
    view->PlaceOver(under);
    EXPECT_FLOAT_EQ(front.localPosition().y, before) << c.back;
    const Rect o = Bounds(*front.Find("ribbon")), u = Bounds(*under);
    EXPECT_LE(o.y + o.h, u.y + 0.5f) << c.back;
    front.SetActive(false);
    back.SetActive(false);
  }
}

// The chapter box's lesson speaks over the reward pop-up that the box opens on the gate screen: its speech box, where
// the served guide row stands it, leaves the pop-up's title and its awards in view on every window shape.
TEST_F(PopUpStacks, TheBoxLessonsWordsLeaveTheRewardPopUpsTitleAndAwardsInView) {
  RegisterHall();
  std::string error;
  const auto rows = ServedItems::ReadTable<GuiderInfo>(SandboxDefaults::ContentFolder(), error);
  ASSERT_TRUE(error.empty()) << error;
  Ptr<GuiderInfo> row;
  for (const auto& r : rows)
    if (r->bigid == 35 && r->smallid == 3 && r->tinyId == 0) row = r;
  ASSERT_TRUE(row);
  ASSERT_FALSE(NewbieGuideView::HasClickTarget(*row));  // a tap anywhere: the wide speech box, no finger
  auto apart = [](const Rect& a, const Rect& b) {
    return a.xMax() <= b.x + 0.5f || b.xMax() <= a.x + 0.5f || a.yMax() <= b.y + 0.5f || b.yMax() <= a.y + 0.5f;
  };
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{1560, 720}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    root->SetScreenSize(w, h);
    Node& gates = Make("UIPrefab/Transcript/Prefab_GateSelect");
    Node& reward = Make("UIPrefab/Common/Prefab_Messager_Item");
    Node& guide = Make("UIPrefab/Guider/Prefab_NewbieGuide");
    Frames(2);
    Node* title = gates.FindDeep("topArea") ? gates.FindDeep("topArea")->FindDeep("ribbon") : nullptr;
    auto* view = reward.GetComponent<MessageItemView>();
    Node* speech = guide.FindDeep(row->isInversion ? "model_2" : "model");
    ASSERT_TRUE(title && view && speech);
    view->PlaceOver(title);
    speech->SetLocalPosition({float(row->guiderX), float(row->guiderY), NewbieGuideView::kBoxZ});
    speech->SetActive(true);
    const Rect words = Bounds(*speech);
    EXPECT_TRUE(apart(words, Bounds(*reward.Find("ribbon")))) << "the words over the pop-up's title";
    EXPECT_TRUE(apart(words, Bounds(*reward.Find("bg")))) << "the words over the awards";
    const Vec2 screen = root->VisibleSize();
    EXPECT_GE(words.y, -screen.y / 2) << "the words off the screen's foot";
    EXPECT_LE(words.yMax(), screen.y / 2) << "the words off the screen's top";
    DestroyImmediate(&guide);
    DestroyImmediate(&reward);
    DestroyImmediate(&gates);
  }
}

}  // namespace
