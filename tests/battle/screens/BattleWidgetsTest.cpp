// The small widgets of the battle screens on real or small templates: the head item's buff icons and blood bar,
// the experience bar's passes, the team panel, the statistics columns and the hatred panel's ranking.
#include "../../TableRows.h"
#include "../../ui/UiFrameFixture.h"
#include "battle/actors/Charactor.h"
#include "battle/engine/BattleInstance.h"
#include "battle/screens/BattleEndData.h"
#include "battle/screens/BattleHeadItems.h"
#include "battle/screens/BossAppear.h"
#include "battle/screens/RegisterBattleScreens.h"
#include "config/DbUtil.h"
#include "config/XmlSysConfig.h"
#include "core/UserData.h"
#include "core/UserInstance.h"
#include "engine/render/3d/ParticleSystem.h"
#include "engine/render/gl/Texture.h"
#include "items/RegisterItems.h"
#include "model/BattleRecords.h"
#include "model/HeroRecords.h"
#include "model/PvpRecords.h"
#include "ui/RemoteTexture.h"

namespace {

// The rows start empty, so a row's child count is the number of buff icons put into it, and the
// bar starts full, so a lower value can only come from the fighter's hp.
const char* kHeadItemXml =
    "<frame name=\"h\" view=\"BattleHeadItem\" size=\"150 46\">"
    "<sprite name=\"headIco\" sprite=\"head_ring\" size=\"36 36\"/>"
    "<progress name=\"bloodBar\" size=\"90 10\" value=\"1\"/>"
    "<row name=\"buffUp\" spacing=\"2\"/><row name=\"buffDown\" spacing=\"2\"/><row name=\"buffRight\" spacing=\"2\"/>"
    "<sprite name=\"buffIco\" sprite=\"arrow_up_01\" size=\"18 18\" active=\"false\"/></frame>";

// The bar starts at 0, so the first ratio the test reads must have been set by the view.
const char* kExpBarXml =
    "<frame name=\"e\" view=\"HeadExpBar\" size=\"100 20\"><sprite name=\"head\" sprite=\"head_ring\" size=\"20 20\"/>"
    "<progress name=\"expBar\" size=\"80 10\" value=\"0\"/><label name=\"label_exp\" size=\"80 20\"/></frame>";

// Each head starts on head_ring, which lets the test tell a slot that was cleared from one that
// was never touched.
const char* kTeamInfoXml =
    "<frame name=\"team_info_panel\" view=\"TeamInfo\" size=\"300 200\">"
    "<label name=\"label_name\" size=\"100 20\"/><label name=\"label_society\" size=\"100 20\"/>"
    "<label name=\"label_strength\" size=\"100 20\"/>"
    "<sprite name=\"sprite_head_1\" sprite=\"head_ring\" size=\"20 20\"/>"
    "<sprite name=\"sprite_head_2\" sprite=\"head_ring\" size=\"20 20\"/>"
    "<sprite name=\"sprite_head_3\" sprite=\"head_ring\" size=\"20 20\"/>"
    "<sprite name=\"sprite_open_icon1\" sprite=\"star_on\" size=\"20 20\"/></frame>";

// Three rank markers a side.
const char* kHtredXml =
    "<frame name=\"p\" size=\"600 400\"><component type=\"HtredPanel\"/>"
    "<button name=\"mask\" sprite=\"well\" size=\"600 400\"/>"
    "<frame name=\"leftList\" pos=\"-100 0\"><frame name=\"l1\" pos=\"0 100\"/><frame name=\"l2\" pos=\"0 0\"/>"
    "<frame name=\"l3\" pos=\"0 -100\"/></frame>"
    "<frame name=\"rightList\" pos=\"100 0\"><frame name=\"r1\" pos=\"0 100\"/><frame name=\"r2\" pos=\"0 0\"/>"
    "<frame name=\"r3\" pos=\"0 -100\"/></frame><frame name=\"headItems\"/>"
    "<frame name=\"htredItem\" view=\"HtredItem\" size=\"300 50\" active=\"false\">"
    "<progress name=\"htredBar\" size=\"200 20\" value=\"0\"/><label name=\"label_htredValue\" size=\"100 20\"/>"
    "<sprite name=\"die\" sprite=\"btn_close\" size=\"20 20\" active=\"false\"/>"
    "<sprite name=\"barColor\" sprite=\"bar_bg\" size=\"200 20\"/></frame></frame>";

// Builds a combatant for the hatred panel, which ranks by enmity. The role id doubles as the model
// id, and a fighter with alive set to false still takes part in the ranking.
Ptr<Attacker> Fighter(int32_t roleId, bool left, int64_t enmity, bool alive = true) {
  auto a = MakePtr<Attacker>();
  a->roleId = roleId;
  a->isLeft = left;
  a->isAlive = alive;
  a->enmity = enmity;
  a->roleInfo = MakePtr<TinyRole>();
  a->roleInfo->modelId = roleId;
  return a;
}

// Builds one statistics row: the side decides its column and the kind decides the tab it shows on,
// so one combatant may have a row for each kind.
BattleEndData Entry(int32_t roleId, bool left, int64_t value, int32_t kind) {
  BattleEndData e;
  e.role.roleId = roleId;
  e.role.isLeft = left;
  e.value = value;
  e.type = kind;
  return e;
}

// Keeps the templates in memory under UIPrefab/Test/, where Panel finds them by their short name.
// SetUp empties the config store before each test, so rows a test adds do not reach the next one
// here.
struct BattleWidgetsTest : UiFrameTest {
  void SetUp() override {
    UiFrameTest::SetUp();
    DbUtil::ClearStore();
    XmlSysConfig::Reset();
    RegisterItems();
    RegisterBattleScreens();
    memory["UIPrefab/Test/HeadItem"] = kHeadItemXml;
    memory["UIPrefab/Test/ExpBar"] = kExpBarXml;
    memory["UIPrefab/Test/TeamInfo"] = kTeamInfoXml;
    memory["UIPrefab/Test/Htred"] = kHtredXml;
    memory["UIPrefab/Test/HelpWindow"] =
        "<frame name=\"help\" view=\"BattleHelpWindow\" size=\"300 200\">"
        "<picture name=\"key1\" size=\"100 100\"/><picture name=\"info\" size=\"100 100\"/></frame>";
  }
  // The texture loader, the statistics rows and the battle field are static and outlive a test.
  // The loader matters most: the help window test installs a lambda that refers to a local vector,
  // which is gone by the time this runs.
  void TearDown() override {
    TextureLoaders::noCache = nullptr;
    BattleEnd::BATTLE_END_DATA.clear();
    BattleInstance::SetField(nullptr);
    UserInstance::Reset();
    UiFrameTest::TearDown();
  }

