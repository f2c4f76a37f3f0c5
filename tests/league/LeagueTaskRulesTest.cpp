// The league task screen's rules: which definitions a tab lists, how a tab's entries are made and ordered, the
// count and the claimable test (entries without a definition count for nothing), a protect task's hours, and
// where the jump keys lead.
#include <gtest/gtest.h>

#include "league/tasks/LeagueTask.h"
#include "model/LeagueRecords.h"

namespace {

using namespace LeagueTaskRules;

Ptr<LeagueTaskDefine> Def(int32_t id, int32_t type, int32_t openLevel = 1, int32_t subType = 1) {
  auto d = MakePtr<LeagueTaskDefine>();
  d->id = id;
  d->type = type;
  d->openLevel = openLevel;
  d->subType = subType;
  return d;
}

Ptr<LeagueTaskProgress> Entry(int32_t id, int32_t type, int32_t times, int32_t staus) {
  auto p = MakePtr<LeagueTaskProgress>();
  p->taskId = id;
  p->type = type;
  p->times = times;
  p->staus = staus;
  return p;
}

std::vector<int32_t> Ids(const Defines& d) {
  std::vector<int32_t> out;
  for (const auto& x : d) out.push_back(x->id);
  return out;
}
std::vector<int32_t> Ids(const Entries& e) {
  std::vector<int32_t> out;
  for (const auto& x : e) out.push_back(x->taskId);
  return out;
}

TEST(LeagueTaskRules, TabsListTheirDefinitionsByLeagueLevel) {
  const Defines table = {Def(1, 1, 1),    Def(2, 1, 4), Def(3, 2, 3, 1), Def(4, 2, 5, 0),
                         Def(5, 2, 5, 2), Def(6, 3, 9), Def(7, 1, 3)};
  struct Case {
    int32_t type, level;
    std::vector<int32_t> ids;
  } cases[] = {
      {1, 3, {1, 7}},                               // personal: opened by the level
      {1, 4, {1, 2, 7}},                            // in table order
      {2, 3, {3, 4}},                               // league-wide: exactly the level, or sub-type 0 at any level
      {2, 5, {4, 5}},    {2, 4, {4}}, {3, 1, {6}},  // protect: all, whatever the level
  };
  for (const Case& c : cases)
    EXPECT_EQ(Ids(getLeagueTaskDefineByType(table, c.type, c.level)), c.ids) << c.type << "@" << c.level;
}

TEST(LeagueTaskRules, ClassifyAddsMissingDropsReceivedAndSortsClaimableFirst) {
  const Defines defs = {Def(1, 1), Def(2, 1), Def(3, 1), Def(4, 1)};
  const Entries all = {Entry(1, 1, 1, 0), Entry(2, 1, 3, 2), Entry(3, 1, 1, 1), Entry(9, 1, 5, 0),
                       Entry(4, 2, 0, 1)};  // same id, other type: not this tab's
  const Entries tab = Classify(all, defs, 1);
  // 3 is claimable; then by times: 9 (no definition, kept), 1, and 4 added empty; 2 was received.
  EXPECT_EQ(Ids(tab), (std::vector<int32_t>{3, 9, 1, 4}));
  EXPECT_EQ(tab.back()->times, 0);
  EXPECT_EQ(tab.back()->type, 1);
  // Four definitions, two open entries with a definition besides the one without: one received.
  EXPECT_EQ(CountText(defs, tab), "1/4");
}

TEST(LeagueTaskRules, ThreeDefinitionsOneReceivedCountsOneOfThree) {
  const Defines defs = {Def(1, 1), Def(2, 1), Def(3, 1)};
  const Entries tab = Classify({Entry(2, 1, 1, 2)}, defs, 1);
  EXPECT_EQ(tab.size(), 2u);
  EXPECT_EQ(CountText(defs, tab), "1/3");
  EXPECT_EQ(CountText({}, {}), "0/0");
}

TEST(LeagueTaskRules, OnlyDefinedEntriesAreClaimable) {
  const Defines defs = {Def(1, 2), Def(2, 2)};
  EXPECT_FALSE(AnyClaimable(defs, {Entry(7, 2, 1, 1)}));  // no definition: no claim-all, no red point
  EXPECT_TRUE(AnyClaimable(defs, {Entry(7, 2, 1, 1), Entry(2, 2, 1, 1)}));
  EXPECT_FALSE(AnyClaimable(defs, {Entry(2, 2, 1, 0)}));
  EXPECT_FALSE(AnyClaimable(defs, {Entry(2, 3, 1, 1)}, 2));  // the red point also wants the tab's type
  EXPECT_TRUE(AnyClaimable(defs, {Entry(2, 2, 1, 1)}, 2));
}

TEST(LeagueTaskRules, ProtectHoursIncludeBothEnds) {
  const std::string text = "12:00-13:00&午间守护";
  struct Case {
    int hour, minute, second;
    bool inside;
  } cases[] = {{11, 59, 59, false}, {12, 0, 0, true}, {12, 30, 0, true}, {13, 0, 0, true}, {13, 0, 1, false}};
  for (const Case& c : cases) {
    const ProtectTime t = ProtectRule(text, DateTime::FromParts(2026, 6, 1, c.hour, c.minute, c.second));
    EXPECT_EQ(t.label, "12:00-13:00午间守护");
    ASSERT_TRUE(t.inside.has_value());
    EXPECT_EQ(*t.inside, c.inside) << c.hour << ":" << c.minute << ":" << c.second;
  }
  const DateTime noon = DateTime::FromParts(2026, 6, 1, 12, 0);
  EXPECT_EQ(ProtectRule("守护领地", noon).label, "守护领地");  // no '&': plain text, no rule
  EXPECT_FALSE(ProtectRule("守护领地", noon).inside.has_value());
  EXPECT_EQ(ProtectRule("整天&守护", noon).label, "整天守护");  // no span: joined text, no rule
  EXPECT_FALSE(ProtectRule("整天&守护", noon).inside.has_value());
  EXPECT_FALSE(ProtectRule("12:xx-13:00&守护", noon).inside.has_value());  // unreadable hours: no rule
}

TEST(LeagueTaskRules, JumpKeys) {
  struct Case {
    const char* key;
    Jump jump;
  } cases[] = {{"pvp_same", Jump::MemberPvp},
               {"pvpOther", Jump::Diplomacy},
               {"normal_cp", Jump::Chapters},
               {"elite_cp", Jump::EliteChapters},
               {"dollhouse", Jump::DollHouse},
               {"leagueMine", Jump::Mine},
               {"leagueBoss", Jump::CounterPart},
               {"LeagueMons", Jump::Beast},
               {"patrol", Jump::Hub},
               {"leagueTerr", Jump::Hub},
               {"territory", Jump::Hub},
               {"0", Jump::None},
               {"leagueTrial", Jump::None},
               {"", Jump::None}};
  for (const Case& c : cases) EXPECT_EQ(JumpOf(c.key), c.jump) << c.key;
  EXPECT_EQ(TerritoryRefusal(2, 3), std::optional<std::string>("任务开放等级Lv.3"));
  EXPECT_EQ(TerritoryRefusal(3, 3), std::nullopt);
}

}  // namespace
