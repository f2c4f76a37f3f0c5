// The line-up editors in a real scene: the pushed line-up and the auto-summon setting, driven through the views.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "battle/screens/lineup/ChooseRole.h"
#include "battle/screens/lineup/LineUpLinks.h"
#include "battle/screens/lineup/PetPreFight.h"
#include "battle/screens/lineup/PreFight.h"
#include "battle/screens/lineup/RegisterLineUp.h"
#include "engine/host/Settings.h"
#include "hall/HallFixture.h"
#include "model/ItemRecords.h"

namespace {

class LineUpScreens : public HallTest {
 protected:
  void SetUp() override {
    HallTest::SetUp();
    RegisterLineUp();
    std::vector<Ptr<PetConfig>> pets;
    for (int32_t id : {5, 7}) {
      auto c = MakePtr<PetConfig>();
      c->id = id;
      c->name = id == 5 ? "绒绒兔" : "团子猫";
      c->modelId = 200 + id;
      c->element = 1;
      pets.push_back(c);
    }
    PutTable<PetConfig>(pets);
    PutTable<RoleConfig>({});
    PutTable<RelationConf>({});
    Session(30, {1, 0, 0, 3, 0, 0});
    auto& extra = *UserInstance::instance().playerExtra;
    for (int32_t id : {1, 3, 10}) {
      auto r = MakePtr<PlayerRole>();
      r->roleId = id;
      r->level = 30;
      extra.fighters.push_back(r);
    }
    for (int32_t id : {5, 7}) {
      auto p = MakePtr<PlayerPet>();
      p->petId = id;
      extra.petList.push_back(p);
    }
    extra.playerDefaultRole->pIds = {5};
    UserInstance::UserData()->playerId = 42;
  }
  void TearDown() override {
    LineUpLinks::functionShown = nullptr;
    HallTest::TearDown();
  }
  // The rectangle of a widget in the UI root's units, after layout.
  Rect Box(Node& n) {
    root->Prepare();
    Widget* w = n.GetComponent<Widget>();
    EXPECT_TRUE(w) << n.name;
    if (!w) return {};
    const Rect r = w->LocalRect();
    const Vec3 a = root->node().InverseTransformPoint(n.TransformPoint({r.x, r.y, 0}));
    const Vec3 b = root->node().InverseTransformPoint(n.TransformPoint({r.x + r.w, r.y + r.h, 0}));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  }
};

TEST_F(LineUpScreens, APushedLineUpRedrawsTheStageAndTheList) {
  UIManager::NextMoudleImmediately(MakePtr<PreFightController>());
  Frames(5);
  PreFightView* v = PreFightView::Instance();
  ASSERT_TRUE(v);
  ASSERT_TRUE(v->grid->Find("10"));  // hero 10 waits in the list
  EXPECT_FALSE(v->grid->Find("3"));
  auto pushed = MakePtr<PlayerDefaultRole>();
  pushed->rIds = {0, 10, 0, 0, 0, 0};
  v->DoRefresh(pushed);
  Frames(5);
  EXPECT_EQ(v->curRoleData, (std::vector<int32_t>{0, 10, 0, 0, 0, 0}));
  EXPECT_FALSE(v->grid->Find("10"));  // now on the stage: no cell
  EXPECT_TRUE(v->grid->Find("1"));    // the heroes pushed off return to the list
  EXPECT_TRUE(v->grid->Find("3"));
  MangPrefight* stage = MangPrefight::Instacne();
  ASSERT_TRUE(stage);
  EXPECT_EQ(stage->dictRoleMange, v->curRoleData);
  // The old models are gone and the name plates follow the new slots.
  EXPECT_FALSE(v->RoleAlreadyAddToPos(1));
  EXPECT_FALSE(v->prefightRoleItem.at(0)->node().activeSelf());
  EXPECT_FALSE(v->Changed());
}

TEST_F(LineUpScreens, TheAutoSummonSettingHoldsOnlyTheSavedPets) {
  UIManager::NextMoudleImmediately(MakePtr<PetPreFightController>());
  Frames(5);
  PetPreFightView* v = PetPreFightView::Instance();
  ASSERT_TRUE(v);
  EXPECT_EQ(v->petJoinList, (std::vector<int32_t>{5, 0, 0, 0}));
  v->petJoinList[2] = 7;  // a pet dropped on slot 2, not saved yet
  v->SetAotuIconState();
  EXPECT_TRUE(v->isAutoOnStage);
  EXPECT_EQ(Settings::GetString("42PetAutoOnStage"), "5;");
  v->CallBackSavePetArray(false);
  EXPECT_EQ(Settings::GetString("42PetAutoOnStage"), "5;");
  v->CallBackSavePetArray(true);
  EXPECT_EQ(UserInstance::instance().playerExtra->playerDefaultRole->pIds, (std::vector<int32_t>{5, 0, 7, 0}));
  EXPECT_EQ(Settings::GetString("42PetAutoOnStage"), "5;7;");
  v->SetAotuIconState();
  EXPECT_EQ(Settings::GetString("42PetAutoOnStage"), "");
}

TEST_F(LineUpScreens, TheDefenceSwitchWaitsForTheCompoundFunction) {
  for (bool shown : {false, true}) {
    LineUpLinks::functionShown = [shown](const std::string& icon) { return icon == "compound" && shown; };
    UIManager::NextMoudleImmediately(MakePtr<PreFightController>());
    Frames(3);
    PreFightView* v = PreFightView::Instance();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->button_switch->node().activeSelf(), shown);
    UIManager::ResetAll();
    Frames(2);
  }
}

