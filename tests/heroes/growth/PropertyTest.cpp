// The property tab: the bottle red point, class names and the level-up pop-up's gains; the equipment panel's
// material sums and purchase; the tab's panels on re-initialisation; and the level-up request.
#include <gtest/gtest.h>

#include "RulesTables.h"
#include "api/ApiDoubles.h"
#include "api/RemoteCodec.h"
#include "api/ReqRoleEquip.h"
#include "core/RoleRedPoint.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "heroes/growth/EquipmentPanel.h"
#include "heroes/growth/GrowthRules.h"
#include "heroes/growth/OldEquipment.h"
#include "heroes/growth/PlayerProperty.h"
#include "heroes/rules/CostHelper.h"
#include "items/rules/ItemLinks.h"
#include "model/ItemRecords.h"
#include "model/ShopRecords.h"
#include "net/codec/Packet.h"
#include "net/codec/ReceiveMsg.h"
#include "sandbox/GameCalls.h"
#include "ui/GotoHelper.h"

namespace {

// The arguments of a recorded call, as a JSON array.
std::string GameCallArgs(const SentCall& call) {
  // The recorded arguments are still in their encoded form. The function name goes along because
  // it selects how they are read, so a test can compare plain text such as [7,1].
  return GameCalls::ArgumentsJson(call.function, ReceiveMsg(call.arguments));
}

using Counts = std::array<int32_t, GrowthRules::kBottleKinds>;

Ptr<Mall> Price(int32_t goodsId, int32_t cost) {
  return Row<Mall>([&](Mall& m) {
    m.goodsId = goodsId;
    m.cost = cost;
  });
}

// The figures grow with the level so that a wrong row shows up at once: type 1 at level 6 has id
// 1006, attack 60, hit 6 and gold 600. The ids stay unique as long as levels are below 1000.
Ptr<RoleEquipConf> EquipRow(int32_t type, int32_t level, std::vector<Ptr<Award>> upgrade) {
  return Row<RoleEquipConf>([&](RoleEquipConf& r) {
    r.id = type * 1000 + level;
    r.type = type;
    r.level = level;
    r.attack = 10 * level;
    r.hit = level;
    r.gold = 100 * level;
    r.upgrade = std::move(upgrade);
  });
}

}  // namespace

// Two strict comparisons must both hold: the hero is below the player's level, and the experience
// plus what the held bottles give is above the need. A count of -1 marks a kind that is not held.
// The first kind gives 100 and the second 500, while one of the last kind passes 1000 by itself.
TEST(BottleRedPoint, OnlyBelowThePlayersLevelAndOnlyPastTheLevelsNeed) {
  struct Case {
    int32_t hero, player, exp, need;
    Counts counts;
    bool shown;
  } cases[] = {
      {10, 10, 0, 100, {99, 99, 99, 99}, false},   // at the player's level, whatever the bottles
      {9, 10, 900, 1000, {1, -1, -1, -1}, false},  // 900 + 100 reaches 1000 but is not above it
      {9, 10, 900, 1000, {2, -1, -1, -1}, true},   // two bottles pass it
      {9, 10, 0, 1000, {-1, -1, -1, 1}, true},     // a kind not held is skipped, not subtracted
      {9, 10, 0, 1000, {-1, 1, -1, -1}, false},    // 500 is not enough
      {9, 10, 999, 1000, {0, 0, 0, 0}, false},     // held at zero adds nothing
  };
  for (const auto& c : cases)
    EXPECT_EQ(GrowthRules::BottleRedPoint(c.hero, c.player, c.exp, c.need, c.counts), c.shown)
        << c.hero << "/" << c.player << " exp " << c.exp << " counts " << c.counts[0] << "," << c.counts[3];
}

TEST(ClassNames, FourClassesAndEmptyOtherwise) {
  EXPECT_EQ(GrowthRules::GetClassStrByClassId(1), "攻击");
  EXPECT_EQ(GrowthRules::GetClassStrByClassId(2), "防御");
  EXPECT_EQ(GrowthRules::GetClassStrByClassId(3), "辅助");
  EXPECT_EQ(GrowthRules::GetClassStrByClassId(4), "治疗");
  // The ids just outside 1 to 4 on both sides give empty text instead of failing.
  EXPECT_EQ(GrowthRules::GetClassStrByClassId(0), "");
  EXPECT_EQ(GrowthRules::GetClassStrByClassId(5), "");
}

