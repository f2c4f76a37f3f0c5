// The hero tip: shown beside a pressed head while it is held, one at a time, from the hero or the NPC table by the
// id's range; and the plain rows of a hero's power and attributes.
#include "IconFixture.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Events.h"
#include "heroes/info/SingleRoleInfo.h"
#include "heroes/roster/RoleRoster.h"
#include "model/SkillRecords.h"

namespace {

// Drives the shared RoleTipsController with heads that carry a role id, then reads the tip's
// labels, its place and the number of tips left under the UI's root object. The fixture fills the
// hero and NPC tables with one row each, so an id can be found or missed on either side of 1000.
// The same hero row names the card in the plain rows' test. Since the controller is one instance
// for all tests, a tip is counted in the scene and not only through goView.
class RoleTipsPopUp : public IconTest {
 protected:
  void SetUp() override {
    IconTest::SetUp();
    PutTable<RoleConfig>({Row<RoleConfig>([](RoleConfig& r) {
      r.id = 99;  // hero ids are one byte in the table
      r.name = "晴岚";
      r.description = "山间的风";
      r.attribute = "擅长治疗";
    })});
    PutTable<NpcRoleConfig>({Row<NpcRoleConfig>([](NpcRoleConfig& n) {
      n.modelId = 1000;
      n.name = "守林人";
      n.description = "林中的老人";
    })});
  }
  // A head to press, carrying its role id as a listener parameter.
  Node& Head(int32_t roleId, Vec3 at) {
    // The parent holds the node, so the returned reference outlives the local Ref.
    Ref<Node> n = Node::Create("head", &root->node());
    n->SetLocalPosition(at);
    // The tip reads its role id from here; a head without it opens none.
    EventListener::Get(*n).parameter = roleId;
    return *n;
  }
  static int Tips(Node& under) {
    int n = 0;
    // Looks at direct children only, so a tip must hang straight under the given node to be
    // counted.
    for (const auto& c : under.children())
      if (c->GetComponent<RoleTipsView>()) ++n;
    return n;
  }
  Node& Under() { return *UIManager::getGameObject(); }
};

TEST_F(RoleTipsPopUp, IdsBelowAThousandReadTheHeroTableAndFromAThousandTheNpcTable) {
  struct Case {
    int32_t id;
    const char *name, *desc, *explain;
  };
  // Ids 98 and 1001 have no row: the tip still opens, with its labels empty. An NPC has no third
  // text, so 1000 leaves the explanation blank.
  for (const Case& c : {Case{99, "晴岚", "山间的风", "擅长治疗"}, Case{1000, "守林人", "林中的老人", ""},
                        Case{98, "", "", ""}, Case{1001, "", "", ""}}) {
    // No release comes between the cases; each Show replaces the tip of the case before.
    RoleTipsController::Get().Show(Head(c.id, {0, 0, 0}), true);
    Frames(2);
    ASSERT_TRUE(RoleTipsController::Get().goView) << c.id;
    Node& tip = RoleTipsController::Get().goView->node();
    EXPECT_EQ(TextOf(tip, "label_name"), c.name) << c.id;
    EXPECT_EQ(TextOf(tip, "label_desc"), c.desc) << c.id;
    EXPECT_EQ(TextOf(tip, "label_explain"), c.explain) << c.id;
  }
}

TEST_F(RoleTipsPopUp, APressShowsOneTipBesideTheHeadAndTheReleaseClosesIt) {
  Node& left = Head(99, {-300, 100, 0});
  RoleTipsController::Get().Show(left, true);
  RoleTipsController::Get().Show(left, true);  // a second press replaces the tip still shown
  Frames(2);
  EXPECT_EQ(Tips(Under()), 1);
  // Beside the head and towards the middle of the screen.
  const Vec3 p = RoleTipsController::Get().goView->node().localPosition();
  // The head is left of and above the centre, so towards the middle means a larger x and a smaller
  // y.
  EXPECT_GT(p.x, -300);
  EXPECT_LT(p.y, 100);

  RoleTipsController::Get().Show(left, false);
  // The closing is given a second to finish before the tips are counted.
  Wait(1);
  EXPECT_EQ(Tips(Under()), 0);
}

TEST_F(RoleTipsPopUp, AHeadWithoutARoleIdShowsNothing) {
  Ref<Node> bare = Node::Create("bare", &root->node());
  RoleTipsController::Get().Show(*bare, true);
  Frames(2);
  EXPECT_EQ(Tips(Under()), 0);
}

// One point of 1000 would be a 0.001 fill, so it is raised to kLeastFill, while exactly 0 stays
// empty. Above the need the fill stops at 1, and a need of 0 gives 0.
TEST(HeroPlainRows, TheBarShowsTheShareEarnedAndNeverEmptyOnceSomeIsEarned) {
  struct Case {
    int32_t exp, need;
    float fill;
  };
  for (const Case& c : {Case{0, 1000, 0}, Case{1, 1000, SingleInfo::kLeastFill}, Case{500, 1000, 0.5f},
                        Case{1000, 1000, 1}, Case{1500, 1000, 1}, Case{20, 0, 0}})
    EXPECT_FLOAT_EQ(SingleInfo::ExperienceFill(c.exp, c.need), c.fill) << c.exp << "/" << c.need;
}

TEST_F(RoleTipsPopUp, PlainRowsWriteEveryFigureAsAWholeNumber) {
  Node& card = Make("UIPrefab/Heroes/SingleInfo");
  auto role = Row<PlayerRole>([](PlayerRole& r) {
    // The name is not in the player's record: it comes from the table row for 99.
    r.roleId = 99;
    r.level = 42;
    r.rebirth = 3;
    r.exp = 250;
    r.levelMaxExp = 1000;
    r.attr = MakePtr<PlayerRoleAttr>();
    r.attr->fighting = 123456;
    r.attr->attack = 800;
    r.attr->maxhp = 20000;
    r.attr->critRes = 7;
  });
  card.GetComponent<SingleInfo>()->initSingleInfo(*role);
  EXPECT_EQ(TextOf(card, "label_name"), "晴岚");
  EXPECT_EQ(TextOf(card, "label_strength"), "战力: 123456");
  EXPECT_EQ(TextOf(card, "label_process"), "250/1000");
  EXPECT_EQ(TextOf(card, "label_attact"), "攻击: 800");
  EXPECT_EQ(TextOf(card, "label_blood_cnt"), "血量: 20000");
  EXPECT_EQ(TextOf(card, "label_avoid_strike"), "免暴: 7");
  EXPECT_EQ(TextOf(card, "label_convert_lv"), "3转42");
  // The bar takes the same pair as the text, 250 of 1000.
  EXPECT_FLOAT_EQ(card.FindDeep("uipcocess_progess_bar")->GetComponent<ProgressBar>()->value(), 0.25f);
  card.GetComponent<SingleInfo>()->OnCloseSinglePanel();
  EXPECT_FALSE(ActiveOf(card, "single_info_panel"));
}

}  // namespace
