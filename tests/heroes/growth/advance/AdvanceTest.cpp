// Grade advance, strengthening, the lingxi exchange and the hero reset: their rules, and the tabs and the window
// built from their real templates, with the requests they send recorded instead of sent.
#include <gtest/gtest.h>

#include "RulesTables.h"
#include "api/ApiDoubles.h"
#include "api/ReqRole.h"
#include "api/ReqRoleStrengthen.h"
#include "core/EventController.h"
#include "engine/base/Text.h"
#include "engine/scene/TweenComponent.h"
#include "engine/widgets/Layout.h"
#include "heroes/growth/OldEquipment.h"
#include "heroes/growth/advance/AdvanceRules.h"
#include "heroes/growth/advance/ChangeLife.h"
#include "heroes/growth/advance/GainLingxiPower.h"
#include "heroes/growth/advance/IntensifyView.h"
#include "heroes/growth/advance/Reborn.h"
#include "heroes/growth/advance/Reincarnation.h"
#include "heroes/growth/intensify/EuipmentIntensify.h"
#include "heroes/widgets/HeadIconItem.h"
#include "items/widgets/PropItem.h"
#include "model/ShopRecords.h"
#include "net/codec/ReceiveMsg.h"
#include "sandbox/GameCalls.h"
#include "ui/UiFrameFixture.h"

namespace {

// Builds a price row. The rules look it up by name and split extra at its commas, so the order of
// the values there matters; price is a separate field that only the reset's row fills here.
Ptr<FuncMall> Cost(const std::string& name, const std::string& extra, int32_t price = 0) {
  return Row<FuncMall>([&](FuncMall& m) {
    m.name = name;
    m.price = price;
    m.extra = extra;
  });
}

// The id is repeated in the name, so a label reading 卡3010 can be traced to its row.
Ptr<ItemBase> Item(int32_t id, int32_t quality) {
  return Row<ItemBase>([&](ItemBase& i) {
    i.id = id;
    i.name = "卡" + std::to_string(id);
    i.quality = quality;
    i.itemType = 3;
  });
}

// One Pack is a stack: goodsCount is how many cards it holds, and the exchange window later
// spreads it over that many cells.
Ptr<Pack> Card(int32_t id, int32_t count, int32_t type = ExchangeRules::kRoleCardType) {
  return Row<Pack>([&](Pack& p) {
    p.goodsId = id;
    p.goodsCount = count;
    p.goodsType = type;
  });
}

}  // namespace

// ---- rules -----------------------------------------------------------------------------------------------------

TEST(GradeNames, TheTableAndItsEnds) {
  // The named grades run from 0 to 21. The neighbours on both sides, -1 and 22, must give an empty
  // string and not read past the table.
  const std::pair<int, const char*> cases[] = {
      {0, "[82969c]白"},    {2, "[5197bf]蓝"},    {5, "[ce945a]橙"}, {12, "[FF0000]红"},
      {20, "[FF00FF]彩+4"}, {21, "[FF00FF]彩+5"}, {-1, ""},          {22, ""}};
  for (const auto& [grade, name] : cases) EXPECT_EQ(GradeRules::GetStrNameByLevel(grade), name) << grade;
}

TEST(GradeSkills, GradesTwoThreeAndFiveOpenTheNextSkill) {
  // The skill fields do not follow the grade number all the way: skill4 belongs to grade 5, and
  // grade 4 opens nothing. Distinct ids show which field was read.
  RoleConfig rc;
  rc.skill2 = 12;
  rc.skill3 = 13;
  rc.skill4 = 14;
  const std::pair<int32_t, int32_t> cases[] = {{1, 0}, {2, 12}, {3, 13}, {4, 0}, {5, 14}, {6, 0}};
  for (const auto& [grade, skill] : cases) {
    EXPECT_EQ(GradeRules::UnlockedSkill(rc, grade), skill) << grade;
    // Both functions must agree: a grade unlocks a skill exactly when the id it returns is not 0.
    EXPECT_EQ(GradeRules::UnlocksSkill(grade), skill != 0) << grade;
  }
}

class GradeCosts : public RulesTest {};

TEST_F(GradeCosts, OwnedMaterialsAgainstTheRowOfTheGrade) {
  // The four values are cards, fragments, gold and material. Owned lists the same needs without
  // the gold, so {2, 10, 1} is held against 2, 10 and 1 of "2,10,8000,1". A gold of 0 makes the
  // whole row fail, even with 9 of everything.
  PutTable<FuncMall>({Cost("JINJIE-1", "0,30,5000,0"), Cost("JINJIE-2", "2,10,8000,1"), Cost("JINJIE-3", "1,1,0,0")});
  struct Case {
    const char* what;
    int32_t grade;
    GradeRules::Owned owned;
    bool ok;
  } cases[] = {
      {"29 of 30 fragments", 1, {0, 29, 0}, false},
      {"exactly the fragments, no cards or material needed", 1, {0, 30, 0}, true},
      {"every need met", 2, {2, 10, 1}, true},
      {"one card short", 2, {1, 10, 1}, false},
      {"the material short", 2, {2, 10, 0}, false},
      {"a row whose gold is 0", 3, {9, 9, 9}, false},
      {"no row at all", 4, {9, 99, 9}, false},
  };
  // The label is printed with a failure, because the loop would otherwise not tell which case
  // broke.
  for (const auto& c : cases) EXPECT_EQ(GradeRules::MaterialCheck(c.grade, c.owned), c.ok) << c.what;
}

