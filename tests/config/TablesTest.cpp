// Tables and their lookups over hand-made archive entries in the store.
#include <gtest/gtest.h>

#include "TableRows.h"
#include "config/ConfigHooks.h"
#include "config/ContentServer.h"
#include "config/DbUtil.h"
#include "config/XmlSysConfig.h"
#include "engine/host/Paths.h"
#include "model/ActivityRecords.h"
#include "model/GuideRecords.h"
#include "model/HeroRecords.h"
#include "model/ItemRecords.h"
#include "model/ShopRecords.h"
#include "model/SkillRecords.h"
#include "model/StageRecords.h"

namespace {

// Tables are built from the store and then kept, so SetUp clears both the store and the built
// tables; clearing one alone would let rows of an earlier test through. The hooks are process-wide
// and are dropped after each test.
class TablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DbUtil::ClearStore();
    XmlSysConfig::Reset();
  }
  void TearDown() override {
    ConfigHooks::hasGuide = nullptr;
    ConfigHooks::activities = nullptr;
  }
};

Ptr<RoleConfig> Role(int32_t id, const char* name) {
  return Row<RoleConfig>([&](RoleConfig& r) {
    r.id = id;
    r.name = name;
  });
}

// The lookups run before any row is stored on purpose: a table that remembered its first empty
// answer would fail the second half.
TEST_F(TablesTest, AMissingOrBrokenEntryLeavesTheTableUnbuiltUntilItArrives) {
  EXPECT_TRUE(XmlSysConfig::RoleList().empty());
  EXPECT_EQ(XmlSysConfig::GetRoleConfig(1), nullptr);
  // An entry that can't be decoded gives the same empty list as a missing one, and PutTable below
  // replaces it.
  DbUtil::xmlBytes.Set("RoleConfig.xml", {1, 3});  // cut short
  EXPECT_TRUE(XmlSysConfig::RoleList().empty());
  EXPECT_TRUE(XmlSysConfig::FuncMall().empty());
  EXPECT_TRUE(XmlSysConfig::SkillLevelList().empty());
  EXPECT_TRUE(XmlSysConfig::suitConfiIdList().empty());

  PutTable<RoleConfig>({Role(1, "甲"), Role(2, "乙"), Role(1, "丙")});
  PutTable<FuncMall>({Row<FuncMall>([](FuncMall& r) { r.name = "buyGold"; })});
  PutTable<SingleSkillLevel>({Row<SingleSkillLevel>([](SingleSkillLevel& r) {
    r.k = 1001;
    r.v = "一级";
  })});
  // Two rows share id 7, and each fills only some of its item fields. Their items are gathered
  // into one list, 11 and 13 from the first row and 16 from the second, with the unset fields left
  // out. Row 8 has no items but still gets an entry, with an empty list.
  PutTable<SuitConf>({Row<SuitConf>([](SuitConf& r) {
                        r.id = 7;
                        r.itemId1 = 11;
                        r.itemId3 = 13;
                      }),
                      Row<SuitConf>([](SuitConf& r) { r.id = 8; }), Row<SuitConf>([](SuitConf& r) {
                        r.id = 7;
                        r.itemId6 = 16;
                      })});
  EXPECT_EQ(XmlSysConfig::RoleList().size(), 3u) << "the list keeps both rows of id 1";
  EXPECT_EQ(XmlSysConfig::GetRoleConfig(1)->name, "丙") << "the later row wins the index";
  EXPECT_EQ(XmlSysConfig::GetRoleConfig(9), nullptr);
  EXPECT_EQ(XmlSysConfig::FindRole(1)->name, "甲") << "FindRole walks the list";
  ASSERT_NE(XmlSysConfig::FindRole(9), nullptr);
  // An unknown id gives a blank record here, where GetRoleConfig gives null, so callers of
  // FindRole can't detect a missing role by a null check.
  EXPECT_EQ(XmlSysConfig::FindRole(9)->id, 0);
  EXPECT_NE(XmlSysConfig::ShowFuncMall("buyGold"), nullptr);
  EXPECT_EQ(XmlSysConfig::SkillLevelList().at(1001), "一级");
  EXPECT_EQ(XmlSysConfig::suitConfiIdList().at(7), (std::vector<int32_t>{11, 13, 16}));
  EXPECT_TRUE(XmlSysConfig::suitConfiIdList().at(8).empty());
}

