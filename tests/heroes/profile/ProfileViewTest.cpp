// The profile window in a real scene: the beauty titles' list comes to the player's level.
#include <gtest/gtest.h>

#include "engine/widgets/ScrollView.h"
#include "hall/HallFixture.h"
#include "heroes/profile/ArmyInformation.h"
#include "model/HeroRecords.h"

namespace {

class ProfileView : public HallTest {
 protected:
  void SetUp() override {
    HallTest::SetUp();
    std::vector<Ptr<FaceConst>> rows;
    for (int32_t lv = 1; lv <= 30; ++lv) {
      auto row = MakePtr<FaceConst>();
      row->lv = lv;
      row->face = lv * lv * 50;
      row->missionBonusMulti = float(lv * 50);
      rows.push_back(row);
    }
    PutTable<FaceConst>(rows);
    PutTable<RoleConfig>({});
    Session(30);
  }
  void OpenTitles(int32_t faceLevel, int32_t face) {
    UserInstance::UserData()->faceLevel = faceLevel;
    UserInstance::UserData()->face = face;
    UIManager::NextMoudleImmediately(MakePtr<ArmyInformationController>());
    Frames(3);
    Node* button = UIManager::getCurrUIController()->GetView()->node().FindDeep("btnTitles");
    ASSERT_TRUE(button);
    Tap(*button);
    Wait(1.5);
  }
  // How far down the titles' list has scrolled, 0 at its top.
  float Scrolled() {
    Node* rows = UIManager::getCurrUIController()->GetView()->node().FindDeep("grid_face");
    ScrollView* scroll = rows && rows->parent() ? rows->parent()->GetComponent<ScrollView>() : nullptr;
    EXPECT_TRUE(scroll);
    return scroll ? scroll->NormalizedPosition() : -1;
  }
};

// The panel is shown before its rows are built, so the very first opening must still find the player's row: a
// level-20 player sees the rows round it, and the top of the list has scrolled away.
TEST_F(ProfileView, TheFirstOpeningOfTheTitlesComesToThePlayersLevel) {
  OpenTitles(20, 20000);
  EXPECT_GT(Scrolled(), 0.5f);
}

// Below level 5 the list stays at its top.
TEST_F(ProfileView, ALowLevelLeavesTheTitlesAtTheirTop) {
  OpenTitles(3, 200);
  EXPECT_FLOAT_EQ(Scrolled(), 0);
}

}  // namespace