TEST(StrengthenBeads, ElementAndTheAdvancedBeadFrom300) {
  // Below strengthen 300 the bead is 80 plus the element (3 gives 83); from 300 on it is 91 plus
  // the element (3 gives 94). Elements outside 1 to 4 have no bead and give 0.
  struct Case {
    int32_t element, strengthen, bead;
  } cases[] = {{1, 0, 81}, {3, 299, 83}, {3, 300, 94}, {4, 350, 95}, {2, 120, 82}, {0, 10, 0}, {5, 10, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(StrengthenRules::BeadId(c.element, c.strengthen), c.bead) << c.element << "/" << c.strengthen;
  // The cost is read for the level being strengthened to, so 0 reads row 1 and 349 reads row 350.
  // At 350 there is no next level and the number stays there.
  EXPECT_EQ(StrengthenRules::CostLevel(0), 1);
  EXPECT_EQ(StrengthenRules::CostLevel(349), 350);
  EXPECT_EQ(StrengthenRules::CostLevel(350), 350);
}

class StrengthenCosts : public RulesTest {};

TEST_F(StrengthenCosts, TheRowAsWrittenAndWhatTheBagMustCover) {
  PutTable<FuncMall>(
      {Cost("STRENGTH-6", "2,5,60,6000"), Cost("STRENGTH-350", "9,40,3500,x"), Cost("STRENGTH-7", "1,2")});
  // Strengthen 5 pays for level 6, hence the row STRENGTH-6. Its values are fragments, beads,
  // lingxi and gold, in that order.
  const auto six = StrengthenRules::CostOf(5);
  ASSERT_TRUE(six);
  // The lingxi need is kept as the text of the row, unlike the gold, which is a number that may be
  // absent.
  EXPECT_EQ(six->lingxiText, "60");
  EXPECT_EQ(six->gold, 6000);
  // The two counts are fragments, then beads. Exactly 2 and 5 pass; the next two lines take one
  // away from each in turn, so neither need can be skipped unnoticed.
  EXPECT_TRUE(StrengthenRules::CanStrengthen(*six, 2, 5));
  EXPECT_FALSE(StrengthenRules::CanStrengthen(*six, 1, 5));
  EXPECT_FALSE(StrengthenRules::CanStrengthen(*six, 2, 4));
  // The top level reads its own row; an unreadable gold is left out, not made 0.
  const auto top = StrengthenRules::CostOf(350);
  ASSERT_TRUE(top);
  EXPECT_FALSE(top->gold);
  // Strengthen 6 reads STRENGTH-7, which stops after two values; strengthen 10 reads STRENGTH-11,
  // which is not in the table. Both give no cost, not a cost of zeros.
  EXPECT_FALSE(StrengthenRules::CostOf(6)) << "a row with two values";
  EXPECT_FALSE(StrengthenRules::CostOf(10)) << "no row";
}

class ExchangeLists : public RulesTest {};

TEST_F(ExchangeLists, CardsByQualityThenIdAndFiftyCellsAtMost) {
  PutTable<ItemBase>({Item(3030, 3), Item(3010, 5), Item(3020, 3), Item(3040, 5)});
  // The ids are out of order on purpose, so the result can only come from sorting. The last stack,
  // 101, has no item row in the table either.
  const std::vector<Ptr<Pack>> bag = {Card(3030, 15),   Card(3020, 25), Card(3040, 10),
                                      Card(3010, 20),   Card(3050, 3),  // no item definition
                                      Card(3041, 9, 4),                 // a fragment
                                      Card(101, 5)};
  const auto cards = ExchangeRules::OwnRoleCards(bag);
  std::vector<int32_t> ids;
  for (const auto& c : cards) ids.push_back(c->goodsId);
  // Higher quality comes first (3010 and 3040 have 5), and equal quality is ordered by rising id,
  // so 3020 stands before 3030 although the bag lists it later.
  EXPECT_EQ(ids, (std::vector<int32_t>{3010, 3040, 3020, 3030}));
  // Each stack becomes one cell per card: 3010 fills cells 0 to 19, 3040 fills 20 to 29, and 3020
  // fills the rest. Its 25 cards are cut to 20 by the limit of 50, and the 15 cards of 3030 get no
  // cell.
  const auto cells = ExchangeRules::CurRoleCardList(cards);
  ASSERT_EQ(cells.size(), 50u);
  EXPECT_EQ(cells[0]->goodsId, 3010);
  EXPECT_EQ(cells[29]->goodsId, 3040);
  EXPECT_EQ(cells[30]->goodsId, 3020);
  EXPECT_EQ(cells[49]->goodsId, 3020);
}

TEST(ExchangeRemoval, HighestIndexFirstAndNothingWhenOneLiesBeyond) {
  std::vector<Ptr<Pack>> list;
  // Cell i holds id 3000 + 10 * i, so an id tells which place the cell had before the removal.
  for (int i = 0; i < 14; ++i) list.push_back(Card(3000 + 10 * i, 1));
  // The indices come in the order of the player's presses, not sorted. Taking 3 out first would
  // shift the later cells down, and 12 would then hit the former cell 13.
  ASSERT_TRUE(ExchangeRules::RemoveCells(list, {3, 12, 7}));
  ASSERT_EQ(list.size(), 11u);
  // Former cells 3, 7 and 12 are gone, so place 3 now holds the former 4, place 6 the former 8 and
  // place 10 the former 13.
  EXPECT_EQ(list[3]->goodsId, 3040);
  EXPECT_EQ(list[6]->goodsId, 3080);
  EXPECT_EQ(list[10]->goodsId, 3130);
  // With 11 cells left the last index is 10, so 11 lies just beyond. The unchanged size shows that
  // index 1 was not removed either: it is all or nothing.
  EXPECT_FALSE(ExchangeRules::RemoveCells(list, {1, 11}));
  EXPECT_EQ(list.size(), 11u);
}

// ---- the screens -----------------------------------------------------------------------------------------------

class AdvanceScreen : public UiFrameTest {
 protected:
  // The base goes first because the rest builds on its frame. The store, the config and the user
  // are static and outlive a test, so they are emptied here as well as in TearDown.
  void SetUp() override {
    UiFrameTest::SetUp();
    DbUtil::ClearStore();
    XmlSysConfig::Reset();
    UserInstance::Reset();
    // Hero and Bag push straight into this object, so it must exist before either is called.
    UserInstance::instance().playerExtra = MakePtr<PlayerExtra>();
    auto user = MakePtr<UserData>();
    // Plenty of gold by default, so a refusal in a test comes from materials or counts unless that
    // test lowers the gold itself.
    user->gold = 100000;
    UserInstance::SetUserData(user);
    // Component names must be known before a template that uses them is built. The reset tab
    // relies on this: its test fetches Reborn from the built tab and does not add it.
    Templates::RegisterComponent<PropItem>("PropItem");
    Templates::RegisterComponent<HeadIconItem>("HeadIconItem");
    Templates::RegisterComponent<Reborn>("Reborn");
    TweenComponents::Register();
    Screens::Register<GainLingxiPowerController, GainLingxiPowerView>("GainLingxiPowerController",
                                                                      "GainLingxiPowerView");
    AbsRequest::InstallDefaultContext(MakePtr<CountingPolicy>());
    // From here on requests land in the recorder's list, where Sent and Args read them.
    AbsRequest::fullyTestSender = sender;
  }
  // Undoes SetUp in reverse. The static sender pointer is cleared first, because it would
  // otherwise keep this test's recorder in use for the next one.
  void TearDown() override {
    AbsRequest::fullyTestSender = nullptr;
    UserInstance::Reset();
    DbUtil::ClearStore();
    XmlSysConfig::Reset();
    UiFrameTest::TearDown();
  }

  // The tab is hung under the root node, which is also where SeenAnywhere starts its walk.
  Ref<Node> Tab(const std::string& name) {
    std::string error;
    Ref<Node> tab = Templates::Instantiate("UIPrefab/RoleShow/" + name, &root->node(), &error);
    EXPECT_TRUE(tab) << error;
    return tab;
  }
  // starId 5 matches the fragments the tests put in the bag through FragmentId(5). Rates count in
  // ten-thousandths, so 10000 leaves a base value unchanged until a test sets another rate.
  static Ptr<RoleConfig> Config(int32_t id) {
    return Row<RoleConfig>([&](RoleConfig& c) {
      c.id = id;
      c.starId = 5;
      c.skill2 = 112;
      c.skill3 = 113;
      c.skill4 = 114;
      c.attackRate = c.defenceRate = c.speedRate = c.maxHpRate = 10000;
    });
  }
  // The grade is stored in rebirth. The returned pointer is the one held in the fighters list, so
  // a test that changes it later changes what the screens read. Element 3 leads to bead 83, or 94
  // from strengthen 300.
  static Ptr<PlayerRole> Hero(int32_t id, int32_t level, int32_t grade) {
    auto r = Row<PlayerRole>([&](PlayerRole& p) {
      p.roleId = id;
      p.level = level;
      p.rebirth = grade;
      p.starType = 5;
      p.element = 3;
    });
    UserInstance::instance().playerExtra->fighters.push_back(r);
    return r;
  }
  static void Bag(int32_t id, int32_t count) {
    UserInstance::instance().playerExtra->packList.push_back(Card(id, count, 3));
    // The list is changed behind the cache's back, so the cache is emptied; otherwise a lookup
    // made before this call could still answer with the old contents.
    UserInstance::instance().packCache.clear();
  }
  static std::string TextAt(Node& root, const std::string& path) {
    Node* n = &root;
    for (const auto& part : ::Text::Split(path, '/')) {
      n = n ? n->FindDeep(part) : nullptr;
    }
    auto* l = n ? n->GetComponent<Label>() : nullptr;
    return l ? l->text() : "<none>";
  }
  // Looks at the node's own flag only: a node under a hidden parent still counts as shown, and a
  // name that is not found counts as hidden.
  static bool Shown(Node& root, const std::string& name) {
    Node* n = root.FindDeep(name);
    return n && n->activeSelf();
  }
  // Popups do not sit inside the tab under test, so the whole tree is searched. Unlike Shown, this
  // needs the label to be active together with all its parents, and the text must match in full.
  bool SeenAnywhere(const std::string& text) {
    bool seen = false;
    root->node().Walk([&](Node& n) {
      if (auto* l = n.GetComponent<Label>(); l && n.activeInHierarchy() && l->text() == text) seen = true;
    });
    return seen;
  }
  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    for (const auto& c : sender->calls) out.push_back(c.function);
    return out;
  }
  // Decodes the recorded arguments again, so a test compares what was really packed into the
  // request. An index beyond the recorded calls throws.
  std::string Args(size_t i) {
    return GameCalls::ArgumentsJson(sender->calls.at(i).function, ReceiveMsg(sender->calls.at(i).arguments));
  }
  Ptr<RecordingSender> sender = MakePtr<RecordingSender>();
};

TEST_F(AdvanceScreen, GradeTabShowsOnlyTheNeededMaterialsAndRefusesShortOnes) {
  PutTable<FuncMall>({Cost("JINJIE-3", "0,30,5000,0")});
  const auto rc = Config(1);
  Hero(1, 40, 3);
  // One short of the 30 the row asks for.
  Bag(GradeRules::FragmentId(5), 29);
  Ref<Node> tab = Tab("Prefab_ChangeLife");
  auto& grade = tab->AddComponent<ChangeLife>();
  grade.Init(rc, true, true);
  EXPECT_TRUE(Shown(*tab, "TopAttrPanel"));
  EXPECT_EQ(TextAt(*tab, "lbCurLevel"), "[ca6b98]紫");
  EXPECT_EQ(TextAt(*tab, "lbNextLevel"), "[ca6b98]紫+1");
  // Slots 0, 1 and 2 stand for cards, fragments and material. The row asks for 0 cards and 0
  // material, so only the fragment slot is left.
  EXPECT_FALSE(Shown(*tab, "spMaterial0"));
  EXPECT_TRUE(Shown(*tab, "spMaterial1"));
  EXPECT_FALSE(Shown(*tab, "spMaterial2"));
  auto* count = tab->FindDeep("spMaterial1")->FindDeep("num")->GetComponent<Label>();
  EXPECT_EQ(count->text(), "29/30");
  // Exact comparison works here because 255/256 has an exact float value.
  EXPECT_EQ(count->color().r, 255.0f / 256) << "the fixed red of a short material, as a byte over 256";
  EXPECT_EQ(count->color().g, 0.0f);
  EXPECT_EQ(tab->FindDeep("costGrid")->GetComponent<LayoutGroup>()->cell.x, GradeRules::kCellWithoutMaterial);
  EXPECT_EQ(TextAt(*tab, "lbCost"), "5000");
  grade.OnTouchChangeLife();
  Frames();
  EXPECT_TRUE(SeenAnywhere("升阶道具不足！"));
  // The refusal comes before any request is made.
  EXPECT_TRUE(sender->calls.empty());
}

TEST_F(AdvanceScreen, GradeWithoutACostRowNeverKeepsTheFormerTestAndPacksRedrawIt) {
  PutTable<FuncMall>({Cost("JINJIE-3", "0,30,5000,0")});
  const auto rc = Config(1);
  auto hero = Hero(1, 40, 3);
  Bag(GradeRules::FragmentId(5), 30);
  Ref<Node> tab = Tab("Prefab_ChangeLife");
  auto& grade = tab->AddComponent<ChangeLife>();
  grade.Init(rc, true, true);
  EXPECT_TRUE(grade.itemLocalCheck);
  // Shown again and again: one listener, and a pack update redraws the grade that has no row now.
  grade.Init(rc, true, true);
  grade.Init(rc, true, true);
  // The screen reads this same object, so the grade changes without a new Init; JINJIE-4 is not in
  // the table. The dispatched event is what makes the tab read it again.
  hero->rebirth = 4;
  GlobalManager::eventController().PushPackUpdateEvent.Dispatch({});
  EXPECT_FALSE(grade.itemLocalCheck);
  grade.OnTouchChangeLife();
  EXPECT_TRUE(sender->calls.empty());
  // Three calls of Init must leave a single listener, or one pack update would redraw the tab
  // three times.
  EXPECT_EQ(GlobalManager::eventController().PushPackUpdateEvent.Count(), 1u);
  DestroyImmediate(tab);
  // Destroying the tab has to take its listener along; a later dispatch would otherwise reach a
  // component that is gone.
  EXPECT_EQ(GlobalManager::eventController().PushPackUpdateEvent.Count(), 0u);
}

TEST_F(AdvanceScreen, TopGradeShowsTheHeroAloneWithoutMaterials) {
  const auto rc = Config(1);
  // 21 is the last grade with a name, so there is no next one to compare with or pay for.
  Hero(1, 60, 21);
  Ref<Node> tab = Tab("Prefab_ChangeLife");
  auto& grade = tab->AddComponent<ChangeLife>();
  grade.Init(rc, true, true);
  EXPECT_FALSE(Shown(*tab, "TopAttrPanel"));
  EXPECT_TRUE(Shown(*tab, "MaxPhasePanel"));
  EXPECT_EQ(TextAt(*tab, "lbMaxLevel"), "[FF00FF]彩+5");
  EXPECT_FALSE(grade.itemLocalCheck);
}

TEST_F(AdvanceScreen, AdvanceAsksThenSendsAndTheSuccessPanelOpensItsSkillAndHoldsItsMask) {
  PutTable<FuncMall>({Cost("JINJIE-4", "0,10,5000,0"), Cost("JINJIE-5", "0,10,5000,0")});
  // The attributes come from the row with the hero's grade and level. Both rows use level 40, so
  // the only difference between the two sides of the success panel is the grade.
  PutTable<RoleBase>({Row<RoleBase>([](RoleBase& b) {
                        b.rebirth = 4;
                        b.level = 40;
                        b.attack = 15000;
                      }),
                      Row<RoleBase>([](RoleBase& b) {
                        b.rebirth = 5;
                        b.level = 40;
                        b.attack = 25000;
                      })});
  const auto rc = Config(1);
  rc->attackRate = 3;  // 15000 ten-thousandths of 3 is 4.5, shown as 4
  auto hero = Hero(1, 40, 4);
  Bag(GradeRules::FragmentId(5), 10);
  Ref<Node> tab = Tab("Prefab_ChangeLife");
  auto& grade = tab->AddComponent<ChangeLife>();
  grade.Init(rc, true, true);
  EXPECT_EQ(TextAt(*tab, "curArr/v0"), "4");
  // The press only opens the question; the request leaves with OkClick, which the test calls in
  // place of the dialog's button.
  grade.OnTouchChangeLife();
  Frames();
  EXPECT_TRUE(SeenAnywhere("是否确定升阶？"));
  EXPECT_TRUE(sender->calls.empty());
  grade.OkClick();
  ASSERT_EQ(Sent(), (std::vector<std::string>{"G:PlayerRoleHandle.rebirth"}));
  EXPECT_EQ(Args(0), "[1]");
  // Plays the server's part: the stored hero moves to grade 5 first, then the callback gets a copy
  // of it, as a reply would bring its own object.
  hero->rebirth = 5;
  grade.RebirthCallBack(MakePtr<PlayerRole>(*hero));
  Frames();
  Node& panel = *tab->FindDeep("successPanel");
  EXPECT_TRUE(panel.activeSelf());
  // Grade 5 opens skill4, so the icon appears, and with it the big board.
  EXPECT_TRUE(Shown(panel, "skillIcon"));
  EXPECT_TRUE(Shown(panel, "bigBG"));
  EXPECT_FALSE(Shown(panel, "smallBG"));
  EXPECT_EQ(TextAt(panel, "oldArrt/v0"), "4");
  // 25000 ten-thousandths of 3 is 7.5, cut to 7. The old side keeps the 4 of the former grade.
  EXPECT_EQ(TextAt(panel, "curArrt/v0"), "7");
  auto* mask = panel.FindDeep("SucceessMask")->GetComponent<Button>();
  EXPECT_FALSE(mask->interactable());
  // After 2.6 seconds the content is up but the mask still ignores presses; only a second later
  // does it accept them. This keeps an early tap from closing the panel before it has been seen.
  Wait(2.6);
  EXPECT_TRUE(Shown(panel, "contentPanel"));
  EXPECT_FALSE(mask->interactable());
  Wait(1.0);
  EXPECT_TRUE(mask->interactable());
  grade.CloseSuccessPanel();
  EXPECT_FALSE(panel.activeSelf());
  // The tab shows the new grade.
  EXPECT_EQ(TextAt(*tab, "lbCurLevel"), "[ce945a]橙");
  // Grade 4 opens no skill and takes the small board.
  hero->rebirth = 4;
  grade.InitSuccessPanel(*hero);
  EXPECT_FALSE(Shown(panel, "skillIcon"));
  EXPECT_TRUE(Shown(panel, "smallBG"));
}

TEST_F(AdvanceScreen, StrengthenOpensAtLevel100WithTheFreeFirstLevel) {
  PutTable<FuncMall>({Cost("STRENGTH-1", "1,2,10,1000")});
  Ref<Node> tab = Tab("Prefab_Intensify");
  auto& strong = tab->AddComponent<IntensifyView>();
  Hero(1, 99, 0);
  // One level on each side of the limit. Both heroes go through the same view, so opening the
  // second must also undo the closed state left by the first.
  Hero(2, 100, 0);
  strong.Init(Config(1), true, true);
  EXPECT_EQ(strong.state, StrengthenRules::OpenState::UNOPENED);
  EXPECT_TRUE(Shown(*tab, "noOpen"));
  EXPECT_FALSE(Shown(*tab, "strongButton"));
  EXPECT_TRUE(sender->calls.empty());
  strong.Init(Config(2), true, true);
  EXPECT_EQ(strong.state, StrengthenRules::OpenState::OPEN);
  // Strengthen 0 asks for the free level and not for the base info. The list holds just this one
  // call, so the unopened hero sent nothing.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"G:RoleStrengthenHandle.FreeStrengthenRole"}));
  EXPECT_EQ(strong.beadId, 83);
  // The second value of the row is the bead need: none owned of 2.
  EXPECT_EQ(TextAt(*tab, "elementCount"), "0/2");
}

TEST_F(AdvanceScreen, StrengthenTestsMaterialsThenGoldAndAsksOnceBeforeStrengtheningAll) {
  PutTable<FuncMall>({Cost("STRENGTH-4", "1,2,10,5000")});
  Ref<Node> tab = Tab("Prefab_Intensify");
  auto& strong = tab->AddComponent<IntensifyView>();
  // Strengthen 3 is past the free level, so opening the tab queries the rows of the current and
  // the next level. Its cost is in STRENGTH-4.
  Hero(1, 120, 0)->strengthen = 3;
  strong.Init(Config(1), true, true);
  ASSERT_EQ(Sent(), (std::vector<std::string>{"G:RoleStrengthenHandle.QueryStrengthenBaseInfo"}));
  sender->calls.clear();
  auto row = [](int32_t level) { return Row<RoleStrengthenConf>([&](RoleStrengthenConf& r) { r.level = level; }); };
  strong.initRoleAttributeInfo({row(3), row(4)});
  // The bag is empty while the gold is plentiful, so this press can only fail on materials.
  strong.onClickStrong();
  Frames();
  EXPECT_TRUE(SeenAnywhere("强化道具不足！"));
  Bag(StrengthenRules::FragmentId(5), 1);
  Bag(83, 2);
  // The bag changed after the tab was drawn; the refresh makes the view count the materials again
  // before the next press.
  strong.DoRefresh({});
  // One below the 5000 of the row, with the materials now complete, so the gold test is the one
  // that refuses.
  UserInstance::UserData()->gold = 4999;
  strong.onClickStrong();
  Frames();
  EXPECT_TRUE(SeenAnywhere("金币不足，是否前往购买金币？"));
  EXPECT_TRUE(sender->calls.empty());
  UserInstance::UserData()->gold = 5000;  // exactly the gold passes
  strong.onClickStrong();
  ASSERT_EQ(Sent().size(), 1u);
  // The arguments are the role id and whether to strengthen as far as possible; the press for all
  // levels sends true.
  EXPECT_EQ(Args(0), "[1,false]");
  sender->calls.clear();
  strong.onClickStrongAll();
  Frames();
  EXPECT_TRUE(SeenAnywhere("将消耗资源强化到当前可强化的最高等级，是否继续强化？"));
  EXPECT_TRUE(sender->calls.empty());
  // Cancelled or not, the second press goes straight through.
  strong.onClickStrongAll();
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Args(0), "[1,true]");
}