  // Shows a template registered in SetUp and returns its T, taken from the root or else from any
  // descendant, inactive ones included. The two frames let the component start before the test
  // uses it. A test that must set fields before that start has to call ShowPanel itself.
  template <class T>
  T& Panel(const std::string& name) {
    Ref<Node> n = UIManager::ShowPanel("Test/" + name);
    EXPECT_TRUE(n) << name;
    T* c = n->GetComponent<T>();
    if (!c) c = n->GetComponentInChildren<T>(true);
    EXPECT_TRUE(c) << name;
    Frames(2);
    return *c;
  }

  // An empty reference becomes a dash, so a hole in the list shows up in the comparison instead of
  // shortening it.
  static std::vector<std::string> Names(const std::vector<Ref<Node>>& list) {
    std::vector<std::string> out;
    for (auto& n : list) out.push_back(n ? n->name : "-");
    return out;
  }
};

}  // namespace

TEST_F(BattleWidgetsTest, HeadItemKeepsFourBuffsAndFollowsItsFightersHp) {
  auto& item = Panel<BattleHeadItemView>("HeadItem");
  Ref<Node> fighter = Node::Create("fighter");
  auto& c = fighter->AddComponent<Charactor>();
  // The hp values are set before Init, so the head item is bound to a fighter at full health.
  c.hpMax = 1000;
  c.hp = 1000;
  item.Init(&c);
  // The fighter holds its head item through the BattleHeadItem base, so the view is cast to that
  // type before the two pointers are compared.
  EXPECT_EQ(c.headState(), static_cast<BattleHeadItem*>(&item));
  // Five buffs for four places: adding 5 pushes out 1, and the order of arrival is kept.
  for (int32_t buff = 1; buff <= 5; ++buff) item.AddBuff(buff);
  EXPECT_EQ(Names(item.buffList), (std::vector<std::string>{"2", "3", "4", "5"}));  // the oldest went first
  EXPECT_EQ(item.buffUp->node().childCount(), 4);  // an enemy's icons sit above its bar
  item.RemoveBuff(9);                              // no such icon: nothing changes
  item.RemoveBuff(3);
  EXPECT_EQ(Names(item.buffList), (std::vector<std::string>{"2", "4", "5"}));
  // 250 of the fighter's 1000 hp gives a bar value of 0.25.
  item.SetHp(250);
  EXPECT_FLOAT_EQ(item.bloodBar->value(), 0.25f);
  // The three icons left after the removal move to the row on the right; they are not dropped or
  // added twice.
  item.ChangeBuffPos();
  EXPECT_EQ(item.buffRight->node().childCount(), 3);
}

