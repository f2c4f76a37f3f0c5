// The pet info window with the sample content: both panels, the radar's gate test and the three ways out.
#include "ContentFixture.h"
#include "heroes/rules/RoleLinks.h"
#include "items/pets/SinglePetInfo.h"
#include "items/widgets/PetHeadIcon.h"
#include "model/StageRecords.h"

namespace {

class PetInfo : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    user().faceLevel = 30;
    // A fresh career, so that no gate counts as cleared until a test raises maxGateId.
    UserInstance::instance().SetPlayerCareer(MakePtr<PlayerCareer>());
    // The callbacks capture this fixture object, and gtest makes a new one for each test.
    // Registering again in every SetUp keeps them from pointing at a fixture already destroyed.
    Navigator::Register(GotoHelper::kRadar, {.make = [this](const std::any&) {
                          ++radars;
                          return Ptr<BaseController>(Screen("PetRadarController", "Bag", {}, MoudleType::window));
                        }});
    // This target runs code instead of making a screen. The cast throws unless the window passes
    // exactly a RoleOpen.
    Navigator::Register(GotoHelper::kRole, {.run = [this](GotoHelper&, const std::any& arg) {
                          roleOpens.push_back(std::any_cast<RoleOpen>(arg));
                        }});
    Navigator::Register(GotoHelper::kMainGame, {.make = [](const std::any&) {
                          return Ptr<BaseController>(Screen("MainGameController", "Hall"));
                        }});
    UIManager::NextMoudle(Screen("MainGameController", "Hall"));
    Frames(10);
  }
  SinglePetInfoView& Open(int32_t petId, PetInfoType panel) {
    auto c = MakePtr<SinglePetInfoController>();
    // Pet and panel are set before the controller goes to the UIManager. Ownership is read while
    // the PetRoleData is built, so a test has to fill the pet list before it calls Open.
    c->petRoleData = MakePtr<PetRoleData>(petId);
    c->gotoPanelType = panel;
    UIManager::NextMoudleForNewWin(c);
    Frames(30);
    EXPECT_TRUE(c->view);
    return *c->view;
  }
  int radars = 0;
  std::vector<RoleOpen> roleOpens;
};

TEST_F(PetInfo, DetailsOfAnOwnedPetOfferTheWaysToRaiseTheBeautyLevel) {
  extra().petList = {Row<PlayerPet>([](PlayerPet& p) {
    p.petId = 3;
    p.growth = 12;
    p.quality = 9;
  })};
  SinglePetInfoView& v = Open(3, PetInfoType::Details);
  EXPECT_TRUE(v.isHave);
  // Face level 30 from SetUp times growth 12.
  EXPECT_EQ(TextOf(v.node(), "detailsFighting"), "360");
  EXPECT_EQ(TextOf(v.node(), "detailsFaceLevel"), "30");
  EXPECT_EQ(TextOf(v.node(), "detailsGrowth"), "12");
  // The frame's number is one above the capped quality: 5 + 1 = 6.
  EXPECT_EQ(SpriteOf(v.node(), "detailsHeadFrame"), "headframe_06") << "quality 9 counts as 5 here";
  EXPECT_EQ(SpriteOf(v.node(), "detailsType"), "element_f");
  EXPECT_TRUE(ActiveOf(v.node(), "raiseFacePanel"));
  EXPECT_FALSE(ActiveOf(v.node(), "sourcePanel"));
  EXPECT_EQ(v.node().FindDeep("detailsGrowthBg")->GetComponent<Sprite>()->color(),
            PetHeadIcon::GetColorByValue(0xECDC62));
  Shoot("pet-info-details");
  TapText("时装");
  ASSERT_EQ(roleOpens.size(), 1u);
  EXPECT_TRUE(roleOpens[0].isAutoSelectRole);
  EXPECT_EQ(roleOpens[0].gotoType, RoleGotoType::FASHION);
}

TEST_F(PetInfo, ThePetsSourceNamesItsGateAndTheRadarWaitsUntilItIsCleared) {
  SinglePetInfoView& v = Open(5, PetInfoType::Source);
  EXPECT_FALSE(ActiveOf(v.node(), "petDetailsPanel"));
  // Stops the test for a pet without a gate, since the index is used as a key into the gate table
  // next.
  ASSERT_GT(v.gateIndex, 0);
  const auto gate = XmlSysConfig::SingleGateDefine().at(v.gateIndex);
  // The expected text is put together from the gate's own row, so it follows the sample content
  // when that changes.
  EXPECT_EQ(TextOf(v.node(), "chapterLabel"), "第" + std::to_string(gate->chapterId) + "季-第" +
                                                  std::to_string(gate->sectionId) + "章-第" +
                                                  std::to_string(gate->innerId) + "关");
  EXPECT_EQ(TextOf(v.node(), "chapterNameLabel"), gate->name);
  Shoot("pet-info-source");
  TapText("寻宠雷达");
  Frames(5);
  root->Prepare();
  EXPECT_TRUE(root->FindVisibleText(SinglePetInfoView::kNotOpenToast));
  EXPECT_EQ(radars, 0);
  // Having cleared exactly the pet's gate is enough; no later one is needed.
  UserInstance::instance().GetPlayerCareer()->maxGateId = v.gateIndex;
  Wait(3);
  TapText("寻宠雷达");
  Wait(2);
  EXPECT_EQ(radars, 1);
  EXPECT_EQ(Current(), "PetRadarController");
}

TEST_F(PetInfo, APetThatNoGateDropsNeverOpensTheRadar) {
  PetRoleData nowhere(99);
  // Gate 0 stands for no gate. It is refused before any progress is compared: even with 100 gates
  // cleared, where 0 would be below the maximum, the answer stays false. Gate 100 itself passes,
  // so the upper bound is inclusive.
  EXPECT_FALSE(SinglePetInfoView::CheckIsPassGate(0));
  UserInstance::instance().GetPlayerCareer()->maxGateId = 100;
  EXPECT_FALSE(SinglePetInfoView::CheckIsPassGate(0));
  EXPECT_TRUE(SinglePetInfoView::CheckIsPassGate(100));
  EXPECT_EQ(SinglePetInfoView::GetElementName(nowhere), "");
}

}  // namespace