TEST_F(AdvanceScreen, StrengthenResultShowsTheRowOfTheLevelReached) {
  // Level 3 pays by STRENGTH-4, and after reaching 7 the view needs STRENGTH-8.
  PutTable<FuncMall>({Cost("STRENGTH-4", "1,2,10,10"), Cost("STRENGTH-8", "1,2,10,10")});
  Ref<Node> tab = Tab("Prefab_Intensify");
  auto& strong = tab->AddComponent<IntensifyView>();
  auto hero = Hero(1, 120, 3);
  hero->strengthen = 3;
  strong.Init(Config(1), true, true);
  auto row = [](int32_t level) {
    return Row<RoleStrengthenConf>([&](RoleStrengthenConf& r) {
      r.level = level;
      r.attack = 20 * level;
    });
  };
  strong.initRoleAttributeInfo({row(3), row(4)});
  EXPECT_EQ(TextAt(*tab, "lbCurrentLevel"), "3级");
  EXPECT_EQ(TextAt(*tab, "lbNextLevel"), "4级");
  // Several levels at once: the reply reaches 7, and the next query brings the rows of 7.
  auto reached = MakePtr<PlayerRole>(*hero);
  reached->strengthen = 7;
  // The reply carries only the hero, not the attributes of the new level, so the view has to query
  // again before the result panel can show its numbers.
  strong.CallBackLevlUp(reached);
  ASSERT_EQ(sender->calls.back().function, "G:RoleStrengthenHandle.QueryStrengthenBaseInfo");
  // The rows arrive half a second after the level reply, so the panel is also tried with data that
  // comes late.
  Wait(0.5);
  strong.initRoleAttributeInfo({row(7), row(8)});
  Wait(1.5);
  Node& panel = *tab->FindDeep("LevelUpPanel");
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_EQ(TextAt(panel, "lbTitle"), "成功强化到7级");
  // 20 * 7 = 140, the full value in the row of level 7, not the 80 gained since level 3.
  EXPECT_EQ(TextAt(panel, "gain_attack/value"), "+140");
}

