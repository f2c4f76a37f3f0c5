// Queued toasts: one at a time in the order asked, from the edge they name, and a queue that a toast lost to a
// scene change does not block.
#include "UiFrameFixture.h"
#include "engine/widgets/Label.h"
#include "ui/QueuedToasts.h"

namespace {

struct Queued : UiFrameTest {
  // The texts of the task toasts on screen now.
  std::vector<std::string> TaskTexts() {
    std::vector<std::string> out;
    for (auto& ch : UIManager::getGameObject()->children())
      if (auto* v = ch->GetComponent<ToastTaskView>(); v && !ch->IsDestroying()) out.push_back(v->model.content);
    return out;
  }
  void TearDown() override {
    ToastTaskContrller::Get().listToast().clear();
    ToastTaskContrller::Get().isShowing = false;
    UiFrameTest::TearDown();
  }
};

TEST_F(Queued, TaskToastsShowOneAfterAnotherInOrder) {
  auto& q = ToastTaskContrller::Get();
  q.Show("第一条", "任务");
  q.Show("第二条", "任务");
  q.Show("第三条", "任务");
  EXPECT_EQ(TaskTexts(), std::vector<std::string>({"第一条"}));
  EXPECT_EQ(q.listToast().size(), 3u);  // the one on screen stays queued until it ends
  Wait(1.9);                            // 0.5 in, 1 still, 0.5 out: not over yet
  EXPECT_EQ(TaskTexts(), std::vector<std::string>({"第一条"}));
  Wait(0.3);
  EXPECT_EQ(TaskTexts(), std::vector<std::string>({"第二条"}));
  Wait(2.1);
  EXPECT_EQ(TaskTexts(), std::vector<std::string>({"第三条"}));
  Wait(2.1);
  EXPECT_TRUE(TaskTexts().empty());
  EXPECT_TRUE(q.listToast().empty());
  EXPECT_FALSE(q.isShowing);
}

TEST_F(Queued, EdgeToastsStartAtTheirEdgeAndMoveIn) {
  ToastController top;
  top.Show("上方提示", ToastDirection::up);
  ToastController bottom;
  bottom.Show("下方提示");  // the bottom edge when no direction is given
  Frames(1);
  std::vector<ToastView*> views;
  for (auto& ch : UIManager::getGameObject()->children())
    if (auto* v = ch->GetComponent<ToastView>(); v && v->lbContent->text() != "") views.push_back(v);
  ASSERT_EQ(views.size(), 2u);
  ToastView* up = views[0]->model.direction == ToastDirection::up ? views[0] : views[1];
  ToastView* down = up == views[0] ? views[1] : views[0];
  EXPECT_FLOAT_EQ(up->getPos(ToastDirection::up).y, 270 - 32);
  EXPECT_FLOAT_EQ(down->getPos(ToastDirection::down).y, -270 + 32);
  Wait(0.6);
  EXPECT_NEAR(up->node().localPosition().y, 270 - 32 - 50, 0.01);
  EXPECT_NEAR(down->node().localPosition().y, -270 + 32 + 50, 0.01);
  Wait(1.2);
  EXPECT_TRUE(top.listToast().empty());
  EXPECT_TRUE(bottom.listToast().empty());
}

TEST_F(Queued, AToastLostWithItsSceneFreesTheQueue) {
  auto& q = ToastTaskContrller::Get();
  q.Show("第一条", "任务");
  q.Show("第二条", "任务");
  World::Reset();  // the scene goes, and the toast with it
  EXPECT_EQ(q.listToast().size(), 1u);
  EXPECT_FALSE(q.isShowing);
  MakeScene(true);
  Frames(1);
  q.CheckDelayToast();
  EXPECT_EQ(TaskTexts(), std::vector<std::string>({"第二条"}));
}

}  // namespace