// The base for tests that build nodes and send requests: it starts from a fresh world and records
// the requests, so a test can look at them and answer them by hand.
class GrowthScene : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    World::Reset();
    AbsRequest::InstallDefaultContext(MakePtr<CountingPolicy>());
    // The sender is shared by all requests, not held by one object, so it must be put in place
    // before a test clicks anything.
    AbsRequest::fullyTestSender = sender;
  }
  void TearDown() override {
    // The shared pointer is cleared before the base tears down, so the next test does not send
    // into this test's recorder.
    AbsRequest::fullyTestSender = nullptr;
    RulesTest::TearDown();
  }
  // The parent keeps the node, so a caller may drop the returned reference and find the label
  // again by name.
  static Ref<Node> Labelled(const char* name, Node* parent) {
    Ref<Node> n = Node::Create(name, parent);
    n->AddComponent<Label>();
    return n;
  }
  // A fresh recorder for each test, built with the fixture and therefore ready when SetUp hands it
  // over.
  Ptr<RecordingSender> sender = MakePtr<RecordingSender>();
};

TEST_F(GrowthScene, ALongGainMovesItsLabelAndAShortOneStays) {
  Ref<Node> panel = Node::Create("RoleLevelUpPanel");
  Labelled("lbTitle", panel.get());
  Ref<Node> attack = Node::Create("gain_attack", panel.get());
  Ref<Node> attackValue = Labelled("value", attack.get());
  Ref<Node> speed = Node::Create("gain_speed", panel.get());
  Ref<Node> speedValue = Labelled("value", speed.get());
  Ref<Node> crit = Node::Create("gain_crit", panel.get());
  Labelled("value", crit.get());
  auto& p = panel->AddComponent<RoleLevelUpPanel>();
  PlayerRoleAttr gain;
  gain.attack = 123456;
  gain.speed = 12;
  p.InitPanel(5, gain);
  EXPECT_EQ(panel->FindDeep("lbTitle")->GetComponent<Label>()->text(), "成功升到5级");
  EXPECT_EQ(attackValue->GetComponent<Label>()->text(), "+12.35万");
  // The text "+12.35万" has 7 characters, and the label moves 8 a character from 150: 150 - 56 =
  // 94. The three characters of "+12" are short enough to leave the speed label at 0.
  EXPECT_FLOAT_EQ(attackValue->localPosition().x, 150.0f - 8.0f * 7);
  EXPECT_EQ(speedValue->GetComponent<Label>()->text(), "+12");
  EXPECT_FLOAT_EQ(speedValue->localPosition().x, 0.0f);
  EXPECT_TRUE(panel->activeSelf());
  // Strengthening reports four attributes only, and moves long gains the other way.
  p.InitStrongPanel(7, gain);
  EXPECT_EQ(panel->FindDeep("lbTitle")->GetComponent<Label>()->text(), "成功强化到7级");
  // Here the label goes to 86 + 56 = 142. The place is worked out from a fixed start and not from
  // the 94 left by the earlier call, so the same panel can be filled again and again.
  EXPECT_FLOAT_EQ(attackValue->localPosition().x, 86.0f + 8.0f * 7);
  // The crit row was built for the first call and has to be hidden now, or it would stay on show
  // beside the strengthening's own attributes.
  EXPECT_FALSE(crit->activeSelf());
  p.OnClickClose();
  EXPECT_FALSE(panel->activeSelf());
}