// The theme names award pictures by number too (gold is "3"): a hero of that number still shows its own head, while
// a model that is no hero's finds its sprite by its number.
TEST_F(BattleWidgetsTest, AHerosHeadNeverTakesTheAwardPictureOfItsNumber) {
  // Both numbers must exist as sprites, or the checks below would pass without proving anything:
  // "3" has to be there to be wrongly picked.
  ASSERT_TRUE(UiAtlases::Has("3"));
  ASSERT_TRUE(UiAtlases::Has("7044"));
  // This row is what makes 3 a hero. Model 7044 gets no such row, so its head is looked up by
  // number.
  PutTable<RoleConfig>({Row<RoleConfig>([](RoleConfig& r) { r.id = 3, r.name = "金穗"; })});
  auto& item = Panel<BattleHeadItemView>("HeadItem");
  auto hero = MakePtr<BattleTempTinyRole>();
  hero->roleId = 3;
  item.SetRole(hero);
  // The sprite still holds the template's ring, so the award picture "3" was not put on it.
  EXPECT_EQ(item.headIco->spriteName(), "head_ring");
  auto other = MakePtr<BattleTempTinyRole>();
  other->roleId = 7044;
  item.SetRole(other);
  EXPECT_EQ(item.headIco->spriteName(), "7044");
}

TEST_F(BattleWidgetsTest, ExperienceBarFillsEachLevelThenStopsAtTheNewRatio) {
  // Three passes are needed: level 3 from 50/100 up to full, the whole of level 4, then level 5 up
  // to 30/200, which is 0.15.
  auto lae = MakePtr<LevelAndExp>();
  lae->roleId = 3;
  lae->oldLevel = 3;
  lae->oldExp = 50;
  lae->oldFullExp = 100;
  lae->newLevel = 5;
  lae->newExp = 30;
  lae->newFullExp = 200;
  // Shown directly and not through Panel, because Panel runs two frames and the bar would start
  // before its data is set.
  Ref<Node> host = UIManager::ShowPanel("Test/ExpBar");
  auto* bar = host->GetComponent<HeadExpBar>();
  ASSERT_TRUE(bar);
  bar->lae = lae;  // set before the bar's start, as its owner does
  Frames(1);
  EXPECT_FLOAT_EQ(bar->expBar->value(), 0.5f);
  // One entry for each of the levels 3, 4 and 5; a pass that ends takes its entry out, so an empty
  // list means the bar is done.
  EXPECT_EQ(bar->list.size(), 3u);
  Wait(0.9);
  EXPECT_FLOAT_EQ(bar->expBar->value(), 0.5f);  // it waits a second before moving
  // About 2.4 seconds have gone by now, one of them the initial wait, so all three passes must fit
  // in the remaining 1.4.
  Wait(1.5);
  EXPECT_TRUE(bar->list.empty());
  EXPECT_NEAR(bar->expBar->value(), 0.15f, 1e-4);
}

