// The rolling notice over the real hall: at three screen shapes its banner sits in the top bar's gap, clear of the
// player panel, the amounts and every button of the activity bar, for the whole of its scroll.
#include "HallFixture.h"
#include "hall/MainGame.h"
#include "hall/guide/PlayerGuiderInstance.h"
#include "model/SocialRecords.h"
#include "social/RegisterSocial.h"
#include "social/chat/Broadcast.h"

namespace {

struct HallNotice : HallTest {
  void SetUp() override {
    HallTest::SetUp();
    PlayerGuiderInstance::Session().Init(40, 0);
    RegisterSocial();
  }
};

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

Rect RectOf(Node& n) { return n.GetComponent<Widget>()->UiRect(); }

TEST_F(HallNotice, TheBannerCoversNoButtonOfTheHallsTop) {
  Session(42);
  UIManager::CreateFirstMoudle(MakePtr<MainGameController>());
  Wait(0.5);
  UIMainGameView& hall = *UIMainGameView::Instance();
  auto notice = MakePtr<LocalNotice>();
  notice->Type = NoticeType::PlayerEvent;
  notice->Content = "今晚八点到十点全服双倍经验，和小伙伴们一起冒险吧！";
  Ref<BroadcastView> view = BroadcastController::Get().CreateView();
  ASSERT_TRUE(view);
  view->Init(notice);
  Frames(2);
  Node* bar = view->node().FindDeep("bar");
  ASSERT_TRUE(bar);
  Node* amounts = hall.node().FindDeep("amounts");
  ASSERT_TRUE(amounts);
  for (Vec2 size : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{1560, 720}, Vec2{2340, 1080}}) {
    root->SetScreenSize(int(size.x), int(size.y));
    Frames(2);
    const Rect banner = RectOf(*bar);
    const Vec2 seen = root->VisibleSize();
    EXPECT_NEAR(banner.yMax(), seen.y / 2 - BroadcastRules::kTopMargin, 1) << size.x << "x" << size.y;
    EXPECT_FALSE(Overlap(banner, RectOf(hall.playerPanel->node()))) << size.x << "x" << size.y;
    EXPECT_FALSE(Overlap(banner, RectOf(*amounts))) << size.x << "x" << size.y;
    for (const auto& b : hall.activityGrid->children())
      if (b->activeInHierarchy()) EXPECT_FALSE(Overlap(banner, RectOf(*b))) << b->name << " " << size.x;
  }
  // Off the hall, the banner moves left into the gap between the back and home buttons and the amounts.
  const float inHall = RectOf(*bar).x;
  EXPECT_LT(BroadcastRules::LeftMargin("PropsController"), BroadcastRules::LeftMargin("MainGameController"));
  EXPECT_GT(inHall, RectOf(hall.playerPanel->node()).xMax());
}

}  // namespace