TEST_F(AdvanceScreen, StrengthenTopLevelAndShortRowReplies) {
  PutTable<FuncMall>({Cost("STRENGTH-350", "1,2,10,10")});
  Ref<Node> tab = Tab("Prefab_Intensify");
  auto& strong = tab->AddComponent<IntensifyView>();
  auto hero = Hero(1, 300, 3);
  hero->strengthen = 350;
  strong.Init(Config(1), true, true);
  // Element 3 at strengthen 350 is past 300, so the advanced bead 94 is used.
  EXPECT_EQ(strong.beadId, 94);
  auto row = Row<RoleStrengthenConf>([](RoleStrengthenConf& r) { r.level = 350; });
  strong.initRoleAttributeInfo({row});
  EXPECT_TRUE(strong.roleStrengthenConfs.empty()) << "one row is ignored";
  // A reply needs two rows, current and next. At the top there is no next level, so the same row
  // comes twice.
  strong.initRoleAttributeInfo({row, row});
  EXPECT_EQ(strong.state, StrengthenRules::OpenState::MAX);
  EXPECT_EQ(TextAt(*tab, "lbMaxLevel"), "350级");
  EXPECT_TRUE(Shown(*tab, "MaxPhasePanel"));
  EXPECT_FALSE(Shown(*tab, "UpLevelPanel"));
}