TEST(EquipmentMaterials, TotalsSumPerItemAndOnlyWhatTheBagLacksIsBought) {
  const std::vector<Ptr<RoleEquipConf>> rows = {
      EquipRow(1, 5, {MakeAward(0, 117, 2), MakeAward(0, 118, 1)}),
      EquipRow(1, 6, {MakeAward(0, 117, 3), MakeAward(0, 102, 1)}),
  };
  // The totals keep the order in which an item first appears: 117 comes first with 2 + 3 = 5, then
  // 118, then 102 from the second row.
  const auto totals = EquipmentRules::MaterialTotals(rows);
  ASSERT_EQ(totals.size(), 3u);
  EXPECT_EQ(totals[0], std::make_pair(117, 5));
  EXPECT_EQ(totals[1], std::make_pair(118, 1));
  EXPECT_EQ(totals[2], std::make_pair(102, 1));
  // 117 held in part costs only the missing three; 118 held in full gets no cell.
  const auto buy = EquipmentRules::ToBuy(totals, {{117, 2}, {118, 4}}, {Price(117, 5), Price(118, 8), Price(102, 20)});
  ASSERT_EQ(buy.size(), 2u);
  EXPECT_EQ(buy[0].itemId, 117);
  EXPECT_EQ(buy[0].amount, 3);
  EXPECT_EQ(buy[0].cost, 15);
  EXPECT_EQ(buy[1].itemId, 102);
  // Three of 117 at 5 and one of 102 at 20 make 35.
  EXPECT_EQ(EquipmentRules::TotalCost(buy), 35);
  // A material the shop does not price makes the purchase impossible rather than free.
  const auto unpriced = EquipmentRules::ToBuy(totals, {}, {Price(117, 5)});
  // 118 and 102 have no price here. The -1 is a mark and not an amount, so a caller must test for
  // it before showing or charging the sum.
  EXPECT_EQ(EquipmentRules::TotalCost(unpriced), -1);
}

// The scene for one hero with one piece: the hero is at level 9 and the piece at 5, which leaves
// four levels to gain. The bag starts empty, so materials are short until a test adds them.
class EquipmentScene : public GrowthScene {
 protected:
  void SetUp() override {
    GrowthScene::SetUp();
    Rows<RoleEquipConf> rows;
    // Every level needs one 117 and one 118, so the materials cost the same for each level and a
    // purchase grows evenly with the levels chosen.
    for (int32_t l = 1; l <= 20; ++l) rows.push_back(EquipRow(1, l, {MakeAward(0, 117, 1), MakeAward(0, 118, 1)}));
    PutTable(rows);
    conf = Row<RoleConfig>([](RoleConfig& c) {
      c.id = 7;
      c.weaponName = "星杖";
    });
    hero = Row<PlayerRole>([](PlayerRole& r) {
      r.roleId = 7;
      r.level = 9;
    });
    // The list and the fixture share one record, so a test that changes hero changes the player's
    // own hero too.
    extra().fighters.push_back(hero);
    extra().roleEquipList.push_back(Row<RoleEquip>([](RoleEquip& e) {
      e.roleId = 7;
      e.type = 1;
      e.level = 5;
    }));
    tab = Node::Create("tab");
    property = &tab->AddComponent<PlayerProperty>();
    // The tab is not initialised here, so its hero's configuration is set directly; the panel
    // reads the weapon's name through it.
    property->playConfig = conf;
    Ref<Node> equip = Node::Create("equipmentObj", tab.get());
    for (const char* name : {"equipName", "equipLevel", "buyLevel", "buyCost"}) Labelled(name, equip.get());
    panel = &equip->AddComponent<EquipmentPanel>();
    // The panel needs this way back to its tab before Init is called.
    panel->propertyPanel = property;
  }
  std::string Text(const char* name) { return tab->FindDeep(name)->GetComponent<Label>()->text(); }
  Ptr<RoleConfig> conf;
  Ptr<PlayerRole> hero;
  Ref<Node> tab;
  // The nodes own these two components. The pointers are good for as long as tab holds the tree.
  PlayerProperty* property = nullptr;
  EquipmentPanel* panel = nullptr;
};