TEST_F(TablesTest, ComposedKeys) {
  PutTable<RoleEquipConf>({Row<RoleEquipConf>([](RoleEquipConf& r) {
    r.id = 1;
    r.type = 3;
    r.level = 12;
  })});
  EXPECT_EQ(XmlSysConfig::RoleEquip(3, 12)->id, 1);
  // Type 3 with level 12 and type 31 with level 2 would both read 312 if the numbers were simply
  // run together; the key has to keep them apart.
  EXPECT_EQ(XmlSysConfig::RoleEquip(31, 2), nullptr);

  // Both rows have id 7 and differ by shift, so the second argument must be part of the lookup for
  // either to be found.
  PutTable<AttackConst>({Row<AttackConst>([](AttackConst& r) {
                           r.id = 7;
                           r.name = "plain";
                         }),
                         Row<AttackConst>([](AttackConst& r) {
                           r.id = 7;
                           r.shift = 1;
                           r.name = "shift";
                         })});
  EXPECT_EQ(XmlSysConfig::FindAttackConstById(7, false)->name, "plain");
  EXPECT_EQ(XmlSysConfig::FindAttackConstById(7, true)->name, "shift");

  Rows<RoleRingConfData> rings;
  for (int32_t band : {1, 2, 35})
    rings.push_back(Row<RoleRingConfData>([&](RoleRingConfData& r) {
      r.id = band;
      r.vtype = 2;
      r.min = 0;
      // Bands 1 and 2 span 0 to 100, while band 35 has equal ends to try the case of a range
      // without width.
      r.max = band == 35 ? 0 : 100;
    }));
  PutTable<RoleRingConfData>(rings);
  struct Band {
    int32_t lv, band;
  };
  // The level picks the band in steps of ten: 10 is still band 1, 11 is band 2 and 350 is band 35.
  // Level 0 is held to the first band and 999 to the last.
  for (Band b : {Band{0, 1}, Band{10, 1}, Band{11, 2}, Band{350, 35}, Band{999, 35}})
    EXPECT_EQ(XmlSysConfig::ShowRoleRingConfDataByLvAndType(b.lv, 2)->id, b.band) << b.lv;
  struct Rarity {
    double value;
    int32_t answer;
  };
  // Level 5 lies in band 1, whose range of 0 to 100 makes each value its own percentage. 39.9
  // still gives 1 and 40 gives 2, so a limit belongs to the higher answer. Values outside the
  // range, such as -5 and 500, get the lowest and highest answers.
  for (Rarity r : {Rarity{-5, 1}, Rarity{39.9, 1}, Rarity{40, 2}, Rarity{79, 3}, Rarity{94, 4}, Rarity{99, 5},
                   Rarity{99.5, 6}, Rarity{500, 6}})
    EXPECT_EQ(XmlSysConfig::ShowRarityRingConfDataByLvAndType(5, 2, r.value), r.answer) << r.value;
  // Level 400 falls in band 35, where min equals max. There is no width to measure against, so
  // even a huge value gives 1.
  EXPECT_EQ(XmlSysConfig::ShowRarityRingConfDataByLvAndType(400, 2, 1e6), 1) << "a flat row";
  // No row has type 3, and the answer 0 lies outside the 1 to 6 given for a row that exists.
  EXPECT_EQ(XmlSysConfig::ShowRarityRingConfDataByLvAndType(5, 3, 50), 0);
}

TEST_F(TablesTest, GatesNpcsAndDefaults) {
  auto gate = [](int32_t id, int32_t chapter, int32_t section) {
    return Row<GateDefine>([=](GateDefine& g) {
      g.gateId = id;
      g.chapterId = chapter;
      g.sectionId = section;
    });
  };
  PutTable<GateDefine>({gate(101, 2, 3), gate(102, 2, 3), gate(103, 1, 1)});
  EXPECT_EQ(XmlSysConfig::GateDefine().size(), 3u);
  EXPECT_EQ(XmlSysConfig::SingleGateDefine().at(102)->sectionId, 3);
  // Gates 101 and 102 share chapter 2 and section 3, so both are listed under the one key 13.
  EXPECT_EQ(XmlSysConfig::StructGateDefine().at(13).size(), 2u);
  EXPECT_EQ(XmlSysConfig::ChapterGateDefine().at(1).at(1).front()->gateId, 103);

  PutTable<NpcRole>({Row<NpcRole>([](NpcRole& n) {
    n.gateId = 101;
    n.mode = 2;
  })});
  EXPECT_EQ(XmlSysConfig::ShowNpcRole(101, 2), nullptr) << "answers only after the table was built";
  // Called for its effect alone: it builds the index that ShowNpcRole reads but doesn't build
  // itself.
  XmlSysConfig::NcpRoleList();
  ASSERT_NE(XmlSysConfig::ShowNpcRole(101, 2), nullptr);
  EXPECT_EQ(XmlSysConfig::ShowNpcRole(101, 2)->size(), 1u);
  // 101 and 2 run together read 1012, yet gate 1012 with mode 0 must stay a different key.
  EXPECT_EQ(XmlSysConfig::ShowNpcRole(1012, 0), nullptr);

  // No row for 55 was stored; the answer is a made-up record carrying the requested number as its
  // modelId.
  EXPECT_EQ(XmlSysConfig::NpcRoleInfo(55)->modelId, 55);
  // Without a stored table the rate is 1000. That answer isn't kept: once the table arrives, level
  // 3 gives 1200, while level 4, which has no row, stays at 1000.
  EXPECT_EQ(XmlSysConfig::FindLvConstExpRateByLevel(3), 1000);
  PutTable<LvConst>({Row<LvConst>([](LvConst& l) {
    l.lv = 3;
    l.missionBonusMulti = 1200;
  })});
  EXPECT_EQ(XmlSysConfig::FindLvConstExpRateByLevel(3), 1200);
  EXPECT_EQ(XmlSysConfig::FindLvConstExpRateByLevel(4), 1000);

  // This test stores nothing for these last two tables, so they answer without an archive entry.
  EXPECT_FALSE(XmlSysConfig::SophiAttrInfo().Contains(32009));
  EXPECT_EQ(XmlSysConfig::SophiAttrInfo().at(32014), "灼烧");
  EXPECT_EQ(XmlSysConfig::SkillOpenList().at(3).level, 30);
}