class LingxiWindow : public AdvanceScreen {
 protected:
  // Fills the tables and the bag, then builds the window straight from its template without its
  // controller; InitView is therefore called by hand, and only after the data is in place. All
  // cards share quality 3, so the cells follow the id. A 3010 is worth 30 power, any other card
  // 10, and each costs 1000 gold.
  GainLingxiPowerView& Open(std::vector<std::pair<int32_t, int32_t>> cards) {
    Rows<ItemBase> items;
    Rows<ExchangeRoleCardConf> rows;
    for (const auto& [id, count] : cards) {
      items.push_back(Item(id, 3));
      rows.push_back(Row<ExchangeRoleCardConf>([&](ExchangeRoleCardConf& r) {
        r.id = id;
        r.power = id == 3010 ? 30 : 10;
        r.consumGold = 1000;
      }));
      UserInstance::instance().playerExtra->packList.push_back(Card(id, count));
    }
    PutTable<ItemBase>(items);
    PutTable<ExchangeRoleCardConf>(rows);
    std::string error;
    window = Templates::Instantiate(std::string("UIPrefab/") + GainLingxiPowerController::kPath, &root->node(), &error);
    EXPECT_TRUE(window) << error;
    auto* v = window->GetComponentInChildren<GainLingxiPowerView>();
    v->InitView();
    Frames();
    return *v;
  }
  RoleCardItem& Cell(GainLingxiPowerView& v, int i) { return *v.LeftCell(i); }
  Ref<Node> window;
};

