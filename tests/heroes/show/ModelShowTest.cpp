// The detail screen's model with the sample content: fast paging keeps only the last hero's model and battle
// controller, a model shows only once its controller is set, and a drag turns it.
#include "config/XmlSysConfig.h"
#include "core/PersistInstance.h"
#include "engine/render/3d/Animator.h"
#include "engine/render/3d/ParticleSystem.h"
#include "engine/render/3d/RenderItem.h"
#include "engine/render/3d/Templates3D.h"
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

// The close view shows about 2.1 units of height where the model stands (4.6 units from a camera of 26 degrees); a
// touch effect sized for the battle's wide view would cover all of it while it lives.
TEST_F(ModelShow, ATapPlaysTheSkillEffectAtASizeThatFitsTheCloseView) {
  Templates3D::Register();
  Page(1);
  Settle();
  ASSERT_TRUE(show->charaModel);
  show->OnClick();
  std::vector<ParticleSystem*> particles;
  Pump([&] {
    particles = show->charaModel->GetComponentsInChildren<ParticleSystem>(true);
    return !particles.empty();
  });
  ASSERT_FALSE(particles.empty()) << "the first skill's effect did not arrive";
  float widest = 0;
  int drawn = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    DrawQueue3D q;
    q.view.right = {1, 0, 0};
    q.view.up = {0, 1, 0};
    for (ParticleSystem* p : show->charaModel->GetComponentsInChildren<ParticleSystem>(true)) p->Collect(q);
    for (size_t v = 0; v + 1 < q.vertices.size(); v += 4) {
      widest = std::max(widest, (q.vertices[v + 1].position - q.vertices[v].position).Length());
      ++drawn;
    }
  }
  EXPECT_GT(drawn, 0);
  constexpr float kViewHeight = 2.1f;
  EXPECT_LT(widest, kViewHeight) << "the effect outgrows the close view";
}

}  // namespace