TEST_F(BattleWidgetsTest, TeamPanelShowsHeadsNameAndFighting) {
  auto& team = Panel<TeamInfo>("TeamInfo");
  TopTeam t;
  t.teamName = "晨星";
  t.fighting = 9000;
  // The 0 in the middle is an empty place: its head loses its sprite while the heads on both sides
  // get theirs, so the positions do not close up.
  team.intiTeamDetailInfo({1, 0, 3}, t);
  EXPECT_EQ(team.headList.at(0)->spriteName(), "1");
  EXPECT_EQ(team.headList.at(1)->spriteName(), "");
  EXPECT_EQ(team.label_strength->text(), "战力: 9000");
  EXPECT_EQ(team.label_name->text(), "晨星");
  // Closing only deactivates the panel, so its node can still be read afterwards.
  team.OnCloseTeamInfoPanel();
  EXPECT_FALSE(team.team_info_panel().activeSelf());
}

TEST_F(BattleWidgetsTest, HelpWindowLoadsItsTwoPicturesEachTimeItOpens) {
  std::vector<std::string> asked;
  // Records each path and hands back a texture at once, so no file is read and the Done callback
  // is not called.
  TextureLoaders::noCache = [&](const std::string& path, TextureLoaders::Done) {
    asked.push_back(path);
    return Texture::White();
  };
  auto& help = Panel<BattleHelpWindow>("HelpWindow");
  const std::vector<std::string> both{"bundle/BigBackground/property_PVP_panel", "bundle/BigBackground/properties4"};
  EXPECT_EQ(asked, both);
  help.node().SetActive(false);
  // Turning the node off and on opens the window again without making it anew; two more requests
  // bring the total to four.
  help.node().SetActive(true);
  EXPECT_EQ(asked.size(), 4u);
}

TEST_F(BattleWidgetsTest, StatisticsColumnsRankBySquareRootAndRebuildPerTab) {
  using namespace BattleEnd;
  // The left damage rows are out of order and include a zero, so both the ranking and an empty bar
  // are covered. The treatment row belongs to role 1 again and must stay out of the damage tab.
  // The data is set before the screen opens, since the columns are built from it.
  BATTLE_END_DATA = {Entry(1, true, 100, BATTLE_DATA_TYPE_DAMAGE), Entry(2, true, 400, BATTLE_DATA_TYPE_DAMAGE),
                     Entry(3, true, 0, BATTLE_DATA_TYPE_DAMAGE), Entry(7, false, 90, BATTLE_DATA_TYPE_DAMAGE),
                     Entry(1, true, 5, BATTLE_DATA_TYPE_TREATMENT)};
  auto c = MakePtr<BattleEndDataControl>();
  UIManager::NextMoudle(Ptr<BaseController>(c));
  Frames(6);
  ASSERT_TRUE(c->view);
  BattleEndDataView& v = *c->view;
  // Reads the bars in child order, which is the ranking order, and skips inactive cells so that
  // only rows on show are counted.
  auto bars = [](LayoutGroup& grid) {
    std::vector<float> out;
    for (auto& child : grid.node().children())
      if (auto* h = child->GetComponent<HtredItem>(); h && child->activeSelf()) out.push_back(h->htredBar->value());
    return out;
  };
  // Bars scale by the square root of the share of the side's own largest value: 400 gives 1, 100
  // gives sqrt(100/400) = 0.5 and 0 gives 0. On the right 90 is the largest, so it fills its bar
  // although it is less than 400.
  EXPECT_EQ(bars(*v.leftgrid), (std::vector<float>{1, 0.5f, 0}));
  EXPECT_EQ(bars(*v.reghtgrid), (std::vector<float>{1}));
  // Each bar carries the head of its own combatant, in the bars' order.
  auto heads = [](LayoutGroup& grid) {
    std::vector<int32_t> out;
    for (auto& child : grid.node().children())
      if (auto* h = child->GetComponentInChildren<BattleHeadItemView>(true); h && child->activeSelf())
        out.push_back(h->Role() ? h->Role()->roleId : 0);
    return out;
  };
  EXPECT_EQ(heads(*v.leftgrid), (std::vector<int32_t>{2, 1, 3}));
  EXPECT_EQ(heads(*v.reghtgrid), (std::vector<int32_t>{7}));
  Node& rightCell = *v.reghtgrid->node().children().back();
  EXPECT_LT(rightCell.localScale().x, 0);  // mirrored, its number turned back
  v.onTreatClicked();
  // The damage cells are gone and role 1's treatment of 5 is the largest on its side, so its bar
  // is full.
  EXPECT_EQ(bars(*v.leftgrid), (std::vector<float>{1}));
  EXPECT_TRUE(bars(*v.reghtgrid).empty());
  EXPECT_FLOAT_EQ(EndDataRules::BarValue(5, 0), 0);  // a side whose largest value is 0 shows empty bars
}