TEST_F(LingxiWindow, PuttingCardsInByGoldAndCountThenQuickFill) {
  auto& v = Open({{3010, 8}, {3020, 8}});
  // Two stacks of 8 make 16 cells: 0 to 7 hold 3010, 8 to 15 hold 3020.
  ASSERT_EQ(v.curRoleCards.size(), 16u);
  EXPECT_EQ(TextAt(*window, "exchangeTipsLabel"), "请放入角色卡：");
  EXPECT_EQ(TextAt(*window, "costLabel"), "0");
  // Enough for one card at 1000, not for a second, which would bring the cost to 2000.
  UserInstance::UserData()->gold = 1500;
  Cell(v, 0).OnClickFurCardsItem();
  EXPECT_EQ(v.costGold, 1000);
  Cell(v, 1).OnClickFurCardsItem();
  Frames();
  EXPECT_TRUE(SeenAnywhere("金币不足，无法继续放入"));
  EXPECT_EQ(v.selIdList.size(), 1u);
  // Quick fill puts in the first free cells up to ten, whatever the gold.
  Cell(v, 3).OnClickFurCardsItem();
  EXPECT_EQ(v.selIdList.size(), 1u);
  UserInstance::UserData()->gold = 100000;
  for (int i : {3, 5, 9}) Cell(v, i).OnClickFurCardsItem();
  UserInstance::UserData()->gold = 0;
  v.OnClickQuickPutCardsMiddleButton();
  std::vector<int> indices;
  for (const auto& [index, id] : v.selIdList) indices.push_back(index);
  // The list keeps the order of putting in: the four cells pressed by hand, then the free ones
  // from the lowest index up until there are ten.
  EXPECT_EQ(indices, (std::vector<int>{0, 3, 5, 9, 1, 2, 4, 6, 7, 8}));
  // Cells 0 to 7 give 8 * 30 = 240, cells 8 and 9 give 2 * 10 = 20, together 260. Ten cards cost
  // 10000, which is shown as 1万.
  EXPECT_EQ(TextAt(*window, "exchangeTipsLabel"), "当前角色卡可替换灵犀之力：260");
  EXPECT_EQ(TextAt(*window, "costLabel"), "1万");
  // Full: an eleventh is refused, a marked one comes out.
  UserInstance::UserData()->gold = 100000;
  Cell(v, 12).OnClickFurCardsItem();
  Frames();
  EXPECT_TRUE(SeenAnywhere("可放置的角色卡数量已满"));
  v.OnClickQuickPutCardsMiddleButton();
  Frames();
  EXPECT_TRUE(SeenAnywhere("角色卡已满，无法放入!!!"));
  // Cell 5 is already chosen, so the same press now takes it out.
  Cell(v, 5).OnClickFurCardsItem();
  EXPECT_EQ(v.selIdList.size(), 9u);
}

