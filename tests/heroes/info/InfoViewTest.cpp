// The hero information pop-up in a real scene: the figures of the header by whose bonds they count, the rings tab
// drawn with the rings tab's own slots, and the bonds drawn with the relations tab's own rows.
#include <gtest/gtest.h>

#include "TableRows.h"
#include "core/Formats.h"
#include "engine/widgets/Label.h"
#include "hall/HallFixture.h"
#include "heroes/info/SingleRoleInfo.h"
#include "heroes/roster/RoleRoster.h"
#include "heroes/rules/FightPower.h"
#include "heroes/widgets/HeadIconItem.h"
#include "items/compound/CompoundView.h"
#include "league/widgets/MagicalPowerItem.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/SkillRecords.h"
#include "ui/GotoHelper.h"

namespace {

Ptr<RoleConfig> Hero(int32_t id, const std::string& name) {
  return Row<RoleConfig>([&](RoleConfig& r) {
    r.id = id;
    r.name = name;
    r.display = true;
    r.sex = 2;
  });
}

Ptr<RelationConf> Bond(int32_t id, int32_t a, int32_t b, int32_t attackRate, const std::string& name) {
  return Row<RelationConf>([&](RelationConf& r) {
    r.id = id;
    r.role1 = a;
    r.role2 = b;
    r.name = name;
    r.description = name + "同时上阵";
    r.attr = MakePtr<PlayerRoleAttr>();
    r.attr->attack = attackRate;
  });
}

Ptr<PlayerRole> Owned(int32_t id, int32_t fighting) {
  return Row<PlayerRole>([&](PlayerRole& r) {
    r.roleId = id;
    r.level = 30;
    r.rebirth = 3;
    r.attr = MakePtr<PlayerRoleAttr>();
    r.attr->fighting = fighting;
    r.attr->attack = 90000;
    r.attr->defence = 4000;
    r.attr->maxhp = 200000;
  });
}

Ptr<RingPassiveSkill> Ring(int32_t effect, double val) {
  return Row<RingPassiveSkill>([&](RingPassiveSkill& r) {
    r.effectId = effect;
    r.val = val;
  });
}

// Heroes 1 to 3 owned; hero 1 stands with 2 in the attack line-up and alone in the defence line-up. Bond 11 joins 1
// and 2, bond 12 joins 1 and 3, each with its own attack bonus.
class InfoView : public HallTest {
 protected:
  void SetUp() override {
    HallTest::SetUp();
    // The info screen shows the league beast's magic powers in the league's own row.
    Templates::RegisterComponent<MagicalPowerItem>("MagicalPowerItem");
    PutTable<RoleConfig>({Hero(1, "晨露"), Hero(2, "金穗"), Hero(3, "蓝铃")});
    PutTable<RelationConf>({Bond(11, 1, 2, 2000, "晨铃姐妹"), Bond(12, 1, 3, 5000, "蓝色约定")});
    Session(40, {1, 0, 2, 0, 0, 0});
    auto& extra = *UserInstance::instance().playerExtra;
    for (int32_t id : {1, 2, 3}) extra.fighters.push_back(Owned(id, 123456));
    extra.playerDefendRole = MakePtr<PlayerDefendRole>();
    extra.playerDefendRole->rIds = {1, 0, 0, 0, 0, 0};
  }
  SingleRoleInfoView* Open(SingleRoleType type, std::vector<int32_t> rIds = {}) {
    auto c = MakePtr<SingleRoleInfoController>();
    c->RoleId = 1;
    c->roleType = type;
    c->rIds = std::move(rIds);
    c->palyerRoleList = UserInstance::instance().playerExtra->fighters;
    UIManager::NextMoudleImmediately(c);
    Frames(3);
    auto* v = dynamic_cast<SingleRoleInfoView*>(UIManager::getCurrUIController()->GetView());
    EXPECT_TRUE(v);
    return v;
  }
  static std::string LabelOf(Node& root, const char* name) {
    Node* n = root.FindDeep(name);
    Label* l = n ? n->GetComponent<Label>() : nullptr;
    return l ? l->text() : "<none>";
  }
};

TEST_F(InfoView, TheFiguresCountTheBondsOfTheLineUpThatTheOpenerNames) {
  const PlayerRole& hero = *UserInstance::instance().playerExtra->fighters.front();
  const int32_t attack = UserAttr::CalculatePlayerDefaultRoleRelation(hero).fighting;
  const int32_t defence = UserAttr::CalculatePlayerDefendRoleRelation(hero).fighting;
  const int32_t other = UserAttr::CalculateOtherTeamRoleRelation(hero, {1, 3, 0, 0, 0, 0}).fighting;
  ASSERT_NE(attack, defence);
  ASSERT_NE(attack, other);
  struct Case {
    SingleRoleType type;
    std::string power;
  } cases[] = {
      {SingleRoleType::NORMAL, GameTool::DisplayValue(123456)},
      {SingleRoleType::ATTACK, std::to_string(attack)},
      {SingleRoleType::DEFENT, std::to_string(defence)},
      {SingleRoleType::OTHER, std::to_string(other)},
  };
  for (const Case& c : cases) {
    SingleRoleInfoView* v = Open(c.type, {1, 3, 0, 0, 0, 0});
    ASSERT_TRUE(v);
    EXPECT_EQ(LabelOf(v->node(), "label_fight"), c.power) << static_cast<int>(c.type);
    EXPECT_FALSE(v->node().FindDeep("elementPanel")->activeSelf());
    v->ClickBack();
    Frames(30);
  }
}

TEST_F(InfoView, RingRowsShowEachHeldSlotAsTheRingsTabDoes) {
  SingleRoleInfoView* v = Open(SingleRoleType::NORMAL);
  ASSERT_TRUE(v);
  v->OnClickSopiButton();
  Frames(1);
  v->GetArribute({Ring(RingPassiveSkill::SKILL_CRIT, 0.05), Ring(RingPassiveSkill::SKILL_NONE, 0),
                  Ring(RingPassiveSkill::SKILL_LOCK, 0)},
                 {Ring(RingPassiveSkill::SKILL_CRIT, 0.5)});
  Frames(1);
  Node& root = v->node();
  Node* ring1 = root.FindDeep("ring1");
  ASSERT_TRUE(ring1);
  EXPECT_TRUE(ring1->FindDeep("attr")->activeSelf());
  EXPECT_EQ(LabelOf(*ring1, "refteshAttNum"), "+5%");
  EXPECT_TRUE(root.FindDeep("ring2")->FindDeep("hole")->activeSelf());
  EXPECT_EQ(LabelOf(*root.FindDeep("ring2"), "label_enable"), "已开启");
  EXPECT_EQ(LabelOf(*root.FindDeep("ring3"), "label_enable"), "未开启");
  EXPECT_FALSE(root.FindDeep("ring4")->activeSelf()) << "a slot the reply does not hold stays hidden";
  EXPECT_TRUE(Visible("+5%"));
  EXPECT_FALSE(Visible("+50%")) << "the candidates are not shown";
}

TEST_F(InfoView, BondRowsShowTheirMembersHeadsAndTheActiveBondsFirst) {
  SingleRoleInfoView* v = Open(SingleRoleType::NORMAL);
  ASSERT_TRUE(v);
  v->OnClickLuckButton();
  Frames(2);
  Node* grid = v->node().FindDeep("grid_relation");
  ASSERT_TRUE(grid);
  ASSERT_EQ(grid->children().size(), 2u);
  Node& active = *grid->children()[0];
  Node& inactive = *grid->children()[1];
  EXPECT_EQ(active.name, "relation11") << "the bond the saved line-up completes comes first";
  EXPECT_EQ(LabelOf(active, "relationName"), "晨铃姐妹");
  EXPECT_EQ(LabelOf(active, "relationPoint"), "[2f2117]晨铃姐妹同时上阵[-]");
  EXPECT_EQ(LabelOf(inactive, "relationPoint"), "[999999]蓝色约定同时上阵") << "hero 3 is not in the line-up";
  for (Node* row : {&active, &inactive}) {
    EXPECT_TRUE(row->FindDeep("headIcon0")->activeSelf());
    EXPECT_TRUE(row->FindDeep("headIcon1")->activeSelf());
    EXPECT_FALSE(row->FindDeep("headIcon2")->activeSelf());
  }
  EXPECT_TRUE(Visible("晨铃姐妹"));
  EXPECT_TRUE(Visible("蓝色约定"));
}

// The pop-up is laid out for one height: on a taller (4:3) and a wider (19.5:9) screen it keeps its 16:9 size, with
// its head card, tabs and tab panel on it, instead of a taller window with its parts in a band across the middle.
TEST_F(InfoView, ThePopUpKeepsItsSizeAndItsPartsOnEveryScreenShape) {
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{1560, 720}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    root->SetScreenSize(w, h);
    SingleRoleInfoView* v = Open(SingleRoleType::NORMAL);
    ASSERT_TRUE(v);
    root->Prepare();
    const Rect window = v->node().GetComponent<Widget>()->UiRect();
    EXPECT_NEAR(window.h, 440, 0.5f);
    for (const char* part : {"left", "buttonList", "panelList"}) {
      const Rect r = v->node().FindDeep(part)->GetComponent<Widget>()->UiRect();
      EXPECT_TRUE(r.x >= window.x && r.xMax() <= window.xMax() && r.y >= window.y && r.yMax() <= window.yMax()) << part;
    }
    v->ClickBack();
    Frames(30);
  }
  root->SetScreenSize(1280, 720);
}

}  // namespace