// Each side's bars stand in a well sized round the rows it holds, under its player's name; a side without rows
// shows no well, and a tab with fewer rows shrinks it.
TEST_F(BattleWidgetsTest, StatisticsWellsHoldTheirColumnsRows) {
  using namespace BattleEnd;
  // Three damage rows on the left and two on the right against a single treatment row, so a change
  // of tab shrinks one well and hides the other.
  BATTLE_END_DATA = {Entry(1, true, 100, BATTLE_DATA_TYPE_DAMAGE), Entry(2, true, 400, BATTLE_DATA_TYPE_DAMAGE),
                     Entry(3, true, 50, BATTLE_DATA_TYPE_DAMAGE),  Entry(7, false, 90, BATTLE_DATA_TYPE_DAMAGE),
                     Entry(8, false, 30, BATTLE_DATA_TYPE_DAMAGE), Entry(1, true, 5, BATTLE_DATA_TYPE_TREATMENT)};
  auto c = MakePtr<BattleEndDataControl>();
  UIManager::NextMoudle(Ptr<BaseController>(c));
  // The cells and wells need time to be laid out before their bounds can be measured.
  Frames(30);
  ASSERT_TRUE(c->view);
  BattleEndDataView& v = *c->view;
  ASSERT_TRUE(v.leftWell && v.rightWell);
  // Compares one column with its well. An ASSERT that fails in here leaves only this call, so the
  // columns after it are still checked.
  auto check = [&](LayoutGroup& grid, Sprite& well, Label& name, size_t rows) {
    std::vector<Node*> cells;
    for (auto& child : grid.node().children())
      if (child->activeSelf() && child->GetComponent<HtredItem>()) cells.push_back(child.get());
    ASSERT_EQ(cells.size(), rows);
    ASSERT_EQ(well.node().activeInHierarchy(), rows > 0);
    // A hidden well has no rows to be measured against.
    if (rows == 0) return;
    // Start beyond any real coordinate so that the first cell sets both edges. The y axis points
    // up: a cell's top is its yMax and its foot is its y.
    float top = -1e9f, bottom = 1e9f;
    for (Node* cell : cells) {
      EXPECT_TRUE(Covers(well.node(), *cell));
      top = std::max(top, Bounds(*cell).yMax()), bottom = std::min(bottom, Bounds(*cell).y);
    }
    const Rect w = Bounds(well.node());
    // The padding must be the same above the first row and below the last, so a well of a fixed
    // height would fail as soon as the number of rows changes.
    EXPECT_NEAR(w.yMax() - top, BattleEndDataView::kWellPadY, 0.5f) << "the well's top round its first row";
    EXPECT_NEAR(bottom - w.y, BattleEndDataView::kWellPadY, 0.5f) << "the well's foot round its last row";
    EXPECT_LE(w.yMax(), Bounds(name.node()).y) << "the well under the name";
  };
  check(*v.leftgrid, *v.leftWell, *v.leftName, 3);
  check(*v.reghtgrid, *v.rightWell, *v.rightName, 2);
  v.onTreatClicked();
  check(*v.leftgrid, *v.leftWell, *v.leftName, 1);
  check(*v.reghtgrid, *v.rightWell, *v.rightName, 0);
  // Going back to damage must bring the hidden right well back at its two-row size.
  v.onAttactClicked();
  check(*v.reghtgrid, *v.rightWell, *v.rightName, 2);
}