// A press and a release on a stage pet open its details when the release comes by the ninth frame, the press
// frame counting as the first.
TEST_F(LineUpScreens, ATapOnAStagePetOpensItsDetailsUpToTheNinthFrame) {
  int opened = 0;
  Navigator::Register(LineUpLinks::kPetInfo, {.run = [&opened](GotoHelper&, const std::any&) { ++opened; }});
  UIManager::NextMoudleImmediately(MakePtr<PetPreFightController>());
  Frames(5);
  PetPreFightView* v = PetPreFightView::Instance();
  PetPreFight3D* stage = PetPreFight3D::Instance();
  ASSERT_TRUE(v && stage && stage->mainCamera);
  const Vec3 at = stage->mainCamera->WorldToScreenPoint(stage->posTransform.at(0)->position() + Vec3{0, 0.6f, 0});
  const Vec2 pixel{at.x, at.y};
  ASSERT_EQ(stage->SlotAt(pixel), 0);
  struct Case {
    int releaseFrame;
    int opens;
  };
  for (const Case& c : std::vector<Case>{{1, 1}, {9, 1}, {10, 0}}) {
    opened = 0;
    // Touches come in before a frame's updates: the press starts frame 1, the release lands in its frame.
    v->StagePress(pixel);
    Frames(c.releaseFrame - 1);
    v->StageRelease(pixel);
    EXPECT_EQ(opened, c.opens) << "released on frame " << c.releaseFrame;
    Frames(1);
  }
}

// A pet landing on a slot brings its element glow, badge and label, and a burst that is gone after 2 s; an element
// outside 1 to 4 has no glow but keeps its badge and label.
TEST_F(LineUpScreens, ALandingPetGetsItsGlowBadgeLabelAndABriefBurst) {
  UIManager::NextMoudleImmediately(MakePtr<PetPreFightController>());
  Frames(5);
  PetPreFight3D* stage = PetPreFight3D::Instance();
  ASSERT_TRUE(stage);
  stage->AddRoleEffect(1);
  stage->AddElementEffect(1, 3, "团子猫", 4);
  Frames(1);
  EXPECT_EQ(stage->addEffect.at(1)->children().size(), 1u);
  EXPECT_EQ(stage->elementEffect.at(1)->children().size(), 1u);
  EXPECT_EQ(stage->growthLabelList.at(1)->text(), "团子猫 4");
  EXPECT_TRUE(stage->elementList.at(1)->node().activeSelf());
  Wait(2.1);
  EXPECT_TRUE(stage->addEffect.at(1)->children().empty());
  stage->AddElementEffect(1, 5, "火尾狐", 2);
  Frames(1);
  EXPECT_TRUE(stage->elementEffect.at(1)->children().empty());
  EXPECT_EQ(stage->growthLabelList.at(1)->text(), "火尾狐 2");
  EXPECT_TRUE(stage->elementList.at(1)->node().activeSelf());
}