// The compounding shortcut opens the compounding screen on the hero's card (role id × 10 + 3000) in its recipe's
// list, not on the default list, without the feature's level test, and closes another player's card; the rings shortcut
// also closes the arena and super-PVP screens before the roster opens on the hero. A card that no recipe makes stays
// with a toast.
TEST_F(InfoView, TheShortcutsOpenTheirScreensOnTheHeroAndCloseWhatTheyLeave) {
  PutTable<Combine>({Row<Combine>([](Combine& r) {
    r.id = 1;
    r.category = 4;
    r.toInfo = {Row<Award>([](Award& a) { a.itemId = 3010; })};
  })});
  int cards = 0, arenas = 0;
  SingleRoleInfoView::closeOtherScreens = [&cards] { ++cards; };
  SingleRoleInfoView::closeArenaScreens = [&arenas] { ++arenas; };
  // The shortcut opens the screen as it stands, whatever level the compounding feature opens at.
  auto openLevel = Navigator::openLevel;
  auto playerLevel = Navigator::playerLevel;
  Navigator::openLevel = [](const std::string&) { return std::optional<int>(99); };
  Navigator::playerLevel = [] { return 40; };
  SingleRoleInfoView* v = Open(SingleRoleType::NORMAL);
  ASSERT_TRUE(v);
  v->OnClickCompoundButton();
  Frames(3);
  Navigator::openLevel = openLevel;
  Navigator::playerLevel = playerLevel;
  auto* compound = dynamic_cast<CompoundController*>(UIManager::getCurrUIController().get());
  ASSERT_TRUE(compound);
  EXPECT_EQ(compound->itemId, 3010);
  EXPECT_EQ(compound->type, 4);
  EXPECT_EQ(cards, 1);
  EXPECT_EQ(arenas, 0) << "the compounding shortcut leaves the arena screens";

  v = Open(SingleRoleType::NORMAL);
  ASSERT_TRUE(v);
  v->OnClickGoToSophButton();
  Frames(3);
  // The roster takes the hero straight to its detail screen.
  RoleController* roster = nullptr;
  for (const auto& screen : UIManager::UIList())
    if (auto* r = dynamic_cast<RoleController*>(screen.get())) roster = r;
  ASSERT_TRUE(roster);
  EXPECT_EQ(roster->RoleId, 1);
  EXPECT_TRUE(roster->goToSophi);
  EXPECT_EQ(cards, 2);
  EXPECT_EQ(arenas, 1);

  PutTable<Combine>({});
  v = Open(SingleRoleType::NORMAL);
  ASSERT_TRUE(v);
  v->OnClickCompoundButton();
  Frames(1);
  EXPECT_TRUE(Visible("该道具无法合成!"));
  EXPECT_EQ(UIManager::getCurrUIController()->GetView(), v) << "the pop-up stays";
  SingleRoleInfoView::closeOtherScreens = nullptr;
  SingleRoleInfoView::closeArenaScreens = nullptr;
}
