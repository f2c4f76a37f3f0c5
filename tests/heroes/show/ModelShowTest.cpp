// The detail screen's model with the sample content: fast paging keeps only the last hero's model and battle
// controller, a model shows only once its controller is set, and a drag turns it.
#include "config/XmlSysConfig.h"
#include "core/PersistInstance.h"
#include "engine/render/3d/Animator.h"
#include "heroes/show/RoleModelShow.h"
#include "items/widgets/ContentFixture.h"
#include "model/HeroRecords.h"

namespace {

class ModelShow : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    holder = Node::Create("show", &root->node());
    show = &holder->AddComponent<RoleModelShow>();
    show->modelPos = Node::Create("modelPos", holder.get());
  }
  // Shows the hero and starts its load, as paging does.
  void Page(int32_t roleId) {
    show->SetModelConfig(XmlSysConfig::GetRoleConfig(roleId));
    show->StartRoutine(show->LoadRoleModel(roleId, "M" + std::to_string(roleId)));
  }
  void Settle() {
    Pump([&] { return show->charaModel && show->charaModel->activeSelf() && show->lastAnimHandle.IsDone(); });
    Frames(3);
  }
  int ModelsUnderPos() const { return static_cast<int>(show->modelPos->children().size()); }

  Ref<Node> holder;
  RoleModelShow* show = nullptr;
};

TEST_F(ModelShow, PagingFastShowsOnlyTheLastHeroWithOnlyItsControllerHeld) {
  Page(1);
  Settle();
  ASSERT_TRUE(show->charaModel);
  const AssetHandle first = show->lastAnimHandle;
  EXPECT_EQ(first.Key(), "Animator/M1base");
  EXPECT_TRUE(first.IsValid());

  Page(3);
  Page(4);
  Page(5);
  Settle();
  ASSERT_TRUE(show->charaModel);
  EXPECT_EQ(show->charaModel->name, "M5");
  EXPECT_EQ(ModelsUnderPos(), 1);
  EXPECT_EQ(show->lastAnimHandle.Key(), "Animator/M5base");
  EXPECT_TRUE(show->lastAnimHandle.IsValid());
  EXPECT_FALSE(first.IsValid()) << "the controller of the model paged away from stays held";
  ASSERT_TRUE(show->GetAnimator(5));
  EXPECT_TRUE(show->GetAnimator(5)->hasClips());
  EXPECT_EQ(show->GetAnimator(4), nullptr);
}

TEST_F(ModelShow, TheModelStaysHiddenUntilItsControllerIsSetAndADragTurnsIt) {
  Page(2);
  // Until the controller arrives the model is kept inactive and no animator is offered.
  bool seenHidden = false;
  Pump([&] {
    if (show->charaModel && !show->charaModel->activeSelf()) {
      seenHidden = true;
      EXPECT_EQ(show->animator.get(), nullptr);
    }
    return show->charaModel && show->charaModel->activeSelf();
  });
  EXPECT_TRUE(seenHidden);
  ASSERT_TRUE(show->charaModel && show->charaModel->activeSelf());
  EXPECT_TRUE(show->animator);

  const float yaw = show->charaModel->localEulerAngles().y;
  show->OnDragStart();
  show->OnDrag(10);
  show->OnDragEnd();
  show->OnDrag(10);  // no longer dragging
  EXPECT_FLOAT_EQ(show->charaModel->localEulerAngles().y, yaw - 10);
}

}  // namespace