TEST_F(EquipmentScene, OpeningShowsThePieceAndUpgradingSendsTheNextLevelUnchecked) {
  panel->Init(1, hero);
  EXPECT_EQ(Text("equipName"), "星杖");
  EXPECT_EQ(Text("equipLevel"), "LV5");
  ASSERT_TRUE(panel->nextEquip);
  EXPECT_EQ(panel->nextEquip->level, 6);
  // With an empty bag the panel knows that materials are short, but this does not hold back the
  // request that the next click sends.
  EXPECT_FALSE(panel->isMaterialEnough);
  panel->OnClickUpLevel();
  ASSERT_EQ(sender->calls.size(), 1u);
  EXPECT_EQ(sender->Last().function, "G:RoleEquipHandle.upLevel");
}

// The upgrade's light comes from the effect templates and goes after its two seconds, even when the panel is closed
// at once (closing stops the panel's own timers).
TEST_F(EquipmentScene, AnUpgradesLightComesFromTheEffectTemplatesAndOutlivesTheClosedPanel) {
  // Templates are kept once loaded, so the cache is emptied before the source is replaced. The
  // source answers for a single path and gives nothing for others, so the light found below can
  // come just from that template.
  Templates::ClearCache();
  Templates::SetSource([](std::string_view path) -> std::optional<std::string> {
    if (path == "UIPrefab/GamePrefab/UIFxs/zhuangbeiqianhua") return "<node name=\"panelLight\"/>";
    return std::nullopt;
  });
  panel->Init(1, hero);
  panel->OnClickUpLevel();
  ASSERT_EQ(sender->calls.size(), 1u);
  auto piece = Row<RoleEquip>([](RoleEquip& e) {
    e.roleId = 7;
    e.type = 1;
    e.level = 6;
  });
  Message m;
  // The reply is written in the form the game's own decoder reads, so the panel handles it as it
  // would a real one. It carries the piece at its new level and an empty second result.
  RemoteCodec::WriteResults(ReqRoleEquip::kUpLevel, m, {piece, {}});
  sender->Last().Answer(m.FormatLocal());
  EXPECT_EQ(Text("equipLevel"), "LV6");
  Node* light = tab->FindDeep("panelLight");
  ASSERT_NE(light, nullptr);
  // The light hangs on the tab and not on the equipment node, which is why closing the panel
  // leaves it in place.
  EXPECT_EQ(light->parent(), tab.get());
  EXPECT_FLOAT_EQ(light->localPosition().x, 22.0f);
  EXPECT_FLOAT_EQ(light->localPosition().y, 50.0f);
  panel->OnClickClose();
  // 36 ticks of 0.05 make 1.8 seconds, still short of two; the 8 ticks after that bring it to 2.2.
  // Staying clear of two seconds on both sides keeps rounding out of the result.
  for (int i = 0; i < 36; ++i) World::Get().Tick(0.05);
  EXPECT_NE(tab->FindDeep("panelLight"), nullptr);
  for (int i = 0; i < 8; ++i) World::Get().Tick(0.05);
  EXPECT_EQ(tab->FindDeep("panelLight"), nullptr);
  // Source and cache are shared by all tests, so both are put back for the ones that follow.
  Templates::SetSource(nullptr);
  Templates::ClearCache();
}

