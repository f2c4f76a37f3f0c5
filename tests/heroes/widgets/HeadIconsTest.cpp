// Head icons, head blocks and player headers on their real templates.
#include "IconFixture.h"
#include "heroes/widgets/HeadIconItem.h"
#include "model/LeagueRecords.h"
#include "model/SkillRecords.h"

namespace {

class HeadIcons : public IconTest {
 protected:
  void SetUp() override {
    IconTest::SetUp();
    auto role = [](int32_t id, int32_t quality, int32_t element, int32_t roleClass) {
      return Row<RoleConfig>([=](RoleConfig& r) {
        r.id = id;
        r.quality = quality;
        r.element = element;
        r.roleClass = roleClass;
      });
    };
    // The heroes carry elements 3 and 2 and the NPCs element 4, so the badge on an icon tells
    // which table it was filled from.
    PutTable<RoleConfig>({role(5, 2, 3, 1), role(6, 2, 2, 4)});
    auto npc = [](int32_t modelId, int32_t rebirth) {
      return Row<NpcRole>([=](NpcRole& n) {
        n.modelId = modelId;
        n.rebirth = rebirth;
        n.element = 4;
        n.roleClass = 2;
      });
    };
    // Models 999 and 1000 sit on either side of the bound where an id starts to mean an NPC. Grade
    // 9 on 999 would show in the frame if that id were wrongly read as an NPC.
    PutTable<NpcRole>({npc(999, 9), npc(1000, 0), npc(1009, 9)});
    // Hero 6 is the only one owned. Its grade of 9 differs from its quality of 2, so the frame
    // shows which of them was used.
    extra().fighters = {Row<PlayerRole>([](PlayerRole& r) {
      r.roleId = 6;
      r.rebirth = 9;
    })};
  }
  HeadIconItem& Head() { return *Make("UIPrefab/Heroes/HeadIconItem").GetComponent<HeadIconItem>(); }
  // Joins the frame and background sprite names, so one comparison catches a change that updates
  // only one of them.
  static std::string Frame(HeadIconItem& h) { return SpriteOf(h.node(), "spFrame") + " " + SpriteOf(h.node(), "spBg"); }
};

TEST(GradeFrames, MapEveryGradeToItsFrameIndex) {
  // The position in the list is the grade. Several grades share a frame: 8 to 11 give 6, 12 to 15
  // give 7 and 16 to 21 give 8. Grades above 21 give 0.
  const int want[] = {1, 2, 3, 4, 4, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 0, 0};
  for (int grade = 0; grade < 24; ++grade) EXPECT_EQ(HeadIconItem::GetIndexByPhase(77, grade), want[grade]) << grade;
  // A grade below the range gives 4, unlike one above it, which gives 0.
  EXPECT_EQ(HeadIconItem::GetIndexByPhase(0, -1), 4);
}

TEST_F(HeadIcons, AnOwnedHeroShowsItsGradeAndOthersTheirQuality) {
  HeadIconItem& h = Head();
  // The owned grade 9 maps to frame 6; quality 2 would have given frame 3.
  h.SetHeadIcon(6);
  EXPECT_EQ(Frame(h), "sheadframe_06 headframe_bg_06") << "owned at grade 9";
  EXPECT_EQ(SpriteOf(h.node(), "spStar"), "element_2");
  EXPECT_EQ(SpriteOf(h.node(), "spClass"), "class_4");
  EXPECT_EQ(SpriteOf(h.node(), "spIcon"), "que") << "the atlas has no head sprites";
  EXPECT_EQ(LastPicture(), "bundle/Icos/BigHeadIco/6");
  h.SetHeadIcon(5);
  EXPECT_EQ(Frame(h), "sheadframe_03 headframe_bg_03") << "not owned, quality 2";
  // A grade passed in replaces the quality: 22 is past the last mapped grade and draws frame 0,
  // where quality 2 drew frame 3.
  h.SetHeadIcon(5, 22);
  EXPECT_EQ(Frame(h), "sheadframe_00 headframe_bg_00");
  // Hero 42 is in no table. The frame is redrawn, but the element badge is still the one hero 5
  // left on this same icon, so a reused icon can carry old badges.
  h.SetHeadIcon(42);
  EXPECT_EQ(Frame(h), "sheadframe_01 headframe_bg_01") << "no record: grade 0";
  EXPECT_EQ(SpriteOf(h.node(), "spStar"), "element_3") << "badges stay without a record";
}

TEST_F(HeadIcons, IdsFromOneThousandAreNpcModelsWhoseGradeNamesTheFrame) {
  HeadIconItem& h = Head();
  h.SetHeadIcon(999);
  EXPECT_EQ(Frame(h), "sheadframe_01 headframe_bg_01") << "999 is a hero, not the NPC of model 999";
  h.SetHeadIcon(1000);
  EXPECT_EQ(Frame(h), "sheadframe_01 headframe_bg_01") << "an NPC of grade 0 draws 1";
  EXPECT_EQ(SpriteOf(h.node(), "spStar"), "element_4");
  // An NPC's grade skips the mapping that heroes go through: 9 names frame 09, where a hero of
  // grade 9 gets 06.
  h.SetNpcHeadIcon(1009);
  EXPECT_EQ(Frame(h), "sheadframe_09 headframe_bg_09") << "grade 9 used directly";
  // Grade 3 draws frame 04 first, so the next call has a known look to leave in place; only the
  // picture request changes to 1234.
  h.SetHeadIcon(5, 3);
  h.SetNpcHeadIcon(1234);
  EXPECT_EQ(Frame(h), "sheadframe_04 headframe_bg_04") << "an unknown NPC keeps all but the picture";
  EXPECT_EQ(LastPicture(), "bundle/Icos/BigHeadIco/1234");
}

TEST_F(HeadIcons, BondRowsGreyAHeroThatDoesNotCount) {
  HeadIconItem& h = Head();
  // Bond 1001 asks for the top grade, 21. At 20 the hero is greyed although the call passes true;
  // at 21 it gets its colours back and frame 8.
  extra().fighters[0]->rebirth = 20;
  h.SetRelationShipHeadIcon(1001, 6, true);
  EXPECT_EQ(Frame(h), "no-color-sheadframe no-colorheadframe_bg");
  EXPECT_TRUE(h.node().FindDeep("textureIcon")->GetComponent<Picture>()->grey());
  extra().fighters[0]->rebirth = 21;
  h.SetRelationShipHeadIcon(1001, 6, true);
  EXPECT_EQ(Frame(h), "sheadframe_08 headframe_bg_08");
  EXPECT_FALSE(h.node().FindDeep("textureIcon")->GetComponent<Picture>()->grey());
  h.SetRelationShipHeadIcon(1000, 5, true);
  EXPECT_EQ(Frame(h), "sheadframe_01 headframe_bg_01") << "not owned: grade 0, mark unchanged";
  // With false the hero is greyed whatever its grade: it is still at 21 here, and bond 12 is an
  // ordinary one.
  h.SetRelationShipHeadIcon(12, 6, false);
  EXPECT_EQ(Frame(h), "no-color-sheadframe no-colorheadframe_bg");
  auto other = Row<PlayerRole>([](PlayerRole& r) {
    r.roleId = 5;
    r.rebirth = 12;
  });
  // The grade comes from the list passed in, not from the player's own heroes: hero 5 is not
  // owned, yet its grade of 12 in that list gives frame 7.
  h.SetHeadIconForRelationShip(7, 5, {other}, true);
  EXPECT_EQ(Frame(h), "sheadframe_07 headframe_bg_07") << "another player's list";
}

TEST_F(HeadIcons, ATapOpensTheRoleTipsOnlyOnATappableIcon) {
  std::vector<std::string> tips;
  GlobalManager::openers.showTips = [&](const std::string& p) { tips.push_back(p); };
  HeadIconItem& h = Head();
  // The icon is set twice before the tap. If each call added its own handler, the single tap would
  // report two tips, or one for hero 5.
  h.SetHeadIcon(5);
  h.SetHeadIcon(6);
  Tap(h.node());
  EXPECT_EQ(tips, (std::vector<std::string>{"6,0"})) << "one binding, the latest hero";

  std::string error;
  // A bare icon with only a picture and none of the frame or badge sprites. Setting a hero on it
  // has to cope with the missing children.
  Ref<Node> plain = Templates::InstantiateText(
      R"(<frame name="plain" size="96 96"><component type="HeadIconItem"/><picture name="textureIcon" size="80 80"/></frame>)",
      "plain.xml", &root->node(), &error);
  ASSERT_TRUE(plain) << error;
  plain->GetComponent<HeadIconItem>()->SetHeadIcon(5);
  root->Prepare();
  Vec2 px;
  // The tap is sent only when a point for it is found. Either way the count must stay at the one
  // tip from the first icon.
  if (root->TapPoint(*plain, px, nullptr)) root->Tap(px);
  Frames(1);
  EXPECT_EQ(tips.size(), 1u);
}

TEST_F(HeadIcons, HeadBlocksAndPlayerHeaders) {
  HeadInfo& info = *Make("UIPrefab/Heroes/HeadInfo").GetComponent<HeadInfo>();
  TinyPlayerRole bad;
  bad.roleId = 5;
  // A negative level makes the record unusable. Init must return before it writes a label or asks
  // for a picture, just as it does for null.
  bad.level = -1;
  info.Init(&bad);
  info.Init(nullptr);
  EXPECT_EQ(TextOf(info.node(), "lbLevel"), "");
  EXPECT_TRUE(requested.empty()) << "the block is untouched";
  TinyPlayerRole good;
  good.roleId = 5;
  good.level = 40;
  // Grade 13 falls in the band from 12 to 15, hence frame 7 on both frame sprites.
  good.rebirth = 13;
  info.Init(&good);
  EXPECT_EQ(TextOf(info.node(), "lbLevel"), "Lv.40");
  EXPECT_EQ(SpriteOf(info.node(), "spFrame"), "sheadframe_07");
  EXPECT_EQ(SpriteOf(info.node(), "headFrame"), "headframe_07");
  EXPECT_EQ(SpriteOf(info.node(), "star"), "element_3");
  // The blood bar stays hidden after Init and appears with the first UpdateBlood.
  EXPECT_FALSE(ActiveOf(info.node(), "bloodBar"));
  info.UpdateBlood(0.25f);
  EXPECT_TRUE(ActiveOf(info.node(), "bloodBar"));
  EXPECT_FLOAT_EQ(info.node().FindDeep("bloodBar")->GetComponent<ProgressBar>()->value(), 0.25f);

  PlayerBaseInfo& header = *Make("UIPrefab/Heroes/PlayerBaseInfo").GetComponent<PlayerBaseInfo>();
  OtherPlayer p;
  p.name = "晨铃";
  p.level = 33;
  p.fighting = 12345;
  p.sex = 0;
  p.faceLevel = 172;
  p.vipLevel = 3;
  p.head = 6;
  // Drops the pictures the head block asked for, so the list below holds the header's two requests
  // alone, in order: title, then head.
  requested.clear();
  header.init(p);
  EXPECT_EQ(TextOf(header.node(), "nameLabel"), "晨铃");
  EXPECT_EQ(TextOf(header.node(), "levelLabel"), "33");
  EXPECT_EQ(TextOf(header.node(), "fightingLabel"), "12345");
  EXPECT_EQ(SpriteOf(header.node(), "vipLevelSprite"), "vip_3");
  EXPECT_EQ(requested, (std::vector<std::string>{"bundle/Icos/Title/face_0_15", "bundle/Icos/BigHeadIco/6"}))
      << "the title level is clamped to 15";
  user().name = "我";
  // The label still reads 12345 from the other player, so 777 can come only from this hook.
  UserInstance::hooks.lineUpFighting = [](const Ptr<PlayerDefaultRole>&) { return 777; };
  extra().playerDefaultRole = MakePtr<PlayerDefaultRole>();
  header.initMyInfo();
  EXPECT_EQ(TextOf(header.node(), "fightingLabel"), "777");
}

}  // namespace
