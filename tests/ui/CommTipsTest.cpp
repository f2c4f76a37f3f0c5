// The tips card: the parameter an icon carries, the four layouts, a hero's ownership mark and a skill's level
// text, one card at a time.
#include "TableRows.h"
#include "UiFrameFixture.h"
#include "config/DbUtil.h"
#include "config/XmlSysConfig.h"
#include "core/UserInstance.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/PlayerRecords.h"
#include "model/SkillRecords.h"
#include "ui/CommTips.h"
#include "ui/RemoteTexture.h"

namespace {

// Fills the config tables and the player's own data with just enough rows for each kind of card.
// Roles 1 and 2 are owned and only 1 is in the default line-up, while role 3 is known but not
// owned; the three status marks rest on this.
struct TipsCard : UiFrameTest {
  void SetUp() override {
    UiFrameTest::SetUp();
    // The tables and settings are shared between tests, so they are emptied before the rows go in
    // and again in the teardown.
    DbUtil::ClearStore();
    XmlSysConfig::Reset();
    PutTable<RoleConfig>({Row<RoleConfig>([](RoleConfig& r) {
                            r.id = 1, r.name = "晨露", r.description = "晨铃公主。", r.attribute = "风";
                          }),
                          Row<RoleConfig>([](RoleConfig& r) { r.id = 2, r.name = "蓝铃"; }),
                          Row<RoleConfig>([](RoleConfig& r) { r.id = 3, r.name = "金穗"; })});
    PutTable<NpcRoleConfig>({Row<NpcRoleConfig>(
        [](NpcRoleConfig& r) { r.modelId = 1000, r.name = "林中怪", r.description = "森林深处的怪物。"; })});
    PutTable<ItemBase>({Row<ItemBase>([](ItemBase& r) { r.id = 101, r.name = "苹果", r.info = "恢复体力。"; })});
    PutTable<PetConfig>({Row<PetConfig>([](PetConfig& r) {
      r.id = 5, r.name = "小狐", r.description = "会跳舞的狐狸。", r.isBoss = 1, r.element = 3;
    })});
    // The values for skill 7 at level 1, filling {0} and {1} of its effect text. No other level or
    // skill has a row, which the skill test relies on.
    PutTable<SingleSkillLevel>(
        {Row<SingleSkillLevel>([](SingleSkillLevel& r) { r.k = SingleSkillLevel::GetKey(7, 1), r.v = "120,3"; })});
    auto extra = MakePtr<PlayerExtra>();
    extra->fighters = {Row<PlayerRole>([](PlayerRole& r) { r.roleId = 1; }),
                       Row<PlayerRole>([](PlayerRole& r) { r.roleId = 2; })};
    extra->playerDefaultRole = Row<PlayerDefaultRole>([](PlayerDefaultRole& r) { r.rIds = {1}; });
    UserInstance::instance().playerExtra = extra;
  }
  void TearDown() override {
    UserInstance::Reset();
    XmlSysConfig::Reset();
    DbUtil::ClearStore();
    UiFrameTest::TearDown();
  }
  // Null while no card is shown. The helpers below go through it unchecked, so a card has to be
  // open before they are called.
  CommTipsView* Card() const { return CommTipsController::Get().goView.get(); }
  std::string Text(const char* name) const { return Card()->node().FindDeep(name)->GetComponent<Label>()->text(); }
  bool Active(const char* name) const { return Card()->node().FindDeep(name)->activeSelf(); }
  std::string SpriteOf(const char* name) const {
    return Card()->node().FindDeep(name)->GetComponent<Sprite>()->spriteName();
  }
  // The wait gives the card time to appear and settle before anything is read from it.
  void Open(const std::string& p) {
    CommTipsController::Get().ShowTips(p);
    Wait(0.5);
    ASSERT_TRUE(Card()) << p;
  }
};

TEST_F(TipsCard, HeroesShowWhetherTheyAreOwnedAndInTheLineUp) {
  // A parameter is an id and a kind, separated by a comma: kind 0 is a hero, 1 an item and 2 a
  // pet. Id 1000 is found among the non-player roles and gets no status mark.
  struct Case {
    const char* param;
    const char* name;
    const char* status;  // "" none shown
  } cases[] = {
      {"1,0", "晨露", "playing"}, {"2,0", "蓝铃", "ready"}, {"3,0", "金穗", "notget"}, {"1000,0", "林中怪", ""}};
  for (const Case& c : cases) {
    Open(c.param);
    EXPECT_TRUE(Active("obj_Role")) << c.param;
    EXPECT_FALSE(Active("obj_Prop")) << c.param;
    EXPECT_EQ(Text("label_Rname"), c.name) << c.param;
    EXPECT_EQ(Active("roleStatus"), *c.status != 0) << c.param;
    if (*c.status) EXPECT_EQ(SpriteOf("roleStatus"), c.status) << c.param;
  }
  // Reads the card left open by the last case, 1000.
  EXPECT_EQ(Text("label_Rattribute"), "");  // a non-player hero has no attribute text
}

// A hero's card shows the hero's head, framed by its quality: a role id is no item id.
TEST_F(TipsCard, HeroesShowTheirOwnHead) {
  std::vector<std::string> asked;
  // Stands in for the texture loader: it notes the path and delivers no picture, so the sprite
  // keeps the name it had before any download.
  TextureLoaders::cachedSwitch = [&asked](const std::string& path, TextureLoaders::Done) {
    asked.push_back(path);
    return Ptr<Texture>();
  };
  for (const char* param : {"1,0", "9,0", "1000,0"}) {
    Open(param);
    Node* pic = Card()->node().FindDeep("roleItemIcon")->FindDeep("headSprite");
    ASSERT_TRUE(pic) << param;
    EXPECT_TRUE(pic->activeSelf()) << param;
    const std::string id = std::string(param).substr(0, std::string(param).find(','));
    // A head missing from the atlases falls back to "que". Id 9 has no role row at all, yet its
    // head is still asked for by id.
    EXPECT_EQ(pic->GetComponent<Sprite>()->spriteName(), UiAtlases::Has(id) ? id : "que") << param;
    // Compares the whole list, so a second request or an item icon's path would fail too. It is
    // cleared after each card for that reason.
    EXPECT_EQ(asked, std::vector<std::string>{"bundle/Icos/BigHeadIco/" + id}) << param;
    asked.clear();
  }
  // The hook refers to the local list above and must be gone before that list is.
  TextureLoaders::cachedSwitch = nullptr;
}

TEST_F(TipsCard, ItemsAndPetsTakeTheirLayoutAndTheItemCardItsOffset) {
  Open("101,1,195");
  EXPECT_TRUE(Active("obj_Prop"));
  EXPECT_FALSE(Active("obj_Role"));
  EXPECT_EQ(Text("label_Pname"), "苹果");
  // The optional third number is the horizontal offset of the item card. Without it the next card
  // stands at 0 and does not keep the 195.
  EXPECT_FLOAT_EQ(Card()->node().FindDeep("obj_Prop")->localPosition().x, 195);
  Open("101,1");
  EXPECT_FLOAT_EQ(Card()->node().FindDeep("obj_Prop")->localPosition().x, 0);

  Open("5,2");
  EXPECT_TRUE(Active("obj_Pet"));
  EXPECT_EQ(Text("label_Petname"), "小狐");
  EXPECT_TRUE(Active("spIsBoss"));
  EXPECT_EQ(SpriteOf("petElementIcon"), "element_3");
  EXPECT_EQ(SpriteOf("petFrame"), "sheadframe_01");
}

TEST_F(TipsCard, BadParametersShowNothingAndANewCardReplacesTheOldAtOnce) {
  // Nothing at all, a missing kind, an id that is no number and a kind that is no number.
  for (const char* p : {"", "101", "abc,1", "101,x"}) {
    CommTipsController::Get().ShowTips(p);
    Wait(0.3);
    EXPECT_FALSE(Card()) << p;
  }
  Open("101,1");
  // This reference does not keep the node alive: it turns false once the node is destroyed. It is
  // checked before any frame runs, so the old card has to go within the call itself.
  Ref<Node> first(&Card()->node());
  CommTipsController::Get().ShowTips("5,2");
  EXPECT_FALSE(first);  // gone at once, without its closing effect
  Wait(0.5);
  int cards = 0;
  // Counts the cards among the children, as the new one must stand alone and not on top of a
  // leftover.
  for (auto& ch : UIManager::getGameObject()->children()) cards += ch->GetComponent<CommTipsView>() != nullptr;
  EXPECT_EQ(cards, 1);

  TapText("小狐");  // the card itself keeps the touch
  Wait(0.5);
  EXPECT_TRUE(Card());
  root->Prepare();
  root->Tap({30, 30});  // the backdrop around the card closes it
  Frames(1);
  // Long enough for the closing effect to end, since the card is only gone after it.
  Wait(1.5);
  EXPECT_FALSE(Card());
}

// Level 0 has no row of its own, so the text takes the values of level 1, "120,3", while the title
// still says LV 0.
TEST_F(TipsCard, SkillsAtLevelZeroAreDescribedByTheirFirstLevel) {
  SkillConst skill;
  skill.id = 7, skill.name = "星光", skill.info = "召唤星光。", skill.effect = "造成{0}点伤害，持续{1}回合";
  CommTipsController::Get().ShowSkillTips(skill, 0);
  Wait(0.5);
  ASSERT_TRUE(Card());
  EXPECT_TRUE(Active("obj_Skill"));
  EXPECT_FALSE(Active("obj_Role"));
  EXPECT_EQ(Text("label_SkillName"), "星光   LV 0");
  EXPECT_EQ(Text("label_SkillDesc"), "召唤星光。\n造成120点伤害，持续3回合");

  skill.id = 8;  // no level row: the description is left as it was
  CommTipsController::Get().ShowSkillTips(skill, 2);
  Wait(0.5);
  EXPECT_EQ(Text("label_SkillName"), "星光   LV 2");
  EXPECT_EQ(Text("label_SkillDesc"), "");
}

TEST_F(TipsCard, APressedIconOpensTheCardOnThePress) {
  std::string error;
  Ref<Node> icon = Templates::InstantiateText("<button name=\"icon\" sprite=\"cell_q2\" size=\"90 90\"/>", "icon.xml",
                                              UIManager::getGameObject().get(), &error);
  ASSERT_TRUE(icon) << error;
  icon->GetComponent<Button>()->parameter = std::string("101,1");
  // The flag tells a press from a release: false opens nothing, true opens the card named by the
  // button's parameter.
  CommTipsController::Get().Show(*icon, false);
  Wait(0.3);
  EXPECT_FALSE(Card());
  CommTipsController::Get().Show(*icon, true);
  Wait(0.3);
  EXPECT_TRUE(Card());
}

}  // namespace

namespace {

TEST_F(TipsCard, ATapOnTheBackdropWhileTheCardGrowsInClosesIt) {
  CommTipsController::Get().ShowTips("101,1");
  // Steps frame by frame until the card exists, at most 60 frames. A fixed wait as in the other
  // tests could let the opening finish first.
  for (int i = 0; i < 60 && !Card(); ++i) Frames(1);
  ASSERT_TRUE(Card());
  Wait(0.05);
  ASSERT_TRUE(Card());
  // Proves that the tap below falls into the opening effect; at full scale the test would only
  // repeat the ordinary close.
  EXPECT_LT(Card()->node().localScale().x, 1.0f);  // still growing in
  root->Prepare();
  root->Tap({30, 30});
  Frames(1);
  Wait(1.5);
  EXPECT_FALSE(Card());
}

}  // namespace