// An upgrade recomputes the hero's own equipment red point at once, so a piece brought up to the hero's level goes
// dark; materials short of the need show in red.
TEST_F(EquipmentScene, AnUpgradeRecomputesTheHerosEquipmentPointAndAShortMaterialIsRed) {
  HeroRedPoints::Install();
  // Level 6 costs 600 gold, so gold is never the reason for a dark point here and the materials
  // decide.
  user().gold = 10000;
  Bag(117, 5);
  UserInstance::instance().ReloadRedPoint(true);
  RoleRedPoint* point = UserInstance::instance().GetRoleRedPoint(7);
  ASSERT_NE(point, nullptr);
  EXPECT_TRUE(point->equipRedPoint.empty()) << "118 is missing";
  Bag(118, 5);
  // Adding to the bag does not touch the point by itself in this test; the recomputation is called
  // by hand and then lists slot 1.
  point->UpdateEquipRedPoint();
  EXPECT_EQ(point->equipRedPoint, (std::vector<int32_t>{1}));
  Ref<Node> material = Node::Create("material2", tab->FindDeep("equipmentObj"));
  Labelled("count", material.get());
  // The pack list and the cache over it are emptied together. With one of them left, the 118 added
  // earlier could still be counted and the label would not turn red.
  UserInstance::instance().packCache.clear();
  extra().packList.clear();
  Bag(117, 5);
  panel->Init(1, hero);
  const Color red = material->FindDeep("count")->GetComponent<Label>()->color();
  EXPECT_FLOAT_EQ(red.r, 255.0f / 256.0f);
  EXPECT_FLOAT_EQ(red.g, 0.0f);
  // 118 is put back before the upgrade, so the empty point at the end comes from the level and not
  // from a missing material.
  Bag(118, 5);
  panel->OnClickUpLevel();
  auto piece = Row<RoleEquip>([](RoleEquip& e) {
    e.roleId = 7;
    e.type = 1;
    // The reply takes the piece straight from 5 to 9, the hero's own level, where no further
    // upgrade is open to it.
    e.level = 9;
  });
  Message m;
  RemoteCodec::WriteResults(ReqRoleEquip::kUpLevel, m, {piece, {}});
  sender->Last().Answer(m.FormatLocal());
  EXPECT_TRUE(point->equipRedPoint.empty()) << "the piece stands at the hero's level";
}

TEST_F(EquipmentScene, TheBuyTargetStepsWithinTheHerosLevelAndBackToThePiecesLevel) {
  panel->Init(1, hero);
  // Without prices the first click does no more than ask the shop for them.
  panel->OnClickBuyButton();
  ASSERT_EQ(sender->calls.size(), 1u);
  EXPECT_EQ(sender->Last().function, "G:MallHandler.queryMatirials");
  // The shop answers: the panel opens on one level up.
  panel->isGetMall = true;
  panel->malls = {Price(117, 5), Price(118, 8)};
  panel->OnClickBuyButton();
  // The target starts one level above the piece, 5 + 1, and one level costs 5 + 8 = 13.
  EXPECT_EQ(panel->buyLevel, 6);
  EXPECT_EQ(panel->roleEquipConfs.size(), 1u);
  EXPECT_EQ(Text("buyCost"), "13");
  // +10 with three levels left to the hero's level 9 stops there.
  panel->OnClcikAdd10();
  // 6 + 10 would be 16, but the hero's level 9 is the limit. The levels to buy are then 6, 7, 8
  // and 9, and 4 × 13 = 52.
  EXPECT_EQ(panel->buyLevel, 9);
  EXPECT_EQ(panel->roleEquipConfs.size(), 4u);
  EXPECT_EQ(Text("buyCost"), "52");
  // At the limit another step changes nothing.
  panel->OnClcikAdd();
  EXPECT_EQ(panel->buyLevel, 9);
  // −1 down to the piece's level leaves nothing to buy, and no further.
  for (int i = 0; i < 4; ++i) panel->OnClickReduce();
  // Four steps down lead from 9 to 5. There the list is empty and the cost is 0, and the next step
  // stays at 5.
  EXPECT_EQ(panel->buyLevel, 5);
  EXPECT_TRUE(panel->roleEquipConfs.empty());
  EXPECT_EQ(Text("buyCost"), "0");
  panel->OnClickReduce();
  EXPECT_EQ(panel->buyLevel, 5);
}

TEST_F(EquipmentScene, APieceAtTheHerosLevelOpensNoPurchaseAndFullMaterialsOpenNothing) {
  // One of each is exactly what level 6 needs, so there is nothing to buy and the prices are not
  // even asked for.
  Bag(117, 1);
  Bag(118, 1);
  panel->Init(1, hero);
  EXPECT_TRUE(panel->isMaterialEnough);
  panel->OnClickBuyButton();
  EXPECT_TRUE(sender->calls.empty());
  EXPECT_EQ(panel->buyLevel, 0);
  // The bag is emptied again so that full materials are no longer what stops the purchase. What
  // stops it now is the hero's level, set equal to the piece's 5.
  UserInstance::instance().packCache.clear();
  extra().packList.clear();
  hero->level = 5;
  panel->Init(1, hero);
  panel->OnClickBuyButton();
  EXPECT_TRUE(sender->calls.empty());
  EXPECT_EQ(panel->buyLevel, 0);
}