TEST_F(BattleWidgetsTest, HatredPanelPlacesTheStrongestOnTheMarkersAndKeepsTheRest) {
  auto field = MakePtr<BattleField>();
  field->left = MakePtr<BattleTeam>();
  field->right = MakePtr<BattleTeam>();
  // The weaker fighter stands first on each side, so the order checked below can only come from
  // ranking by enmity. On the right there are four fighters for three markers, one of them
  // defeated and one with no enmity.
  field->left->attackerSnap = {Fighter(1, true, 100), Fighter(2, true, 400)};
  field->right->attackerSnap = {Fighter(11, false, 10), Fighter(12, false, 40, false), Fighter(13, false, 90),
                                Fighter(14, false, 0)};
  // The field has to be in place before Init, which takes the fighters of both sides from it.
  BattleInstance::SetField(field);
  auto& panel = Panel<HtredPanel>("Htred");
  panel.Init();
  ASSERT_EQ(panel.leftHtredList.size(), 2u);
  EXPECT_EQ(panel.leftHtredList[0]->htredValue, 400);
  // The same square root scale as in the statistics: sqrt(100/400) = 0.5 of the side's strongest.
  EXPECT_FLOAT_EQ(panel.leftHtredList[1]->htredBar->value(), 0.5f);
  ASSERT_EQ(panel.rightHtredList.size(), 4u);
  std::vector<int64_t> order;
  for (auto& h : panel.rightHtredList) order.push_back(h->htredValue);
  // The defeated fighter with 40 keeps the second place that its enmity earns; being dead does not
  // move it down.
  EXPECT_EQ(order, (std::vector<int64_t>{90, 40, 10, 0}));
  EXPECT_TRUE(panel.rightHtredList[1]->die->node().activeSelf());  // the defeated one
  EXPECT_EQ(panel.rightHtredList[0]->node().position(), panel.rightList[0]->position());
  // Three markers: the fourth cell stays where it was made, with its bar untouched.
  EXPECT_NE(panel.rightHtredList[3]->node().position(), panel.rightList[2]->position());
  EXPECT_FLOAT_EQ(panel.rightHtredList[3]->htredBar->value(), 0);
  panel.Init();  // rebuilt from scratch: the previous cells are gone
  // Two cells on the left and four on the right make six; cells left over from the first Init
  // would make twelve.
  EXPECT_EQ(panel.headItems->childCount(), 6);
}

TEST_F(BattleWidgetsTest, BossOverlayNamesTheBossHoldsItsEffectsAndOpensItsFrame) {
  Ref<Node> boss = Node::Create("boss");
  // The effect hangs below the boss node, so the overlay has to search its children, and it is
  // playing, so that a pause can be seen.
  Ref<Node> fx = Node::Create("fx", boss.get());
  auto& particles = fx->AddComponent<ParticleSystem>();
  particles.Play();
  auto c = BossAppearScreens::Open("焰角魔王", boss.get());
  Frames(6);
  ASSERT_TRUE(c->view);
  BossAppearView& v = *c->view;
  EXPECT_EQ(v.name->text(), "焰角魔王");
  // Long enough for the effects to be collected and paused and the top band to start, but short
  // enough that the bottom band has not.
  Wait(0.3);
  ASSERT_EQ(v.pss.size(), 1u);
  EXPECT_TRUE(particles.isPaused());
  // The bands unroll: they draw as much of themselves as their fill says (a nine-slice ignores the fill and shows
  // a full, empty ribbon at once), the top one on its way and the bottom one not yet started.
  EXPECT_EQ(v.top->spriteKind(), SpriteKind::Filled);
  EXPECT_EQ(v.bottom->spriteKind(), SpriteKind::Filled);
  EXPECT_GT(v.top->fillAmount(), 0);
  EXPECT_LT(v.top->fillAmount(), 1);
  EXPECT_FLOAT_EQ(v.bottom->fillAmount(), 0);
  // At about 1.5 seconds both bands have fully unrolled and the light is at full alpha.
  Wait(1.2);
  EXPECT_FLOAT_EQ(v.top->fillAmount(), 1);
  EXPECT_FLOAT_EQ(v.bottom->fillAmount(), 1);
  EXPECT_FLOAT_EQ(v.light->alpha(), 1);
  // Closing must let the boss's effects run again, since they belong to the boss node and live on
  // after the overlay.
  BossAppearScreens::Close(c);
  EXPECT_FALSE(particles.isPaused());
}