// The squad chooser keeps its gate in its own bag; the bag handed back when the stack unwinds to it moves the gate
// on and makes the fight the upgraded replay. Only flags count: an int named "Next" moves nothing.
TEST_F(LineUpScreens, TheChoosersBagFollowsTheBagHandedBack) {
  Frames(1);  // the manager's start lays the stack's bottom
  struct Case {
    const char* what;
    std::function<void(BaseModel&)> fill;
    int gate;
    RoleExecuteType type;
  };
  const Case cases[] = {
      {"next", [](BaseModel& b) { b.SetBool("Next", true); }, 8, RoleExecuteType::PVE_PROP},
      {"upgraded replay", [](BaseModel& b) { b.SetBool("isUpgradeReplay", true); }, 7, RoleExecuteType::PVE_PRO_REPAY},
      {"both",
       [](BaseModel& b) {
         b.SetBool("Next", true);
         b.SetBool("isUpgradeReplay", true);
       },
       8, RoleExecuteType::PVE_PRO_REPAY},
      {"flags false, an int named Next",
       [](BaseModel& b) {
         b.SetBool("Next", false);
         b.SetBool("isUpgradeReplay", false);
         b.SetInt("Next", 1);
       },
       7, RoleExecuteType::PVE_PROP},
      {"nothing handed back", [](BaseModel&) {}, 7, RoleExecuteType::PVE_PROP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto chooser = MakePtr<ChooseRoleController>();
    chooser->executeType = RoleExecuteType::PVE_PROP;
    chooser->model.SetInt("curGateId", 7);
    UIManager::NextMoudleImmediately(chooser);
    Frames(3);
    ASSERT_TRUE(chooser->view);
    BaseModel back;
    c.fill(back);
    EXPECT_EQ(UIManager::ToMoudle("ChooseRoleController", back).get(), chooser.get());
    Frames(3);
    EXPECT_EQ(chooser->model.GetInt("curGateId"), c.gate);
    EXPECT_EQ(chooser->executeType, c.type);
    EXPECT_TRUE(chooser->view);  // built again
    chooser->DoMoveBack();
    Frames(3);
  }
  // Without a gate kept, "Next" starts it at 1.
  auto chooser = MakePtr<ChooseRoleController>();
  UIManager::NextMoudleImmediately(chooser);
  Frames(3);
  BaseModel next;
  next.SetBool("Next", true);
  UIManager::ToMoudle("ChooseRoleController", next);
  EXPECT_EQ(chooser->model.GetInt("curGateId"), 1);
}

// The guide's drag hint points the way from under the hero waiting first in the list, on a wide window and on a
// tall one: level with that card's middle across, clear of the card and so of its name.
TEST_F(LineUpScreens, TheGuidesDragHintStandsUnderTheFirstCardNotOverItsName) {
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{1560, 720}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    root->SetScreenSize(w, h);
    auto controller = MakePtr<PreFightController>();
    UIManager::NextMoudleImmediately(controller);
    Frames(5);
    PreFightView* v = PreFightView::Instance();
    ASSERT_TRUE(v);
    Node* cell = v->grid->Find("10");
    Node* panel = v->node().FindDeep("panel_guider");
    ASSERT_TRUE(cell && panel && panel->GetComponent<PreFightGuider>());
    panel->SetActive(true);
    for (int32_t index : {0, 1}) {
      SCOPED_TRACE(index);
      PreFightGuider& guider = *panel->GetComponent<PreFightGuider>();
      guider.AddGuiderAnimation(index, 0);
      ASSERT_TRUE(guider.obj_moveAni);
      Frames(2);
      const Rect hint = Box(*guider.obj_moveAni), card = Box(*cell);
      EXPECT_GE(hint.x + hint.w / 2, card.x);
      EXPECT_LE(hint.x + hint.w / 2, card.x + card.w);
      EXPECT_LE(hint.y + hint.h, card.y) << "the hint (" << hint.y << " " << hint.h << ") reaches into the card ("
                                         << card.y << " " << card.h << ")";
      EXPECT_GE(hint.y, Box(*v->node().FindDeep("listPanel")).y);
      Destroy(guider.obj_moveAni.get());
      guider.obj_moveAni = {};
    }
    UIManager::BackMoudle(controller.get());
    Frames(10);
  }
}

}  // namespace