// The equipment panel reopens only when it was open, and never for a hero not owned; closing it forgets the slot.
TEST_F(EquipmentScene, ReinitialisingReopensOnlyAnOpenPanelForAnOwnedHero) {
  Node* equip = tab->FindDeep("equipmentObj");
  // The node has to be closed by hand first, since the point is that Init does not open it.
  equip->SetActive(false);
  property->Init(conf, true, true);
  EXPECT_FALSE(equip->activeSelf());
  EXPECT_EQ(property->OpenSlot(), 0);
  property->SetEquipmentInfoShow(1);
  EXPECT_TRUE(equip->activeSelf());
  property->Init(conf, true, true);
  EXPECT_TRUE(equip->activeSelf());
  EXPECT_EQ(property->OpenSlot(), 1);
  // The same hero passed as not owned closes the panel and sets the slot back to 0. That is why
  // the following Init as owned leaves it closed: no slot is remembered to reopen.
  property->Init(conf, false, true);
  EXPECT_FALSE(equip->activeSelf());
  EXPECT_EQ(property->OpenSlot(), 0);
  property->Init(conf, true, true);
  EXPECT_FALSE(equip->activeSelf());
}

TEST_F(GrowthScene, TheBottlesLevelTheHeroByOneOrFiveAndAnEmptyKindShowsNoCount) {
  // Item 12 is the first bottle kind. The second kind is not in the bag at all, which is kept
  // apart from a count of zero: its entry is kNotHeld, its number is blank and its mask is on.
  Bag(12, 3);
  Ref<Node> panel = Node::Create("experienceObj");
  Ref<Node> held = Node::Create("bottleItem0", panel.get());
  Labelled("bottleNum", held.get());
  Ref<Node> heldMask = Node::Create("bottleMask", held.get());
  Ref<Node> empty = Node::Create("bottleItem1", panel.get());
  Labelled("bottleNum", empty.get());
  Ref<Node> emptyMask = Node::Create("bottleMask", empty.get());
  auto& bottles = panel->AddComponent<ExperiencebottlePanel>();
  bottles.Init(nullptr, 7);
  EXPECT_EQ(bottles.NumList[0], 3);
  EXPECT_EQ(bottles.NumList[1], GrowthRules::kNotHeld);
  EXPECT_EQ(held->FindDeep("bottleNum")->GetComponent<Label>()->text(), "3");
  EXPECT_FALSE(heldMask->activeSelf());
  EXPECT_EQ(empty->FindDeep("bottleNum")->GetComponent<Label>()->text(), "");
  EXPECT_TRUE(emptyMask->activeSelf());
  bottles.OnClickLevelUp();
  bottles.OnClickLevelUpFive();
  ASSERT_EQ(sender->calls.size(), 2u);
  EXPECT_EQ(sender->calls[0].function, "G:PlayerRoleHandle.levelUpBy");
  // The arguments are the hero's id and the number of levels, so the two buttons differ just in
  // the second one.
  EXPECT_EQ(GameCallArgs(sender->calls[0]), "[7,1]");
  EXPECT_EQ(GameCallArgs(sender->calls[1]), "[7,5]");
}