Ptr<GuiderInfo> Step(int32_t big, int32_t small, int32_t tiny, const char* next) {
  return Row<GuiderInfo>([=](GuiderInfo& g) {
    g.bigid = big;
    g.smallid = small;
    g.tinyId = tiny;
    g.nextStep = next;
  });
}

// Building the chain can rewrite nextStep. Without a guide, the steps before 2,8,0 and that step
// itself all point to 2,8,0. With one, the start step named by the activity is redirected to
// 2,8,0: "1,1,2,0" changes step 1,2,0 and leaves the step before it alone. A description that
// can't be read changes nothing.
TEST_F(TablesTest, GuideChainFollowsTheStartStepAndTheSkipChoice) {
  auto rows = [] {
    return Rows<GuiderInfo>{Step(1, 1, 0, "1,2,0"), Step(1, 2, 0, "3,1,0"), Step(2, 8, 0, ""), Step(3, 1, 0, ""),
                            Step(3, 1, 0, "")};
  };
  struct Case {
    const char* name;
    bool hasGuide;
    const char* activity;  // description of activity 26, active
    std::vector<const char*> next;
  };
  const Case cases[] = {
      {"skipped", false, "1,3,1,0", {"2,8,0", "2,8,0", "2,8,0", "", ""}},
      {"start at 1,2,0", true, "1,1,2,0", {"1,2,0", "2,8,0", "", "", ""}},
      {"unreadable start", true, "x", {"1,2,0", "3,1,0", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs an empty store and no chain left from the case before. This has to come
    // before PutTable, since it would wipe the rows.
    SetUp();
    PutTable<GuiderInfo>(rows());
    // The hooks refer to the current case, so the chain must be built within the same pass of the
    // loop.
    ConfigHooks::hasGuide = [&] { return c.hasGuide; };
    ConfigHooks::activities = [&] {
      return std::vector<Ptr<ActivityControl>>{Row<ActivityControl>([&](ActivityControl& a) {
        a.id = 26;
        a.isActive = true;
        a.description = c.activity;
      })};
    };
    auto& chain = XmlSysConfig::GuiderLinkedListInfo();
    ASSERT_EQ(chain.size(), 5u);
    for (size_t i = 0; i < chain.size(); ++i) EXPECT_EQ(chain[i]->guiderInfo->nextStep, c.next[i]) << i;
    EXPECT_EQ(XmlSysConfig::GetGuiderInfo(3, 1, 0)->index, 4) << "the later of two same steps wins";
    // Links are compared as pointers: next() must give the very element of the chain, not a copy
    // with equal ids.
    EXPECT_EQ(chain[0]->next(), c.hasGuide ? chain[1] : XmlSysConfig::GetGuiderInfo(2, 8, 0));
    if (!c.hasGuide) EXPECT_EQ(chain[2]->next(), chain[2]) << "the end step links to itself";
  }
}

}  // namespace

namespace {

TEST_F(TablesTest, BuiltInCopiesComeBeforeTheArchive) {
  std::string builtin = FreshDataFolder() + "/builtin";
  Paths::SetBuiltinFolder(builtin);
  PutTable<RoleConfig>({Role(1, "档案")});
  // The built-in folder holds no copy yet, so the row comes from the store. The same call further
  // down gives the other name, so this loader looks again on each call.
  EXPECT_EQ(DbUtil::LoadConfigFromAssetsByIos<RoleConfig>()->list.at(0)->name, "档案");
  auto file = MakePtr<ConfigFile<RoleConfig>>();
  file->list = {Role(1, "内置")};
  std::vector<uint8_t> bytes = DbUtil::EncodeConfig(Ptr<ConfigFile<RoleConfig>>(file));
  Paths::WriteFileAtomically(builtin + "/RoleConfig.xml", std::string(bytes.begin(), bytes.end()));
  EXPECT_EQ(DbUtil::LoadConfigFromAssetsByIos<RoleConfig>()->list.at(0)->name, "内置");
  EXPECT_FALSE(DbUtil::LoadFileBytes("none.xml"));
}

}  // namespace
