// The reveal in a real scene: its titles on taller screens and the grown money tree.
#include <gtest/gtest.h>

#include "engine/render/3d/Camera.h"
#include "engine/scene/TweenComponent.h"
#include "hall/HallFixture.h"
#include "heroes/reveal/GetSingleRole.h"
#include "model/ItemRecords.h"

namespace {

class RevealView : public HallTest {
 protected:
  void SetUp() override {
    HallTest::SetUp();
    PutTable<RoleConfig>({});
    PutTable<PetConfig>({});
    Session(30);
  }
  void TearDown() override {
    GetSingleRoleView::treeGrowth = nullptr;
    HallTest::TearDown();
  }
  Node& Open(GetSingleType type) {
    auto c = MakePtr<GetSingleRoleConroller>();
    c->type = type;
    c->RoleId = 3010;
    UIManager::NextMoudleImmediately(c);
    Wait(1);
    return UIManager::getCurrUIController()->GetView()->node();
  }
};

// The hero's and the pet's titles stand nearer the top of a taller screen by a quarter of its extra height; at the
// design shape they keep their place.
TEST_F(RevealView, TheTitlesStandHigherOnTallerScreens) {
  const struct {
    GetSingleType type;
    const char* container;
  } reveals[] = {{GetSingleType::ROLE, "roleContainer"}, {GetSingleType::PET, "petContainer"}};
  const struct {
    int w, h;
    float y;
  } screens[] = {{1280, 720, 0}, {1024, 768, 45}};
  for (const auto& s : screens)
    for (const auto& r : reveals) {
      SCOPED_TRACE(std::string(r.container) + " at " + std::to_string(s.w) + "x" + std::to_string(s.h));
      root->SetScreenSize(s.w, s.h);
      Camera::SetScreenSize(s.w, s.h);
      Node& view = Open(r.type);
      Node* container = view.FindDeep(r.container);
      ASSERT_TRUE(container);
      Node* title = container->FindDeep("Titel");
      ASSERT_TRUE(title);
      EXPECT_NEAR(title->localPosition().y, s.y, 0.5f);
      UIManager::getCurrUIController()->GetView()->ClickBack();
      Frames(3);
    }
  Camera::SetScreenSize(1280, 720);
}

// The grown tree turns in as its place's tweens say and ends at its model's size from the reveal's table.
TEST_F(RevealView, TheGrownTreeTakesItsPlacesTurnAndEndsAtItsModelsSize) {
  ASSERT_TRUE(UseContentAssets());
  GetSingleRoleView::treeGrowth = [] { return std::optional<GetSingleRoleView::TreeGrowth>({1, 3, 500, 1100, 3}); };
  Open(GetSingleType::Tree);
  Settle();
  Wait(2);
  Node* stage = nullptr;
  for (const auto& n : World::Get().roots())
    if (n->name == "RevealStage") stage = n.get();
  ASSERT_TRUE(stage);
  Node* tree = nullptr;
  for (const auto& child : stage->children())
    if (child->name != "treeTransfomPos" && child->GetComponent<TweenRotation>()) tree = child.get();
  ASSERT_TRUE(tree) << "no tree turned in";
  const auto* place = stage->FindDeep("treeTransfomPos")->GetComponent<TweenRotation>();
  ASSERT_TRUE(place);
  EXPECT_EQ(tree->GetComponent<TweenRotation>()->from, place->from);
  EXPECT_NEAR(tree->localScale().x, RevealRules::TreeScale(3), 1e-4);
  EXPECT_NEAR(tree->localScale().y, RevealRules::TreeScale(3), 1e-4);
}

}  // namespace