TEST(OldEquipmentTab, BarsPerGroupTipTextAndPlace) {
  PlayerRoleAttr a;
  a.attack = 200;
  a.defence = 100;
  a.speed = 50;
  a.maxhp = 400;
  // Bars are scaled within their group. The largest in the first group is 400, so attack 200 fills
  // half and the health bar is full. The second group has nothing above 0 and must give 0 instead
  // of dividing by it.
  const auto bars = OldEquipmentRules::Bars(a);
  EXPECT_FLOAT_EQ(bars[0], 0.5f);
  EXPECT_FLOAT_EQ(bars[3], 1.0f);
  EXPECT_FLOAT_EQ(bars[4], 0.0f);  // the rates' largest is 0
  RoleEquipConf row;
  row.attack = 12;
  // Attributes at 0 are left out. The line breaks at the end belong to the expected text: a single
  // attribute is followed by two, while the three below end without one.
  EXPECT_EQ(OldEquipmentRules::AttributeText(row), "攻击：12\n\n");
  row.critRes = 3;
  row.hp = 80;
  EXPECT_EQ(OldEquipmentRules::AttributeText(row), "攻击：12\n血量：80\n免暴：3");
  EXPECT_EQ(OldEquipmentRules::PlaceTip(1).side, 1);
  EXPECT_EQ(OldEquipmentRules::PlaceTip(1).vertical, 1);
  EXPECT_EQ(OldEquipmentRules::PlaceTip(5).side, -1);
  EXPECT_EQ(OldEquipmentRules::PlaceTip(5).vertical, 0);
  EXPECT_EQ(OldEquipmentRules::PlaceTip(6).vertical, -1);
}

TEST_F(GrowthScene, TheOlderTabAsksOnceForTheSameHeroAndShowsAtMostSixPieces) {
  Ref<Node> tab = Node::Create("tab");
  for (int i = 0; i < 6; ++i) {
    Ref<Node> cell = Node::Create("equipCell" + std::to_string(i), tab.get());
    Labelled("level", cell.get());
  }
  auto& old = tab->AddComponent<Equipment>();
  auto conf = Row<RoleConfig>([](RoleConfig& c) { c.id = 3; });
  old.Init(conf, true, true);
  // The second call for the same hero must not send another query, even though the first is still
  // unanswered.
  old.Init(conf, true, true);
  ASSERT_EQ(sender->calls.size(), 1u);
  EXPECT_EQ(sender->Last().function, "G:RoleEquipHandle.queryAllForDetail");
  std::vector<Ptr<RoleEquip>> list;
  for (int t = 1; t <= 7; ++t)
    list.push_back(Row<RoleEquip>([&](RoleEquip& e) {
      e.roleId = 3;
      e.type = t;
      e.level = t * 2;
    }));
  // The answer is passed in directly with seven pieces. The sixth, at level 6 × 2 = 12, lands in
  // the last cell, and the seventh has no cell and is dropped.
  old.OnDetail(list, MakePtr<PlayerRoleAttr>(), 0);
  EXPECT_EQ(old.shown.size(), 6u);
  EXPECT_EQ(tab->FindDeep("equipCell5")->FindDeep("level")->GetComponent<Label>()->text(), "LV：12");
}