TEST_F(LingxiWindow, ExchangeSendsTheCardsInOrderAndTheReplyTakesThemOut) {
  auto& v = Open({{3010, 6}, {3020, 10}});
  v.OnClickExchange();
  Frames();
  EXPECT_TRUE(SeenAnywhere("请放入角色卡！"));
  // Cells 0 to 5 hold 3010 and 6 to 15 hold 3020. The cards go in while gold is plentiful, since
  // putting one in tests the gold as well; only then is it lowered to 2999, one below the 3 * 1000
  // needed.
  for (int i : {12, 3, 7}) Cell(v, i).OnClickFurCardsItem();
  UserInstance::UserData()->gold = 2999;
  v.OnClickExchange();
  Frames();
  EXPECT_TRUE(SeenAnywhere("金币不足，是否前往购买金币？"));
  EXPECT_TRUE(sender->calls.empty());
  UserInstance::UserData()->gold = 3000;
  v.OnClickExchange();
  ASSERT_EQ(Sent(), (std::vector<std::string>{"G:RoleStrengthenHandle.ExchangeRolePower"}));
  // The card ids follow the order of the presses: cell 12, then 3, then 7.
  EXPECT_EQ(Args(0), "[0,[3020,3010,3020]]");
  v.CallBackExchange(50);
  Frames();
  // The three chosen cells leave the list of 16. One 3010 is gone, so the remaining five fill 0 to
  // 4 and the first 3020 moves to 5.
  EXPECT_EQ(v.curRoleCards.size(), 13u);
  EXPECT_TRUE(v.selIdList.empty());
  EXPECT_EQ(TextAt(*window, "costLabel"), "0");
  EXPECT_EQ(v.curRoleCards[3]->goodsId, 3010);
  EXPECT_EQ(v.curRoleCards[5]->goodsId, 3020);
}

TEST_F(LingxiWindow, TheRulesPanelIsFilledOnceByPower) {
  auto& v = Open({{3010, 1}, {3020, 1}, {3030, 1}});
  v.OnClickRule();
  Node* grid = window->FindDeep("ruleGrid");
  ASSERT_EQ(grid->childCount(), 3u);
  // The strongest card comes last: 3010 gives 30 and the other two give 10.
  EXPECT_EQ(TextAt(*grid->children()[2], "nameLabel"), "卡3010");
  EXPECT_EQ(TextAt(*grid->children()[2], "numLabel"), "X30");
  v.ColseRulePanel();
  v.OnClickRule();
  // Opening the panel a second time must reuse the three rows instead of adding three more.
  EXPECT_EQ(grid->childCount(), 3u);
}

TEST_F(AdvanceScreen, ResetTabPreviewsFiveGroupsAndEmptiesThemAfterAReset) {
  // The reset takes its price from the price field; extra stays empty.
  PutTable<FuncMall>({Cost("SAMSARA", "", 500)});
  Ref<Node> tab = Tab("Prefab_Reborn");
  auto* reset = tab->GetComponent<Reborn>();
  ASSERT_TRUE(reset);
  reset->Init(Config(1), true, true);
  EXPECT_EQ(TextAt(*tab, "rebronCost"), "500");
  ASSERT_EQ(Sent(), (std::vector<std::string>{"G:PlayerRoleHandle.previewSamsara"}));
  // Only three of the groups are filled, so a grid that stays empty is tested beside the filled
  // ones.
  auto rr = MakePtr<ResetReturn>();
  rr->expReturn = {MakeAward(0, 15, 9)};
  rr->equipReturn = {MakeAward(0, 117, 4), MakeAward(0, 118, 2)};
  rr->skillReturn = {MakeAward(3, 0, 5000)};
  reset->GetRebornRetrun(rr);
  EXPECT_EQ(tab->FindDeep("levelGrid")->childCount(), 1u);
  EXPECT_EQ(tab->FindDeep("equipGrid")->childCount(), 2u);
  EXPECT_EQ(tab->FindDeep("rebirthGrid")->childCount(), 0u);
  EXPECT_EQ(tab->FindDeep("skillGrid")->childCount(), 1u);
  // Holding the help button shows the panel.
  reset->ShowHelpPanel(true);
  EXPECT_TRUE(Shown(*tab, "helpPanel"));
  reset->ShowHelpPanel(false);
  EXPECT_FALSE(Shown(*tab, "helpPanel"));
  reset->OnClickReborn();
  ASSERT_EQ(sender->calls.size(), 2u);
  // The second call is the reset itself; the first was the preview sent by Init.
  EXPECT_EQ(Args(1), "[1]");
  // The reply still carries the same awards, yet every grid must end up empty, because after a
  // reset there is nothing left to return.
  reset->ReBorn(rr);
  for (const char* grid : Reborn::kGrids) EXPECT_EQ(tab->FindDeep(grid)->childCount(), 0u) << grid;
  // Without the price row the price is unknown.
  PutTable<FuncMall>({});
  reset->Init(Config(1), true, true);
  EXPECT_EQ(TextAt(*tab, "rebronCost"), Reborn::kUnknownPrice);
}