// A cell with a press of its own: a second's hold shows a tip of the piece copied from its template, which grows
// only for more than four entries; the release takes it away.
TEST_F(GrowthScene, AnOlderCellsHoldShowsItsTipUntilReleaseAndALongTipGrows) {
  // The first piece has five attributes and the second two, one on each side of the four that a
  // tip holds at its usual height.
  Rows<RoleEquipConf> rows = {Row<RoleEquipConf>([](RoleEquipConf& r) {
                                r.type = 2;
                                r.level = 5;
                                r.attack = r.defence = r.hp = r.speed = r.hit = 10;
                              }),
                              Row<RoleEquipConf>([](RoleEquipConf& r) {
                                r.type = 3;
                                r.level = 1;
                                r.hp = 8;
                                r.critRes = 2;
                              })};
  PutTable(rows);
  Ref<Node> cell = Node::Create("cell");
  cell->AddComponent<Button>();
  Node::Create("sprite", cell.get())->AddComponent<Sprite>();
  Labelled("level", cell.get());
  Ref<Node> tpl = Node::Create("tipTemplate", cell.get());
  tpl->AddComponent<Sprite>().SetSize({120, 120});
  Node::Create("sprite", tpl.get())->AddComponent<Sprite>();
  Labelled("attr", tpl.get());
  auto& item = cell->AddComponent<EquipmentItem>();
  // A piece carries no attributes of its own, so type and level must match a row in the table for
  // the tip to have text.
  auto piece = [](int32_t type, int32_t level) {
    return Row<RoleEquip>([&](RoleEquip& e) {
      e.roleId = 3;
      e.type = type;
      e.level = level;
    });
  };
  auto hold = [](float seconds) {
    // Adding 0.5 rounds to the nearest tick. Without it a quotient that falls a hair under 18
    // would be cut to 17.
    for (int i = 0; i < int(seconds / 0.05f + 0.5f); ++i) World::Get().Tick(0.05);
  };
  // Init also hides the template, which is kept just for copying.
  item.Init(piece(2, 5), nullptr);
  EXPECT_EQ(cell->FindDeep("level")->GetComponent<Label>()->text(), "LV：5");
  EXPECT_FALSE(tpl->activeSelf());
  item.OnPress(true);
  hold(0.9f);
  EXPECT_EQ(item.Tip(), nullptr);
  // 18 ticks and 4 more make 1.1 seconds, so the tip appears between the two checks.
  hold(0.2f);
  ASSERT_NE(item.Tip(), nullptr);
  EXPECT_EQ(item.Tip()->FindDeep("sprite")->GetComponent<Sprite>()->spriteName(), "e2");
  EXPECT_EQ(item.Tip()->FindDeep("attr")->GetComponent<Label>()->text(),
            "攻击：10\n防御：10\n血量：10\n速度：10\n命中：10\n");
  // Five entries raise the height from 120 to 160.
  EXPECT_FLOAT_EQ(item.Tip()->GetComponent<Sprite>()->size().y, 160.0f);
  item.OnPress(false);
  EXPECT_EQ(item.Tip(), nullptr);
  // Two entries keep the template's height.
  item.Init(piece(3, 1), nullptr);
  item.OnPress(true);
  hold(1.1f);
  ASSERT_NE(item.Tip(), nullptr);
  EXPECT_FLOAT_EQ(item.Tip()->GetComponent<Sprite>()->size().y, 120.0f);
  item.OnPress(false);
  EXPECT_EQ(item.Tip(), nullptr);
}

// Both roads to the compounding screen open it on the hero's card (3000 + 10 × role id), not on its default page:
// the combine button in the card's recipe list, the activate button in the fairy list (4) or, for a master hero, the
// people list (5). A card that no recipe of category 2 or more makes shows the toast instead.
TEST_F(EquipmentScene, TheCompoundRoadsOpenOnTheHerosCard) {
  // The handler registered below keeps a reference to this local list, so the navigator has to be
  // cleared before the test ends.
  std::vector<ItemLinks::CompoundOpen> opened;
  Navigator::Register(GotoHelper::kCompound, {.run = [&opened](GotoHelper&, const std::any& arg) {
                        // The pointer form of the cast gives null for another type instead of
                        // throwing, so a wrong argument fails the assertion with its message.
                        const auto* open = std::any_cast<ItemLinks::CompoundOpen>(&arg);
                        ASSERT_TRUE(open) << "the compounding screen's own opening";
                        opened.push_back(*open);
                      }});
  auto recipe = [](int32_t category) {
    return Row<Combine>([category](Combine& r) {
      r.category = category;
      // 3070 is the card of role 7: 3000 + 10 × 7.
      r.toInfo = {MakeAward(0, 3070, 1)};
    });
  };
  PutTable<Combine>({recipe(4)});
  property->GoToCombine();
  property->ActivateButtonClick();
  // The tab holds the same configuration record, so it sees the change without being initialised
  // again.
  conf->isMaster = true;
  property->ActivateButtonClick();
  ASSERT_EQ(opened.size(), 3u);
  for (auto [open, type] : {std::pair{opened[0], 4}, {opened[1], 4}, {opened[2], 5}}) {
    EXPECT_EQ(open.itemId, 3070);
    EXPECT_EQ(open.type, type);
    EXPECT_FALSE(open.isDefalut);
  }
  // The new table takes the place of the old one, so the recipe of category 4 no longer counts and
  // the number of openings stays at 3.
  PutTable<Combine>({recipe(1)});
  property->GoToCombine();
  EXPECT_EQ(opened.size(), 3u) << "a category below 2 opens nothing";
  Navigator::Clear();
}