// The reincarnation preview wakes its button from role level 60; with fewer than 150 fragments it refuses, with
// enough it asks once more, and neither sends anything beyond the preview.
TEST_F(AdvanceScreen, ReincarnationWakesFromLevel60AndAsksOnlyWithEnoughFragments) {
  Screens::Register<ReincarnationController, ReincarnationView>("ReincarnationController", "ReincarnationView");
  // Opens the window by way of the UI manager, as in play, and lets the frames run so that the
  // view exists when the controller is returned.
  auto open = [this](int32_t level) {
    auto c = MakePtr<ReincarnationController>();
    c->roleId = 4;
    c->level = level;
    UIManager::NextMoudleForNewWin(c);
    Frames();
    return c;
  };
  auto button = [](ReincarnationController& c) {
    Node* n = c.GetView()->node().FindDeep("reincarnationBtn");
    return n ? n->GetComponent<::Button>() : nullptr;
  };
  const auto low = open(59);
  ASSERT_TRUE(low->GetView());
  ASSERT_NE(button(*low), nullptr);
  EXPECT_FALSE(button(*low)->interactable());
  const auto high = open(60);
  ASSERT_TRUE(high->GetView());
  EXPECT_TRUE(button(*high)->interactable());
  // The preview is asked for on opening at either level; the level only decides whether the button
  // can be pressed.
  ASSERT_EQ(Sent(), (std::vector<std::string>{"G:PlayerRoleHandle.rebirthView", "G:PlayerRoleHandle.rebirthView"}));
  EXPECT_EQ(Args(1), "[4]");
  auto* view = dynamic_cast<ReincarnationView*>(high->GetView());
  ASSERT_NE(view, nullptr);
  auto row = [](int32_t attack) {
    return Row<RoleBase>([&](RoleBase& b) {
      b.attack = attack;
      b.maxhp = 20200;
    });
  };
  // The first row fills the current side and the third the kept side, so 230 from the middle row
  // must not turn up in either. A maxhp of 20200 is shortened to 2.02万.
  view->OnPreview(149, {row(2415), row(230), row(2615)});
  EXPECT_EQ(TextAt(view->node(), "costNum"), "149");
  EXPECT_EQ(TextAt(view->node(), "nowArr/v0"), "2415");
  EXPECT_EQ(TextAt(view->node(), "keptArr/v0"), "2615");
  EXPECT_EQ(TextAt(view->node(), "keptArr/v3"), "2.02万");
  view->OnClickReincarnation();
  Frames();
  EXPECT_TRUE(SeenAnywhere("转生道具不足！"));
  EXPECT_FALSE(SeenAnywhere("是否转生？"));
  // 150 is the first count that passes, one more than before.
  view->OnPreview(150, {row(2415), row(230), row(2615)});
  view->OnClickReincarnation();
  Frames();
  EXPECT_TRUE(SeenAnywhere("是否转生？"));
  // Still just the two previews from opening the windows.
  EXPECT_EQ(sender->calls.size(), 2u);
}

// A short press on a cell of the earlier equipment design opens the intensify preview on that piece.
TEST_F(AdvanceScreen, AnOlderCellsShortPressOpensTheIntensifyPreviewOnItsPiece) {
  Screens::Register<EuipmentIntensifyController, EuipmentIntensify>("EuipmentIntensifyController", "EuipmentIntensify");
  Ref<Node> cell = Node::Create("cell", &root->node());
  cell->AddComponent<::Button>();
  auto& item = cell->AddComponent<EquipmentItem>();
  item.Init(Row<RoleEquip>([](RoleEquip& e) {
              e.roleId = 4;
              e.type = 5;
              e.level = 12;
            }),
            nullptr);
  item.OnPress(true);
  // Held for only a few frames before the release, so it counts as a short press.
  Frames(6);
  item.OnPress(false);
  Frames();
  // The cast gives null when another screen is on top, which the next line reports.
  auto* opened = dynamic_cast<EuipmentIntensifyController*>(UIManager::getCurrUIController().get());
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->roleId, 4);
  EXPECT_EQ(opened->typeId, 5);
  EXPECT_EQ(opened->level, 12);
}

// The free first strengthen of a newly shown hero shows no row of the hero shown before, and a late reply for that
// hero changes nothing here.
TEST_F(AdvanceScreen, AFreeStrengthenOfANewHeroShowsNoRowOfTheFormerOne) {
  Ref<Node> tab = Tab("Prefab_Intensify");
  auto& strong = tab->AddComponent<IntensifyView>();
  auto first = Hero(1, 120, 3);
  first->strengthen = 3;
  auto second = Hero(2, 100, 0);
  auto row = [](int32_t level) {
    return Row<RoleStrengthenConf>([&](RoleStrengthenConf& r) {
      r.level = level;
      r.attack = 20 * level;
    });
  };
  strong.Init(Config(1), true, true);
  // Leaves the first hero's rows in the view, so there is something that could wrongly be shown
  // for the second.
  strong.initRoleAttributeInfo({row(3), row(4)});
  strong.Init(Config(2), true, true);
  ASSERT_EQ(sender->calls.back().function, "G:RoleStrengthenHandle.FreeStrengthenRole");
  EXPECT_EQ(Args(sender->calls.size() - 1), "[2]");
  auto granted = MakePtr<PlayerRole>(*second);
  granted->strengthen = 1;
  // The free level is granted to the hero on screen, so the view goes on to query that hero's
  // rows.
  strong.CallBackLevlUp(granted);
  ASSERT_EQ(sender->calls.back().function, "G:RoleStrengthenHandle.QueryStrengthenBaseInfo");
  const size_t sent = sender->calls.size();
  auto late = MakePtr<PlayerRole>(*first);
  late->strengthen = 9;
  // This reply names role 1 while role 2 is shown. It must cause no further query and must not
  // replace the role the view is working on.
  strong.CallBackLevlUp(late);
  EXPECT_EQ(sender->calls.size(), sent);
  // No rows for the second hero have arrived, so even after the wait the result panel has to stay
  // closed instead of using those of the first.
  Wait(2);
  EXPECT_FALSE(tab->FindDeep("LevelUpPanel")->activeSelf());
  EXPECT_EQ(strong.tempPlayerRole->roleId, 2);
}
